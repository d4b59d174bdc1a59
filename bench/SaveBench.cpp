// The save file: the snapshot to bytes and back in memory, and a whole save to disk as a purchase
// makes it (snapshot, encode, write beside the old file, flush to storage, rename over it).
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "state/Player.h"
#include "state/SaveSystem.h"

namespace {

// A player well into the game: a name, large amounts and a few worn items.
tf::Player& Seasoned(tf::Player& p) {
    p.playerName = "Name: Benchmark Hero";
    p.gold = 1.234567e42;
    p.diamond = 987;
    p.level = 431;
    p.swordLevel = 120;
    p.swordEquiped = true;
    p.heavyArmorEquiped = true;
    p.bossDeafeated = 17;
    return p;
}

void BM_SaveEncode(benchmark::State& state) {
    tf::Player p;
    const tf::PlayerData data(Seasoned(p));
    for (auto _ : state) benchmark::DoNotOptimize(tf::SaveSystem::Encode(data));
}
BENCHMARK(BM_SaveEncode);

void BM_SaveDecode(benchmark::State& state) {
    tf::Player p;
    const std::string bytes = tf::SaveSystem::Encode(tf::PlayerData(Seasoned(p)));
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(tf::SaveSystem::Decode(bytes, error));
}
BENCHMARK(BM_SaveDecode);

// The same snapshot through the general reader, as for a file of another conforming writer.
void BM_SaveDecodeAnyLayout(benchmark::State& state) {
    tf::Player p;
    const std::string bytes = tf::SaveSystem::Encode(tf::PlayerData(Seasoned(p)));
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(tf::SaveSystem::DecodeAnyLayout(bytes, error));
}
BENCHMARK(BM_SaveDecodeAnyLayout);

void BM_SaveToDisk(benchmark::State& state) {
    tf::bench::BenchEngine bench("tapforge-savebench");
    tf::Player& p = bench.engine().CreateObject("GameManager").AddComponent<tf::Player>();
    Seasoned(p);
    for (auto _ : state) tf::SaveSystem::SavePlayer(p);
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
