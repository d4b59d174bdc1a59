/*
 * Reads the arguments once from left to right and gives up at the first fault, returning nullopt
 * with the reason in `error`. Options with a value fetch it through one lambda that also moves the
 * loop past it. When such an option is repeated, the last value holds.
 */
#include "app/CommandLine.h"

#include "base/ParseNumber.h"

namespace tf {

std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument whatever it looks like: after "--screenshot --headless" the
        // screenshot's name is "--headless". If none is left it has already set `error`, so
        // callers just return.
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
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
        } else if (arg == "--data-dir") {
            const char* v = value();
            if (v == nullptr) return std::nullopt;
            cl.dataDir = v;
        } else if (arg == "--seed") {
            const char* v = value();
            // Zero is accepted as a seed, so there is no lower bound as there is for --frames.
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
        } else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    // Tested after the loop, so the two options clash in either order.
    if (cl.headless && cl.screenshot) {
        error = "--headless and --screenshot do not go together";
        return std::nullopt;
    }
    return cl;
}

}  // namespace tf
