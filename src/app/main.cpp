// The game binary: the window, a screenshot, headless scripted play, the save file tool, the play
// simulator, or the pictures written out.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/CommandLine.h"
#include "engine/Engine.h"
#include "play/Game.h"
#include "play/ScriptRunner.h"
#include "sim/Simulator.h"
#include "tools/DumpSounds.h"
#include "tools/SaveTool.h"

#ifdef TAPFORGE_HAS_WINDOW
#include "app/WindowMain.h"
#endif
#ifdef TAPFORGE_HAS_PNG
#include "app/Screenshot.h"
#include "tools/AppIcons.h"
#include "tools/AssetDump.h"
#endif

namespace {

// The script is opened before the engine is built, so an unreadable one ends the run with 2 before
// any game starts. With no script named, "-" is passed to OpenScript. `file` is declared here so
// that a stream opened in it outlives the runner that reads from it.
int RunHeadless(const tf::CommandLine& options) {
    std::ifstream file;
    std::istream* in = tf::OpenScript(options.script.value_or("-"), file);
    if (in == nullptr) return 2;
    tf::Engine engine;
    if (!tf::StartGame(engine, options)) return 2;
    tf::ScriptRunner runner(engine, stdout);
    return runner.Run(*in);
}

}  // namespace

// The tool words count only as the first argument and are tested before ParseCommandLine, which
// therefore never sees them.
int main(int argc, char** argv) {
    // This must come before any input or output on the standard streams; afterwards C++ streams
    // and stdio no longer share buffering, so mixing them on one stream can reorder text.
    std::ios::sync_with_stdio(false);
    if (argc > 1 && std::string_view(argv[1]) == "save") {
        // Skips the program name and "save". With argc 2 the span is empty, and argc > 1 keeps the
        // size from going below zero.
        return tf::RunSaveTool(std::span<char* const>(argv + 2, static_cast<std::size_t>(argc - 2)));
    }
    if (argc > 1 && std::string_view(argv[1]) == "simulate") {
        return tf::RunSimulator(std::span<char* const>(argv + 2, static_cast<std::size_t>(argc - 2)));
    }
#ifdef TAPFORGE_HAS_PNG
    if (argc > 1 && std::string_view(argv[1]) == "--dump-assets") {
        if (argc < 3) {
            std::fprintf(stderr, "usage: tapforge --dump-assets DIR [NAME...]\n");
            return 2;
        }
        // With argc 3 both ends of the range meet, so the name list is empty.
        return tf::DumpAssets(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    }
    if (argc > 1 && std::string_view(argv[1]) == "--write-icons") {
        if (argc == 4 && std::string_view(argv[2]) == "--hicolor") return tf::WriteHicolorIcons(argv[3]);
        if (argc != 3) {
            std::fprintf(stderr, "usage: tapforge --write-icons [--hicolor] DIR\n");
            return 2;
        }
        return tf::WriteAppIcons(argv[2]);
    }
#endif
    std::string error;
    const auto options = tf::ParseCommandLine(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "tapforge: %s\n%s", error.c_str(), tf::kUsage);
        return 2;
    }
    if (options->help) {
        std::printf("%s%s", tf::kHelp, tf::kUsage);
        return 0;
    }
    if (options->version) {
        std::printf("tapforge %s\n", tf::Version());
        return 0;
    }
    // Returns before the claim below, so writing sounds does not depend on getting the data
    // directory.
    if (options->dumpSounds) return tf::DumpSounds(*options->dumpSounds);
    // One game at a time on a data directory, held until the process ends.
    const auto claim = tf::ClaimDataDirectory(tf::DataDirectoryOf(*options), "tapforge");
    if (!claim) return 2;
    // Tested before the screenshot, so headless play wins if both are set. `claim` is a local of
    // main and stays held while the chosen mode runs.
    if (options->headless) return RunHeadless(*options);
#ifdef TAPFORGE_HAS_PNG
    if (options->screenshot) return tf::RunScreenshot(*options);
#else
    if (options->screenshot) {
        std::fprintf(stderr, "tapforge: this build writes no pictures; run it with --headless\n");
        return 2;
    }
#endif
#ifdef TAPFORGE_HAS_WINDOW
    return tf::RunWindowed(*options);
#else
    std::fprintf(stderr, "tapforge: this build has no window; run it with --headless\n");
    return 2;
#endif
}
