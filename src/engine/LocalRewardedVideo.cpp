/*
 * Simulates a rewarded advert as a small state machine that goes from idle through loading, loaded
 * and showing back to idle, with a failed load returning straight to idle. A call that does not
 * fit the current state changes nothing. Each accepted step queues its events instead of raising
 * them, and DeliverEvents later hands them to the subscribers in the order they were queued. In
 * automatic mode Step runs the timers and ends them through the same CompleteLoad and Finish that
 * outside callers use, and Show also builds a panel whose buttons call Close.
 */
#include "engine/LocalRewardedVideo.h"

#include <cmath>
#include <cstdio>

#include "engine/Engine.h"

namespace tf {

namespace {

constexpr float kLoadSeconds = 1.0f;
constexpr float kVideoSeconds = 5.0f;
// What the service reports with the reward; the game pays by its own rule.
constexpr double kRewardAmount = 1.0;
constexpr std::string_view kRewardType = "reward";

Label& AddText(Engine& engine, GameObject& parent, std::string name, Rect rect, std::string_view text, float size) {
    GameObject& o = engine.CreateObject(std::move(name), &parent);
    o.SetRect(rect);
    Label& label = o.AddElement<Label>();
    label.SetText(text);
    label.fontSize = size;
    label.bold = true;
    label.align = TextAlign::Center;
    return label;
}

GameObject& AddButton(Engine& engine, GameObject& parent, std::string name, Rect rect, std::string_view caption,
                      Color color, std::function<void()> onClick) {
    GameObject& o = engine.CreateObject(std::move(name), &parent);
    o.SetRect(rect);
    Panel& panel = o.AddElement<Panel>();
    panel.color = color;
    panel.radius = 10.0f;
    Button& button = o.AddElement<Button>();
    button.onClick.push_back(std::move(onClick));
    button.hotkey = "Escape";  // the back key closes an advert, as on a phone
    // The caption's rectangle is relative to the button, so it starts at 0, 0 and takes the
    // button's full size.
    AddText(engine, o, o.name() + "Caption", {0, 0, rect.w, rect.h}, caption, 18.0f);
    return o;
}

}  // namespace

std::string_view LocalRewardedVideo::StateName() const {
    switch (state_) {
        case State::Idle: return "idle";
        case State::Loading: return "loading";
        case State::Loaded: return "loaded";
        case State::Showing: return "showing";
    }
    // Reached only if the state holds a value outside the enum; the switch has no default and
    // names each state itself.
    return "idle";
}

void LocalRewardedVideo::LoadAd(const Request&, std::string_view unitId) {
    // One video at a time: a request while one is loading, loaded or showing changes nothing.
    if (state_ != State::Idle) return;
    state_ = State::Loading;
    // Only Step counts this down, so without automatic mode the load waits for CompleteLoad or
    // FailLoad.
    loadLeft_ = kLoadSeconds;
    engine_.log().Debug("Advert service: loading a video for " + std::string(unitId));
}

void LocalRewardedVideo::Show() {
    if (state_ != State::Loaded) return;
    state_ = State::Showing;
    rewardGranted_ = false;
    // Must be set before OpenPanel, which draws the first countdown and progress from it.
    showLeft_ = kVideoSeconds;
    Queue(Kind::Opening);
    Queue(Kind::Started);
    if (automatic_) OpenPanel();
}

bool LocalRewardedVideo::CompleteLoad() {
    if (state_ != State::Loading) return false;
    state_ = State::Loaded;
    Queue(Kind::Loaded);
    return true;
}

bool LocalRewardedVideo::FailLoad(std::string message) {
    if (state_ != State::Loading) return false;
    state_ = State::Idle;
    Queue(Kind::FailedToLoad, std::move(message));
    return true;
}

bool LocalRewardedVideo::Finish() {
    // The second test keeps the reward to one per showing. The state stays Showing afterwards, so
    // that Close still has a video to close.
    if (state_ != State::Showing || rewardGranted_) return false;
    rewardGranted_ = true;
    Queue(Kind::Rewarded);
    // There is a panel only in automatic mode. Its bar is filled here because the step that ends
    // the video calls Finish in place of ShowProgress.
    if (panel_ != nullptr) {
        countdown_->SetText("Reward granted");
        progress_->SetValue(1.0f);
        skip_->SetActive(false);
        close_->SetActive(true);
    }
    return true;
}

bool LocalRewardedVideo::Close() {
    if (state_ != State::Showing) return false;
    // Idle from here on, so a new LoadAd is accepted even before the Closed event has been
    // delivered. Closing before Finish queues Closed with no Rewarded ahead of it.
    state_ = State::Idle;
    Queue(Kind::Closed);
    if (panel_ != nullptr) {
        engine_.Destroy(*panel_);  // at the next removal step: this may run inside its own button
        // These pointers all lead into the panel and are cleared together; the null tests in
        // Finish, ShowCountdown and ShowProgress rely on that.
        panel_ = nullptr;
        countdown_ = nullptr;
        progress_ = nullptr;
        skip_ = nullptr;
        close_ = nullptr;
    }
    return true;
}

void LocalRewardedVideo::Step(float dt) {
    if (!automatic_) return;
    if (state_ == State::Loading) {
        loadLeft_ -= dt;
        if (loadLeft_ <= 0.0f) CompleteLoad();
    } else if (state_ == State::Showing && !rewardGranted_) {
        showLeft_ -= dt;
        if (showLeft_ <= 0.0f) {
            Finish();
        } else {
            ShowCountdown();
            ShowProgress();
        }
    }
}

void LocalRewardedVideo::DeliverEvents() {
    if (pending_.empty()) return;
    // Handlers may call LoadAd, Show or Close, which append to pending_. Walking the swapped-out
    // vector keeps the loop's iterators valid and leaves those new events for the next delivery.
    delivering_.swap(pending_);
    for (const Pending& event : delivering_) Raise(event);
    delivering_.clear();
}

void LocalRewardedVideo::Queue(Kind kind, std::string message) { pending_.push_back({kind, std::move(message)}); }

void LocalRewardedVideo::Raise(const Pending& event) {
    switch (event.kind) {
        case Kind::Loaded: return loaded.Raise(*this, {});
        case Kind::FailedToLoad: return failedToLoad.Raise(*this, {event.message});
        case Kind::Opening: return opening.Raise(*this, {});
        case Kind::Started: return started.Raise(*this, {});
        case Kind::Rewarded: return rewarded.Raise(*this, {kRewardAmount, std::string(kRewardType)});
        case Kind::Closed: return closed.Raise(*this, {});
    }
}

void LocalRewardedVideo::OpenPanel() {
    // The last root is drawn over everything and takes every tap; it survives a scene load.
    GameObject& panel = engine_.CreateObject("AdvertVideo");
    panel.SetRect({0, 0, 540, 960});
    panel.AddElement<Panel>().color = Rgba(0x0b0e16ff);
    engine_.DontDestroyOnLoad(panel);
    AddText(engine_, panel, "AdvertTitle", {0, 120, 540, 40}, "Advert", 30.0f);
    GameObject& screen = engine_.CreateObject("AdvertScreen", &panel);
    screen.SetRect({50, 250, 440, 330});
    Panel& screenLook = screen.AddElement<Panel>();
    screenLook.color = Rgba(0x2a3142ff);
    screenLook.radius = 16.0f;
    if (screenLook_) {
        screenLook_(screen);
    } else {
        AddText(engine_, screen, "AdvertPicture", {0, 145, 440, 40}, "A short video plays here", 20.0f);
    }
    GameObject& bar = engine_.CreateObject("AdvertProgress", &panel);
    bar.SetRect({50, 592, 440, 8});
    progress_ = &bar.AddElement<Bar>();
    progress_->fillColor = Rgba(0xf5c542ff);
    progress_->backColor = Rgba(0x2a3142ff);
    countdown_ = &AddText(engine_, panel, "AdvertCountdown", {0, 630, 540, 36}, "", 22.0f);
    skip_ = &AddButton(engine_, panel, "AdvertSkip", {410, 30, 110, 46}, "Skip", Rgba(0x2a3142ff), [this] { Close(); });
    close_ = &AddButton(engine_, panel, "AdvertClose", {170, 760, 200, 64}, "Close", Rgba(0x4cc38aff),
                        [this] { Close(); });
    // Skip and Close share the Escape hotkey and the same action; one is active at a time, and
    // Finish swaps them.
    close_->SetActive(false);
    // On a taller screen the panel covers the whole canvas and the video keeps to its middle.
    for (const auto& child : panel.children()) {
        if (child.get() != skip_) child->SetAnchor(Anchor::Centre);
    }
    panel.SetAnchor(Anchor::Stretch);
    panel_ = &panel;
    engine_.keyFocus().Cover(panel);  // the keyboard reaches only the advert's buttons meanwhile
    // No real countdown value is -1, so the ShowCountdown call below is sure to write the first
    // text.
    shownSeconds_ = -1;
    ShowCountdown();
    ShowProgress();
}

void LocalRewardedVideo::ShowProgress() {
    // With 2 of the 5 seconds left the bar stands at 1 - 2/5 = 0.6.
    if (progress_ != nullptr) progress_->SetValue(1.0f - showLeft_ / kVideoSeconds);
}

void LocalRewardedVideo::ShowCountdown() {
    if (countdown_ == nullptr) return;
    // Rounding up makes 4.2 seconds left read as 5, and 0 is not shown because Step calls Finish
    // once the time runs out. The text is rewritten only when this whole number changes, not on
    // every frame.
    const int seconds = static_cast<int>(std::ceil(showLeft_));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    char text[32];
    std::snprintf(text, sizeof text, "Reward in %d s", seconds);
    countdown_->SetText(text);
}

}  // namespace tf
