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
    bool help = false;                      // --help or -h: print kHelp and stop
    bool version = false;                   // --version: print Version() and stop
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

// Every mode of the binary, printed after a mistake on the command line.
inline constexpr const char* kUsage =
    "usage: tapforge [--data-dir DIR] [--seed N] [--clock HH:MM] [--script FILE | --record FILE]\n"
    "       tapforge --headless [--data-dir DIR] [--seed N] [--clock HH:MM] [--script FILE]\n"
    "       tapforge --screenshot FILE.png [--frames N] [--size WxH] [--data-dir DIR] [--seed N]\n"
    "                [--clock HH:MM] [--script FILE]\n"
    "       tapforge --dump-assets DIR [NAME...]\n"
    "       tapforge --dump-sounds DIR\n"
    "       tapforge simulate --strategy NAME --hours H [--seed N] [--out DIR] [--rate TAPS]\n"
    "                [--fps 10|20|30|60] [--clock HH:MM] [--data-dir DIR]\n"
    "       tapforge save show FILE | check FILE | set FILE FIELD VALUE\n"
    "       tapforge --help | -h | --version\n";

// What --help prints: the usage and a line on each mode.
inline constexpr const char* kHelp =
    "tapforge, an idle clicker role-playing game.\n"
    "\n"
    "  (no mode)       play in a window; --script FILE plays its commands first, --record FILE\n"
    "                  writes the session as a script that replays it\n"
    "  --headless      play without a window, driven by the script's commands (standard input\n"
    "                  without --script), answering on standard output\n"
    "  --screenshot    play the script, then write the last frame as FILE.png (--frames N frames,\n"
    "                  --size WxH pixels, 540x960 by default)\n"
    "  --dump-assets   write every picture (or those NAMEd) as DIR/NAME.png\n"
    "  --dump-sounds   write every sound as a WAV file into DIR\n"
    "  simulate        play for hours of game time with a strategy and report\n"
    "  save            show, check or set the fields of a save file\n"
    "  --help, -h      print this and exit; --version prints the version\n"
    "\n"
    "  --data-dir DIR  where the save file and preferences are kept\n"
    "  --seed N        the random numbers' seed, for play that repeats\n"
    "  --clock HH:MM   the clock's time of day at the start\n"
    "\n";

// The game's version, as the build's project names it.
const char* Version();

}  // namespace tf
