// The advert service of this machine: its states, events that arrive only between frames, and
// in the window its own timers and full-screen panel.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace tf {
namespace {

using State = LocalRewardedVideo::State;

// Subscribes to every event and writes down what arrives, as "name" or "name:data".
class Recorder {
public:
    // The handlers capture this object's address, which is also the key they are removed by. That
    // is why it cannot be copied.
    explicit Recorder(RewardedVideoAd& ads) : ads_(ads) {
        using NoData = RewardedVideoAd::NoData;
        ads.loaded.Subscribe(this, [this](RewardedVideoAd&, const NoData&) { seen.push_back("loaded"); });
        ads.failedToLoad.Subscribe(this, [this](RewardedVideoAd&, const RewardedVideoAd::LoadFailure& f) {
            seen.push_back("failed:" + f.message);
        });
        ads.opening.Subscribe(this, [this](RewardedVideoAd&, const NoData&) { seen.push_back("opening"); });
        ads.started.Subscribe(this, [this](RewardedVideoAd&, const NoData&) { seen.push_back("started"); });
        ads.rewarded.Subscribe(this, [this](RewardedVideoAd&, const RewardedVideoAd::Reward& r) {
            seen.push_back("rewarded:" + r.type);
        });
        ads.closed.Subscribe(this, [this](RewardedVideoAd&, const NoData&) { seen.push_back("closed"); });
    }
    // The service must outlive the recorder, so tests declare the engine first and it is destroyed
    // last.
    ~Recorder() { ads_.UnsubscribeAll(this); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Empties the list as well, so the next check sees just what came after this one. Reading seen
    // directly leaves it in place.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
    std::vector<std::string> seen;

private:
    RewardedVideoAd& ads_;
};

using Lines = std::vector<std::string>;

TEST(LocalRewardedVideo, EventsArriveBetweenFramesNeverInsideTheCallThatCausedThem) {
    Engine engine;
    LocalRewardedVideo& ads = engine.localRewardedVideo();
    Recorder events(engine.rewardedVideo());

    EXPECT_FALSE(ads.CompleteLoad()) << "nothing is loading";
    ads.LoadAd({}, "unit");
    EXPECT_EQ(ads.StateName(), "loading");
    // If this call started a second load or queued an event of its own, the check after the
    // delivery would see more than one "loaded".
    ads.LoadAd({}, "unit");  // one load at a time
    EXPECT_TRUE(ads.CompleteLoad());
    EXPECT_TRUE(ads.IsLoaded());
    EXPECT_EQ(events.seen, Lines{}) << "not from inside the call";
    engine.BetweenFrames();
    EXPECT_EQ(events.Take(), Lines{"loaded"});

    ads.Show();
    EXPECT_EQ(ads.StateName(), "showing");
    // Showing uses the video up at once, before any event of it has been delivered.
    EXPECT_FALSE(ads.IsLoaded());
    EXPECT_EQ(events.seen, Lines{});
    engine.RunFrame(0.1f);  // a frame ends between frames too
    EXPECT_EQ(events.Take(), (Lines{"opening", "started"}));

    EXPECT_TRUE(ads.Finish());
    EXPECT_FALSE(ads.Finish()) << "a video pays once";
    EXPECT_TRUE(ads.Close());
    EXPECT_FALSE(ads.Close());
    engine.BetweenFrames();
    // Both calls were made before this delivery, and their events come in the order of the calls.
    // The refused second Finish and Close add nothing.
    EXPECT_EQ(events.Take(), (Lines{"rewarded:reward", "closed"}));
    EXPECT_EQ(ads.StateName(), "idle");

    ads.LoadAd({}, "unit");
    // A load can fail once: the first call ends it, so the second finds nothing loading and
    // returns false.
    EXPECT_TRUE(ads.FailLoad("no network"));
    EXPECT_FALSE(ads.FailLoad("again"));
    engine.BetweenFrames();
    EXPECT_EQ(events.Take(), Lines{"failed:no network"});
    EXPECT_EQ(ads.StateName(), "idle");

    // Nothing is shown unless a video is loaded.
    ads.Show();
    EXPECT_EQ(ads.StateName(), "idle");
}

TEST(LocalRewardedVideo, EventsThatAHandlerCausesWaitForTheNextDelivery) {
    Engine engine;
    LocalRewardedVideo& ads = engine.localRewardedVideo();
    Recorder events(ads);
    int shows = 0;
    // The address of shows serves as the subscriber's key, and UnsubscribeAll takes the same
    // address below. Calling Show from inside the handler queues new events while others are being
    // delivered.
    ads.loaded.Subscribe(&shows, [&shows](RewardedVideoAd& sender, const RewardedVideoAd::NoData&) {
        ++shows;
        sender.Show();
    });
    ads.LoadAd({}, "unit");
    ads.CompleteLoad();
    engine.BetweenFrames();
    EXPECT_EQ(events.Take(), Lines{"loaded"});
    EXPECT_EQ(shows, 1);
    engine.BetweenFrames();
    EXPECT_EQ(events.Take(), (Lines{"opening", "started"}));

    // A handler taken back hears nothing more.
    ads.UnsubscribeAll(&shows);
    // The video is still showing and must be closed before another can load. The second "loaded"
    // then finds the handler gone, so shows stays 1.
    ads.Close();
    ads.LoadAd({}, "unit");
    ads.CompleteLoad();
    engine.BetweenFrames();
    EXPECT_EQ(shows, 1);
}

// In the window the service runs on its own: the panel, its countdown and its buttons.
class AutomaticVideo : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the engine must stay ahead of ads and
    // events.
    AutomaticVideo() : ads(engine.localRewardedVideo()), events(ads) { ads.SetAutomatic(true); }

