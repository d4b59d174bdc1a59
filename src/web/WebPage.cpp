#include "web/WebPage.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "base/Preferences.h"

extern "C" {
// library.js: copies pixels of the framebuffer to the canvas; shows the text field over a rect
// of the canvas (device pixels) holding the text, or hides it.
void tf_js_present(const std::uint8_t* pixels, int width, int height, int x, int y, int w, int h);
void tf_js_text_show(int x, int y, int w, int h, const char* text, int limit);
void tf_js_text_hide();
// A short vibration, where the device has one.
void tf_js_vibrate(int milliseconds);
void tf_js_windows_open(int count);
// A new announcement is there to read (tf_announcement) into the page's live region.
void tf_js_announced();
}

namespace tf {

namespace {

float PixelsPerUnit(const SoftPainter& painter) { return painter.ToPixels({0.0f, 0.0f, 1.0f, 1.0f}).w; }

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Draws nothing: it notes each text that would show, measured by the page's own painter.
class TextRecorder final : public Painter {
public:
    TextRecorder(SoftPainter& measure, std::vector<WebPage::DrawnText>& out) : measure_(measure), out_(out) {}

    void FillRect(const Rect&, const Color&) override {}
    void FillRoundedRect(const Rect&, float, const Color&) override {}
    void StrokeRoundedRect(const Rect&, float, float, const Color&) override {}
    void DrawSprite(const Sprite&, const Rect&, const Color&) override {}
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style) override {
        if (text.empty() || !(style.color.a > 0.0f) || !Seen(box)) return;
        out_.push_back({std::string(text), style.size * style.scale * PixelsPerUnit(measure_), measure_.ToPixels(box)});
    }
    float TextWidth(std::string_view text, const TextStyle& style) override { return measure_.TextWidth(text, style); }
    Rect TextBounds(std::string_view text, const Rect& box, const TextStyle& style) override {
        return measure_.TextBounds(text, box, style);
    }
    void PushClip(const Rect& r) override { clips_.push_back(r); }
    void PopClip() override {
        if (!clips_.empty()) clips_.pop_back();
    }

private:
    // Inside every clip around it (a scrolled list's rows out of view are not seen).
    bool Seen(const Rect& box) const {
        return std::all_of(clips_.begin(), clips_.end(), [&box](const Rect& c) { return Overlaps(box, c); });
    }

    SoftPainter& measure_;
    std::vector<WebPage::DrawnText>& out_;
    std::vector<Rect> clips_;
};

// How long a frame may spend making pictures ahead of drawing them. A new scene's pictures
// (a background, monsters, icons) take far longer to make than a frame lasts; made a band at a
// time over a few frames, no frame holds the browser for long, and the scene shows once whole.
constexpr double kMakingMs = 4.0;

// Draws nothing: it makes the pictures that show within the region, until they are ready or
// time is up.
class Ahead final : public Painter {
public:
    // The clips' stack is the page's, kept from frame to frame.
    Ahead(SoftPainter& painter, double deadline, std::vector<Rect>& clips)
        : painter_(painter), deadline_(deadline), clips_(clips) {}

    void Over(const Rect& region) { clips_.assign(1, region); }
    void FillRect(const Rect&, const Color&) override {}
    void FillRoundedRect(const Rect&, float, const Color&) override {}
    void StrokeRoundedRect(const Rect&, float, float, const Color&) override {}
    void DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint) override {
        if (!ready_ || !Overlaps(r, clips_.back())) return;
        while (!painter_.Prepare(sprite, r, tint)) {
            if (emscripten_get_now() >= deadline_) {
                ready_ = false;
                return;
            }
        }
    }
    void DrawText(std::string_view, const Rect&, const TextStyle&) override {}
    float TextWidth(std::string_view text, const TextStyle& style) override { return painter_.TextWidth(text, style); }
    Rect TextBounds(std::string_view text, const Rect& box, const TextStyle& style) override {
        return painter_.TextBounds(text, box, style);
    }
    void PushClip(const Rect& r) override {
        const Rect& c = clips_.back();
        const float x0 = std::max(c.x, r.x), y0 = std::max(c.y, r.y);
        clips_.push_back({x0, y0, std::min(c.x + c.w, r.x + r.w) - x0, std::min(c.y + c.h, r.y + r.h) - y0});
    }
    void PopClip() override {
        if (clips_.size() > 1) clips_.pop_back();
    }
    bool ready() const { return ready_; }

private:
    SoftPainter& painter_;
    double deadline_;
    std::vector<Rect>& clips_;
    bool ready_ = true;
};

}  // namespace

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
    const float canvasHeight = CanvasHeightFor(width, height);
    engine_.SetCanvasHeight(canvasHeight);
    painter_.FitTo(width, height, canvasHeight);
    mustDraw_ = true;
    typing_ = false;  // the text field follows the input to its new place
    FollowTyping();
}

