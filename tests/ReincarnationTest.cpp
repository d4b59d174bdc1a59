#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "TestSupport.h"
#include "economy/ReincarnationManagement.h"
#include "engine/Elements.h"
#include "state/EquipmentTable.h"
#include "state/Player.h"
#include "state/PlayerData.h"
#include "state/PlayerFields.h"
#include "state/SaveSystem.h"

namespace tf {
namespace {

// The main scene as the game builds it, with a run worth trading at level 200.
class ReincarnationTest : public test::GameTest {
protected:
    void SetUp() override {
        Open();
        r = &Get<ReincarnationManagement>("ReincarnationManagement");
        p = &Get<Player>("Player");
        p->level = 200;
        p->gold = 1e15;
        p->diamond = 35;
        p->goldMineLevel = 9;
        p->goldMinePrice = 5120;
        p->goldPerSec = 6;
        p->bowEquipped = true;
        p->bowLevel = 12;
        p->bowPrice = 567;
        p->heavyBootsLevel = 3;
        p->heavyBoots = 172800;
        p->heavyBootsStoredValue = 172800;
        p->maceLevel = 4;
        p->mace = 1.4;
        p->fireGodPillLevel = 2;
        p->fireGodPill = 5;
        p->fireGodPillPrice = 8000;
        p->offlineGold = 1.7;
        p->bossDefeated = 3;
        p->playerName = "Name: Hero";
    }

    ReincarnationManagement* r = nullptr;
    Player* p = nullptr;
};

TEST_F(ReincarnationTest, TheWindowShowsTwoDiamondsPerLevel) {
    Frame();
    EXPECT_EQ(r->diamondReward, 400);
    EXPECT_EQ(r->diamondRewardtext->text(), "400");
    p->level = 251;
    Frame();
    EXPECT_EQ(r->diamondRewardtext->text(), "502");
}

// The reset itself, on the Player the reincarnation saves, before the scene starts over.
TEST_F(ReincarnationTest, ResetsTheRunAndKeepsTheRest) {
    Frame();
    r->Reincarnate();
    EXPECT_EQ(p->diamond, 435);
    EXPECT_EQ(p->gold, 0);
    EXPECT_EQ(p->level, 0);
    EXPECT_EQ(p->goldPerSec, 1);
    EXPECT_EQ(p->goldPerClick, 1);
    EXPECT_EQ(p->goldMinePrice, 10);
    EXPECT_EQ(p->goldMineLevel, 0);
    EXPECT_EQ(p->goldMine, 1);
    EXPECT_TRUE(p->bowEquipped);
    EXPECT_EQ(p->bowPrice, 10);
    EXPECT_EQ(p->bowLevel, 0);
    EXPECT_EQ(p->heavyBoots, 100000);
    EXPECT_EQ(p->heavyBootsPrice, 1e8);
    EXPECT_EQ(p->heavyBootsStoredValue, 1);
    EXPECT_EQ(p->maceLevel, 4);
    EXPECT_EQ(p->mace, 1.4);
    EXPECT_EQ(p->fireGodPillLevel, 2);
    EXPECT_EQ(p->fireGodPill, 5);
    EXPECT_EQ(p->offlineGold, 1.7);
    EXPECT_EQ(p->bossDefeated, 3);
    EXPECT_EQ(engine.activeScene(), 2);
}

// Depends on the real save file: the reloaded scene reads the reset run back.
TEST_F(ReincarnationTest, TheMainSceneStartsOverFromTheSave) {
    p->swordEquipped = true;
    p->bowEquipped = false;
    p->swordLevel = 30;
    p->sword = 200;
    Frame();
    const auto printed = Script({"call ReincarnationManagement.Reincarnate", "scene", "get Player.diamond",
                                 "get Player.gold", "get Player.swordLevel", "get Player.fireGodPill",
                                 "get Player.playerName", "frame", "get Player.playerAttack"});
    const std::vector<std::string> expected = {"2", "435", "0", "0", "5", "\"Name: Hero\"",
                                               "5"};  // sword 1 worn at level 0, times the pill's 5
    EXPECT_EQ(printed, expected);

    Player fromFile;
    const auto saved = SaveSystem::LoadPlayer(engine);
    ASSERT_TRUE(saved.has_value());
    saved->CopyTo(fromFile);
    EXPECT_EQ(fromFile.diamond, 435);
    EXPECT_EQ(fromFile.level, 0);
    EXPECT_EQ(fromFile.swordLevel, 0);
    EXPECT_EQ(fromFile.sword, 1);
    EXPECT_TRUE(fromFile.swordEquipped);
    EXPECT_EQ(fromFile.maceLevel, 4);
}

// Every field of Player: those of the run go back to a new game's values, all others carry over.
TEST_F(ReincarnationTest, ResetsExactlyTheRunsFields) {
    std::set<std::string> run = {"level",    "gold",          "goldPerClick", "goldPerSec",
                                 "goldMine", "goldMineLevel", "goldMinePrice"};
    for (const EquipmentVariant& v : EquipmentTable()) {
        if (v.id == Equipment::Mace) continue;  // the mace is kept
        const std::string prefix(v.name);
        const std::string value(v.valueName);
        run.insert({prefix + "Price", prefix + "Level", value, value + "StoredValue"});
    }
    // Every number 7.5, every flag set, so a kept field and a reset one cannot be confused.
    for (const PlayerField& f : PlayerFields()) {
        if (const auto* number = std::get_if<double Player::*>(&f.member)) p->** number = 7.5;
        if (const auto* flag = std::get_if<bool Player::*>(&f.member)) p->** flag = true;
    }
    r->diamondReward = 400;
    r->Reincarnate();
    const Player fresh;
    std::size_t found = 0;
    for (const PlayerField& f : PlayerFields()) {
        if (const auto* number = std::get_if<double Player::*>(&f.member)) {
            const bool reset = run.contains(std::string(f.name));
            found += reset;
            const double kept = f.name == "diamond" ? 407.5 : 7.5;
            EXPECT_EQ(p->**number, reset ? fresh.**number : kept) << f.name;
        } else if (const auto* flag = std::get_if<bool Player::*>(&f.member)) {
            EXPECT_TRUE(p->**flag) << f.name;
        }
    }
    EXPECT_EQ(found, run.size());  // every name above is a field
}

// Two presses in one frame, before the reload: the reward is paid once.
TEST_F(ReincarnationTest, ASecondPressBeforeTheReloadPaysNothing) {
    Frame();
    r->Reincarnate();
    r->Reincarnate();
    EXPECT_EQ(p->diamond, 435);
}

TEST_F(ReincarnationTest, CloseHidesTheWindow) {
    r->reincarnationWindow->SetActive(true);
    r->CloseReincarnationWindow();
    EXPECT_FALSE(r->reincarnationWindow->activeSelf());
    EXPECT_EQ(p->level, 200);
}

}  // namespace
}  // namespace tf
