// Our rasteriser drawing the main scene with its caches warm: a whole redraw at the canvas's own
// size and at a phone's (1170 x 2532), and the frame after a tap on the monster, which draws only
// the parts of the canvas that changed, as the page and the window do.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchEngine.h"
#include "art/GameArt.h"
#include "render/DrawList.h"
#include "render/SoftPainter.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Surface {
    explicit Surface(int width, int height)
        : bench("tapforge-bench-raster"), engine(bench.OpenGame()), painter(engine.log(), art) {
        const float canvasHeight = tf::CanvasHeightFor(width, height);
        engine.SetCanvasHeight(canvasHeight);
        painter.FitTo(width, height, canvasHeight);
        list.Record(engine, look, painter);
    }

    tf::bench::BenchEngine bench;
    tf::Engine& engine;
    const tf::GameArt art;
    tf::SoftPainter painter;
    const tf::SceneRenderer look;
    tf::DrawList list;
};

// Kept out of line so that a profiler can count the instructions of one redraw
// (valgrind --tool=callgrind --toggle-collect='*RedrawWhole*').
[[gnu::noinline]] void RedrawWhole(tf::SoftPainter& painter, const tf::DrawList& list) {
    painter.BeginFrame();
    list.Replay(painter);
    painter.EndFrame();
}

void BM_FullRedraw(benchmark::State& state) {
    Surface s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RedrawWhole(s.painter, s.list);  // the caches warm
    for (auto _ : state) {
        RedrawWhole(s.painter, s.list);
        benchmark::DoNotOptimize(s.painter.pixels());
    }
}
BENCHMARK(BM_FullRedraw)->Args({540, 960})->Args({1170, 2532})->Unit(benchmark::kMicrosecond);

// Records the frame and draws what differs from the last one.
[[gnu::noinline]] int RedrawChangedParts(Surface& s) {
    s.list.Record(s.engine, s.look, s.painter);
    int pixels = 0;
    for (const tf::Rect& region : s.list.Changed()) {
        const tf::PixelRect area = s.painter.BeginRegion(region);
        s.list.Replay(s.painter, region);
        pixels += (area.x1 - area.x0) * (area.y1 - area.y0);
    }
    s.painter.EndFrame();
    return pixels;
}

// The drawing of the frame after a tap (the game's own frame not counted); between taps the
// damage text rises and goes, drawn frame by frame but not timed.
void BM_TapFrame(benchmark::State& state) {
    Surface s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    RedrawWhole(s.painter, s.list);
    tf::Button& tap = *s.engine.FindComponent("Clicks")->gameObject().GetElement<tf::Button>();
    using Clock = std::chrono::steady_clock;
    double pixels = 0.0;
    for (auto _ : state) {
        tap.Press();
        s.engine.RunFrame(kFrame);
        const auto start = Clock::now();
        pixels += RedrawChangedParts(s);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        for (int i = 0; i < 45; ++i) {
            s.engine.RunFrame(kFrame);
            RedrawChangedParts(s);
        }
    }
    state.counters["pixels"] = pixels / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TapFrame)->Args({540, 960})->Args({1170, 2532})->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
