/*
 * Turns the events of a running game into script lines, written to a C stream. Frames with equal
 * time steps gather in a run held in memory, and any other line first writes that run out, so the
 * script keeps the order in which things happened. FrameStarting belongs before a frame and
 * FrameRan after it: the first notes the advert service's state, the second compares against it to
 * see what the service did on its own. Taps and keys compare against the same noted state to tell
 * when they closed an advert.
 */
#include "play/SessionRecorder.h"

#include <cstdio>

#include "base/NumberText.h"

namespace tf {

namespace {

using AdState = LocalRewardedVideo::State;

std::string ClockText(ClockTime t) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", t.hour, t.minute);
    return text;
}

bool SameTime(ClockTime a, ClockTime b) { return a.hour == b.hour && a.minute == b.minute; }

}  // namespace

std::span<const ScriptKey> ScriptKeys() {
    // Static storage, since the returned span and the words taken from it are used after the call
    // ends.
    static constexpr ScriptKey kKeys[] = {
        {"Tab", "Tab"}, {"Shift+Tab", "Shift+Tab"}, {"Enter", "Return"}, {"Space", "Space"}, {"Escape", "Escape"},
    };
    return kKeys;
}

std::string_view KeyOfWord(std::string_view word) {
    for (const ScriptKey& k : ScriptKeys()) {
        if (k.word == word) return k.key;
    }
    return {};
}

std::string_view WordOfKey(std::string_view key) {
    for (const ScriptKey& k : ScriptKeys()) {
        if (k.key == key) return k.word;
    }
    return {};
}

std::string ScriptNameOf(const Engine& engine, const TextInput& input) {
    for (const Component* c : engine.components()) {
        // Only the component that a lookup by class name returns can be named; a second one of the
        // same class would give a name that leads to the first.
        if (c == nullptr || engine.FindComponent(c->ClassName()) != c) continue;
        for (const auto& [field, wired] : c->wiredFields()) {
            // Wired to the input itself or to the object that holds it.
            const auto* ref = std::get_if<TextInput* const*>(&wired);
            const auto* object = std::get_if<GameObject* const*>(&wired);
            const bool names = (ref != nullptr && **ref == &input) ||
                               (object != nullptr && **object != nullptr && **object == &input.gameObject());
            if (names) return std::string(c->ClassName()) + "." + std::string(field);
        }
    }
    return {};
}

SessionRecorder::SessionRecorder(Engine& engine, std::FILE* out, const Start& start)
    : engine_(engine), out_(out), followClock_(start.followClock), clock_(start.clock) {
    line_.reserve(128);
    const std::string clock = ClockText(start.clock);
    WriteRaw("# A session of tapforge as it was played. It replays on a copy of the data directory it");
    WriteRaw("# began on: tapforge --headless --seed " + std::to_string(start.seed) + " --clock " + clock +
             " --script FILE");
    WriteRaw("clock " + clock);
    // The noted height starts at 0, so any other height is written here, ahead of the first frame.
    FollowCanvas();
    const LocalRewardedVideo& ads = engine_.localRewardedVideo();
    adState_ = ads.state();
    adGranted_ = ads.rewardGranted();
}

SessionRecorder::~SessionRecorder() {
    // Frames still held would be lost once the stream is closed.
    Flush();
    std::fclose(out_);
}

