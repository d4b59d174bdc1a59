/*
 * Drives one rewarded video through load, show and payout by reacting to the events of the
 * engine's advert object. Awake settles which manager stays; Start then fetches that object, asks
 * for the first video and subscribes the handlers. Loading keeps itself going: a failed load
 * schedules another request, and a closed video asks for the next one. The payout depends on
 * freeDiamondsClicked, which has to be set before the video is shown, and on the scene references
 * that a later manager hands over in Awake.
 */
#include "lifecycle/AdManager.h"

#include <algorithm>

#include "base/NumberText.h"
#include "engine/Engine.h"
#include "lifecycle/OfflineProgress.h"
#include "state/Player.h"

namespace tf {

namespace {
constexpr double kFreeDiamonds = 20;
constexpr float kFirstRetrySeconds = 1.0f;
constexpr float kLongestRetrySeconds = 60.0f;
}  // namespace

AdManager* AdManager::instance = nullptr;

AdManager::AdManager(AdvertIds ids)
    : APP_ID(std::move(ids.appId)), video_Id(std::move(ids.rewardedVideoId)), retryDelay_(kFirstRetrySeconds) {}

// A duplicate manager leaves here at once: its Start returned before subscribing anything, and
// instance must keep pointing at the survivor. The survivor removes its handlers, since they
// capture this; its advert pointer is still null if it goes before Start.
AdManager::~AdManager() {
    if (instance != this) return;
    instance = nullptr;
    if (rewardeVideoAd != nullptr) rewardeVideoAd->UnsubscribeAll(this);
}

void AdManager::Awake() {
    if (instance != nullptr && instance != this) {
        // A main scene made after the first: the survivor pays into this scene from now on.
        instance->player = player;
        instance->offlineProgress = offlineProgress;
        instance->offlineProgressWindow = offlineProgressWindow;
        engine().Destroy(gameObject());
        return;
    }
    instance = this;
    engine().DontDestroyOnLoad(gameObject());
}

void AdManager::Start() {
    if (instance != this) return;  // the second manager, on its way out
    rewardeVideoAd = &engine().rewardedVideo();
    RequestVideoAd();
    rewardeVideoAd->loaded.Subscribe(this, [this](RewardedVideoAd& s, const NoData& d) { HandleVideoLoaded(s, d); });
    rewardeVideoAd->failedToLoad.Subscribe(
        this, [this](RewardedVideoAd& s, const RewardedVideoAd::LoadFailure& d) { HandleVideoFailedToLoad(s, d); });
    rewardeVideoAd->opening.Subscribe(this, [this](RewardedVideoAd& s, const NoData& d) { HandleVideoOpening(s, d); });
    rewardeVideoAd->started.Subscribe(this, [this](RewardedVideoAd& s, const NoData& d) { HandleVideoStarted(s, d); });
    rewardeVideoAd->rewarded.Subscribe(
        this, [this](RewardedVideoAd& s, const RewardedVideoAd::Reward& d) { HandleVideoRewarded(s, d); });
    rewardeVideoAd->closed.Subscribe(this, [this](RewardedVideoAd& s, const NoData& d) { HandleVideoClosed(s, d); });
}

void AdManager::RequestVideoAd() {
    const RewardedVideoAd::Request request;
    rewardeVideoAd->LoadAd(request, video_Id);
}

void AdManager::Display_Rewarded_Video() {
    if (VideoReady()) rewardeVideoAd->Show();
}

void AdManager::HandleVideoLoaded(RewardedVideoAd&, const NoData&) {
    retryDelay_ = kFirstRetrySeconds;
    engine().log().Debug("Rewarded video loaded");
}

void AdManager::HandleVideoFailedToLoad(RewardedVideoAd&, const RewardedVideoAd::LoadFailure& data) {
    // Tried again later, each time twice as late up to a minute: without a network an
    // immediate retry would ask again on every frame.
    engine().StartRoutine(*this, "RequestVideoAd", retryDelay_, [this] { RequestVideoAd(); });
    // The delay is doubled after the routine is started, so failures in a row wait 1, 2, 4, 8, 16,
    // 32 and then 60 seconds; a load that succeeds starts the row again at 1.
    retryDelay_ = std::min(retryDelay_ * 2.0f, kLongestRetrySeconds);
    engine().log().Debug("Rewarded video failed to load: " + data.message);
}

void AdManager::HandleVideoOpening(RewardedVideoAd&, const NoData&) { engine().log().Debug("Rewarded video opening"); }

void AdManager::HandleVideoStarted(RewardedVideoAd&, const NoData&) { engine().log().Debug("Rewarded video started"); }

void AdManager::HandleVideoClosed(RewardedVideoAd&, const NoData&) {
    RequestVideoAd();
    engine().log().Debug("Rewarded video closed");
}

void AdManager::HandleVideoRewarded(RewardedVideoAd&, const RewardedVideoAd::Reward& data) {
    engine().log().Debug("Rewarded video reward amount " + ShortestText(data.amount));
    engine().log().Debug("Rewarded video reward type " + data.type);
    PayReward();
}

// Pays by the flag as it stands when the reward event arrives, not by the type or amount in the
// event, which are just logged. For the offline reward, an offlineReward of 500 becomes 1000, that
// 1000 is added to the gold, and the pop-up closes.
void AdManager::PayReward() {
    if (freeDiamondsClicked) {
        player->diamond += kFreeDiamonds;
        return;
    }
    offlineProgress->offlineReward = offlineProgress->offlineReward * 2.0f;
    player->gold += static_cast<double>(offlineProgress->offlineReward);
    offlineProgressWindow->SetActive(false);
}

void AdManager::Describe(Inspector& in) {
    in.Value(Names::freeDiamondsClicked, &freeDiamondsClicked);
    in.Operation(Names::Display_Rewarded_Video, [this] { Display_Rewarded_Video(); });
    in.Operation(Names::Restart, [this] { Restart(); });
}

}  // namespace tf
