// Painting the game's pictures, which the front ends do once for each sprite they show: a monster
// as each new one appears, a background at every fifth level, and what a new player's first frame
// shows all at once.
#include <benchmark/benchmark.h>

#include "art/GameArt.h"
#include "art/MonsterNames.h"
#include "art/SpriteArt.h"
#include "art/SpriteLooks.h"

namespace {

void BM_PaintMonster(benchmark::State& state) {
    const tf::GameArt art;
    const std::string name = tf::MonsterName(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(art.PaintSprite(name, 0, 0));
}
BENCHMARK(BM_PaintMonster)->Arg(0)->Arg(275)->Arg(549)->Unit(benchmark::kMillisecond);

void BM_PaintBackdrop(benchmark::State& state) {
    const tf::GameArt art;
    const std::string_view name = tf::BackdropName(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(art.PaintSprite(name, 0, 0));
}
BENCHMARK(BM_PaintBackdrop)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);

void BM_PaintEquipmentBand(benchmark::State& state) {
    tf::SpriteLook look{tf::SpriteShape::Item, {}, {}, tf::ItemPattern(static_cast<int>(state.range(0)), 8)};
    for (auto _ : state) benchmark::DoNotOptimize(tf::PaintSprite(look, 0, 0));
}
BENCHMARK(BM_PaintEquipmentBand)->Arg(0)->Arg(9)->Arg(22)->Unit(benchmark::kMillisecond);

// The pictures of a new player's main scene: the first monster, the first background, the shop's
// icons and buttons, the diamond.
void BM_PaintFirstFrame(benchmark::State& state) {
    const tf::GameArt art;
    const char* names[] = {"Sickly Rat",   "Meadow Backdrop", "GoldMineIcon", "WeaponsIcon", "HelmetIcon",
                           "ArmorsIcon",   "ShieldsIcon",     "GlovesIcon",   "BootsIcon",  "RingsIcon",
                           "NecklaceIcon", "GoldBuyButton",   "Diamond"};
    for (auto _ : state) {
        for (const char* name : names) benchmark::DoNotOptimize(art.PaintSprite(name, 0, 0));
    }
}
BENCHMARK(BM_PaintFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
