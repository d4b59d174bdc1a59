#pragma once
// A main scene cut down to what the offline reward and the adverts use: the formatter, the
// player, the offline pop-up with its two buttons, the advert manager and the advert buttons.
// It is registered as scene 2, so it can be loaded again as a reincarnation does.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/Engine.h"

namespace tf {

class AdManager;
class OfflineProgress;
class Player;
class WatchAds;

namespace test {

struct LifecycleScene {
    Player* player = nullptr;
    OfflineProgress* offline = nullptr;
    Label* rewardText = nullptr;
    Label* awayText = nullptr;
    GameObject* popUp = nullptr;
    Button* collect = nullptr;
    Button* doubleGold = nullptr;
    Button* freeDiamond = nullptr;
    GameObject* videoReady = nullptr;
    GameObject* videoWaiting = nullptr;
    AdManager* adManager = nullptr;  // this scene's own, which goes if another survives
    WatchAds* watchAds = nullptr;
};

class LifecycleTest : public ::testing::Test {
protected:
    LifecycleTest();

    // Loads the scene with the player's saved level and offline gold, the stored quit time (none
    // for a first run) and the clock at that time.
    void Open(double level = 10, double offlineGold = 1);
    void StoreQuitTime(int hour, int minute);
    void Frame(float dt = 1.0f / 60.0f) { engine.RunFrame(dt); }
    LocalRewardedVideo& ads() { return engine.localRewardedVideo(); }
    // Loads a video, then lets the manager hear of it.
    void VideoLoads();
    // The showing video plays to its end and is closed.
    void WatchToTheEnd();

    TempDir dir;
    Engine engine;
    LifecycleScene scene;

private:
    double level_ = 0;
    double offlineGold_ = 0;
};

}  // namespace test
}  // namespace tf
