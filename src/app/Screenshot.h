#pragma once
// tapforge --screenshot FILE.png [--size WxH]: the game started as the window starts it, the
// script and the frames played, and the last frame drawn by our own rasteriser into memory, at
// the window's size in pixels, and written as a PNG. No display and no video driver are needed.
#include <string>

#include "app/CommandLine.h"
#include "engine/Assets.h"
#include "engine/Engine.h"

namespace tf {

// The scene as it stands, drawn at that many pixels (the canvas as tall as that shape makes it)
// and written to path. False, with the reason in error, when the picture cannot be written.
bool SaveScreenshot(Engine& engine, const Assets& assets, const std::string& path, int width, int height,
                    std::string& error);

// Plays and writes the picture: 0, or 1 when the script had an error (the picture is written
// all the same); 2 when the script, the data directory or the picture cannot be had.
int RunScreenshot(const CommandLine& options);

}  // namespace tf
