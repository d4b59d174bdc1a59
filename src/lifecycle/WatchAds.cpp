/*
 * Passes a button press to the shared AdManager as a choice of reward followed by a request to
 * show the video, and switches the buttons' look when readiness changes.
 */
#include "lifecycle/WatchAds.h"

#include "engine/GameObject.h"
#include "lifecycle/AdManager.h"

namespace tf {

void WatchAds::DoubleOfflineGold() { Ask(false); }

void WatchAds::FreeDiamond() { Ask(true); }

void WatchAds::Ask(bool freeDiamonds) {
    AdManager* manager = AdManager::instance;
    if (manager == nullptr) return;
    // Set before the video is asked for, since the payout reads this flag.
    manager->freeDiamondsClicked = freeDiamonds;
    manager->Display_Rewarded_Video();
}

void WatchAds::Update(float) {
    const bool ready = AdManager::instance != nullptr && AdManager::instance->VideoReady();
    // The starting -1 matches neither look, so the first Update sets one.
    if (lookShown_ != (ready ? 1 : 0)) ShowLook(ready);
}

void WatchAds::ShowLook(bool ready) {
    lookShown_ = ready ? 1 : 0;
    for (GameObject* look : videoReadyLooks) look->SetActive(ready);
    for (GameObject* look : videoWaitingLooks) look->SetActive(!ready);
}

void WatchAds::Describe(Inspector& in) {
    in.Operation(Names::DoubleOfflineGold, [this] { DoubleOfflineGold(); });
    in.Operation(Names::FreeDiamond, [this] { FreeDiamond(); });
}

}  // namespace tf
