// The window itself, on SDL's offscreen driver: it will not shrink below the size at which the
// canvas stays usable, however small it is asked to be.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "art/GameArt.h"
#include "sdl/GameWindow.h"

namespace tf {
namespace {

TEST(GameWindow, ResizingStopsAtTheLeastUsableSize) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Engine engine;
    const GameArt art;
    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::Open(engine, art, std::chrono::steady_clock::now(), error);
    ASSERT_NE(window, nullptr) << error;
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

}  // namespace
}  // namespace tf
