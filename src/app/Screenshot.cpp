#include "app/Screenshot.h"

#include <cstdio>
#include <fstream>

#include "art/GameArt.h"
#include "play/Game.h"
#include "play/ScriptRunner.h"
#include "render/PngFile.h"
#include "render/SceneRenderer.h"
#include "render/SoftPainter.h"

namespace tf {

namespace {

constexpr float kFrameStep = 1.0f / 60.0f;  // the window's frame

}  // namespace

bool SaveScreenshot(Engine& engine, const Assets& assets, const std::string& path, int width, int height,
                    std::string& error) {
    // The window draws with the same painter at the same size, so the two agree pixel for pixel.
    SoftPainter painter(engine.log(), assets);
    painter.FitTo(width, height, CanvasHeightFor(width, height));
    painter.BeginFrame();
    SceneRenderer().Draw(engine, painter);
    painter.EndFrame();
    return WritePng(path, painter.width(), painter.height(), painter.pixels(), error);
}

int RunScreenshot(const CommandLine& options) {
    std::ifstream file;
    std::istream* script = nullptr;
    Engine engine;
    // The scenes lay themselves out to the canvas the picture's shape gives, as in the window.
    engine.SetCanvasHeight(CanvasHeightFor(options.width, options.height));
    if (!StartWithScript(engine, options, file, script)) return 2;
    const GameArt art;
    int status = 0;
    if (script != nullptr) {
        ScriptRunner runner(engine, stdout);
        status = runner.Run(*script);
    }
    for (int i = 0; i < options.frames && !engine.quitRequested(); ++i) engine.RunFrame(kFrameStep, tf::Engine::Outside::Marked);
    std::string error;
    if (SaveScreenshot(engine, art, *options.screenshot, options.width, options.height, error)) return status;
    std::fprintf(stderr, "tapforge: cannot write the picture %s: %s\n", options.screenshot->c_str(), error.c_str());
    return 2;
}

}  // namespace tf
