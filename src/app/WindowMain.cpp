#include "app/WindowMain.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "art/GameArt.h"
#include "play/Game.h"
#include "play/ScriptRunner.h"
#include "play/SessionRecorder.h"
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
        // The advert service acts only when the script says, as in headless play, so a recorded
        // session shows as it was played.
        engine.localRewardedVideo().SetAutomatic(false);
        ScriptRunner runner(engine, stdout);
        engine.SetFrameObserver([&window] { window.ShowRunFrame(); });
        status = runner.Run(*script);
        engine.SetFrameObserver(nullptr);
        engine.localRewardedVideo().SetAutomatic(true);
    }
    window.Run();
    return status;
}

}  // namespace

int RunWindowed(const CommandLine& given) {
    CommandLine options = given;
    SessionRecorder::Start start;
    std::FILE* recording = nullptr;
    if (options.record) {
        recording = OpenRecording(options, start);
        if (recording == nullptr) return 2;
    }
    // A watched script is optional in the window.
    std::ifstream file;
    std::istream* script = nullptr;
    Engine engine;
    if (!StartWithScript(engine, options, file, script)) {
        if (recording != nullptr) std::fclose(recording);
        return 2;
    }
    // The game's pictures and sounds, as the front end draws and plays them.
    const GameArt art;
    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::Open(engine, art, kProcessStart, error);
    if (window == nullptr) {
        std::fprintf(stderr,
                     "tapforge: cannot open a window (%s); play with --headless, or take a picture with "
                     "--screenshot FILE.png\n",
                     error.c_str());
        if (recording != nullptr) std::fclose(recording);
        return 2;
    }
    std::unique_ptr<SessionRecorder> recorder;
    if (recording != nullptr) {
        recorder = std::make_unique<SessionRecorder>(engine, recording, start);
        window->SetListener(recorder.get());
    }
    const int status = Play(engine, *window, script);
    window->SetListener(nullptr);
    recorder.reset();
    window.reset();
    CloseMediaLibraries();
    return status;
}

}  // namespace tf