    // Frames of an eighth of a second, which add up without rounding.
    void Seconds(float seconds) {
        // Pass multiples of 0.125, as the cast drops any rest: 3.875 gives 31 frames, but 0.2
        // would give one frame and not 0.2 s.
        for (int i = 0; i < static_cast<int>(seconds * 8.0f); ++i) engine.RunFrame(0.125f);
    }
    // The panel is a root object of the engine, and null means that no video is on screen.
    GameObject* Panel() const {
        for (const auto& root : engine.roots()) {
            if (root->name() == "AdvertVideo") return root.get();
        }
        return nullptr;
    }
    // Needs a panel on screen. A missing child throws its name, so the test fails with it instead
    // of following a null pointer.
    GameObject& Child(const char* name) const {
        for (const auto& child : Panel()->children()) {
            if (child->name() == name) return *child;
        }
        throw std::runtime_error(name);
    }
    std::string Countdown() const { return Child("AdvertCountdown").GetElement<Label>()->text(); }
    float Played() const { return Child("AdvertProgress").GetElement<Bar>()->value(); }

    void LoadAndShow() {
        ads.LoadAd({}, "unit");
        // Seven frames leave the load an eighth of a second short, and the eighth frame completes
        // it.
        Seconds(0.875f);
        EXPECT_EQ(ads.state(), State::Loading);
        Seconds(0.125f);
        EXPECT_EQ(ads.state(), State::Loaded) << "a load takes a second";
        ads.Show();
        // Delivers the opening events without letting time pass, so a test starts with the full
        // five seconds. Take then drops them along with "loaded".
        engine.BetweenFrames();
        events.Take();
    }

    Engine engine;
    LocalRewardedVideo& ads;
    Recorder events;
};

TEST_F(AutomaticVideo, AVideoCountsDownFiveSecondsThenPaysAndOffersTheCloseButton) {
    LoadAndShow();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Countdown(), "Reward in 5 s");
    EXPECT_EQ(Played(), 0.0f);
    EXPECT_FALSE(Child("AdvertClose").activeSelf());
    Seconds(1.0f);
    EXPECT_EQ(Countdown(), "Reward in 4 s");
    // One of five seconds has played, so the bar stands at 1 / 5.
    EXPECT_FLOAT_EQ(Played(), 0.2f);
    // That makes 4.875 s in all. The 0.125 s left still reads as 1 s because the countdown rounds
    // up, and the reward has not come yet.
    Seconds(3.875f);
    EXPECT_EQ(events.seen, Lines{});
    EXPECT_EQ(Countdown(), "Reward in 1 s");
    Seconds(0.125f);
    EXPECT_EQ(events.Take(), Lines{"rewarded:reward"});
    EXPECT_EQ(Countdown(), "Reward granted");
    EXPECT_EQ(Played(), 1.0f);
    EXPECT_TRUE(Child("AdvertClose").activeSelf());
    EXPECT_FALSE(Child("AdvertSkip").activeSelf());
    Seconds(10.0f);
    EXPECT_EQ(events.seen, Lines{}) << "the reward comes once; the video waits to be closed";

    EXPECT_TRUE(Child("AdvertClose").GetElement<Button>()->Press());
    // The press only asks for the close. Its event arrives with the next frame, and the panel is
    // gone by then.
    engine.RunFrame(0.125f);
    EXPECT_EQ(events.Take(), Lines{"closed"});
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(ads.state(), State::Idle);
}

// The game dresses the screen; without its look the screen says what would play there.
TEST_F(AutomaticVideo, TheScreenShowsWhatTheGameDressesItWith) {
    LoadAndShow();
    EXPECT_EQ(Child("AdvertScreen").children().size(), 1u);
    // The first video has to end before LoadAndShow can load another.
    Child("AdvertSkip").GetElement<Button>()->Press();
    engine.RunFrame(0.125f);
    ads.SetScreenLook([this](GameObject& screen) { engine.CreateObject("Trailer", &screen); });
    LoadAndShow();
    // Still one child: the look takes the place of the default content and is not added to it.
    ASSERT_EQ(Child("AdvertScreen").children().size(), 1u);
    EXPECT_EQ(Child("AdvertScreen").children().front()->name(), "Trailer");
}

TEST_F(AutomaticVideo, SkippingBeforeTheEndPaysNothing) {
    LoadAndShow();
    Seconds(4.0f);
    EXPECT_TRUE(Child("AdvertSkip").GetElement<Button>()->Press());
    // Four and two seconds pass the five-second mark, so a countdown still running after the skip
    // would show up here as a reward.
    Seconds(2.0f);
    EXPECT_EQ(events.Take(), Lines{"closed"});
    EXPECT_EQ(Panel(), nullptr);
}

TEST(LocalRewardedVideo, HeadlessItActsOnlyWhenTold) {
    Engine engine;
    LocalRewardedVideo& ads = engine.localRewardedVideo();
    ads.LoadAd({}, "unit");
    // A minute of frames, far beyond the one second that a load takes in the automatic mode.
    for (int i = 0; i < 600; ++i) engine.RunFrame(0.1f);
    EXPECT_EQ(ads.state(), State::Loading);
    ads.CompleteLoad();
    // The state changed inside CompleteLoad, so Show works although "loaded" has not been
    // delivered.
    ads.Show();
    for (int i = 0; i < 600; ++i) engine.RunFrame(0.1f);
    EXPECT_EQ(ads.state(), State::Showing);
    // The same minute would have covered the five-second video many times, yet without Finish
    // nothing is paid.
    EXPECT_FALSE(ads.rewardGranted());
    EXPECT_EQ(engine.roots().size(), 0u) << "no panel";
}

}  // namespace
}  // namespace tf
