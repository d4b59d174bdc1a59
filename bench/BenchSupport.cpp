/*
 * Each Game gets an empty temporary directory, a fixed random seed and 120 frames (two seconds of
 * game time) before the caller sees it, and deletes the directory at its end.
 */
#include "BenchSupport.h"

#include <unistd.h>

#include <atomic>
#include <string>

#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "state/Player.h"

namespace bench {

namespace {

std::filesystem::path FreshDirectory() {
    static std::atomic<int> counter{0};
    // The process id keeps parallel runs apart, the counter the games within one run.
    auto dir = std::filesystem::temp_directory_path() /
               ("tapforge-bench-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

Game::Game(void (*prepare)(tf::Player&)) : dir(FreshDirectory()) {
    engine.SetDataDirectory(dir.string());
    engine.log().SetKeepRecent(false);
    engine.preferences().Open((dir / "preferences.txt").string(), engine.log());
    engine.random().Seed(1);
    tf::RegisterScenes(engine);
    engine.LoadScene(tf::kMainScene);
    engine.ApplySceneLoad();
    if (prepare != nullptr) prepare(player());
    for (int i = 0; i < 120; ++i) engine.RunFrame(1.0f / 60.0f);  // past every first-frame call
}

Game::~Game() {
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

tf::Player& Game::player() const { return static_cast<tf::Player&>(*engine.FindComponent("Player")); }

}  // namespace bench
