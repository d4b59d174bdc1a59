#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <array>
#include <variant>

#include "TestSupport.h"
#include "engine/Engine.h"
#include "equipment/Rewards.h"
#include "state/Player.h"
#include "state/PlayerFields.h"
#include "state/SaveSystem.h"

namespace tf {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Rewards on its own with its 25 rows, on a data directory and preferences file that a second
// start (Restart) finds again.
class RewardsTest : public ::testing::Test {
protected:
    RewardsTest() { Start(); }

    void Start() {
        engine = std::make_unique<Engine>();
        engine->SetDataDirectory(dir.path());
        engine->preferences().Open(dir.path() + "/preferences.txt", engine->log());
        GameObject& game = engine->CreateObject("game");
        player = &game.AddComponent<Player>();
        window = &engine->CreateObject("rewardWindow");
        r = &window->AddComponent<Rewards>();
        r->rewardWindow = window;
        r->rewardNotification = &engine->CreateObject("notification");
        for (const Rewards::Row& row : Rewards::Rows()) {
            const std::string item(row.item);
            Wire(*r, row.text, &engine->CreateObject(item + "Text", window).AddElement<Label>());
            GameObject& button = engine->CreateObject(item + "Button", window);
            Wire(*r, row.buttonImage, &button.AddElement<Image>());
            Wire(*r, row.button, &button.AddElement<Button>());
            (r->*row.button.member)->onClick.push_back([&rewards = *r, claim = row.claim] { (rewards.*claim)(); });
        }
        r->player = player;
        for (std::size_t i = 0; i < Rewards::kRowCount; ++i) {
            GameObject& row = engine->CreateObject("progress", window);
            r->WireProgress(i, &row.AddElement<Bar>(), &row.AddElement<Label>());
            progress[i] = &row;
        }
        engine->AwakePending();
    }
    void Restart() {
        engine.reset();
        Start();
    }
    void Frame() { engine->RunFrame(1.0f / 60.0f); }

    static std::string Key(const Rewards::Row& row) { return std::string(row.requirement.name); }
    std::int32_t& Requirement(const Rewards::Row& row) { return r->*row.requirement.member; }
    double& Level(const Rewards::Row& row) { return player->*row.level; }
    Image& ButtonImage(const Rewards::Row& row) { return *(r->*row.buttonImage.member); }
    Button& ClaimButton(const Rewards::Row& row) { return *(r->*row.button.member); }
    bool NotificationShown() const { return r->rewardNotification->activeSelf(); }
    bool Saved() const { return std::filesystem::exists(SaveSystem::SavePath(*engine)); }
    Preferences& Store() { return engine->preferences(); }

    test::TempDir dir;
    std::unique_ptr<Engine> engine;
    Player* player = nullptr;
    GameObject* window = nullptr;
    Rewards* r = nullptr;
    std::array<GameObject*, Rewards::kRowCount> progress{};
};

// Each row compares the level of its own item and is claimed by the operation of its name.
TEST_F(RewardsTest, EachRowReadsTheLevelOfItsItem) {
    ASSERT_EQ(Rewards::Rows().size(), 25u);
    for (const Rewards::Row& row : Rewards::Rows()) {
        const std::string item(row.item);
        const PlayerField* level = FindPlayerField(item + "Level");
        ASSERT_NE(level, nullptr) << item;
        EXPECT_EQ(std::get<double Player::*>(level->member), row.level) << item;
        std::string claim = item + "RewardClicked";
        claim[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(claim[0])));
        EXPECT_EQ(row.claimName, claim);
        EXPECT_EQ(row.requirement.name, item + "LevelRequirment");
    }
    EXPECT_EQ(Rewards::Rows().front().item, "goldMine");
    EXPECT_EQ(Rewards::Rows().back().item, "seaNecklace");
}

TEST_F(RewardsTest, AFirstRunStartsEveryRewardAtFiftyGreyWithTheNotificationHidden) {
    r->rewardNotification->SetActive(true);
    Frame();
    for (const Rewards::Row& row : Rewards::Rows()) {
        EXPECT_EQ(Requirement(row), 50) << row.item;
        EXPECT_EQ((r->*row.text.member)->text(), "Lv 50") << row.item;
        EXPECT_EQ(ButtonImage(row).tint(), kGrey) << row.item;
        EXPECT_FALSE(ClaimButton(row).interactable()) << row.item;
        EXPECT_FALSE(Store().HasKey(Key(row))) << "raising to 50 writes nothing";
    }
    EXPECT_FALSE(NotificationShown());
}

