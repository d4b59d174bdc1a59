// The rasteriser's full redraw of the main scene as the page runs it, timed in WebAssembly under
// node (whose engine is the browser's). Not part of any build; after scripts/web:
//   cd build/web-build && NODE_PATH=/usr/share/nodejs em++ -std=c++20 -O3 -DNDEBUG \
//     -include ../../src/web/OldLibcxx.h -I../../src -I../../bench ../../bench/web/RedrawTime.cpp \
//     $(cat CMakeFiles/tapforge.dir/linkLibs.rsp) -sALLOW_MEMORY_GROWTH=1 -sNODERAWFS=1 -o redraw.js
//   node --no-experimental-fetch redraw.js
#include <emscripten.h>

#include <cstdio>
#include <utility>

#include "BenchEngine.h"
#include "art/GameArt.h"
#include "render/DrawList.h"
#include "render/SoftPainter.h"

int main() {
    tf::bench::BenchEngine bench("tapforge-redraw-time");
    tf::Engine& engine = bench.OpenGame();
    const tf::GameArt art;
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{1170, 2532}}) {
        tf::SoftPainter painter(engine.log(), art);
        painter.FitTo(width, height, tf::CanvasHeightFor(width, height));
        const tf::SceneRenderer look;
        tf::DrawList list;
        list.Record(engine, look, painter);
        const auto redraw = [&] {
            painter.BeginFrame();
            list.Replay(painter);
            painter.EndFrame();
        };
        redraw();  // the caches warm
        constexpr int kTimes = 50;
        const double start = emscripten_get_now();
        for (int i = 0; i < kTimes; ++i) redraw();
        std::printf("%d x %d: %.2f ms a full redraw\n", width, height, (emscripten_get_now() - start) / kTimes);
    }
}
