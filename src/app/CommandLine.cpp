/*
 * Turns the program's arguments into a CommandLine and settles what a recorded session needs to be
 * replayed. ParseCommandLine reads from left to right, stops at the first mistake with error set,
 * and checks which options go together only after the last one is read. OpenRecording works on the
 * result: it completes options with a seed and a clock time and copies both into the recorder's
 * start, so it has to run before a game is started from those options.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstring>
#include <random>

#include "base/ParseNumber.h"

namespace tf {

const char* Version() { return TAPFORGE_VERSION; }

bool ParseSize(std::string_view text, int& width, int& height) {
    // The first x splits the text, so "1x2x3" leaves "2x3" as the height, which ParseNumber
    // refuses.
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int w = 0;
    int h = 0;
    // ParseNumber takes no sign, space or anything after the number.
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > kLargestScreenshotSide || h > kLargestScreenshotSide) return false;
    // Written only once both sides are accepted, so a refused text leaves the caller's size as it
    // was.
    width = w;
    height = h;
    return true;
}

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine cl;
    bool sized = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the value whatever it looks like: "--script --headless" names
        // a script called --headless. Moving i on keeps the loop from reading the value as an
        // option.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        // Help and the version answer whatever else the line holds.
        if (arg == "--help" || arg == "-h") {
            // Returning here skips the checks on combinations below; a mistake further left has
            // already ended the reading.
            cl.help = true;
            return cl;
        }
        if (arg == "--version") {
            cl.version = true;
            return cl;
        }
        if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--screenshot") {
            const char* v = value();
            if (v == nullptr) return std::nullopt;
            cl.screenshot = v;
        } else if (arg == "--frames") {
            const char* v = value();
            if (v == nullptr) return std::nullopt;
            if (!ParseNumber(v, cl.frames) || cl.frames < 1) {
                error = "--frames needs a whole number of at least 1";
                return std::nullopt;
            }
        } else if (arg == "--size") {
            const char* v = value();
            if (v == nullptr) return std::nullopt;
            if (!ParseSize(v, cl.width, cl.height)) {
                error = "--size needs the picture's width and height in pixels, WxH, each from 1 to " +
                        std::to_string(kLargestScreenshotSide);
                return std::nullopt;
            }
            sized = true;
        } else if (arg == "--data-dir") {
            const char* v = value();
            if (v == nullptr) return std::nullopt;
            cl.dataDir = v;
        } else if (arg == "--seed") {
            const char* v = value();
            std::uint64_t seed = 0;
            if (v == nullptr) return std::nullopt;
            if (!ParseNumber(v, seed)) {
                error = "--seed needs a whole number";
                return std::nullopt;
            }
            cl.seed = seed;
        } else if (arg == "--clock") {
            const char* v = value();
            ClockTime t;
            if (v == nullptr) return std::nullopt;
            if (!ParseClockTime(v, t)) {
                error = "--clock needs a time HH:MM";
                return std::nullopt;
            }
            cl.clock = t;
        } else if (arg == "--dump-sounds") {
            const char* v = value();
            if (v == nullptr) return std::nullopt;
            cl.dumpSounds = v;
        } else if (arg == "--script") {
            const char* v = value();
            if (v == nullptr) return std::nullopt;
            cl.script = v;
        } else if (arg == "--record") {
            const char* v = value();
            if (v == nullptr) return std::nullopt;
            cl.record = v;
        } else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    if (cl.headless && cl.screenshot) {
        error = "--headless and --screenshot do not go together";
        return std::nullopt;
    }
    // Width and height have defaults, so they cannot tell whether --size was given; sized can.
    if (sized && !cl.screenshot) {
        error = "--size goes with --screenshot";
        return std::nullopt;
    }
    if (cl.record && (cl.headless || cl.screenshot || cl.script)) {
        error = "--record goes with the window alone, without --headless, --screenshot or --script";
        return std::nullopt;
    }
    cl.keepRecentLog = cl.screenshot.has_value();
    return cl;
}

std::FILE* OpenRecording(CommandLine& options, SessionRecorder::Start& start) {
    // options.record must hold a name by now. Mode "w" empties a file that already exists.
    std::FILE* out = std::fopen(options.record->c_str(), "w");
    if (out == nullptr) {
        std::fprintf(stderr, "tapforge: cannot write the recording %s: %s\n", options.record->c_str(),
                     std::strerror(errno));
        return nullptr;
    }
    // The seed goes back into options as well as into start, so that the game and the recording
    // begin from the same number.
    if (!options.seed) options.seed = std::random_device{}();
    // Asked before the next line fills in options.clock; after it the answer would be false every
    // time.
    start.followClock = !options.clock;
    if (!options.clock) options.clock = Clock().Now();
    start.seed = *options.seed;
    start.clock = *options.clock;
    return out;
}

}  // namespace tf
