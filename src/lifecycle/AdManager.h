#pragma once
// The one advert manager of the game. It keeps a rewarded video loaded, shows it when a button
// asks, and pays when the video was watched to its end: 20 diamonds, or the offline reward
// doubled. It is made with the first main scene and survives every later scene load; the
// manager a later main scene makes hands its references over to it and goes.
#include <string>

#include "engine/Component.h"
#include "engine/RewardedVideoAd.h"

namespace tf {

class GameObject;
class OfflineProgress;
class Player;

// The advertising account's identifiers; the built-in ones are test identifiers.
struct AdvertIds {
    std::string appId = "tapforge-test-app";
    std::string rewardedVideoId = "tapforge-test-rewarded-video";
};

class AdManager : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "AdManager";
        static constexpr std::string_view player = "player";
        static constexpr std::string_view offlineProgress = "offlineProgress";
        static constexpr std::string_view offlineProgressWindow = "offlineProgressWindow";
        static constexpr std::string_view freeDiamondsClicked = "freeDiamondsClicked";
        static constexpr std::string_view Display_Rewarded_Video = "Display_Rewarded_Video";
        static constexpr std::string_view Restart = "Restart";
    };

    explicit AdManager(AdvertIds ids = {});
    ~AdManager() override;
    std::string_view ClassName() const override { return Names::kClass; }
    void Awake() override;
    void Start() override;
    void Describe(Inspector& inspector) override;

    // Shows the loaded video; with none loaded the press is lost.
    void Display_Rewarded_Video();
    void Restart() {}
    // Whether a video is loaded, for the look of the advert buttons: asked every frame.
    bool VideoReady() const { return rewardeVideoAd != nullptr && rewardeVideoAd->IsLoaded(); }

    static AdManager* instance;
    bool freeDiamondsClicked = false;  // what the next watched video pays
    Player* player = nullptr;
    OfflineProgress* offlineProgress = nullptr;
    GameObject* offlineProgressWindow = nullptr;

private:
    using NoData = RewardedVideoAd::NoData;

    void RequestVideoAd();
    void HandleVideoLoaded(RewardedVideoAd& sender, const NoData& data);
    void HandleVideoFailedToLoad(RewardedVideoAd& sender, const RewardedVideoAd::LoadFailure& data);
    void HandleVideoOpening(RewardedVideoAd& sender, const NoData& data);
    void HandleVideoStarted(RewardedVideoAd& sender, const NoData& data);
    void HandleVideoRewarded(RewardedVideoAd& sender, const RewardedVideoAd::Reward& data);
    void HandleVideoClosed(RewardedVideoAd& sender, const NoData& data);
    void PayReward();

    std::string APP_ID;  // held for the account; the video service is not told it
    RewardedVideoAd* rewardeVideoAd = nullptr;
    std::string video_Id;
    float retryDelay_;   // seconds before a failed load is tried again
};

}  // namespace tf
