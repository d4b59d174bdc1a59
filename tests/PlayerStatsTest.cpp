#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "economy/PlayerStats.h"
#include "economy/Upgrades.h"
#include "engine/Elements.h"
#include "state/EquipmentTable.h"
#include "state/Player.h"

namespace tf {

// Parameterised tests print a variant by its name.
inline void PrintTo(const EquipmentVariant& v, std::ostream* os) { *os << v.name; }

namespace {

// The main scene as the game builds it; each frame recomputes the statistics.
class PlayerStatsTest : public test::GameTest {
protected:
    void SetUp() override {
        Open();
        stats = &Get<PlayerStats>("PlayerStats");
        p = &Get<Player>("Player");
    }
    const std::string& Rank() const { return stats->playerAdventurerRank->text(); }

    PlayerStats* stats = nullptr;
    Player* p = nullptr;
};

class OneItemTest : public PlayerStatsTest, public ::testing::WithParamInterface<EquipmentVariant> {};

// Worn alone and bought once, an item's value is the whole of its statistic and nothing of the
// other two; a weapon counts even at level 0.
TEST_P(OneItemTest, FeedsItsOwnStatisticOnly) {
    const EquipmentVariant& v = GetParam();
    p->*v.equipped = true;
    p->*v.level = v.kind == EquipmentKind::Weapons ? 0 : 1;
    p->*v.value = 37;
    Frame();
    const double Player::*statistics[] = {&Player::playerAttack, &Player::addedRewardCoins, &Player::goldPerClick};
    for (std::size_t s = 0; s < std::size(statistics); ++s) {
        EXPECT_EQ(p->*statistics[s], static_cast<Statistic>(s) == v.feeds ? 37 : 0);
    }
    EXPECT_EQ(p->*v.storedValue, 37);
}

// The mace has no share of a statistic (its own test is below).
INSTANTIATE_TEST_SUITE_P(AllItems, OneItemTest, ::testing::ValuesIn([] {
                             std::vector<EquipmentVariant> shares;
                             for (const EquipmentVariant& v : EquipmentTable()) {
                                 if (v.storedValue != nullptr) shares.push_back(v);
                             }
                             return shares;
                         }()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PlayerStatsTest, NothingWornLeavesAllThreeAtZero) {
    p->goldPerClick = 50;
    p->playerAttack = 50;
    p->addedRewardCoins = 50;
    Frame();
    EXPECT_EQ(p->playerAttack, 0);
    EXPECT_EQ(p->addedRewardCoins, 0);
    EXPECT_EQ(p->goldPerClick, 0);
    EXPECT_EQ(p->swordStoredValue, 0);
    EXPECT_EQ(p->heavyHelmetStoredValue, 0);
}

TEST_F(PlayerStatsTest, AWornWeaponCountsItsValueEvenAtLevelZero) {
    p->swordEquipped = true;
    p->sword = 1.5;
    Frame();
    EXPECT_EQ(p->playerAttack, 1.5);
    EXPECT_EQ(p->swordStoredValue, 1.5);
}

// Worn but never bought, an item keeps its last stored value (1 in a new game), not its value.
TEST_F(PlayerStatsTest, AnItemWornAtLevelZeroContributesItsStoredValue) {
    p->heavyHelmetEquipped = true;
    Frame();
    EXPECT_EQ(p->playerAttack, 1);
    p->gold = 1000;
    Get<Upgrades>("Upgrades").Buy(PurchaseOf(Equipment::HeavyHelmet));
    Frame();
    EXPECT_EQ(p->playerAttack, 12);
}

TEST_F(PlayerStatsTest, SwitchingFromTheBowToTheSwordMovesItsValue) {
    p->bowEquipped = true;
    p->bow = 3;
    p->mediumBootsEquipped = true;
    Frame();
    EXPECT_EQ(p->addedRewardCoins, 4);  // the bow's 3 and the boots' stored 1
    p->bowEquipped = false;
    p->swordEquipped = true;
    Frame();
    EXPECT_EQ(p->bowStoredValue, 0);
    EXPECT_EQ(p->addedRewardCoins, 1);
    EXPECT_EQ(p->playerAttack, 1);
}

// Each relic multiplies its own statistic once bought; a value without a level does nothing.
TEST_F(PlayerStatsTest, RelicsMultiplyTheirStatisticOnceBought) {
    p->swordEquipped = p->bowEquipped = p->staffEquipped = true;
    p->heavyArmorEquipped = p->mediumArmorEquipped = p->lightArmorEquipped = true;  // stored 1 each
    p->fireGodPill = 3;
    p->fireGodPillLevel = 1;
    p->scrollOfSins = 5;  // level 0: not yet bought
    p->havensWrit = 7;
    p->havensWritLevel = 3;
    Frame();
    EXPECT_EQ(p->playerAttack, 6);
    EXPECT_EQ(p->addedRewardCoins, 2);
    EXPECT_EQ(p->goldPerClick, 14);
}

// The pieces join the weapon one by one: a large weapon swallows each small addition, where
// adding the small ones first would not.
TEST_F(PlayerStatsTest, TermsAreAddedFromTheWeaponOn) {
    p->staffEquipped = true;
    p->staff = 1e16;
    p->lightHelmetEquipped = p->lightShieldEquipped = p->lightArmorEquipped = p->lightGlovesEquipped = true;
    p->lightBootsEquipped = p->goldRingEquipped = p->mortalNecklaceEquipped = true;
    Frame();  // each stored value 1; 1e16 + 1 rounds back to 1e16
    EXPECT_EQ(p->goldPerClick, 1e16);
}

// While the mace is worn its value is the attack's weapon term, so its purchases last.
TEST_F(PlayerStatsTest, TheWornMaceIsTheWeaponTermOfTheAttack) {
    p->maceEquipped = true;
    p->seaNecklaceEquipped = true;
    Frame();
    EXPECT_EQ(p->playerAttack, 2);
    EXPECT_EQ(p->swordStoredValue, 0);
    p->gold = 10;
    Get<Upgrades>("Upgrades").Buy(PurchaseOf(Equipment::Mace));
    Frame();
    EXPECT_NEAR(p->playerAttack, 2.09, 1e-12);
    p->maceEquipped = false;
    Frame();
    EXPECT_EQ(p->playerAttack, 1);
}

TEST_F(PlayerStatsTest, RankFollowsTheAttackBands) {
    struct Case {
        double attack;
        const char* rank;
    };
    const Case cases[] = {
        {100, "BRONZE 3"},        {499.99, "BRONZE 3"},       {500, "BRONZE 2"},          {1e4, "BRONZE 1"},
        {9.9e9, "GOLD 1"},        {1e10, "DIAMOND 3"},        {1e11, "DIAMOND 2"},        {1e12, "DIAMOND 1"},
        {1e13, "DIAMOND 3"},      {1e14, "PLATINUM"},         {1e44, "HEAVNLY IMMORTAL"}, {1e58, "HAGEMON"},
        {1e60, "HAGEMONIC KING"}, {1e63, "HEAVNLY IMMORTAL"}, {1e90, "HEAVNLY IMMORTAL"},
    };
    for (const Case& c : cases) {
        p->playerAttack = c.attack;
        stats->CheckAdventurerRank();
        EXPECT_EQ(Rank(), c.rank) << c.attack;
    }
}

TEST_F(PlayerStatsTest, BelowTheFirstRankTheLabelKeepsItsText) {
    const std::string start = Rank();
    p->playerAttack = 99;
    stats->CheckAdventurerRank();
    EXPECT_EQ(Rank(), start);
    p->playerAttack = 1e5;
    stats->CheckAdventurerRank();
    p->playerAttack = 99;
    stats->CheckAdventurerRank();
    EXPECT_EQ(Rank(), "SILVER 3");
}

// The rank is looked up once per attack, but written every time: a rank label another writer
// changed shows the attack's rank again at once, and a return to an earlier attack finds it.
TEST_F(PlayerStatsTest, TheRankIsWrittenAgainForTheSameAttack) {
    p->playerAttack = 600;
    stats->CheckAdventurerRank();
    stats->playerAdventurerRank->SetText("elsewhere");
    stats->CheckAdventurerRank();
    EXPECT_EQ(Rank(), "BRONZE 2");
    p->playerAttack = 2e4;
    stats->CheckAdventurerRank();
    p->playerAttack = 600;
    stats->CheckAdventurerRank();
    EXPECT_EQ(Rank(), "BRONZE 2");
}

// The labels and the rank show the attack as it stood before the frame's recomputation.
TEST_F(PlayerStatsTest, LabelsFollowTheAttackOneFrameLate) {
    p->swordEquipped = true;
    p->sword = 1500;
    Frame();
    EXPECT_EQ(stats->attackText->text(), "ATK: 0");
    EXPECT_EQ(Rank(), "UNRANKED");
    Frame();
    EXPECT_EQ(stats->attackText->text(), "ATK: 1.50K");
    EXPECT_EQ(stats->infoAttackText->text(), "1.50K");
    EXPECT_EQ(Rank(), "BRONZE 2");
}

}  // namespace
}  // namespace tf
