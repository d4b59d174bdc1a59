// Gold for the time away: the clock cases, single precision, the pop-up and the quit time.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "LifecycleScene.h"
#include "lifecycle/OfflineProgress.h"
#include "state/Player.h"

namespace tf {
namespace {

using test::LifecycleTest;

// One absence and what is expected of it. The reward is a float, as in the component, so the
// comparison is exact.
struct AwayCase {
    const char* name;
    std::optional<ClockTime> quit;  // none: the first run, nothing stored
    ClockTime back;
    double level;
    double offlineGold;
    float reward;
    const char* text;  // the pop-up's label
    bool shown;
    const char* away;  // the line of time away
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AwayCase; without it a failure prints the bytes of the struct.
void PrintTo(const AwayCase& c, std::ostream* os) { *os << c.name; }

class OfflineProgressTest : public LifecycleTest, public ::testing::WithParamInterface<AwayCase> {};

// Once the hour differs, only whole hours of the clock count: 10:50 to 11:10 pays 3600 s × 10 ×
// 0.5 = 18000. Within one hour the minutes count, and an earlier minute pays nothing. The pop-up
// opens from level 2 on.
TEST_P(OfflineProgressTest, PaysHalfTheOfflineGoldTimesTheLevelForEverySecondAway) {
    const AwayCase& c = GetParam();
    // The quit time and the clock come before Open, because the reward is worked out as the scene
    // loads.
    if (c.quit) StoreQuitTime(c.quit->hour, c.quit->minute);
    engine.clock().Set(c.back);
    Open(c.level, c.offlineGold);
    EXPECT_EQ(scene.offline->offlineReward, c.reward);
    EXPECT_EQ(scene.rewardText->text(), c.text);
    EXPECT_EQ(scene.popUp->activeSelf(), c.shown);
    EXPECT_EQ(scene.awayText->text(), c.away);

    // Collecting pays exactly the amount shown, once, and closes the pop-up.
    scene.player->gold = 0.25;
    // Called directly rather than through the button, so cases with a hidden pop-up collect too:
    // at level 1 the gold goes from 0.25 to 21600.25.
    scene.offline->AddMoney();
    EXPECT_EQ(scene.player->gold, 0.25 + static_cast<double>(c.reward));
    EXPECT_FALSE(scene.popUp->activeSelf());
}

// The last argument names each test after its case, so the names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Away, OfflineProgressTest,
    ::testing::Values(
        AwayCase{"Minutes", ClockTime{10, 10}, {10, 50}, 10, 1, 12000, "12.00K", true, "Away 40 min \u00b7 40 min paid"},
        AwayCase{"OneHourCounted", ClockTime{10, 50}, {11, 10}, 10, 1, 18000, "18.00K", true, "Away 20 min \u00b7 1 h paid"},
        AwayCase{"PastMidnight", ClockTime{23, 30}, {0, 15}, 10, 1, 18000, "18.00K", true, "Away 45 min \u00b7 1 h paid"},
        AwayCase{"TwoHoursToMidnight", ClockTime{22, 0}, {0, 0}, 10, 1, 36000, "36.00K", true, "Away 2 h \u00b7 2 h paid"},
        AwayCase{"EarlierMinuteNextDay", ClockTime{10, 50}, {10, 20}, 10, 1, 0, "Offline gold", true, "Away 23 h 30 min \u00b7 nothing paid"},
        AwayCase{"SameMinute", ClockTime{10, 10}, {10, 10}, 10, 1, 0, "Offline gold", true, "Away under a minute"},
        // The first run: both keys read 0, so the time since midnight counts.
        AwayCase{"FirstRun", std::nullopt, {12, 30}, 10, 1, 216000, "216.00K", true, "Away 12 h 30 min \u00b7 12 h paid"},
        AwayCase{"FirstRunAtLevelOne", std::nullopt, {12, 30}, 1, 1, 21600, "21.60K", false, "Away 12 h 30 min \u00b7 12 h paid"},
        AwayCase{"NoOfflineGold", ClockTime{10, 10}, {10, 50}, 10, 0, 0, "0", true, "Away 40 min \u00b7 40 min paid"},
        AwayCase{"LevelZero", ClockTime{10, 10}, {10, 50}, 0, 1, 0, "0", false, "Away 40 min \u00b7 40 min paid"},
        AwayCase{"LevelTwo", ClockTime{10, 10}, {10, 50}, 2, 1, 2400, "2.40K", true, "Away 40 min \u00b7 40 min paid"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LifecycleTest, TheRewardIsWorkedOutInSinglePrecision) {
    // 2^24 + 1 has no float: the offline gold becomes 2^24 before it is multiplied.
    StoreQuitTime(10, 10);
    engine.clock().Set({10, 11});
    Open(1, 16777217.0);
    // 60 s × 0.5 × 16777216 is 503316480. Multiplying in double and narrowing at the end would
    // give 503316512 instead.
    EXPECT_EQ(scene.offline->offlineReward, 503316480.0f);
    scene.player->gold = 0;
    scene.offline->AddMoney();
    EXPECT_EQ(scene.player->gold, 503316480.0);
}

// C++ leaves the conversion of a double beyond the float range undefined, so the test pins the
// result to infinity.
TEST_F(LifecycleTest, AmountsBeyondTheFloatRangePayAnInfinityRatherThanUndefinedNumbers) {
    StoreQuitTime(10, 10);
    engine.clock().Set({10, 11});
    Open(10, 1e300);
    EXPECT_EQ(scene.offline->offlineReward, std::numeric_limits<float>::infinity());
}

TEST_F(LifecycleTest, AStoredTimeTheClockCannotShowCountsAsNeverStored) {
    // A hand-edited preferences file: an hour of 1e30 would pay for 1e30 hours.
    engine.preferences().SetFloat("quitHour1", -1e30f);
    // NaN compares false with both ends of a range, so a check that only looks for too small or
    // too large would let it through.
    engine.preferences().SetFloat("quitMinute1", std::nanf(""));
    engine.clock().Set({3, 0});
    Open(10, 1);
    // Both stored values count as 0, so three hours since midnight are paid: 54000.
    EXPECT_EQ(scene.offline->offlineReward, 3 * 3600 * 10 * 0.5f);
}

TEST_F(LifecycleTest, EveryFocusLossAndTheEndOfTheGameKeepTheClockTime) {
    engine.clock().Set({12, 0});
    Open();
    const float reward = scene.offline->offlineReward;
    engine.clock().Set({9, 5});
    engine.SetFocus(true);
    // This also shows that loading the scene stores no quit time.
    EXPECT_FALSE(engine.preferences().HasKey("quitHour1")) << "gaining focus keeps nothing";
    engine.SetFocus(false);
    engine.clock().Set({21, 45});
    engine.SetFocus(false);
    EXPECT_EQ(engine.preferences().GetFloat("quitHour1"), 21.0f) << "the second loss overwrites the first";
    EXPECT_EQ(engine.preferences().GetFloat("quitMinute1"), 45.0f);
    // Regaining focus while the scene stays computes nothing.
    engine.clock().Set({23, 0});
    // From the stored 21:45 to 23:00 a fresh calculation would give 36000, not the 216000 of the
    // first load, so it could not pass unnoticed.
    engine.SetFocus(true);
    EXPECT_EQ(scene.offline->offlineReward, reward);

    engine.clock().Set({23, 59});
    // The game has focus here, so the new time can only come from quitting.
    engine.Quit();
    EXPECT_EQ(engine.preferences().GetFloat("quitHour1"), 23.0f);
    EXPECT_EQ(engine.preferences().GetFloat("quitMinute1"), 59.0f);
}

}  // namespace
}  // namespace tf
