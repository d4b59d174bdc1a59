// Drawing the main scene: recording a frame whose texts stayed (their fits are kept), and fitting
// an amount of hundreds of digits that changed, as the gold label does at the game's far end.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "art/GameArt.h"
#include "engine/Engine.h"
#include "render/DrawList.h"
#include "render/SoftPainter.h"
#include "render/TextFit.h"
#include "scenes/Scenes.h"

namespace {

void BM_RecordMainScene(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("tapforge-bench-draw-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        tf::Engine engine;
        engine.SetDataDirectory(dir.string());
        engine.log().SetKeepRecent(false);
        tf::RegisterScenes(engine);
        engine.LoadScene(tf::FirstScene());
        engine.ApplySceneLoad();
        for (int i = 0; i < 120; ++i) engine.RunFrame(1.0f / 60.0f);
        const tf::GameArt art;
        tf::SoftPainter painter(engine.log(), art);
        painter.FitTo(540, 960);
        const tf::SceneRenderer look;
        tf::DrawList list;
        list.Record(engine, look, painter);
        for (auto _ : state) list.Record(engine, look, painter);
    }
    std::filesystem::remove_all(dir);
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
