// One frame of the main scene, as the game runs it sixty times a second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "engine/Engine.h"
#include "scenes/Scenes.h"

namespace {

void BM_MainSceneFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("tapforge-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        tf::Engine engine;
        engine.SetDataDirectory(dir.string());
        engine.log().SetKeepRecent(false);
        tf::RegisterScenes(engine);
        engine.LoadScene(tf::kMainGameScene);
        engine.ApplySceneLoad();
        for (int i = 0; i < 120; ++i) engine.RunFrame(1.0f / 60.0f);  // past every first-frame call
        for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MainSceneFrame);

}  // namespace
