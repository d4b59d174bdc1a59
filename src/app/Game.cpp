/*
 * Brings an engine from nothing to its first scene. StartWithScript opens the script first, so an
 * unreadable one ends the start before a data directory is made, and then hands over to StartGame.
 * The script pointer may refer to the caller's file stream, which must therefore outlive it.
 */
#include "app/Game.h"

#include <cstdio>
#include <cstdlib>

#include "app/AdvertSettings.h"
#include "app/ScriptRunner.h"
#include "base/Files.h"
#include "scenes/Scenes.h"

namespace tf {

bool StartGame(Engine& engine, const CommandLine& options) {
    const std::string dir = options.dataDir ? *options.dataDir : DefaultDataDirectory();
    // Set before the directory is tried, so that in headless play a failure there already reaches
    // standard error.
    engine.log().SetEchoToStderr(options.headless);
    engine.log().SetKeepRecent(options.headless || options.screenshot.has_value());
    if (!EnsureDirectory(dir)) {
        engine.log().Error("Cannot create the data directory " + dir);
        return false;
    }
    engine.SetDataDirectory(dir);
    engine.log().OpenFile(dir + "/tapforge.log");
    engine.preferences().Open(dir + "/preferences.txt", engine.log());
    if (options.seed) engine.random().Seed(*options.seed);
    if (options.clock) engine.clock().Set(*options.clock);
    // The window's advert service plays its videos on its own; headless play tells it what happens.
    engine.localRewardedVideo().SetAutomatic(!options.headless);
    const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
    RegisterScenes(engine, ReadAdvertIds(dir + "/settings.txt", engine.log(), environment));
    // The scenes must be registered by now. Applying the load at once lets a script's first
    // command find the scene's objects without running a frame.
    engine.LoadScene(FirstScene());
    engine.ApplySceneLoad();
    return true;
}

bool StartWithScript(Engine& engine, const CommandLine& options, std::ifstream& file, std::istream*& script) {
    script = nullptr;
    if (options.script) {
        script = OpenScript(*options.script, file);
        if (script == nullptr) return false;
    }
    if (StartGame(engine, options)) return true;
    std::fprintf(stderr, "tapforge: cannot create the game's data directory (choose one with --data-dir)\n");
    return false;
}

}  // namespace tf