bool WebPage::Frame(float dt) {
    if (stopped_ || engine_.quitRequested()) return false;
    const double deadline = emscripten_get_now() + kMakingMs;
    // The first picture is the scene as it opens, before its first frame shows what is costly
    // to make (the loading scene's showcase fades in once its pictures are made).
    if (framesDrawn_ == 0 && visible_) Draw(deadline);
    if (!held_) {
        if (listener_ != nullptr) listener_->FrameStarting();
        // The page reaches the game between frames only by presses, keys, focus, commands and
        // scene loads, all marked.
        engine_.RunFrame(dt, Engine::Outside::Marked);
        if (listener_ != nullptr) listener_->FrameRan(dt);
        ++framesRun_;
    }
    audio_.Follow(engine_.mixer());
    bool draw = mustDraw_ || behind_;
    const bool changed = engine_.visualRevision() != drawnRevision_;
    if (changed) {
        input_.ForgetHidden();
        TellWindows();
        draw = true;
    }
    TellAnnouncements(changed);
    if (input_.Tick(dt)) draw = true;
    FollowTyping();
    if (draw && visible_) Draw(deadline);
    return !engine_.quitRequested();
}

void WebPage::TellWindows() {
    const std::size_t open = engine_.OpenWindowCount();
    if (open == windowsTold_) return;
    windowsTold_ = open;
    tf_js_windows_open(static_cast<int>(open));
}

void WebPage::TellAnnouncements(bool sceneChanged) {
    Announcer& announcer = engine_.announcer();
    if (sceneChanged) announcer.FollowFocus(engine_, engine_.time());
    if (announcer.spokenCount() == announcementsTold_) return;
    announcementsTold_ = announcer.spokenCount();
    tf_js_announced();
}

void WebPage::ReduceMotion(bool reduced) {
    if (look_.reducedMotion == reduced) return;
    look_.reducedMotion = reduced;
    mustDraw_ = true;
}

