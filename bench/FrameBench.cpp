// The main scene's frame, as the game runs it sixty times a second: a new player's, a seasoned
// player's with every kind of equipment worn and every relic bought, a frame with fifty taps, and
// headless play through the script runner's frame command.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "Allocations.h"
#include "BenchEngine.h"
#include "play/ScriptRunner.h"
#include "state/EquipmentTable.h"
#include "ui/LockedCategories.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A player some hours in: level 320, one variant of every kind worn and bought up, relics, a mine,
// gold enough to afford some rows and not others, and the whole shop open.
void Season(tf::Player& p) {
    p.playerName = "Name: Benchmark Hero";
    p.level = 320;
    p.gold = 4.2e13;
    p.diamond = 360;
    p.goldMineLevel = 38;
    p.goldMinePrice = 10 * std::pow(2.0, 38);
    p.goldMine = std::pow(1.2, 38);
    p.goldPerSec = p.goldMine;
    constexpr tf::Equipment kWorn[] = {tf::Equipment::Sword,     tf::Equipment::HeavyHelmet, tf::Equipment::MediumArmor,
                                       tf::Equipment::LightShield, tf::Equipment::HeavyGloves, tf::Equipment::MediumBoots,
                                       tf::Equipment::BloodRing,   tf::Equipment::SeaNecklace};
    int levels = 90;
    for (tf::Equipment id : kWorn) {
        const tf::EquipmentVariant& v = tf::Variant(id);
        p.*v.equipped = true;
        p.*v.level = levels;
        p.*v.price *= std::pow(1.4, levels);
        p.*v.value *= std::pow(1.2, levels);
        levels -= 7;
    }
    p.bookOfLifeLevel = 2;
    p.fireGodPillLevel = 3;
    p.fireGodPill = 7;
    p.scrollOfSinsLevel = 1;
    p.scrollOfSins = 3;
    p.havensWritLevel = 2;
    p.havensWrit = 5;
    // Through the tutorial, every shop category unlocked and its notice seen.
    p.allTutorial = true;
    for (const tf::LockedCategory& c : tf::LockedCategories()) p.*c.uiUnlocked = p.*c.unlocked = true;
}

// The counter "allocs" is the allocations of a frame, over a thousand more frames.
void RunFrames(benchmark::State& state, bool seasoned) {
    tf::bench::BenchEngine bench("tapforge-bench");
    tf::Engine& engine = bench.OpenGame(seasoned ? Season : nullptr);
    // As the game's loops run it: nothing writes the record between frames unmarked.
    constexpr auto kMarked = tf::Engine::Outside::Marked;
    for (auto _ : state) engine.RunFrame(kFrame, kMarked);
    const long before = tf::bench::Allocations();
    for (int i = 0; i < 1000; ++i) engine.RunFrame(kFrame, kMarked);
    state.counters["allocs"] = static_cast<double>(tf::bench::Allocations() - before) / 1000.0;
}

void BM_MainSceneFrame_NewPlayer(benchmark::State& state) { RunFrames(state, false); }
void BM_MainSceneFrame_MidGame(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_MainSceneFrame_NewPlayer)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MainSceneFrame_MidGame)->Repetitions(5)->ReportAggregatesOnly(true);

// Fifty taps on the monster in one frame, as the tap button's press makes them: each clones the
// floating damage text, which removes itself 0.6 s later. The time is that of the tap frame; the
// frame that removes the fifty texts is the counter "removal" (in microseconds), and "allocs" the
// allocations of the tap frame.
void BM_FiftyTapsInOneFrame(benchmark::State& state) {
    tf::bench::BenchEngine bench("tapforge-bench");
    tf::Engine& engine = bench.OpenGame(Season);
    tf::Button& tap = *engine.FindComponent("Clicks")->gameObject().GetElement<tf::Button>();
    const std::size_t settled = engine.components().size();
    using Clock = std::chrono::steady_clock;
    double removal = 0.0;
    long allocations = 0;
    for (auto _ : state) {
        const long before = tf::bench::Allocations();
        const auto start = Clock::now();
        for (int i = 0; i < 50; ++i) tap.Press();
        engine.RunFrame(kFrame);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        allocations += tf::bench::Allocations() - before;
        while (engine.components().size() > settled) {
            const auto frameStart = Clock::now();
            engine.RunFrame(kFrame);
            if (engine.components().size() == settled) removal += std::chrono::duration<double>(Clock::now() - frameStart).count();
        }
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["removal"] = removal * 1e6 / iterations;
    state.counters["allocs"] = static_cast<double>(allocations) / iterations;
}
BENCHMARK(BM_FiftyTapsInOneFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same fifty taps in every frame: in the steady state each frame makes fifty texts and removes
// fifty of the 1800 in flight, so the frame grows with the texts in flight, not with their square.
void BM_FiftyTapsEveryFrame(benchmark::State& state) {
    tf::bench::BenchEngine bench("tapforge-bench");
    tf::Engine& engine = bench.OpenGame(Season);
    tf::Button& tap = *engine.FindComponent("Clicks")->gameObject().GetElement<tf::Button>();
    auto frame = [&] {
        for (int i = 0; i < 50; ++i) tap.Press();
        engine.RunFrame(kFrame);
    };
    for (int i = 0; i < 60; ++i) frame();  // past the first removals
    for (auto _ : state) frame();
}
BENCHMARK(BM_FiftyTapsEveryFrame)->Unit(benchmark::kMicrosecond);

// Headless play: the script runner's frames command, as simulated play and tests run the game.
void RunHeadless(benchmark::State& state, bool seasoned) {
    tf::bench::BenchEngine bench("tapforge-bench");
    tf::Engine& engine = bench.OpenGame(seasoned ? Season : nullptr);
    std::FILE* out = std::fopen("/dev/null", "w");
    {
        tf::ScriptRunner runner(engine, out);
        constexpr int kFrames = 100000;
        for (auto _ : state) runner.Execute("frames 100000");
        state.SetItemsProcessed(state.iterations() * kFrames);
    }
    std::fclose(out);
}

void BM_HeadlessFrames_NewPlayer(benchmark::State& state) { RunHeadless(state, false); }
void BM_HeadlessFrames_MidGame(benchmark::State& state) { RunHeadless(state, true); }
BENCHMARK(BM_HeadlessFrames_NewPlayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessFrames_MidGame)->Unit(benchmark::kMillisecond);

}  // namespace
