#include "app/WindowMain.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/Game.h"
#include "app/ScriptRunner.h"
#include "sdl/GameWindow.h"

namespace tf {

namespace {

// Taken as the program is loaded, so the first-frame figure counts the whole start.
const auto kProcessStart = std::chrono::steady_clock::now();
constexpr float kScreenshotDt = 1.0f / 60.0f;

// Runs the script, then the frames, drawing the last into a picture with the software renderer:
// no display and no video driver are needed.
int TakeScreenshot(Engine& engine, const CommandLine& options, std::istream* script) {
    int status = 0;
    if (script != nullptr) {
        ScriptRunner runner(engine, stdout);
        status = runner.Run(*script);
    }
    for (int i = 0; i < options.frames && !engine.quitRequested(); ++i) engine.RunFrame(kScreenshotDt);

    const int w = static_cast<int>(kCanvasWidth);
    const int h = static_cast<int>(kCanvasHeight);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    bool saved = false;
    if (renderer != nullptr) {
        {
            SdlPainter painter(renderer, engine.log());
            painter.FitTo(w, h);
            painter.BeginFrame();
            SceneRenderer().Draw(engine, painter);
            painter.EndFrame();
            SDL_RenderFlush(renderer);
        }
        saved = IMG_SavePNG(surface, options.screenshot->c_str()) == 0;
        SDL_DestroyRenderer(renderer);
    }
    if (!saved)
        std::fprintf(stderr, "tapforge: cannot write the picture %s: %s\n", options.screenshot->c_str(),
                     SDL_GetError());
    if (surface != nullptr) SDL_FreeSurface(surface);
    return saved ? status : 2;
}

// Plays in the window; a script given runs first, each of its frames shown, then play goes on.
int Play(Engine& engine, GameWindow& window, std::istream* script) {
    int status = 0;
    window.ShowRunFrame();
    if (script != nullptr) {
        ScriptRunner runner(engine, stdout);
        engine.SetFrameObserver([&window] { window.ShowRunFrame(); });
        status = runner.Run(*script);
        engine.SetFrameObserver(nullptr);
    }
    window.Run();
    return status;
}

}  // namespace

int RunWindowed(const CommandLine& options) {
    // A watched script is optional in the window.
    std::ifstream file;
    std::istream* script = nullptr;
    if (options.script) {
        script = OpenScript(*options.script, file);
        if (script == nullptr) return 2;
    }
    Engine engine;
    if (!StartGame(engine, options)) {
        std::fprintf(stderr, "tapforge: cannot create the game's data directory (choose one with --data-dir)\n");
        return 2;
    }
    if (options.screenshot) return TakeScreenshot(engine, options, script);

    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::Open(engine, kProcessStart, error);
    if (window == nullptr) {
        std::fprintf(stderr,
                     "tapforge: cannot open a window (%s); play with --headless, or take a picture with "
                     "--screenshot FILE.png\n",
                     error.c_str());
        return 2;
    }
    const int status = Play(engine, *window, script);
    window.reset();
    SDL_Quit();
    return status;
}

}  // namespace tf
