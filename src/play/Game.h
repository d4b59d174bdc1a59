#pragma once
// Sets up the engine as the application starts, the same for the window and headless play:
// data directory, log, preferences, random source, clock, the advert service and its settings,
// the scenes, and the first scene.
#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "play/CommandLine.h"
#include "base/DirectoryLock.h"
#include "engine/Engine.h"

namespace tf {

// The data directory of the options: --data-dir, else the per-user one.
std::string DataDirectoryOf(const CommandLine& options);

// Claims the data directory for this process before a game starts on it: made where missing,
// locked against a second game, and cleared of the temporary files a crash left in the middle of
// writing the save or the preferences. Nothing when another game holds it, said on standard
// error after `program`; a lock that cannot be taken at all (a read-only directory) is said
// there too, and the game plays on.
std::optional<DirectoryLock> ClaimDataDirectory(const std::string& dir, std::string_view program);

// False (with the reason in the log's error line) when the data directory cannot be made.
bool StartGame(Engine& engine, const CommandLine& options);

// As the window and --screenshot start: the script given (if any) opened into file and pointed
// to by script, then the game started. False, said on standard error, when either fails.
bool StartWithScript(Engine& engine, const CommandLine& options, std::ifstream& file, std::istream*& script);

}  // namespace tf
