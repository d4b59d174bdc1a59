#pragma once
// The command line of the game binary.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "play/Game.h"
#include "play/SessionRecorder.h"

namespace tf {

// --headless, --data-dir, --seed, --clock and --script are how the game starts; --screenshot
// keeps the log's last lines as headless play does, for its script's `log`.
struct CommandLine : GameStart {
    std::optional<std::string> screenshot;  // --screenshot FILE.png
    int frames = 2;                         // --frames N, with --screenshot
    int width = 540;                        // --size WxH, with --screenshot: the window's pixels
    int height = 960;
    std::optional<std::string> dumpSounds;  // --dump-sounds DIR: write the sounds and stop
    std::optional<std::string> record;      // --record FILE: the window's session written down as a script
};

// The largest side --size takes: beyond an 8K screen's, a picture of gigabytes.
inline constexpr int kLargestScreenshotSide = 8192;

// Reads "WxH" (two whole numbers from 1 to kLargestScreenshotSide); false for anything else.
bool ParseSize(std::string_view text, int& width, int& height);

// Reads the arguments; on a mistake returns nothing and sets error.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error);

// Opens the file --record names, and makes the start one a replay can repeat: a seed chosen now
// when none was given, and the clock taken from the device as the game starts, which the
// recorder then follows. Null, said on standard error, when the file cannot be written.
std::FILE* OpenRecording(CommandLine& options, SessionRecorder::Start& start);

inline constexpr const char* kUsage =
    "usage: tapforge [--headless | --screenshot FILE.png [--frames N] [--size WxH]] [--data-dir DIR]\n"
    "                [--seed N] [--clock HH:MM] [--script FILE | --record FILE]\n"
    "       tapforge --dump-sounds DIR\n";

}  // namespace tf
