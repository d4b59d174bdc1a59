#pragma once
// Sets up the engine as the application starts, the same for the window and headless play:
// data directory, log, preferences, random source, clock, the advert service and its settings,
// the scenes, and the first scene.
#include "app/CommandLine.h"
#include "engine/Engine.h"

namespace tf {

// False (with the reason in the log's error line) when the data directory cannot be made.
bool StartGame(Engine& engine, const CommandLine& options);

}  // namespace tf
