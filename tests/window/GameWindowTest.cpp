// The window itself, on SDL's offscreen driver with the software renderer: it will not shrink
// below the size at which the canvas stays usable, and what it presents, after the trip through
// its texture, is pixel for pixel the picture --screenshot draws of the same scripted state at
// the same size.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "TestSupport.h"
#include "app/CommandLine.h"
#include "art/GameArt.h"
#include "play/Game.h"
#include "play/ScriptRunner.h"
#include "render/PngFile.h"
#include "sdl/GameWindow.h"

namespace tf {
namespace {

std::unique_ptr<GameWindow> OpenInvisible(Engine& engine, const Assets& art) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::Open(engine, art, std::chrono::steady_clock::now(), error);
    EXPECT_NE(window, nullptr) << error;
    return window;
}

// A game started with the script as the window starts it, seeded and at noon, in an invisible
// window (none when it did not start).
struct WindowGame {
    WindowGame(const std::string& dataDir, const std::string& scriptPath) {
        CommandLine options;
        options.dataDir = dataDir;
        options.seed = 1;
        options.clock = ClockTime{12, 0};
        options.script = scriptPath;
        if (StartWithScript(engine, options, file, script)) window = OpenInvisible(engine, art);
    }

    Engine engine;
    const GameArt art;
    std::ifstream file;
    std::istream* script = nullptr;
    std::unique_ptr<GameWindow> window;
};

TEST(GameWindow, ResizingStopsAtTheLeastUsableSize) {
    Engine engine;
    const GameArt art;
    std::unique_ptr<GameWindow> window = OpenInvisible(engine, art);
    ASSERT_NE(window, nullptr);
    SDL_Window* sdl = window->sdlWindow();
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(sdl, &w, &h);
    EXPECT_GE(w, GameWindow::kLeastWidth);
    EXPECT_GE(h, GameWindow::kLeastHeight);
    // Dragged down to a thumbnail (as an 80 x 60 window once could be).
    SDL_SetWindowSize(sdl, 80, 60);
    SDL_GetWindowSize(sdl, &w, &h);
    EXPECT_EQ(w, GameWindow::kLeastWidth);
    EXPECT_EQ(h, GameWindow::kLeastHeight);
    window.reset();
    CloseMediaLibraries();
}

struct Size {
    int width;
    int height;
};

void PrintTo(const Size& s, std::ostream* out) { *out << s.width << "x" << s.height; }

class PresentedTest : public ::testing::TestWithParam<Size> {};

// The tutorial's second step: wrapped texts (the hint, the dialogue) over the weapons window,
// which the old window lost at most sizes.
const std::string kScript = std::string(TAPFORGE_TEST_DIR) + "/screens/tutorial_weapons.script";

// The state's picture as the binary writes it.
Picture Screenshot(const std::string& dir, const Size& size) {
    const std::string file = dir + "/shot.png";
    const test::Ran ran = test::RunBinary({"--screenshot", file, "--size",
                                           std::to_string(size.width) + "x" + std::to_string(size.height),
                                           "--data-dir", dir + "/data", "--seed", "1", "--clock", "12:00", "--script",
                                           kScript},
                                          dir, {.seconds = 60});
    Picture p;
    std::string error;
    if (ran.status != 0) {
        ADD_FAILURE() << "--screenshot failed: " << ran.err;
    } else if (!ReadPng(file, p, error)) {
        ADD_FAILURE() << file << ": " << error;
    }
    return p;
}

TEST_P(PresentedTest, TheWindowShowsThePixelsOfTheScreenshot) {
    const Size size = GetParam();
    const test::TempDir dir;
    const Picture shot = Screenshot(dir.path(), size);
    ASSERT_EQ(shot.width, size.width);
    ASSERT_EQ(shot.height, size.height);

    // The window's start, script and frames, as --screenshot plays them.
    WindowGame game(dir.path() + "/window", kScript);
    ASSERT_NE(game.window, nullptr);
    Engine& engine = game.engine;
    std::unique_ptr<GameWindow>& window = game.window;
    SDL_SetWindowSize(window->sdlWindow(), size.width, size.height);
    window->ShowRunFrame();
    std::FILE* out = std::fopen("/dev/null", "w");
    ASSERT_NE(out, nullptr);
    ScriptRunner runner(engine, out);
    engine.SetFrameObserver([&window] { window->ShowRunFrame(); });
    EXPECT_EQ(runner.Run(*game.script), 0);
    engine.SetFrameObserver(nullptr);
    std::fclose(out);
    for (int i = 0; i < CommandLine{}.frames; ++i) {
        engine.RunFrame(1.0f / 60.0f);
        window->ShowRunFrame();
    }

    ASSERT_EQ(window->framebuffer().width(), size.width);
    ASSERT_EQ(window->framebuffer().height(), size.height);
    std::vector<std::uint8_t> shown(shot.rgba.size());
    ASSERT_EQ(SDL_RenderReadPixels(window->sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(),
                                   size.width * 4),
              0)
        << SDL_GetError();
    window.reset();
    CloseMediaLibraries();

    int differ = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < shown.size(); i += 4) {
        // Both are opaque; what the window's surface keeps of alpha is its own business.
        const bool same = shown[i] == shot.rgba[i] && shown[i + 1] == shot.rgba[i + 1] && shown[i + 2] == shot.rgba[i + 2];
        if (!same && differ++ == 0) first = i / 4;
    }
    EXPECT_EQ(differ, 0) << "first at " << first % static_cast<std::size_t>(size.width) << ","
                         << first / static_cast<std::size_t>(size.width);
}

