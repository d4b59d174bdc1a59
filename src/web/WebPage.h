#pragma once
// The game in a browser page: the canvas filling a phone's screen at the device's pixel ratio
// (the canvas as tall as the screen's shape asks, from 9:16 to 9:21), drawn by our own
// rasteriser and shown with putImageData, only where something visible changed; every finger,
// the mouse and keys; a real text field over the game's input so a phone's keyboard comes up;
// sounds through Web Audio. The page's script (shell.html) forwards its events here; the
// browser's animation frames drive Frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "render/DrawList.h"
#include "render/SceneRenderer.h"
#include "render/SoftPainter.h"
#include "render/WindowInput.h"
#include "web/WebAudio.h"

namespace tf {

class WebPage {
public:
    WebPage(Engine& engine, const Assets& assets);
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // The canvas is that many device pixels now; the game's canvas takes the shape of it.
    void Resize(int width, int height);
    // One animation frame: the game runs a frame of dt seconds (unless held), then what changed
    // is drawn. False once the player has left and no more frames are wanted.
    bool Frame(float dt);
    // Held, the game runs no frames of its own (scripted tests run them); it is still drawn.
    void Hold(bool held) { held_ = held; }
    // Draws the whole canvas at the next frame.
    void Invalidate() { mustDraw_ = true; }

    // Pointers (by the browser's pointer id) and keys, in device pixels of the canvas.
    void PointerDown(float px, float py, int pointer);
    void PointerMove(float px, float py, int pointer);
    void PointerUp(float px, float py, int pointer);
    void PointerLeft() { input_.PointerLeft(); }
    void Wheel(float px, float py, float notches) { Canvas(px, py, [&](float x, float y) { input_.Wheel(x, y, notches); }); }
    void Key(std::string_view name, bool repeat);
    // The page's history went back (a phone's back gesture): the topmost window closes as its
    // close button does.
    void Back() { engine_.CloseTopmostWindow(); }
    // The text field over the game's input now holds this; returns what the input took of it.
    const std::string& TextChanged(std::string_view text);

    // The page's prefers-reduced-motion: the motions keep their fades but nothing moves.
    void ReduceMotion(bool reduced);
    // What the page's live region says now (the announcer's latest), and its number: the page
    // is told each time a new one is let out.
    const std::string& announcement() const { return engine_.announcer().lastSpoken(); }

    // The page was hidden or shown again: the game's focus.
    void Visible(bool visible);
    // The player leaves the page: the game quits (and saves), and frames stop.
    void Leave();
    // Stops the frames without a word to the game (a save file was imported: the page reloads).
    void Stop() { stopped_ = true; }
    // Hears the session as it is played, every frame and input; null for none.
    void SetListener(SessionListener* listener) {
        listener_ = listener;
        input_.SetListener(listener);
    }

    // What lies under a point of the canvas, in device pixels.
    SceneRenderer::Hit HitAt(float px, float py) const {
        float x = 0.0f;
        float y = 0.0f;
        painter_.ToCanvas(px, py, x, y);
        return look_.HitTest(engine_, x, y);
    }

    // For tests: each text as it is drawn now (its font size and box in device pixels), and
    // the shown buttons a tap reaches, topmost first, each with the share of a square of `side`
    // device pixels around its middle whose taps it takes.
    struct DrawnText {
        std::string text;
        float size = 0.0f;
        Rect box;
    };
    struct ShownButton {
        const GameObject* object = nullptr;
        Rect box;            // where it is, in device pixels
        float reach = 0.0f;  // 0 to 1
        bool whole = true;   // not cut by the edge of a list it lies in
        bool interactable = true;
    };
    void DrawnTexts(std::vector<DrawnText>& out);
    void Buttons(float side, std::vector<ShownButton>& out) const;

    bool typing() const { return typing_; }
    // Whether a frame waits to be drawn until its pictures are made.
    bool behind() const { return behind_; }
    std::uint64_t framesRun() const { return framesRun_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    const SoftPainter& painter() const { return painter_; }

private:
    template <class F>
    void Canvas(float px, float py, F&& then) {
        float x = 0.0f;
        float y = 0.0f;
        painter_.ToCanvas(px, py, x, y);
        then(x, y);
    }
    // Shows the text field over the focused input, or hides it, when that changed.
    void FollowTyping();
    void TapFeel(const Button* pressed);
    // The component whose object carries the monster's tap button.
    static constexpr std::string_view kTapComponent = "Clicks";
    // Tells the page how many windows are open, when that changed, so each has its history entry.
    void TellWindows();
    // Tells the page of an announcement let out since it last heard, and of the focus as it moves.
    void TellAnnouncements(bool sceneChanged);
    // Draws what changed and notes the revision drawn, or nothing while what it shows is still
    // being made (a little in each frame).
    void Draw(double deadline);
    void Present(const PixelRect& area) const;

    Engine& engine_;
    SoftPainter painter_;
    DrawList list_;
    SceneRenderer look_;
    WindowInput input_;
    WebAudio audio_;
    TextInput* editing_ = nullptr;  // the focused input, while look_.focused still names it
    std::string typed_;
    std::vector<Rect> aheadClips_;  // the clips while pictures are made ahead
    std::uint64_t drawnRevision_ = 0;
    std::size_t windowsTold_ = 0;  // the open windows the page has a history entry for
    std::uint64_t announcementsTold_ = 0;  // the announcer's count the page has read up to
    std::uint64_t framesRun_ = 0;
    std::uint64_t framesDrawn_ = 0;
    bool mustDraw_ = true;
    bool held_ = false;
    bool visible_ = true;
    bool stopped_ = false;
    bool typing_ = false;
    bool behind_ = false;  // a frame waits for its pictures
    SessionListener* listener_ = nullptr;
};

}  // namespace tf
