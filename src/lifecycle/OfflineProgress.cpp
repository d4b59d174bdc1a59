#include "lifecycle/OfflineProgress.h"

#include "base/NumberText.h"
#include "base/Numbers.h"
#include "engine/Engine.h"
#include "state/CurrencyConverter.h"
#include "state/Player.h"

namespace tf {

namespace {

constexpr float kSecondsPerMinute = 60.0f;
constexpr float kMinutesPerHour = 60.0f;
constexpr float kHoursPerDay = 24.0f;
constexpr float kShareOfOfflineGold = 0.5f;

// A stored clock time that the clock can never show (a hand-edited preferences file) counts as
// never stored, so it cannot pay more than a day's clock allows.
float StoredClockValue(const Preferences& preferences, std::string_view key, float largest) {
    const float value = preferences.GetFloat(key);
    return value >= 0.0f && value <= largest ? value : 0.0f;
}

}  // namespace

void OfflineProgress::Awake() {
    if (player->level > 1) OfflineProgressPopUpWindow->SetActive(true);
    ComputeReward();
}

void OfflineProgress::ComputeReward() {
    const ClockTime now = engine().clock().Now();
    startHour = static_cast<float>(now.hour);
    startMinute = static_cast<float>(now.minute);
    quitHour = StoredClockValue(engine().preferences(), "quitHour1", kHoursPerDay - 1.0f);
    quitMinute = StoredClockValue(engine().preferences(), "quitMinute1", kMinutesPerHour - 1.0f);
    engine().log().Debug("Quit hour " + ShortestText(quitHour));

    const float gold = ToFloat(player->offlineGold);
    const float level = ToFloat(player->level);
    if (startHour > quitHour || startHour < quitHour) {
        offlineHours = startHour > quitHour ? startHour - quitHour : startHour + kHoursPerDay - quitHour;
        engine().log().Debug("Offline hours " + ShortestText(offlineHours));
        rewardOfflineHours = offlineHours * kMinutesPerHour * kSecondsPerMinute * gold * level * kShareOfOfflineGold;
        offlineReward = rewardOfflineHours;
    } else if (startMinute > quitMinute) {
        offlineMinutes = startMinute - quitMinute;
        rewardOfflineMintues = offlineMinutes * kSecondsPerMinute * gold * level * kShareOfOfflineGold;
        offlineReward = rewardOfflineMintues;
        engine().log().Debug("Offline reward " + ShortestText(offlineReward));
    } else {
        return;  // back within the same minute: nothing to pay, the pop-up keeps its text
    }
    offlineRewardText->SetText(CurrencyConverter::Instance()->GetCurrencyIntoString(offlineReward, false, false));
}

void OfflineProgress::AddMoney() {
    player->gold += static_cast<double>(rewardOfflineHours);
    player->gold += static_cast<double>(rewardOfflineMintues);
    OfflineProgressPopUpWindow->SetActive(false);
}

void OfflineProgress::OnApplicationFocus(bool hasFocus) {
    isPause = !hasFocus;
    OnGameQuit();
}

void OfflineProgress::OnApplicationQuit() {
    isPause = true;
    OnGameQuit();
}

void OfflineProgress::OnGameQuit() {
    if (!isPause) return;
    engine().log().Debug("Leaving the game: the quit time is kept");
    const ClockTime now = engine().clock().Now();
    quitHour = static_cast<float>(now.hour);
    quitMinute = static_cast<float>(now.minute);
    engine().preferences().SetFloat("quitHour1", quitHour);
    engine().preferences().SetFloat("quitMinute1", quitMinute);
}

void OfflineProgress::Describe(Inspector& in) {
    in.Value(Names::isPause, &isPause);
    in.Value(Names::quitHour, &quitHour);
    in.Value(Names::startHour, &startHour);
    in.Value(Names::startMinute, &startMinute);
    in.Value(Names::quitMinute, &quitMinute);
    in.Value(Names::offlineHours, &offlineHours);
    in.Value(Names::offlineMinutes, &offlineMinutes);
    in.Value(Names::rewardOfflineHours, &rewardOfflineHours);
    in.Value(Names::rewardOfflineMintues, &rewardOfflineMintues);
    in.Value(Names::offlineReward, &offlineReward);
    in.Operation(Names::AddMoney, [this] { AddMoney(); });
}

}  // namespace tf
