#pragma once
// An engine of the benchmarks with a data directory of its own, removed afterwards; with the
// game's scenes, opened on the main game and run past every first-frame call.
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/Engine.h"
#include "lifecycle/SceneNumbers.h"
#include "scenes/Scenes.h"
#include "state/Player.h"

namespace tf::bench {

class BenchEngine {
public:
    explicit BenchEngine(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        engine_.emplace();
        engine_->SetDataDirectory(dir_.string());
        engine_->log().SetKeepRecent(false);
        engine_->preferences().Open((dir_ / "preferences.txt").string(), engine_->log());
        engine_->random().Seed(1);
    }
    ~BenchEngine() {
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    Engine& engine() { return *engine_; }
    Player& player() { return static_cast<Player&>(*engine_->FindComponent("Player")); }

    // Opens the main game scene and runs it past every first-frame call; `prepare`, if given,
    // sets up the player first, as a save file would.
    Engine& OpenGame(void (*prepare)(Player&) = nullptr) {
        RegisterScenes(*engine_);
        engine_->LoadScene(kMainGameScene);
        engine_->ApplySceneLoad();
        if (prepare != nullptr) prepare(player());
        for (int i = 0; i < 120; ++i) engine_->RunFrame(1.0f / 60.0f);
        return *engine_;
    }

private:
    std::filesystem::path dir_;
    std::optional<Engine> engine_;
};

}  // namespace tf::bench
