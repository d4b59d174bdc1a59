#pragma once
// Writes a session played in a front end down as a script that replays it headless to the same
// state: the frames with their time steps, the taps at their canvas points, scrolls, keys, typed
// text, focus changes, the quit, the canvas's height and the clock as they change, and what the
// advert service did on its own timers. Each line is flushed as it is written, so a recording cut
// off by a crash still replays up to its last whole line.
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <span>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "render/SessionListener.h"

namespace tf {

// The keys a script presses with `key WORD`, by their word and the name the front ends give them.
struct ScriptKey {
    std::string_view word;
    std::string_view key;
};
std::span<const ScriptKey> ScriptKeys();
// The front end's name of the key a script word names, or empty for a word that names none.
std::string_view KeyOfWord(std::string_view word);
// The script word of a front end's key, or empty for a key that scripts do not press.
std::string_view WordOfKey(std::string_view key);

// The name a script gives the text input (CLASS.FIELD of the first live component of its class
// wired to it), or empty when no component refers to it.
std::string ScriptNameOf(const Engine& engine, const TextInput& input);

class SessionRecorder final : public SessionListener {
public:
    // How the recorded game started: its seed and its clock, which the replay starts with. The
    // clock follows the device's when `followClock`, each change written down as it is taken.
    struct Start {
        std::uint64_t seed = 0;
        ClockTime clock;
        bool followClock = false;
    };

    // Writes the header to out, which the recorder then owns and closes.
    SessionRecorder(Engine& engine, std::FILE* out, const Start& start);
    ~SessionRecorder() override;
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    void FrameStarting() override;
    void FrameRan(float dt) override;
    void Tapped(float x, float y) override;
    void Scrolled(float x, float y, float delta) override;
    void KeyPressed(std::string_view key) override;
    void Typed(const TextInput& input) override;
    void FocusChanged(bool hasFocus) override;
    void Quitting() override;

    // Writes the frames still held in a run.
    void Flush();

    // A run of equal frames is written once it is this long, so little is lost to a crash.
    static constexpr long long kLongestRun = 60;

private:
    // A line, after the held frames and the canvas's height when it changed.
    void Write(std::string_view line);
    void WriteRaw(std::string_view line);
    void AddFrame(float dt);
    void FollowCanvas();
    void FollowClock();
    // True when the video that showed was closed by what the player just did: its panel took the
    // tap or key, and the recording says `ad close` instead.
    bool ClosedAdvert();

    Engine& engine_;
    std::FILE* out_;
    bool followClock_;
    ClockTime clock_;
    Clock device_;             // the device's own clock, never stopped
    std::time_t clockSecond_ = 0;  // when the device's clock was last read
    float canvasHeight_ = 0.0f;
    long long runCount_ = 0;
    float runDt_ = 0.0f;
    LocalRewardedVideo::State adState_ = LocalRewardedVideo::State::Idle;  // as the last event left it
    bool adGranted_ = false;
    std::string line_;
};

}  // namespace tf