void SessionRecorder::WriteRaw(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

void SessionRecorder::Flush() {
    if (runCount_ == 0) return;
    // Three frames of 0.5 become "frames 3 0.5", a single one "frame 0.5".
    line_ = runCount_ == 1 ? "frame " : "frames " + std::to_string(runCount_) + " ";
    line_ += ShortestText(runDt_);
    runCount_ = 0;
    WriteRaw(line_);
}

void SessionRecorder::FollowCanvas() {
    const float height = engine_.canvasHeight();
    if (height == canvasHeight_) return;
    // The held frames ran at the old height, so they go before the line that changes it.
    Flush();
    canvasHeight_ = height;
    WriteRaw("canvas " + ShortestText(height));
}

void SessionRecorder::Write(std::string_view line) {
    FollowCanvas();
    Flush();
    WriteRaw(line);
}

void SessionRecorder::AddFrame(float dt) {
    FollowCanvas();
    // The 61st equal frame writes the 60 held ones and starts a new run at 1.
    if (runCount_ > 0 && (dt != runDt_ || runCount_ >= kLongestRun)) Flush();
    runDt_ = dt;
    ++runCount_;
}

void SessionRecorder::FollowClock() {
    // The game reads a clock that stands still between the changes written down, so the replay
    // reads the very same times.
    const std::time_t second = std::time(nullptr);
    // The device's clock is read at most once for each new second, and a line follows only when
    // its hour or minute differs.
    if (second == clockSecond_) return;
    clockSecond_ = second;
    const ClockTime now = device_.Now();
    if (SameTime(now, clock_)) return;
    clock_ = now;
    engine_.clock().Set(now);
    Write("clock " + ClockText(now));
}

void SessionRecorder::FrameStarting() {
    if (followClock_) FollowClock();
    const LocalRewardedVideo& ads = engine_.localRewardedVideo();
    adState_ = ads.state();
    adGranted_ = ads.rewardGranted();
}

void SessionRecorder::FrameRan(float dt) {
    // The service's timers act as the frame begins. A load it completes is told before the frame,
    // so the frame sees the video ready as it did here; a reward it grants is told after it, so the
    // frame sees the gold it saw here.
    const LocalRewardedVideo& ads = engine_.localRewardedVideo();
    if (adState_ == AdState::Loading && ads.state() == AdState::Loaded) {
        Write("ad load-ok");
        AddFrame(dt);
    } else if (adState_ == AdState::Showing && !adGranted_ && ads.rewardGranted()) {
        AddFrame(dt);
        // Write puts out the held run first, this frame included, so the reward lands after it.
        Write("ad finish");
    } else {
        AddFrame(dt);
    }
    adState_ = ads.state();
    adGranted_ = ads.rewardGranted();
}

// Also brings the noted state up to date, so a caller that needs the state from before the input
// must read it first.
bool SessionRecorder::ClosedAdvert() {
    const AdState before = adState_;
    adState_ = engine_.localRewardedVideo().state();
    adGranted_ = engine_.localRewardedVideo().rewardGranted();
    if (before != AdState::Showing || adState_ == AdState::Showing) return false;
    Write("ad close");
    return true;
}

void SessionRecorder::Tapped(float x, float y) {
    // Read before ClosedAdvert overwrites it; a tap on the panel that leaves the advert showing is
    // then dropped too.
    const bool panelTap = adState_ == AdState::Showing;
    if (ClosedAdvert() || panelTap) return;  // the advert's panel took every tap while it showed
    Write("tap " + ShortestText(x) + " " + ShortestText(y));
}

void SessionRecorder::Scrolled(float x, float y, float delta) {
    Write("scroll " + ShortestText(x) + " " + ShortestText(y) + " " + ShortestText(delta));
}

void SessionRecorder::KeyPressed(std::string_view key) {
    if (ClosedAdvert()) return;
    const std::string_view word = WordOfKey(key);
    if (!word.empty()) Write("key " + std::string(word));
}

void SessionRecorder::Typed(const TextInput& input) {
    const std::string name = ScriptNameOf(engine_, input);
    if (name.empty()) return Write("# typed into an input no script names");
    // Records the input's whole text after the change, not the single keystroke.
    Write("type " + name + " " + input.text());
}

void SessionRecorder::FocusChanged(bool hasFocus) { Write(hasFocus ? "focus gained" : "focus lost"); }

void SessionRecorder::Quitting() { Write("quit"); }

}  // namespace tf
