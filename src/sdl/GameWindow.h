#pragma once
// The game in a window: a resizable portrait window showing the 540 x 960 canvas letterboxed,
// its frame loop (60 frames a second at most, a few when minimised or hidden, sleeping in
// between), input, sound, and drawing only when something visible changed.
#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "render/DrawList.h"
#include "render/SceneRenderer.h"
#include "render/WindowInput.h"
#include "sdl/SdlAudio.h"
#include "sdl/SdlPainter.h"

namespace tf {

class GameWindow {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // The window shrinks to two thirds of the canvas at least, 360 x 640 (a small phone's
    // screen): the smallest texts, 11 canvas units, still draw 7 pixels tall and a 44-unit button
    // is 29 pixels wide.
    static constexpr int kLeastWidth = 360;
    static constexpr int kLeastHeight = 640;

    // Opens the window (video, window, renderer), drawing and playing the art's pictures and
    // sounds; on failure nothing is left open and the reason is in error.
    static std::unique_ptr<GameWindow> Open(Engine& engine, const Assets& assets, TimePoint started,
                                            std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Runs frames until the player closes the window.
    void Run();
    // Shows the frame the engine just ran and waits for the next one to be due, without running
    // a frame itself: a watched script's frames come through here.
    void ShowRunFrame();
    SDL_Window* sdlWindow() const { return window_; }

private:
    GameWindow(Engine& engine, const Assets& assets, SDL_Window* window, SDL_Renderer* renderer, bool onSurface,
               TimePoint started);

    void HandleEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void ToCanvas(int wx, int wy, float& x, float& y) const;
    void Refit();
    // Draws when something visible changed since the last drawn frame.
    void Show(float dt);
    // The whole frame, or on the window's own pixels only the parts that changed.
    void Draw();
    // Sleeps (answering input) until the next frame is due.
    void WaitForNextFrame();
    float TakeElapsed();

    Engine& engine_;
    const Assets& assets_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool onSurface_;  // the software renderer, drawing into the window's pixels
    std::unique_ptr<SdlPainter> painter_;
    DrawList list_;
    std::vector<SDL_Rect> updated_;
    SceneRenderer look_;
    WindowInput input_;
    SdlAudio audio_;
    TimePoint started_;
    TimePoint lastFrame_;
    TimePoint nextFrame_;
    std::uint64_t drawnRevision_ = 0;
    bool mustDraw_ = true;
    bool firstShown_ = false;
    bool idle_ = false;  // minimised or hidden: few frames, nothing drawn
    bool hasFocus_ = true;
    bool typing_ = false;
    float pixelsPerWindowUnitX_ = 1.0f;
    float pixelsPerWindowUnitY_ = 1.0f;
};

// Closes the media libraries once the game is over.
void CloseMediaLibraries();

}  // namespace tf
