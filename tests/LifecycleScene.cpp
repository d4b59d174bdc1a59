/*
 * Builds a small main scene and drives it for the offline reward and advert tests. The constructor
 * only registers the builder for scene 2; nothing exists until Open loads that scene, and each
 * load runs the builder again and points scene at the new objects. A test therefore stores the
 * quit time and sets the clock first, then calls Open, then plays adverts through VideoLoads and
 * WatchToTheEnd.
 */
#include "LifecycleScene.h"

#include "lifecycle/AdManager.h"
#include "lifecycle/OfflineProgress.h"
#include "lifecycle/WatchAds.h"
#include "state/CurrencyConverter.h"
#include "state/Player.h"

namespace tf::test {

namespace {

Button& AddButton(Engine& engine, GameObject& parent, const char* name, std::function<void()> onClick) {
    Button& button = engine.CreateObject(name, &parent).AddElement<Button>();
    button.onClick.push_back(std::move(onClick));
    return button;
}

}  // namespace

LifecycleTest::LifecycleTest() {
    engine.SetDataDirectory(dir.path());
    engine.preferences().Open(dir.path() + "/preferences.txt", engine.log());
    // The builder captures this and reads level_ and offlineGold_ when it runs, so a later load
    // takes the values of the latest Open.
    engine.RegisterScene(2, [this](Engine& e) {
        LifecycleScene s;
        GameObject& game = e.CreateObject("GameManager");
        game.AddComponent<CurrencyConverter>();
        s.player = &game.AddComponent<Player>();
        s.player->level = level_;  // as the loader restores it
        s.player->offlineGold = offlineGold_;
        s.offline = &game.AddComponent<OfflineProgress>();
        s.adManager = &e.CreateObject("AdManager").AddComponent<AdManager>();
        s.watchAds = &game.AddComponent<WatchAds>();

        GameObject& canvas = e.CreateObject("Canvas");
        s.popUp = &e.CreateObject("OfflinePopUp", &canvas);
        // Hidden at the start, so a pop-up found active was opened by the code under test.
        s.popUp->SetActive(false);
        s.rewardText = &e.CreateObject("OfflineRewardText", s.popUp).AddElement<Label>();
        // A placeholder: when no time is paid the label still reads this, which tells that case
        // from a written "0".
        s.rewardText->SetText("Offline gold");
        s.awayText = &e.CreateObject("OfflineAway", s.popUp).AddElement<Label>();
        OfflineProgress& offline = *s.offline;
        WatchAds& watch = *s.watchAds;
        s.collect = &AddButton(e, *s.popUp, "Collect", [&offline] { offline.AddMoney(); });
        s.doubleGold = &AddButton(e, *s.popUp, "Double", [&watch] { watch.DoubleOfflineGold(); });
        s.freeDiamond = &AddButton(e, canvas, "FreeDiamond", [&watch] { watch.FreeDiamond(); });
        s.videoReady = &e.CreateObject("VideoReady", &canvas);
        s.videoWaiting = &e.CreateObject("VideoWaiting", &canvas);

        Wire(offline, "player", offline.player, s.player);
        Wire(offline, "offlineRewardText", offline.offlineRewardText, s.rewardText);
        offline.awayText = s.awayText;
        Wire(offline, "OfflineProgressPopUpWindow", offline.OfflineProgressPopUpWindow, s.popUp);
        AdManager& m = *s.adManager;
        Wire(m, "player", m.player, s.player);
        Wire(m, "offlineProgress", m.offlineProgress, s.offline);
        Wire(m, "offlineProgressWindow", m.offlineProgressWindow, s.popUp);
        Wire(watch, "videoReadyLooks", watch.videoReadyLooks, {s.videoReady});
        Wire(watch, "videoWaitingLooks", watch.videoWaitingLooks, {s.videoWaiting});
        // Replaces the pointers of any earlier load; copies a test took from the old scene are not
        // updated.
        scene = s;
    });
}

void LifecycleTest::Open(double level, double offlineGold) {
    // Both values must be set before the load, as the builder reads them.
    level_ = level;
    offlineGold_ = offlineGold;
    engine.LoadScene(2);
    engine.ApplySceneLoad();
}

void LifecycleTest::StoreQuitTime(int hour, int minute) {
    engine.preferences().SetFloat("quitHour1", static_cast<float>(hour));
    engine.preferences().SetFloat("quitMinute1", static_cast<float>(minute));
}

void LifecycleTest::VideoLoads() {
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(ads().CompleteLoad());
    engine.BetweenFrames();
}

void LifecycleTest::WatchToTheEnd() {
    ASSERT_TRUE(ads().Finish());
    ASSERT_TRUE(ads().Close());
    engine.BetweenFrames();
}

}  // namespace tf::test
