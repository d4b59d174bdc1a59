#pragma once
// One picture of the scene as it stands, drawn by our own rasteriser into memory and written
// as a PNG of the canvas's size: no display and no video driver are needed.
#include <string>

#include "engine/Assets.h"
#include "engine/Engine.h"

namespace tf {

// False, with the reason in error, when the picture cannot be drawn or written.
bool SaveScreenshot(Engine& engine, const Assets& assets, const std::string& path, std::string& error);

}  // namespace tf
