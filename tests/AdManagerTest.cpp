// The advert manager and its buttons: what a watched video pays, what a lost or closed one does
// not, the retries of failed loads, and the one manager that survives scene loads.
#include <gtest/gtest.h>

#include <algorithm>

#include "LifecycleScene.h"
#include "economy/ReincarnationManagement.h"
#include "lifecycle/AdManager.h"
#include "lifecycle/OfflineProgress.h"
#include "lifecycle/WatchAds.h"
#include "state/Player.h"

namespace tf {
namespace {

using State = LocalRewardedVideo::State;

// Finish comes before Close: a video closed without it pays nothing. BetweenFrames then runs
// before the caller checks any balance. A failed ASSERT here ends only this helper, and the
// calling test goes on.
void WatchToTheEndIn(Engine& engine) {
    ASSERT_TRUE(engine.localRewardedVideo().Finish());
    ASSERT_TRUE(engine.localRewardedVideo().Close());
    engine.BetweenFrames();
}

class AdManagerTest : public test::LifecycleTest {
protected:
    // The main scene of a player back from 10:50 to 11:10 at level 10: 18000 offered.
    void SetUp() override {
        // The quit time and the clock are set before the scene opens, since the offer is worked
        // out from them: 20 minutes are 1200 seconds, and 18000 comes to 15 gold a second.
        StoreQuitTime(10, 50);
        engine.clock().Set({11, 10});
        Open();
        Frame();
    }
};

// The main scene without the set-up above.
using AdvertTest = test::LifecycleTest;

// Opening the scene leaves the service idle; the request goes out with the first Frame.
TEST_F(AdvertTest, ItAsksForAVideoBeforeTheFirstFrameUnderTheUnitOfTheSettings) {
    Open();
    EXPECT_EQ(ads().state(), State::Idle);
    // Takes away the lines logged while opening, so the search below sees only those of the frame.
    engine.log().TakeRecent();
    Frame();
    EXPECT_EQ(ads().state(), State::Loading);
    const auto lines = engine.log().TakeRecent();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Advert service: loading a video for tapforge-test-rewarded-video"),
              lines.end());
}

TEST_F(AdManagerTest, AFreeDiamondVideoPaysExactlyTwentyOncePerVideo) {
    // The expected values are running totals: 20 after the first video, 40 after the second. A
    // video paid twice would already show 40 in the first round.
    for (double expected : {20.0, 40.0}) {
        VideoLoads();
        ASSERT_TRUE(scene.freeDiamond->Press());
        EXPECT_EQ(ads().state(), State::Showing);
        WatchToTheEnd();
        EXPECT_EQ(scene.player->diamond, expected);
        EXPECT_EQ(ads().state(), State::Loading) << "the next video loads after a close";
    }
    // A diamond video leaves the offline offer alone: no gold is paid and the pop-up stays open.
    EXPECT_EQ(scene.player->gold, 0.0);
    EXPECT_TRUE(scene.popUp->activeSelf());
}

TEST_F(AdManagerTest, DoublingPaysTwiceTheShownRewardAndClosesThePopUpSoItCannotPayAgain) {
    ASSERT_EQ(scene.offline->offlineReward, 18000.0f);
    VideoLoads();
    ASSERT_TRUE(scene.doubleGold->Press());
    WatchToTheEnd();
    // Twice the 18000 shown. Had the plain reward been paid as well, this would be 54000.
    EXPECT_EQ(scene.player->gold, 36000.0);
    EXPECT_FALSE(scene.popUp->activeSelf());
    // The collect button went away with the pop-up, so its press is refused and the 18000 cannot
    // be added on top.
    EXPECT_FALSE(scene.collect->Press());
    EXPECT_EQ(scene.player->diamond, 0.0);
}

TEST_F(AdvertTest, ARewardOfNothingStillClosesThePopUp) {
    // Quit time and clock are the same, so no time has passed and the reward is 0. The pop-up
    // opens all the same, and doubling nothing must still close it.
    StoreQuitTime(11, 10);
    engine.clock().Set({11, 10});
    Open();
    Frame();
    ASSERT_TRUE(scene.popUp->activeSelf());
    VideoLoads();
    scene.doubleGold->Press();
    WatchToTheEnd();
    EXPECT_EQ(scene.player->gold, 0.0);
    EXPECT_FALSE(scene.popUp->activeSelf());
}

TEST_F(AdManagerTest, TheRewardFollowsTheLastButtonPressedEvenWhenNoVideoWasReady) {
    // The press itself counts although no video can be shown, and it leaves freeDiamondsClicked
    // set. The later press on doubleGold has to clear the flag, or the video would pay 20 diamonds
    // instead of the gold.
    ASSERT_TRUE(scene.freeDiamond->Press());
    EXPECT_TRUE(AdManager::instance->freeDiamondsClicked);
    EXPECT_EQ(ads().state(), State::Loading) << "nothing to show: the press is lost";
    VideoLoads();
    scene.doubleGold->Press();
    EXPECT_FALSE(AdManager::instance->freeDiamondsClicked);
    WatchToTheEnd();
    EXPECT_EQ(scene.player->gold, 36000.0);
    EXPECT_EQ(scene.player->diamond, 0.0);
}

TEST_F(AdManagerTest, AVideoClosedBeforeItsEndPaysNothingAndThePopUpCanStillBeCollected) {
    VideoLoads();
    scene.doubleGold->Press();
    // Close without Finish is a video broken off early.
    ASSERT_TRUE(ads().Close());
    engine.BetweenFrames();
    EXPECT_EQ(scene.player->gold, 0.0);
    ASSERT_TRUE(scene.popUp->activeSelf());
    EXPECT_TRUE(scene.collect->Press());
    // The plain reward, not the doubled one: the lost video neither paid nor used up the offer.
    EXPECT_EQ(scene.player->gold, 18000.0);
}

TEST_F(AdManagerTest, AFailedLoadIsTriedAgainEachTimeTwiceAsLateUpToAMinute) {
    // Frames of a quarter second add up exactly; each count is the seconds until the next request.
    auto secondsUntilRequest = [this] {
        int quarters = 0;
        // The bound of 1000 quarters is 250 seconds, far beyond the longest delay, so a manager
        // that never asks again fails the test instead of hanging it.
        while (ads().state() != State::Loading && quarters < 1000) {
            Frame(0.25f);
            ++quarters;
        }
        return quarters / 4.0;
    };
    std::vector<double> delays;
    for (int i = 0; i < 8; ++i) {
        // Only a load under way can fail. The set-up's first frame started one, and each round
        // ends as the next begins.
        ASSERT_TRUE(ads().FailLoad("no network"));
        engine.BetweenFrames();
        delays.push_back(secondsUntilRequest());
    }
    // The delays double from 1 to 32; the seventh would be 64 and is cut to 60, and the eighth
    // shows that it stays there.
    EXPECT_EQ(delays, (std::vector<double>{1, 2, 4, 8, 16, 32, 60, 60}));

    // A success starts the delays over.
    VideoLoads();
    scene.freeDiamond->Press();
    WatchToTheEnd();
    // Closing the watched video has already started the next load, so there is one to fail. Its
    // delay is 1 second again, not 60.
    ASSERT_TRUE(ads().FailLoad("no network"));
    engine.BetweenFrames();
    EXPECT_EQ(secondsUntilRequest(), 1.0);
}

TEST_F(AdManagerTest, TheButtonsLookAsWaitingWhileNoVideoIsLoaded) {
    EXPECT_TRUE(scene.videoWaiting->activeSelf());
    EXPECT_FALSE(scene.videoReady->activeSelf());
    VideoLoads();
    // The buttons change their look in a frame, not at the moment the video loads.
    Frame();
    EXPECT_FALSE(scene.videoWaiting->activeSelf());
    EXPECT_TRUE(scene.videoReady->activeSelf());
    // Showing the video uses it up, so the buttons wait again even before it is closed.
    scene.freeDiamond->Press();
    Frame();
    EXPECT_TRUE(scene.videoWaiting->activeSelf());
}

TEST_F(AdManagerTest, TheFirstManagerSurvivesAReloadAndPaysIntoTheNewScene) {
    AdManager* first = AdManager::instance;
    scene.player->diamond = 5;  // marks the old scene's record
    VideoLoads();
    engine.LoadScene(2);
    engine.ApplySceneLoad();
    ASSERT_EQ(scene.player->diamond, 0.0);
    EXPECT_EQ(AdManager::instance, first);
    // The new scene brought a manager of its own, but the instance is still the first one, now
    // pointing at the new scene's player, offline progress and pop-up. Left on the old ones, it
    // would pay into a scene that is gone.
    EXPECT_NE(scene.adManager, first);
    EXPECT_EQ(first->player, scene.player);
    EXPECT_EQ(first->offlineProgress, scene.offline);
    EXPECT_EQ(first->offlineProgressWindow, scene.popUp);
    Frame();
    EXPECT_EQ(engine.FindComponent("AdManager"), first);
    int managers = 0;
    // The engine's list may hold empty entries, hence the null check.
    for (Component* c : engine.components()) managers += c != nullptr && c->ClassName() == "AdManager" ? 1 : 0;
    EXPECT_EQ(managers, 1) << "the second manager removed itself";
    EXPECT_EQ(ads().state(), State::Loaded) << "the loaded video is still there; nobody asked again";

    scene.freeDiamond->Press();
    WatchToTheEnd();
    EXPECT_EQ(scene.player->diamond, 20.0) << "paid once, into the new scene";
    // The next video is still loading, so this press is lost and the button has to be pressed
    // again once it has loaded.
    scene.doubleGold->Press();
    EXPECT_EQ(ads().state(), State::Loading);
    VideoLoads();
    scene.doubleGold->Press();
    WatchToTheEnd();
    EXPECT_EQ(scene.player->gold, 36000.0);
    EXPECT_FALSE(scene.popUp->activeSelf());
}

// The game's own main scene: a reincarnation loads it again from the save.
class AdvertsInTheGame : public test::GameTest {};

TEST_F(AdvertsInTheGame, TheManagerSurvivesAReincarnationAndPaysIntoTheNewScene) {
    Open();
    Frame();
    AdManager* first = AdManager::instance;
    ASSERT_NE(first, nullptr);
    Get<Player>("Player").level = 200;
    Frame();  // the window works out the reward
    // The video is loaded before the reincarnation, so the one watched below was carried over from
    // the old scene.
    ASSERT_TRUE(engine.localRewardedVideo().CompleteLoad());
    Get<ReincarnationManagement>("ReincarnationManagement").Reincarnate();
    Frame();
    // Looked up again, because the Player changed above belonged to the scene that was replaced.
    Player& fresh = Get<Player>("Player");
    ASSERT_EQ(fresh.diamond, 400.0) << "the new scene, restored from the save";
    EXPECT_EQ(AdManager::instance, first);
    EXPECT_EQ(first->player, &fresh);
    EXPECT_EQ(first->offlineProgress, &Get<OfflineProgress>("OfflineProgress"));

    Get<WatchAds>("WatchAds").FreeDiamond();
    WatchToTheEndIn(engine);
    // The 400 restored from the save plus 20 for one video.
    EXPECT_EQ(fresh.diamond, 420.0);
}

// There is nothing to compare afterwards: the test passes if both calls return without touching
// the missing manager.
TEST(AdManager, WithoutAManagerTheButtonsDoNothing) {
    ASSERT_EQ(AdManager::instance, nullptr);
    WatchAds buttons;
    buttons.FreeDiamond();
    buttons.DoubleOfflineGold();
}

}  // namespace
}  // namespace tf
