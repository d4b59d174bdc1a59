// The save file: the snapshot to bytes and back in memory, and a whole save to disk as a purchase
// makes it (snapshot, encode, write beside the old file, flush to storage, rename over it) beside
// the plain save that rewrites the file in place.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "BenchEngine.h"
#include "base/Files.h"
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
    p.swordEquipped = true;
    p.heavyArmorEquipped = true;
    p.bossDefeated = 17;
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

// The plain save the atomic one stands beside: the file read, decoded, changed to the live
// player's values and written back over itself, with or without a flush to storage. Quicker, but
// a crash in the middle leaves a cut file, and the save is lost.
void SaveInPlace(benchmark::State& state, bool flush) {
    tf::bench::BenchEngine bench("tapforge-savebench");
    tf::Player& p = bench.engine().CreateObject("GameManager").AddComponent<tf::Player>();
    Seasoned(p);
    tf::SaveSystem::SavePlayer(p);
    const std::string path = tf::SaveSystem::SavePath(bench.engine());
    std::string error;
    for (auto _ : state) {
        const std::optional<std::string> old = tf::ReadWholeFile(path, tf::SaveSystem::kMaxFileBytes);
        std::optional<tf::PlayerData> data = tf::SaveSystem::Decode(old.value_or(""), error);
        if (!data) state.SkipWithError("the file did not read back");
        *data = tf::PlayerData(p);
        const std::string bytes = tf::SaveSystem::Encode(*data);
        const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
            (flush && ::fsync(fd) != 0)) {
            state.SkipWithError("cannot write the file");
        }
        if (fd >= 0) ::close(fd);
    }
}

void BM_SaveInPlace(benchmark::State& state) { SaveInPlace(state, false); }
void BM_SaveInPlaceFlushed(benchmark::State& state) { SaveInPlace(state, true); }
BENCHMARK(BM_SaveInPlace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveInPlaceFlushed)->Unit(benchmark::kMicrosecond);

}  // namespace
