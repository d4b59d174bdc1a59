#pragma once
// An engine of the benchmarks with a data directory of its own, removed afterwards; with the
// game's scenes, opened on the main game and run past every first-frame call.
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/Engine.h"
#include "scenes/Scenes.h"

namespace tf::bench {

class BenchEngine {
public:
    explicit BenchEngine(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir_);
        engine_.emplace();
        engine_->SetDataDirectory(dir_.string());
        engine_->log().SetKeepRecent(false);
    }
    ~BenchEngine() {
        engine_.reset();
        std::filesystem::remove_all(dir_);
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    Engine& engine() { return *engine_; }

    // Opens the main game scene and runs it past every first-frame call.
    Engine& OpenGame() {
        RegisterScenes(*engine_);
        engine_->LoadScene(kMainGameScene);
        engine_->ApplySceneLoad();
        for (int i = 0; i < 120; ++i) engine_->RunFrame(1.0f / 60.0f);
        return *engine_;
    }

private:
    std::filesystem::path dir_;
    std::optional<Engine> engine_;
};

}  // namespace tf::bench