// Stored requirements are read at creation; below 50 (a damaged file included) they count as 50
// until a claim stores the doubled value.
TEST_F(RewardsTest, StoredRequirementsBelowFiftyCountAsFifty) {
    const auto rows = Rewards::Rows();
    Store().SetInt(Key(rows[1]), 30);
    Store().SetInt(Key(rows[2]), 400);
    Store().SetInt(Key(rows[3]), -7);
    Store().SetInt(Key(rows[4]), kMax);
    Restart();
    Frame();
    EXPECT_EQ(Requirement(rows[1]), 50);
    EXPECT_EQ(Store().GetInt(Key(rows[1])), 30);
    EXPECT_EQ(Requirement(rows[2]), 400);
    EXPECT_EQ((r->*rows[2].text.member)->text(), "Lv 400");
    EXPECT_EQ(Requirement(rows[3]), 50);
    EXPECT_EQ((r->*rows[4].text.member)->text(), "Lv 2147483647");
}

// A level equal to the requirement meets it; raising one item's level changes only its own
// button, and the notification follows whether any can be claimed.
TEST_F(RewardsTest, ALevelEqualToTheRequirementMakesOnlyThatRewardClaimable) {
    for (const Rewards::Row& chosen : Rewards::Rows()) {
        for (const Rewards::Row& row : Rewards::Rows()) Level(row) = 49;
        Level(chosen) = 50;
        Frame();
        for (const Rewards::Row& row : Rewards::Rows()) {
            const bool claimable = &row == &chosen;
            EXPECT_EQ(ButtonImage(row).tint(), claimable ? kWhite : kGrey) << chosen.item << " " << row.item;
            EXPECT_EQ(ClaimButton(row).interactable(), claimable) << chosen.item << " " << row.item;
        }
        EXPECT_TRUE(NotificationShown()) << chosen.item;
    }
}

// Every reward's claim: exactly 20 diamonds, the requirement and its key doubled, the label on
// the next frame, the game saved; a second press in the same frame pays only from 100 on.
TEST_F(RewardsTest, AClaimPaysTwentyDoublesTheRequirementAndSaves) {
    for (const Rewards::Row& row : Rewards::Rows()) {
        Level(row) = 50;
        Frame();
        const double diamonds = player->diamond;
        std::filesystem::remove(SaveSystem::SavePath(*engine));
        EXPECT_TRUE(ClaimButton(row).Press());
        EXPECT_EQ(player->diamond, diamonds + 20) << row.item;
        EXPECT_EQ(Requirement(row), 100) << row.item;
        EXPECT_EQ(Store().GetInt(Key(row)), 100) << row.item;
        EXPECT_TRUE(Saved()) << row.item;
        Rewards& rewards = *r;   // called through a reference: GCC's checks misread this->r->*
        (rewards.*row.claim)();  // the button is still white until the next frame
        EXPECT_EQ(player->diamond, diamonds + 20) << row.item;
        Frame();
        EXPECT_EQ((r->*row.text.member)->text(), "Lv 100") << row.item;
        EXPECT_FALSE(ClaimButton(row).interactable()) << row.item;
        EXPECT_FALSE(NotificationShown()) << row.item;
        Level(row) = 0;
    }
    EXPECT_EQ(player->diamond, 25 * 20);
}

TEST_F(RewardsTest, ASecondClaimInTheSameFramePaysFromOneHundredOn) {
    const Rewards::Row& sword = Rewards::Rows()[1];
    player->swordLevel = 120;
    Frame();
    r->SwordRewardClicked();
    r->SwordRewardClicked();
    r->SwordRewardClicked();  // 200 is not reached
    EXPECT_EQ(player->diamond, 40);
    EXPECT_EQ(Requirement(sword), 200);
}

TEST_F(RewardsTest, AClaimWithoutTheLevelPaysNothing) {
    player->goldMineLevel = std::nan("");
    r->GoldMineRewardClicked();
    player->goldMineLevel = 49.5;
    r->GoldMineRewardClicked();
    EXPECT_EQ(player->diamond, 0);
    EXPECT_EQ(r->goldMineLevelRequirement, 50);
    EXPECT_FALSE(Saved());
    Frame();
    EXPECT_FALSE(NotificationShown());
}

// Depends on the preferences file: what the claims stored, the next start reads.
TEST_F(RewardsTest, TheRequirementSurvivesARestart) {
    player->bloodRingLevel = 150;
    r->BloodRingRewardClicked();
    r->BloodRingRewardClicked();
    EXPECT_EQ(r->bloodRingLevelRequirement, 200);
    Restart();
    EXPECT_EQ(r->bloodRingLevelRequirement, 200);
    EXPECT_EQ(r->earthRingLevelRequirement, 50);
    Frame();
    EXPECT_EQ(r->bloodRingRequirementText->text(), "Lv 200");
}

