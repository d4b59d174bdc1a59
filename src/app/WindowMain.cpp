#include "app/WindowMain.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/Game.h"
#include "app/ScriptRunner.h"
#include "art/SpriteArt.h"
#include "render/SoftPainter.h"
#include "sdl/GameWindow.h"

namespace tf {

namespace {

// Taken as the program is loaded, so the first-frame figure counts the whole start.
const auto kProcessStart = std::chrono::steady_clock::now();
constexpr float kScreenshotDt = 1.0f / 60.0f;

SpritePicture PictureOfSprite(const Sprite& sprite) {
    SpritePixels p = PaintSprite(sprite);
    return {p.width, p.height, std::move(p.argb)};
}

// Runs the script, then the frames, and draws the last into a picture: no display and no video
// driver are needed.
int TakeScreenshot(Engine& engine, const CommandLine& options, std::istream* script) {
    int status = 0;
    if (script != nullptr) {
        ScriptRunner runner(engine, stdout);
        status = runner.Run(*script);
    }
    for (int i = 0; i < options.frames && !engine.quitRequested(); ++i) engine.RunFrame(kScreenshotDt);

    // Our own rasteriser draws the picture, as the browser page does, so the two agree.
    SoftPainter painter(engine.log(), PictureOfSprite);
    painter.FitTo(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
    painter.BeginFrame();
    SceneRenderer().Draw(engine, painter);
    painter.EndFrame();
    // SDL only writes the file.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(painter.pixels()), painter.width(),
                                                              painter.height(), 32, painter.width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, options.screenshot->c_str()) == 0;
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
