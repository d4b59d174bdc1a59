// One frame of the main scene, as the game runs it sixty times a second.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"

namespace {

void BM_MainSceneFrame(benchmark::State& state) {
    tf::bench::BenchEngine bench("tapforge-bench");
    tf::Engine& engine = bench.OpenGame();
    for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_MainSceneFrame);

}  // namespace