// Doubling stops at the largest 32-bit number instead of wrapping to a negative requirement
// that every level would meet.
TEST_F(RewardsTest, DoublingSaturatesAtTheLargest32BitNumber) {
    struct Case {
        std::int32_t stored;
        std::int32_t doubled;
    };
    const Case cases[] = {{1073741823, 2147483646}, {1073741824, kMax}, {2000000000, kMax}, {kMax, kMax}};
    for (const Case& c : cases) {
        Store().SetInt("seaNecklaceLevelRequirment", c.stored);
        Restart();
        player->seaNecklaceLevel = 3e9;
        r->SeaNecklaceRewardClicked();
        EXPECT_EQ(r->seaNecklaceLevelRequirement, c.doubled) << c.stored;
        EXPECT_EQ(Store().GetInt("seaNecklaceLevelRequirment"), c.doubled) << c.stored;
        EXPECT_EQ(player->diamond, 20) << c.stored;
    }
    player->seaNecklaceLevel = 2147483646;  // short of the saturated requirement
    r->SeaNecklaceRewardClicked();
    EXPECT_EQ(player->diamond, 20);
}

// Each frame shows the state as it is now, whatever changed since the last: a requirement set
// between frames (as a script's set does), a label another writer rewrote, a level lowered past
// its requirement, and a requirement set back to the value the labels were last written for.
TEST_F(RewardsTest, LabelsAndButtonsFollowEveryChangeBetweenFrames) {
    const Rewards::Row& bow = Rewards::Rows()[2];
    const Rewards::Row& ring = Rewards::Rows()[20];
    Label& bowText = *(r->*bow.text.member);
    Level(bow) = 60;
    Frame();
    ASSERT_TRUE(ClaimButton(bow).interactable());

    Requirement(bow) = 70;
    Frame();
    EXPECT_EQ(bowText.text(), "Lv 70");
    EXPECT_FALSE(ClaimButton(bow).interactable());
    EXPECT_EQ(ButtonImage(bow).tint(), kGrey);
    EXPECT_FALSE(NotificationShown());

    bowText.SetText("elsewhere");
    Frame();
    EXPECT_EQ(bowText.text(), "Lv 70");

    Requirement(bow) = 50;
    Level(ring) = 80;
    Frame();
    EXPECT_EQ(bowText.text(), "Lv 50");
    EXPECT_TRUE(ClaimButton(bow).interactable());
    EXPECT_TRUE(ClaimButton(ring).interactable());

    Level(bow) = 10;
    Frame();
    EXPECT_FALSE(ClaimButton(bow).interactable());
    EXPECT_TRUE(ClaimButton(ring).interactable());
    EXPECT_TRUE(NotificationShown());
}

TEST_F(RewardsTest, BackHidesTheWindow) {
    r->Back();
    EXPECT_FALSE(window->activeSelf());
}

// Under each reward, how far its item is: the level against the requirement, and a bar filled up
// to it, full from the requirement on; a level that is no number fills nothing.
TEST_F(RewardsTest, EachRowShowsHowFarItsItemIsTowardsTheRequirement) {
    struct Case {
        double level;
        std::int32_t requirement;
        const char* text;
        float value;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {0, 50, "0 / 50", 0},
        {37, 50, "37 / 50", 37},
        {50, 50, "50 / 50", 50},
        {260, 100, "260 / 100", 100},
        {-4, 50, "-4 / 50", 0},
        {nan, 50, "NaN / 50", 0},
        {1e300, kMax, "1E+300 / 2147483647", static_cast<float>(kMax)},
    };
    const Rewards::Row& sword = Rewards::Rows()[1];
    const std::size_t swordRow = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Level(sword) = c.level;
        Requirement(sword) = c.requirement;
        Frame();
        const GameObject& row = *progress[swordRow];
        EXPECT_EQ(row.GetElement<Label>()->text(), c.text);
        EXPECT_EQ(row.GetElement<Bar>()->maxValue(), static_cast<float>(c.requirement));
        EXPECT_EQ(row.GetElement<Bar>()->value(), c.value);
    }
    // A claim moves the text to the doubled requirement on the next frame.
    Level(sword) = 60;
    Requirement(sword) = 50;
    Frame();
    r->SwordRewardClicked();
    Frame();
    EXPECT_EQ(progress[swordRow]->GetElement<Label>()->text(), "60 / 100");
    EXPECT_EQ(progress[0]->GetElement<Label>()->text(), "0 / 50");  // the gold mine's, untouched
}

}  // namespace
}  // namespace tf
