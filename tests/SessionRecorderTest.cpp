// The recorder's own forms: frames folded into runs of equal steps, the canvas's height and the
// clock as they change, the advert service's timer outcomes placed where a replay repeats them,
// the panel's taps written as what they did, and the names of keys.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TestSupport.h"
#include "play/SessionRecorder.h"

namespace tf {
namespace {

class SessionRecorderTest : public test::GameTest {
protected:
    // The recording's lines after its header (the two comment lines).
    std::string Lines() {
        recorder.reset();  // flushes and closes
        std::FILE* in = std::fopen(path.c_str(), "r");
        std::string text;
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) text.append(buf, n);
        std::fclose(in);
        for (int i = 0; i < 2; ++i) text.erase(0, text.find('\n') + 1);
        return text;
    }
    void Start(ClockTime clock = {8, 5}, bool followClock = false) {
        recorder = std::make_unique<SessionRecorder>(engine, std::fopen(path.c_str(), "w"),
                                                     SessionRecorder::Start{3, clock, followClock});
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            recorder->FrameStarting();
            engine.RunFrame(dt);
            recorder->FrameRan(dt);
        }
    }

    std::string path = dir.path() + "/session.script";
    std::unique_ptr<SessionRecorder> recorder;
};

TEST_F(SessionRecorderTest, EqualStepsFoldIntoRunsThatAnInputOrAnotherStepEnds) {
    Open(2);
    Start();
    Frames(3, 1.0f / 60.0f);
    Frames(1, 0.02f);
    recorder->Tapped(270.5f, 348.25f);
    engine.SetCanvasHeight(1200.0f);  // the window made taller
    Frames(SessionRecorder::kLongestRun + 2, 0.25f);
    recorder->Scrolled(270.0f, 700.0f, -12.5f);
    recorder->KeyPressed("Space");
    recorder->KeyPressed("F11");  // no key scripts press
    recorder->FocusChanged(false);
    recorder->Quitting();
    EXPECT_EQ(Lines(),
              "clock 08:05\ncanvas 960\nframes 3 0.016666668\nframe 0.02\ntap 270.5 348.25\ncanvas 1200\nframes 60 0.25\n"
              "frames 2 0.25\nscroll 270 700 -12.5\nkey Space\nfocus lost\nquit\n");
}

TEST_F(SessionRecorderTest, TheAdvertsTimersAreWrittenWhereAReplayRepeatsThem) {
    Open(2);
    engine.localRewardedVideo().SetAutomatic(true);
    Start();
    Frames(5, 0.25f);  // the first frame asks for a video, which loads in a second
    ASSERT_EQ(engine.localRewardedVideo().state(), LocalRewardedVideo::State::Loaded);
    engine.localRewardedVideo().Show();
    recorder->Tapped(270.0f, 559.0f);  // the tap that showed it
    recorder->Tapped(300.0f, 300.0f);  // on the panel: the video plays on
    Frames(21, 0.25f);                 // five seconds and one frame more
    ASSERT_TRUE(engine.localRewardedVideo().rewardGranted());
    ASSERT_TRUE(engine.localRewardedVideo().Close());  // as the panel's close button does
    recorder->Tapped(270.0f, 792.0f);
    EXPECT_EQ(Lines(),
              "clock 08:05\ncanvas 960\nframes 4 0.25\nad load-ok\nframe 0.25\ntap 270 559\nframes 20 0.25\nad finish\n"
              "frame 0.25\nad close\n");
}

std::string ClockLine(ClockTime t) {
    char text[16];
    std::snprintf(text, sizeof text, "clock %02d:%02d\n", t.hour, t.minute);
    return text;
}

TEST_F(SessionRecorderTest, TheDevicesClockIsFollowedAndStoppedAtEachMinuteWrittenDown) {
    Open(2);
    const ClockTime before = Clock().Now();
    const ClockTime started{(before.hour + 1) % 24, before.minute};  // an hour off the device's
    engine.clock().Set(started);
    Start(started, true);
    Frames(2, 0.5f);
    const ClockTime after = Clock().Now();
    const ClockTime seen = engine.clock().Now();
    EXPECT_TRUE(engine.clock().IsFixed());
    EXPECT_TRUE((seen.hour == before.hour && seen.minute == before.minute) ||
                (seen.hour == after.hour && seen.minute == after.minute));
    EXPECT_EQ(Lines(), ClockLine(started) + "canvas 960\n" + ClockLine(seen) + "frames 2 0.5\n");
}

TEST(ScriptKeys, EachWordNamesOneKeyBothWays) {
    for (const ScriptKey& k : ScriptKeys()) {
        EXPECT_EQ(KeyOfWord(k.word), k.key);
        EXPECT_EQ(WordOfKey(k.key), k.word);
    }
    EXPECT_EQ(KeyOfWord("Return"), "");
    EXPECT_EQ(WordOfKey("Backspace"), "");
}

}  // namespace
}  // namespace tf
