/*
 * Prepares the data directory and the engine for play. ClaimDataDirectory locks the directory and
 * clears leftovers, StartGame configures the engine and enters the first scene, and
 * StartWithScript opens a script before doing the same. Neither start function takes the lock, so
 * the caller claims the directory first and keeps the returned lock.
 */
#include "play/Game.h"

#include <cstdio>
#include <cstdlib>

#include "base/Files.h"
#include "play/AdvertSettings.h"
#include "play/ScriptRunner.h"
#include "scenes/Scenes.h"
#include "state/SaveSystem.h"

namespace tf {

std::string DataDirectoryOf(const GameStart& start) {
    return start.dataDir ? *start.dataDir : DefaultDataDirectory();
}

std::optional<DirectoryLock> ClaimDataDirectory(const std::string& dir, std::string_view program) {
    // A directory that cannot be made is said when the game starts on it.
    const bool made = EnsureDirectory(dir);
    DirectoryLock lock = DirectoryLock::Take(dir, std::chrono::milliseconds(0), true);
    const std::string name(program);
    if (lock.state() == DirectoryLock::State::Busy) {
        std::fprintf(stderr, "%s: %s; close it first\n", name.c_str(), lock.why().c_str());
        return std::nullopt;
    }
    // Leftovers are removed only under a held lock; without it, another game could still be
    // writing those temporary files.
    if (lock.state() == DirectoryLock::State::Held) {
        RemoveLeftoverTemporaries(dir + "/" + std::string(SaveSystem::kFileName));
        RemoveLeftoverTemporaries(dir + "/preferences.txt");
    } else if (made) {
        std::fprintf(stderr, "%s: cannot lock the data directory (%s); a second game on it would not be noticed\n",
                     name.c_str(), lock.why().c_str());
    }
    return lock;
}

bool StartGame(Engine& engine, const GameStart& start) {
    const std::string dir = DataDirectoryOf(start);
    engine.log().SetEchoToStderr(start.headless);
    engine.log().SetKeepRecent(start.headless || start.keepRecentLog);
    // The echo setting comes before this check so that headless play also sees the error on
    // standard error. The log file and the preferences need the directory, so they are opened
    // after it.
    if (!EnsureDirectory(dir)) {
        engine.log().Error("Cannot create the data directory " + dir);
        return false;
    }
    engine.SetDataDirectory(dir);
    engine.log().OpenFile(dir + "/tapforge.log");
    engine.preferences().Open(dir + "/preferences.txt", engine.log());
    // The seed and the clock are set before the first scene loads, so that whatever it draws or
    // reads at its start is repeatable.
    if (start.seed) engine.random().Seed(*start.seed);
    if (start.clock) engine.clock().Set(*start.clock);
    // The window's advert service plays its videos on its own; headless play tells it what happens.
    engine.localRewardedVideo().SetAutomatic(!start.headless);
    const auto environment = [](const char* name) -> const char* { return std::getenv(name); };
    RegisterScenes(engine, ReadAdvertIds(dir + "/settings.txt", engine.log(), environment));
    engine.LoadScene(FirstScene());
    engine.ApplySceneLoad();
    return true;
}

// The script is opened first, so a bad path fails before the engine is touched. The pointer may
// refer to `file`, which must outlive its use; it stays null when no script was asked for.
bool StartWithScript(Engine& engine, const GameStart& start, std::ifstream& file, std::istream*& script) {
    script = nullptr;
    if (start.script) {
        script = OpenScript(*start.script, file);
        if (script == nullptr) return false;
    }
    if (StartGame(engine, start)) return true;
    std::fprintf(stderr, "tapforge: cannot create the game's data directory (choose one with --data-dir)\n");
    return false;
}

}  // namespace tf
