#pragma once
// Gold for the time away. Whenever the game loses focus the clock time is kept in the
// preferences; when the main scene is created the time since then pays half of the offline
// gold times the level for every second, counted in whole clock hours, or in whole minutes when
// the hour has not changed. The pop-up offers the reward to collect or to double by a video.
#include <string>

#include "engine/Component.h"

namespace tf {

class GameObject;
class Label;
class Player;

class OfflineProgress : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "OfflineProgress";
        static constexpr std::string_view player = "player";
        static constexpr std::string_view offlineRewardText = "offlineRewardText";
        static constexpr std::string_view OfflineProgressPopUpWindow = "OfflineProgressPopUpWindow";
        static constexpr std::string_view isPause = "isPause";
        static constexpr std::string_view quitHour = "quitHour";
        static constexpr std::string_view startHour = "startHour";
        static constexpr std::string_view startMinute = "startMinute";
        static constexpr std::string_view quitMinute = "quitMinute";
        static constexpr std::string_view offlineHours = "offlineHours";
        static constexpr std::string_view offlineMinutes = "offlineMinutes";
        static constexpr std::string_view rewardOfflineHours = "rewardOfflineHours";
        static constexpr std::string_view rewardOfflineMintues = "rewardOfflineMintues";
        static constexpr std::string_view offlineReward = "offlineReward";
        static constexpr std::string_view AddMoney = "AddMoney";
        static constexpr std::string_view awayText = "awayText";
    };

    std::string_view ClassName() const override { return Names::kClass; }
    // Works out the reward; the pop-up shows from level 2 on, whatever the reward.
    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    // Closing the game is leaving it too, even when the window had focus to the end.
    void OnApplicationQuit() override;
    void Describe(Inspector& inspector) override;

    // The pop-up's collect button: pays the reward and closes the pop-up.
    void AddMoney();

private:
    void OnGameQuit();
    void ComputeReward();

    // Single precision throughout, as the reward has always been worked out.
    bool isPause = false;
    float quitHour = 0.0f;
    float startHour = 0.0f;
    float startMinute = 0.0f;
    float quitMinute = 0.0f;
    float offlineHours = 0.0f;
    float offlineMinutes = 0.0f;
    float rewardOfflineHours = 0.0f;
    float rewardOfflineMintues = 0.0f;

public:
    float offlineReward = 0.0f;  // shown in the pop-up; the doubling video pays it twice
    Player* player = nullptr;
    Label* offlineRewardText = nullptr;
    GameObject* OfflineProgressPopUpWindow = nullptr;
    // How long the clock says the player was away and what the reward paid for: "Away 1 h 30
    // min · 2 h paid". Written once, with the reward; none where the scene has no such line.
    Label* awayText = nullptr;
};

// The pop-up's line of time away, from the clock times (hour and minute, as kept) of leaving and
// coming back, across midnight, and the hours or minutes the reward was worked out for.
std::string AwayText(float quitHour, float quitMinute, float startHour, float startMinute, float paidHours,
                     float paidMinutes);

}  // namespace tf