void WebPage::Draw(double deadline) {
    list_.Record(engine_, look_, painter_);
    const std::vector<Rect>* changed = mustDraw_ ? nullptr : &list_.Changed();
    Ahead ahead(painter_, deadline, aheadClips_);
    if (changed == nullptr) {
        ahead.Over({0.0f, 0.0f, kCanvasWidth, engine_.canvasHeight()});
        list_.Replay(ahead);
    } else {
        for (const Rect& region : *changed) {
            ahead.Over(region);
            list_.Replay(ahead, region);
        }
    }
    behind_ = !ahead.ready();
    if (behind_) {
        list_.Withdraw();
        return;
    }
    ++framesDrawn_;
    drawnRevision_ = engine_.visualRevision();
    mustDraw_ = false;
    if (changed == nullptr) {
        painter_.BeginFrame();
        list_.Replay(painter_);
        painter_.EndFrame();
        Present({0, 0, painter_.width(), painter_.height()});
        return;
    }
    for (const Rect& region : *changed) {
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

void WebPage::PointerDown(float px, float py, int pointer) {
    Canvas(px, py, [this, pointer](float x, float y) {
        TapFeel(look_.HitTest(engine_, x, y).button);
        input_.PointerDown(x, y, pointer);
        editing_ = input_.wantsText() ? look_.HitTest(engine_, x, y).input : nullptr;
    });
    // Within the touch's own event, so the phone brings up its keyboard.
    FollowTyping();
}

// A tap on the monster is felt as well as heard, unless the player switched it off.
void WebPage::TapFeel(const Button* pressed) {
    constexpr int kTapVibrationMs = 12;
    if (pressed == nullptr || !pressed->interactable()) return;
    const Component* clicks = engine_.FindComponent(kTapComponent);
    if (clicks == nullptr || &pressed->gameObject() != &clicks->gameObject()) return;
    if (engine_.preferences().GetInt(settings_key::kVibrationOff) == 1) return;
    tf_js_vibrate(kTapVibrationMs);
}

void WebPage::PointerMove(float px, float py, int pointer) {
    Canvas(px, py, [this, pointer](float x, float y) { input_.PointerMove(x, y, pointer); });
}

void WebPage::PointerUp(float px, float py, int pointer) {
    Canvas(px, py, [this, pointer](float x, float y) { input_.PointerUp(x, y, pointer); });
    // Settled as a script's command is: the advert events it caused handled, a scene it opened loaded.
    engine_.BetweenFrames();
    FollowTyping();
}

void WebPage::Key(std::string_view name, bool repeat) {
    input_.Key(name, repeat);
    // Tab may have taken the typing into an input: the field comes over it.
    if (TextInput* input = input_.typingInto()) editing_ = input;
    engine_.BetweenFrames();
    FollowTyping();
}

const std::string& WebPage::TextChanged(std::string_view text) {
    if (editing_ == nullptr || look_.focused != editing_) {
        typed_.clear();
        return typed_;
    }
    // The field's whole text replaces the input's, through the same filter as typed keys.
    editing_->SetText("");
    TypeInto(*editing_, text);
    if (listener_ != nullptr) listener_->Typed(*editing_);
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

void WebPage::DrawnTexts(std::vector<DrawnText>& out) {
    out.clear();
    TextRecorder recorder(painter_, out);
    look_.Draw(engine_, recorder);
}

void WebPage::Buttons(float side, std::vector<ShownButton>& out) const {
    constexpr int kProbes = 6;  // a grid of taps each way over the square
    std::vector<SceneRenderer::Reachable> reachable;
    look_.ReachableButtons(engine_, {0.0f, 0.0f, kCanvasWidth, engine_.canvasHeight()}, reachable);
    out.clear();
    const float units = std::isfinite(side) && side > 0.0f ? side / PixelsPerUnit(painter_) : 0.0f;
    for (const SceneRenderer::Reachable& r : reachable) {
        const Rect place = PlaceOnCanvas(*r.object);
        int reached = 0;
        for (int i = 0; i < kProbes; ++i) {
            for (int j = 0; j < kProbes; ++j) {
                const float x = r.x + units * ((static_cast<float>(i) + 0.5f) / kProbes - 0.5f);
                const float y = r.y + units * ((static_cast<float>(j) + 0.5f) / kProbes - 0.5f);
                if (look_.HitTest(engine_, x, y).button == r.button) ++reached;
            }
        }
        const bool whole = std::fabs(place.x + place.w * 0.5f - r.x) < 0.5f && std::fabs(place.y + place.h * 0.5f - r.y) < 0.5f;
        out.push_back({r.object, painter_.ToPixels(place), static_cast<float>(reached) / (kProbes * kProbes), whole,
                       r.button->interactable()});
    }
}

void WebPage::Visible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (visible) mustDraw_ = true;
    if (engine_.quitRequested()) return;
    engine_.SetFocus(visible);
    if (listener_ != nullptr) listener_->FocusChanged(visible);
    engine_.BetweenFrames();
}

void WebPage::Leave() {
    if (!stopped_ && !engine_.quitRequested()) {
        if (listener_ != nullptr) listener_->Quitting();
        engine_.Quit();
    }
    stopped_ = true;
}

}  // namespace tf