// The canvas's own size; a 1080p desktop's window, at which texts once vanished; a window taller
// than 9:16, whose canvas grows taller.
INSTANTIATE_TEST_SUITE_P(Sizes, PresentedTest, ::testing::Values(Size{540, 960}, Size{527, 936}, Size{600, 1200}),
                         [](const ::testing::TestParamInfo<Size>& p) {
                             return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });


// Escape closes the topmost window and, with none open, leaves the game running; a phone's back
// with none open quits, as leaving an app does.
TEST(GameWindow, EscapeClosesTheTopmostWindowAndOnlyTheBackQuitsWhenNoneIsOpen) {
    const test::TempDir dir;
    const std::string scriptFile = dir.path() + "/open.script";
    std::ofstream(scriptFile) << "wait 1.6\nset Player.allTutorial true\n"
                                 "type EneterInformationManager.inputField Aria\n"
                                 "call EneterInformationManager.EnterNamePressed\nframe\n"
                                 "call UIManager.OpenArmorWindow\ncall UIManager.GoToRewardsWindow\nframe\n";
    WindowGame game(dir.path() + "/window", scriptFile);
    ASSERT_NE(game.window, nullptr);
    Engine& engine = game.engine;
    std::unique_ptr<GameWindow>& window = game.window;
    std::FILE* out = std::fopen("/dev/null", "w");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(ScriptRunner(engine, out).Run(*game.script), 0);
    std::fclose(out);
    ASSERT_EQ(engine.OpenWindowCount(), 2u);

    const auto press = [&](SDL_Keycode key) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        window->ShowRunFrame();
    };
    press(SDLK_ESCAPE);
    EXPECT_EQ(engine.OpenWindowCount(), 1u);
    press(SDLK_AC_BACK);
    EXPECT_EQ(engine.OpenWindowCount(), 0u);
    EXPECT_FALSE(engine.quitRequested()) << "the back closed a window";
    press(SDLK_ESCAPE);
    EXPECT_FALSE(engine.quitRequested()) << "Escape never ends a run";
    press(SDLK_AC_BACK);
    EXPECT_TRUE(engine.quitRequested());
    window.reset();
    CloseMediaLibraries();
}

}  // namespace
}  // namespace tf
