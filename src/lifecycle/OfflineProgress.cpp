/*
 * Turns the stored quit time and the present clock time into a gold reward, and stores a new quit
 * time on losing focus or on quitting. Awake runs the calculation and leaves the result in fields
 * that AddMoney pays from later, so the clock is not read again at collection. The two preference
 * keys written by OnGameQuit are the ones ComputeReward reads back. They hold an hour and a minute
 * without a date, so the time away is worked out within one day.
 */
#include "lifecycle/OfflineProgress.h"

#include <cmath>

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
    // A value that is not a number fails the comparisons too and becomes 0. The callers pass 23
    // and 59 as the largest value.
    return value >= 0.0f && value <= largest ? value : 0.0f;
}

// "1 h 30 min", "40 min", "2 h": whole minutes of a day at most.
void AppendDuration(std::string& text, long minutes) {
    const long hours = minutes / 60;
    minutes %= 60;
    if (hours > 0) text += std::to_string(hours) + " h";
    // 120 minutes leave 2 hours and 0 minutes, so just "2 h" is written; the hours == 0 test keeps
    // 0 minutes from giving an empty text.
    if (minutes > 0 || hours == 0) text += (hours > 0 ? " " : "") + std::to_string(minutes) + " min";
}

}  // namespace

std::string AwayText(float quitHour, float quitMinute, float startHour, float startMinute, float paidHours,
                     float paidMinutes) {
    constexpr float kMinutesPerDay = kHoursPerDay * kMinutesPerHour;
    float away = (startHour - quitHour) * kMinutesPerHour + (startMinute - quitMinute);
    // Leaving at 23:50 and coming back at 0:10 gives -1380 - 40 = -1420, and the added 1440 makes
    // that 20 minutes.
    if (away < 0.0f) away += kMinutesPerDay;
    // Kept clock times lie within a day, so this is a whole number of minutes of one day; a time
    // that is not a number says nothing of the time away.
    if (!(away >= 0.0f && away < kMinutesPerDay)) away = 0.0f;
    const long minutes = std::lround(away);
    if (minutes == 0) return "Away under a minute";
    std::string text = "Away ";
    AppendDuration(text, minutes);
    text += " \u00b7 ";
    if (paidHours > 0.0f) {
        text += ShortestText(paidHours) + " h paid";
    } else if (paidMinutes > 0.0f) {
        text += ShortestText(paidMinutes) + " min paid";
    } else {
        text += "nothing paid";
    }
    return text;
}

void OfflineProgress::Awake() {
    // The window has to be active before ComputeReward runs, because the announcement there
    // depends on the window showing.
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
    bool paid = true;
    if (startHour > quitHour || startHour < quitHour) {
        // Minutes play no part here: 9:50 to 10:10 counts as 1 hour. Past midnight, 23 to 1 gives
        // 1 + 24 - 23 = 2 hours, and with gold 2 and level 3 that pays 2 * 60 * 60 * 2 * 3 * 0.5 =
        // 21600.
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
        paid = false;  // back within the same minute: nothing to pay, the pop-up keeps its text
    }
    // Comes before the return for the unpaid case, so the line is written there too, with both
    // paid amounts still 0 and so "nothing paid".
    if (awayText != nullptr) {
        awayText->SetText(AwayText(quitHour, quitMinute, startHour, startMinute, offlineHours, offlineMinutes));
    }
    if (!paid) return;
    offlineRewardText->SetText(CurrencyConverter::Instance()->GetCurrencyIntoString(offlineReward, false, false));
    if (OfflineProgressPopUpWindow->activeSelf()) {
        engine().announcer().Say(Announcer::Topic::Offline, engine().time(), [this](std::string& text) {
            text += "While you were away you earned ";
            text += offlineRewardText->text();
            text += " gold";
        });
    }
}

// ComputeReward fills at most one of the two amounts and the other keeps its starting 0, so both
// can be added without asking which applies.
void OfflineProgress::AddMoney() {
    player->gold += static_cast<double>(rewardOfflineHours);
    player->gold += static_cast<double>(rewardOfflineMintues);
    OfflineProgressPopUpWindow->SetActive(false);
}

// Regaining focus clears isPause, so OnGameQuit returns before storing anything; otherwise the
// quit time would move to the moment of return.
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
