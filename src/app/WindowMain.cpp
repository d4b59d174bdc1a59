#include "app/WindowMain.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "art/GameArt.h"
#include "play/Game.h"
#include "play/ScriptRunner.h"
#include "sdl/GameWindow.h"

namespace tf {

namespace {

// Taken as the program is loaded, so the first-frame figure counts the whole start.
const auto kProcessStart = std::chrono::steady_clock::now();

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
    Engine engine;
    if (!StartWithScript(engine, options, file, script)) return 2;
    // The game's pictures and sounds, as the front end draws and plays them.
    const GameArt art;
    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::Open(engine, art, kProcessStart, error);
    if (window == nullptr) {
        std::fprintf(stderr,
                     "tapforge: cannot open a window (%s); play with --headless, or take a picture with "
                     "--screenshot FILE.png\n",
                     error.c_str());
        return 2;
    }
    const int status = Play(engine, *window, script);
    window.reset();
    CloseMediaLibraries();
    return status;
}

}  // namespace tf
