#pragma once
// The command line of the game binary.
#include <cstdint>
#include <optional>
#include <string>

#include "base/Clock.h"

namespace tf {

struct CommandLine {
    bool headless = false;
    std::optional<std::string> screenshot;  // --screenshot FILE.png
    int frames = 2;                         // --frames N, with --screenshot
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    std::optional<ClockTime> clock;
    std::optional<std::string> script;      // "-" for standard input
    std::optional<std::string> dumpSounds;  // --dump-sounds DIR: write the sounds and stop
};

// Reads the arguments; on a mistake returns nothing and sets error.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error);

inline constexpr const char* kUsage =
    "usage: tapforge [--headless | --screenshot FILE.png [--frames N]] [--data-dir DIR] [--seed N]\n"
    "                [--clock HH:MM] [--script FILE]\n"
    "       tapforge --dump-sounds DIR\n";

}  // namespace tf
