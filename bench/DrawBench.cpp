// Drawing the main scene: recording a frame whose texts stayed (their fits are kept), and fitting
// an amount of hundreds of digits that changed, as the gold label does at the game's far end.
#include <benchmark/benchmark.h>

#include "BenchEngine.h"
#include "art/GameArt.h"
#include "render/DrawList.h"
#include "render/SoftPainter.h"
#include "render/TextFit.h"

namespace {

void BM_RecordMainScene(benchmark::State& state) {
    tf::bench::BenchEngine bench("tapforge-bench-draw");
    tf::Engine& engine = bench.OpenGame();
    const tf::GameArt art;
    tf::SoftPainter painter(engine.log(), art);
    painter.FitTo(540, 960);
    const tf::SceneRenderer look;
    tf::DrawList list;
    list.Record(engine, look, painter);
    for (auto _ : state) list.Record(engine, look, painter);
}
BENCHMARK(BM_RecordMainScene)->Unit(benchmark::kMicrosecond);

void BM_FitChangedLongAmount(benchmark::State& state) {
    tf::Log log;
    const tf::GameArt art;
    tf::SoftPainter painter(log, art);
    painter.FitTo(540, 960);
    tf::Engine engine;
    tf::Label& label = engine.CreateObject("Gold").AddElement<tf::Label>();
    label.fontSize = 28.0f;
    label.bold = true;
    std::string text = "Gold: 1" + std::string(213, '0') + ".00Ocvg";
    char digit = '0';
    for (auto _ : state) {
        text[10] = digit = digit == '9' ? '0' : static_cast<char>(digit + 1);
        label.SetText(text);
        benchmark::DoNotOptimize(tf::FitText(label, 240.0f, 36.0f, painter).text.data());
    }
}
BENCHMARK(BM_FitChangedLongAmount)->Unit(benchmark::kMicrosecond);

}  // namespace
