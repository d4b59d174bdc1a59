#pragma once
// Sets up the engine as the application starts, the same for the window and headless play:
// data directory, log, preferences, random source, clock, the advert service and its settings,
// the scenes, and the first scene.
#include <fstream>
#include <istream>

#include "app/CommandLine.h"
#include "engine/Engine.h"

namespace tf {

// False (with the reason in the log's error line) when the data directory cannot be made.
bool StartGame(Engine& engine, const CommandLine& options);

// As the window and --screenshot start: the script given (if any) opened into file and pointed
// to by script, then the game started. False, said on standard error, when either fails.
bool StartWithScript(Engine& engine, const CommandLine& options, std::ifstream& file, std::istream*& script);

}  // namespace tf
