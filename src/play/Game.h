#pragma once
// Sets up the engine as the application starts, the same for the window and headless play:
// data directory, log, preferences, random source, clock, the advert service and its settings,
// the scenes, and the first scene.
#include <cstdint>
#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "base/Clock.h"
#include "base/DirectoryLock.h"
#include "engine/Engine.h"

namespace tf {

// What a game starts with, whichever entry point (or the simulator) starts it.
struct GameStart {
    bool headless = false;
    bool keepRecentLog = false;             // the log keeps its last lines for a script's `log` (headless always)
    std::optional<std::string> dataDir;     // the per-user one when not given
    std::optional<std::uint64_t> seed;
    std::optional<ClockTime> clock;
    std::optional<std::string> script;      // "-" for standard input
};

// The data directory to start in: the one given, else the per-user one.
std::string DataDirectoryOf(const GameStart& start);

// Claims the data directory for this process before a game starts on it: made where missing,
// locked against a second game, and cleared of the temporary files a crash left in the middle of
// writing the save or the preferences. Nothing when another game holds it, said on standard
// error after `program`; a lock that cannot be taken at all (a read-only directory) is said
// there too, and the game plays on.
std::optional<DirectoryLock> ClaimDataDirectory(const std::string& dir, std::string_view program);

// False (with the reason in the log's error line) when the data directory cannot be made.
bool StartGame(Engine& engine, const GameStart& start);

// As the window and --screenshot start: the script given (if any) opened into file and pointed
// to by script, then the game started. False, said on standard error, when either fails.
bool StartWithScript(Engine& engine, const GameStart& start, std::ifstream& file, std::istream*& script);

}  // namespace tf
