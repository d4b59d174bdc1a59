#include <gtest/gtest.h>

#include <string>

#include "ShellFixture.h"
#include "state/Player.h"
#include "ui/UIManager.h"

namespace tf {
namespace {

using test::kEntries;
using test::kNoticeFlags;
using test::kNotices;
using test::kObjectives;
using test::kUiFlags;

class UnlockTest : public test::ShellTest {
protected:
    std::string Flags(const std::array<bool Player::*, 7>& flags) const {
        std::string out;
        for (bool Player::*f : flags) out += player->*f ? '1' : '0';
        return out;
    }
    // Frames of a tenth of a second until `seconds` have passed.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) Frame(0.1f);
    }
};

TEST_F(UnlockTest, EachCategoryUnlocksAtItsPriceNotBelow) {
    const double thresholds[] = {1e3, 1e4, 1e5, 1e6, 1e8, 1e10, 1e12};
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        player->gold = std::nextafter(thresholds[i], 0.0);
        Frame();
        EXPECT_FALSE(player->*kUiFlags[i]);
        EXPECT_FALSE(Active(kEntries[i]));
        player->gold = thresholds[i];
        Frame();
        EXPECT_TRUE(player->*kUiFlags[i]);
        EXPECT_TRUE(Active(kEntries[i]));
        EXPECT_TRUE(Active(kNotices[i]));
    }
}

TEST_F(UnlockTest, GoldOf999UnlocksNothingAnd1000UnlocksHelmetsForGood) {
    player->gold = 999;
    Frame();
    EXPECT_EQ(Flags(kUiFlags), "0000000");
    EXPECT_EQ(Pattern(kNotices), "0000000");
    player->gold = 1000;
    Frame();
    EXPECT_EQ(Flags(kUiFlags), "1000000");
    EXPECT_EQ(Pattern(kEntries), "1000000");
    EXPECT_EQ(Pattern(kNotices), "1000000");
    // Spending it changes nothing: the entry stays, the notice runs its course.
    player->gold = 0;
    Seconds(2.0);
    EXPECT_EQ(Flags(kUiFlags), "1000000");
    EXPECT_EQ(Pattern(kEntries), "1000000");
    EXPECT_EQ(Pattern(kNotices), "0000000");
    EXPECT_EQ(Flags(kNoticeFlags), "1000000");
    // Once unlocked, the notice never shows again.
    Seconds(1.0);
    EXPECT_EQ(Pattern(kNotices), "0000000");
}

TEST_F(UnlockTest, TheNoticeShowsForTwoSecondsOfGameTime) {
    player->gold = 1000;
    Frame(0.1f);  // the notice shows, and its routine starts at 0.1 s
    for (int i = 0; i < 19; ++i) Frame(0.1f);
    EXPECT_TRUE(Active(kNotices[0]));
    EXPECT_FALSE(player->helmetUnlocked);
    Frame(0.1f);  // 2.1 s: two seconds after it showed
    EXPECT_FALSE(Active(kNotices[0]));
    EXPECT_TRUE(player->helmetUnlocked);
    // Its end was logged once, not once per frame it waited.
    int ended = 0;
    for (const std::string& line : engine.log().TakeRecent()) ended += line.find("over") != std::string::npos;
    EXPECT_EQ(ended, 1);
}

// A jump from 500 to a million passes four thresholds at once.
TEST_F(UnlockTest, AJumpPastFourThresholdsShowsFourNoticesThenMovesTheObjectivesOn) {
    player->gold = 500;
    Frame();
    EXPECT_EQ(Pattern(kObjectives), "1000000");  // the helmet objective shows until helmets are unlocked
    player->gold = 1e6;
    Frame(0.1f);
    EXPECT_EQ(Flags(kUiFlags), "1111000");
    EXPECT_EQ(Pattern(kNotices), "1111000");
    Seconds(1.9);
    EXPECT_EQ(Pattern(kNotices), "1111000");
    Seconds(0.1);
    EXPECT_EQ(Pattern(kNotices), "0000000");
    EXPECT_EQ(Flags(kNoticeFlags), "1111000");
    // The notices' routines end in the frame's routine step, so the objectives follow a frame later.
    Frame();
    // Only the most advanced category hands on: gloves hide, boots show; the helmet objective
    // the scene showed is left as it was, the others never showed.
    EXPECT_EQ(Pattern(kObjectives), "1000100");
    EXPECT_TRUE(ui->objectiveTab->activeSelf());
}

TEST_F(UnlockTest, TheObjectivesWalkTheCategoriesOneByOne) {
    const char* expected[] = {"0100000", "0010000", "0001000", "0000100", "0000010", "0000001"};
    Frame();
    for (std::size_t i = 0; i < 6; ++i) {
        player->*kNoticeFlags[i] = true;
        Frame();
        EXPECT_EQ(Pattern(kObjectives), expected[i]) << i;
    }
}

TEST_F(UnlockTest, WithNecklacesUnlockedTheObjectivesPanelIsHiddenEveryFrame) {
    player->necklaceUnlocked = true;  // helmets not: step 1 shows the helmet objective first
    for (int i = 0; i < 3; ++i) {
        ui->objectiveTab->SetActive(true);
        Frame();
        EXPECT_FALSE(ui->objectiveTab->activeSelf());
        EXPECT_TRUE(Active(kObjectives[0]));
    }
}

TEST_F(UnlockTest, WearingAnItemUnlocksItsCategoryAtAnyGold) {
    player->gold = 0;
    player->deathNecklaceEquipped = true;
    Frame();
    EXPECT_EQ(Flags(kUiFlags), "0000001");
    player->deathNecklaceEquipped = false;
    player->heavyShieldEquipped = true;
    Frame();
    EXPECT_EQ(Flags(kUiFlags), "0010001");
}

TEST_F(UnlockTest, ANoticeWaitsUntilItsEntryCanBeSeen) {
    shop->SetActive(false);  // the main tab is not the one shown
    player->gold = 1000;
    Seconds(3.0);
    EXPECT_TRUE(Active(kEntries[0]));
    EXPECT_FALSE(Active(kNotices[0]));
    EXPECT_FALSE(player->helmetUnlocked);
    shop->SetActive(true);
    Frame(0.1f);
    EXPECT_TRUE(Active(kNotices[0]));
    Seconds(2.0);
    EXPECT_FALSE(Active(kNotices[0]));
    EXPECT_TRUE(player->helmetUnlocked);
}

TEST_F(UnlockTest, AnUnlockedCategoryFromTheSaveShowsItsEntryButNoNotice) {
    player->armorUiUnlocked = true;
    player->armorUnlocked = true;
    player->helmetUiUnlocked = true;
    player->helmetUnlocked = true;
    Frame();
    EXPECT_EQ(Pattern(kEntries), "1100000");
    EXPECT_EQ(Pattern(kNotices), "0000000");
    EXPECT_EQ(Pattern(kObjectives), "0010000");
}

}  // namespace
}  // namespace tf
