#pragma once
// The game in a window: a resizable portrait window showing the canvas letterboxed, its frame
// loop (60 frames a second at most, a few when minimised or hidden, sleeping in between), input,
// sound, and drawing only when something visible changed. Our own rasteriser draws into a
// framebuffer of the window's own pixels, as the page and --screenshot draw; the window only
// uploads the changed parts of it to one texture and presents that.
#include <SDL.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "render/DrawList.h"
#include "render/SceneRenderer.h"
#include "render/SessionListener.h"
#include "render/SoftPainter.h"
#include "render/WindowInput.h"
#include "sdl/SdlAudio.h"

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
    // Hears the session as it is played in Run, every frame and input; null for none.
    void SetListener(SessionListener* listener);
    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // Draws over the last frame the parts of the recording that changed since it, adding the
    // framebuffer's pixels drawn to updated.
    static void DrawChangedParts(DrawList& list, SoftPainter& painter, std::vector<SDL_Rect>& updated);
    // What the window shows, as drawn before it went to the texture.
    const SoftPainter& framebuffer() const { return painter_; }

private:
    GameWindow(Engine& engine, const Assets& assets, SDL_Window* window, SDL_Renderer* renderer, TimePoint started);

    void HandleEvents();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void ToCanvas(int wx, int wy, float& x, float& y) const;
    void Refit();
    // Draws when something visible changed since the last drawn frame.
    void Show(float dt);
    // The whole frame, or only the parts that changed.
    void Draw();
    // Uploads the updated pixels and shows the texture.
    void Present();
    // Sleeps (answering input) until the next frame is due.
    void WaitForNextFrame();
    float TakeElapsed();
    // What an input changed is settled as a script's command settles it: the advert events it
    // caused are handled and a scene it opened is loaded before the next frame.
    void SettleInput();

    Engine& engine_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;  // the framebuffer's size, as the window's pixels are
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    // The renderer draws into pixels of its own that last from frame to frame (the software
    // renderer's window surface), so only what changed is copied; others show whole frames.
    bool keepsPixels_ = false;
    SoftPainter painter_;
    DrawList list_;
    std::vector<SDL_Rect> updated_;  // the framebuffer's pixels drawn since the last present
    SceneRenderer look_;
    WindowInput input_;
    SdlAudio audio_;
    TimePoint started_;
    TimePoint lastFrame_;
    TimePoint nextFrame_;
    std::uint64_t drawnRevision_ = 0;
    bool mustDraw_ = true;      // the whole frame, as after a resize
    bool mustPresent_ = false;  // the whole framebuffer again, as when the window was uncovered
    bool firstShown_ = false;
    bool idle_ = false;  // minimised or hidden: few frames, nothing drawn
    bool hasFocus_ = true;
    bool typing_ = false;
    float pixelsPerWindowUnitX_ = 1.0f;
    float pixelsPerWindowUnitY_ = 1.0f;
    SessionListener* listener_ = nullptr;
};

// Closes the media libraries once the game is over.
void CloseMediaLibraries();

}  // namespace tf
