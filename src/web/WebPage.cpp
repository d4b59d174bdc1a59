/*
 * Carries page events into the engine and the engine's picture out to the canvas. Each Frame runs
 * the game, lets the audio follow the mixer, and redraws when the engine's visual revision, the
 * input or a pending full redraw asks for it. Pointer events are turned into canvas coordinates
 * before they reach the input, and FollowTyping then brings the page's text field in line with the
 * game. The input being edited is editing_, which is used only while look_.focused still names it.
 */
#include "web/WebPage.h"

#include <algorithm>

extern "C" {
// library.js: copies pixels of the framebuffer to the canvas; shows the text field over a rect
// of the canvas (device pixels) holding the text, or hides it.
void tf_js_present(const std::uint8_t* pixels, int width, int height, int x, int y, int w, int h);
void tf_js_text_show(int x, int y, int w, int h, const char* text, int limit);
void tf_js_text_hide();
}

namespace tf {

WebPage::WebPage(Engine& engine, const Assets& assets)
    : engine_(engine),
      painter_(engine.log(), assets),
      input_(engine, look_),
      audio_(engine.log(), assets) {
    engine_.SetAudioOutput(&audio_);
    painter_.FitTo(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight));
}

// The engine was given a pointer to audio_, a member, so it must let go of it before the page is
// destroyed.
WebPage::~WebPage() { engine_.SetAudioOutput(nullptr); }

void WebPage::Resize(int width, int height) {
    painter_.FitTo(width, height);
    mustDraw_ = true;
    // With typing_ cleared, FollowTyping sees a change and sends the new rect; with nothing being
    // edited both are false and nothing is sent.
    typing_ = false;  // the text field follows the input to its new place
    FollowTyping();
}

bool WebPage::Frame(float dt) {
    if (stopped_ || engine_.quitRequested()) return false;
    if (!held_) {
        engine_.RunFrame(dt);
        ++framesRun_;
    }
    audio_.Follow(engine_.mixer());
    bool draw = mustDraw_;
    if (engine_.visualRevision() != drawnRevision_) {
        input_.ForgetHidden();
        draw = true;
    }
    if (input_.Tick(dt)) draw = true;
    FollowTyping();
    // A hidden page draws nothing and may drop a redraw the input asked for; Visible(true) makes
    // up for it by setting mustDraw_.
    if (draw && visible_) {
        Draw();
        drawnRevision_ = engine_.visualRevision();
        mustDraw_ = false;
    }
    // Asked again because the game may have quit during RunFrame above; that last frame is still
    // drawn.
    return !engine_.quitRequested();
}

void WebPage::Draw() {
    list_.Record(engine_, look_, painter_);
    ++framesDrawn_;
    if (mustDraw_) {
        painter_.BeginFrame();
        list_.Replay(painter_);
        painter_.EndFrame();
        Present({0, 0, painter_.width(), painter_.height()});
        return;
    }
    for (const Rect& region : list_.Changed()) {
        const PixelRect area = painter_.BeginRegion(region);
        list_.Replay(painter_, region);
        Present(area);
    }
    painter_.EndFrame();
}

void WebPage::Present(const PixelRect& area) const {
    if (area.empty()) return;
    tf_js_present(painter_.pixels(), painter_.width(), painter_.height(), area.x0, area.y0, area.x1 - area.x0,
                  area.y1 - area.y0);
}

void WebPage::PointerDown(float px, float py) {
    Canvas(px, py, [this](float x, float y) {
        input_.PointerDown(x, y);
        // A press anywhere but on an input leaves this null, which makes FollowTyping hide the
        // field.
        editing_ = input_.wantsText() ? look_.HitTest(engine_, x, y).input : nullptr;
    });
    // Within the touch's own event, so the phone brings up its keyboard.
    FollowTyping();
}

void WebPage::PointerMove(float px, float py) {
    Canvas(px, py, [this](float x, float y) { input_.PointerMove(x, y); });
}

void WebPage::PointerUp(float px, float py) {
    Canvas(px, py, [this](float x, float y) { input_.PointerUp(x, y); });
    FollowTyping();
}

void WebPage::Key(std::string_view name, bool repeat) {
    input_.Key(name, repeat);
    FollowTyping();
}

const std::string& WebPage::TextChanged(std::string_view text) {
    // Text that arrives after the focus has moved on is answered with an empty string and changes
    // no input.
    if (editing_ == nullptr || look_.focused != editing_) {
        typed_.clear();
        return typed_;
    }
    // The field's whole text replaces the input's, through the same filter as typed keys.
    editing_->SetText("");
    TypeInto(*editing_, text);
    typed_ = editing_->text();
    return typed_;
}

void WebPage::FollowTyping() {
    const bool typing = input_.wantsText() && editing_ != nullptr && look_.focused == editing_;
    if (typing == typing_) return;
    typing_ = typing;
    if (!typing) {
        tf_js_text_hide();
        return;
    }
    const Rect p = painter_.ToPixels(PlaceOnCanvas(editing_->gameObject()));
    // The limit is cut to 100000 before the cast, so a huge one cannot overflow the int.
    tf_js_text_show(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.w), static_cast<int>(p.h),
                    editing_->text().c_str(), static_cast<int>(std::min<std::size_t>(editing_->characterLimit, 100000)));
}

void WebPage::Visible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (visible) mustDraw_ = true;
    if (!engine_.quitRequested()) engine_.SetFocus(visible);
}

void WebPage::Leave() {
    // After Stop() this no longer quits the game, so leaving for the reload does not save over the
    // imported file.
    if (!stopped_ && !engine_.quitRequested()) engine_.Quit();
    stopped_ = true;
}

}  // namespace tf
