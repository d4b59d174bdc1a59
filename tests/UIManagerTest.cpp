/*
 * Checks UIManager through frames of the shell fixture, and SceneManager directly on an engine of
 * its own. The frame-driven UIManager tests write numbers or flags into the shared player, run a
 * frame, then read label texts or active states, so they pin down what one frame makes of the
 * state it finds. The window operations and the tab buttons are called through member pointers and
 * checked at once, with no frame between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/Elements.h"
#include "state/Player.h"
#include "ui/SceneManager.h"
#include "ui/UIManager.h"

namespace tf {
namespace {

using test::kWindows;
using test::Panel;

class UIManagerTest : public test::ShellTest {};

// Every window operation changes its own window and nothing else, and doing it again changes
// nothing; none of them asks whether the category is unlocked.
TEST_F(UIManagerTest, EachWindowOperationSetsItsOneWindow) {
    // One row: the operation to call, the window it acts on, and the state that window must end
    // in.
    struct Case {
        void (UIManager::*operation)();
        Panel window;
        bool shows;
    };
    const Case cases[] = {
        {&UIManager::OpenWeaponWindow, &UIManager::weaponWindow, true},
        {&UIManager::OpenHelmetWindow, &UIManager::helmetWindow, true},
        {&UIManager::OpenArmorWindow, &UIManager::armorWindow, true},
        {&UIManager::OpenShieldWindow, &UIManager::shieldWindow, true},
        {&UIManager::OpenGlovesWindow, &UIManager::glovesWindow, true},
        {&UIManager::OpenBootsWindow, &UIManager::bootsWindow, true},
        {&UIManager::OpenRingstWindow, &UIManager::ringsWindow, true},
        {&UIManager::OpenNecklaceWindow, &UIManager::necklaceWindow, true},
        {&UIManager::OpenReincarnationWindow, &UIManager::reincarnationWindow, true},
        {&UIManager::GoToRewardsWindow, &UIManager::rewardsWindow, true},
        {&UIManager::PressSettingsButton, &UIManager::settingsWindow, true},
        {&UIManager::SettingsWindowClose, &UIManager::settingsWindow, false},
        {&UIManager::OpenDiamondShop, &UIManager::diamondShopWindow, true},
        {&UIManager::CloseDiamondShop, &UIManager::diamondShopWindow, false},
        {&UIManager::OpenCreditsWindow, &UIManager::creditsWindow, true},
        {&UIManager::CloseCreditsWindow, &UIManager::creditsWindow, false},
        {&UIManager::OpenWatchAdsWindow, &UIManager::watchAdsWindow, true},
        {&UIManager::CloseWatchAdsWindow, &UIManager::watchAdsWindow, false},
    };
    UIManager& manager = *ui;
    for (const Case& c : cases) {
        // All windows start in the opposite of the expected state, so a missing change and a stray
        // one both show. For an opener all start hidden, for a closer all start shown.
        for (Panel w : kWindows) Of(w).SetActive(!c.shows);
        // The second pass tells setting from toggling: a toggle would pass the first time and flip
        // the window back the second.
        for (int times = 0; times < 2; ++times) {
            (manager.*c.operation)();
            // After OpenWeaponWindow only weaponWindow is active; after SettingsWindowClose only
            // settingsWindow is inactive.
            for (Panel w : kWindows) EXPECT_EQ(Active(w), w == c.window ? c.shows : !c.shows);
        }
    }
}

TEST_F(UIManagerTest, TheNameIsWrittenOnceBeforeTheFirstFrame) {
    player->playerName = "Name: Hero";
    Frame();
    EXPECT_EQ(ui->playerNameText->text(), "Name: Hero");
    // A name changed after the first frame does not reach the label, so the player's name has to
    // be in place before that frame runs.
    player->playerName = "Name: Somebody Else";
    Frame();
    EXPECT_EQ(ui->playerNameText->text(), "Name: Hero");
}

TEST_F(UIManagerTest, StatisticLinesAreFixedPointWithTwoDecimals) {
    player->playerAttack = 12;
    player->staff = 10;
    // The bow is 6 here and in the table of the next test, yet agility is 7.00 here and 5.00
    // there: the line depends on more than the bow.
    player->bow = 6;
    player->sword = 4;
    player->goldPerClick = 0;
    player->goldPerSec = 1000;
    Frame();
    EXPECT_EQ(ui->strengthText->text(), "STRENGTH: 10.00");
    EXPECT_EQ(ui->intelligenceText->text(), "INTELLIGENCE: 18.00");
    EXPECT_EQ(ui->agilityText->text(), "AGILITY: 7.00");
    EXPECT_EQ(ui->swordArtText->text(), "SWORD ART: 4.00");
    EXPECT_EQ(ui->magicArtText->text(), "MAGIC ART: 10.00");
    EXPECT_EQ(ui->goldPerClickText->text(), "GOLD PER CLICK: 0.00");
    EXPECT_EQ(ui->goldPerSecText->text(), "GOLD PER SEC: 1000.00");

    // Past 15 significant digits the integer digits are written as zeros; no exponent, no grouping.
    player->goldPerSec = 1e20;
    // Fifteen digits are kept and rounded: 123456789012345|678 becomes 123456789012346, then three
    // zeros.
    player->goldPerClick = 123456789012345678.0;
    player->playerAttack = 1;  // 0.8333…
    player->sword = 0.005;     // rounds half away from zero
    Frame();
    EXPECT_EQ(ui->goldPerSecText->text(), "GOLD PER SEC: 100000000000000000000.00");
    EXPECT_EQ(ui->goldPerClickText->text(), "GOLD PER CLICK: 123456789012346000.00");
    EXPECT_EQ(ui->strengthText->text(), "STRENGTH: 0.83");
    EXPECT_EQ(ui->swordArtText->text(), "SWORD ART: 0.01");
}

// Each number changed alone between frames moves its own line, and a line another writer changed
// is written back with nothing else changed.
TEST_F(UIManagerTest, EachStatisticLineFollowsItsOwnNumberBetweenFrames) {
    struct Case {
        double Player::*number;
        double value;
        Label* UIManager::*line;
        const char* text;
    };
    // Numbers set by earlier rows stay set, so each text is for the accumulated state: at the bow
    // row, attack is already 6 and staff 5. Reordering rows or changing a value can alter later
    // expectations.
    const Case cases[] = {
        {&Player::playerAttack, 6, &UIManager::strengthText, "STRENGTH: 5.00"},
        {&Player::staff, 5, &UIManager::intelligenceText, "INTELLIGENCE: 9.00"},
        {&Player::bow, 6, &UIManager::agilityText, "AGILITY: 5.00"},
        {&Player::sword, 3, &UIManager::swordArtText, "SWORD ART: 3.00"},
        {&Player::goldPerClick, 7, &UIManager::goldPerClickText, "GOLD PER CLICK: 7.00"},
        {&Player::goldPerSec, 8, &UIManager::goldPerSecText, "GOLD PER SEC: 8.00"},
    };
    // Clears the player's starting values and lets a frame write the lines for zero, so no line
    // already holds its expected text.
    for (const Case& c : cases) player->*c.number = 0;
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        player->*c.number = c.value;
        Frame();
        EXPECT_EQ((ui->*c.line)->text(), c.text);
        (ui->*c.line)->SetText("elsewhere");
        // No number changes before this frame, so an update that only compared numbers with those
        // last shown would leave "elsewhere" standing.
        Frame();
        EXPECT_EQ((ui->*c.line)->text(), c.text);
    }
}

TEST_F(UIManagerTest, TheWisdomLineIsWrittenOnlyWhileANecklaceIsWorn) {
    player->mortalNecklace = 10;
    player->deathNecklace = 20;
    player->seaNecklace = 31;
    Frame();
    EXPECT_EQ(ui->wisdomText->text(), "WISDOM: 0");  // the scene's own text
    for (bool Player::*worn :
         {&Player::mortalNecklaceEquipped, &Player::deathNecklaceEquipped, &Player::seaNecklaceEquipped}) {
        // Resets the line so that the text left by the previous necklace cannot satisfy this one's
        // check.
        ui->wisdomText->SetText("WISDOM: 0");
        player->*worn = true;
        Frame();
        // (10 + 20 + 31) / 2 = 30.50 for each of the three, so all three values count whichever
        // necklace is worn.
        EXPECT_EQ(ui->wisdomText->text(), "WISDOM: 30.50");
        player->*worn = false;
    }
    // Taking the necklace off leaves the last line as it was.
    Frame();
    EXPECT_EQ(ui->wisdomText->text(), "WISDOM: 30.50");
}

TEST_F(UIManagerTest, TheReincarnationIconShowsFromLevel200) {
    // The steps straddle the threshold at 199 and 200, then drop from 5000 to 0 to show that the
    // icon hides again and is not latched.
    const std::pair<double, bool> steps[] = {{0, false}, {199, false}, {200, true}, {5000, true}, {0, false}};
    for (auto [level, shown] : steps) {
        player->level = level;
        Frame();
        EXPECT_EQ(ui->reincarnationIcon->activeSelf(), shown) << level;
    }
    // Set on every frame, both ways: whatever else shows or hides it is put right.
    ui->reincarnationIcon->SetActive(true);
    // The level is still 0 from the last step, so this frame has to hide the icon again.
    Frame();
    EXPECT_FALSE(ui->reincarnationIcon->activeSelf());
}

// Sets up a SceneManager with three plain objects as its tabs, without the shell. The objects
// belong to the engine member, so the tab pointers are good only while it lives.
class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        tabs = &engine.CreateObject("tabs").AddComponent<SceneManager>();
        tabs->mainUpgradesTab = &engine.CreateObject("main");
        tabs->relicsTab = &engine.CreateObject("relics");
        tabs->statsTab = &engine.CreateObject("stats");
    }
    // Gives one digit per tab in the order main, relics, stats, 1 for active: "010" means only the
    // relics show.
    std::string Shown() const {
        std::string s;
        for (GameObject* t : {tabs->mainUpgradesTab, tabs->relicsTab, tabs->statsTab}) s += t->activeSelf() ? '1' : '0';
        return s;
    }
    Engine engine;
    SceneManager* tabs = nullptr;
};

// Each tab button leaves its own tab shown and the other two hidden, pressed once or twice, from
// any start; the weapons button shows the relics.
TEST_F(SceneManagerTest, EachTabButtonShowsItsTabAlone) {
    const std::pair<void (SceneManager::*)(), std::string> cases[] = {
        {&SceneManager::MainPressed, "100"},
        {&SceneManager::WeaponsPressed, "010"},
        {&SceneManager::StatsPressed, "001"},
    };
    SceneManager& manager = *tabs;
    for (const auto& [press, expected] : cases) {
        // Both starts are needed: from all hidden, a button that only hid the others would fail;
        // from all shown, one that only showed its own would.
        for (bool start : {false, true}) {
            for (GameObject* t : {tabs->mainUpgradesTab, tabs->relicsTab, tabs->statsTab}) t->SetActive(start);
            (manager.*press)();
            EXPECT_EQ(Shown(), expected);
            (manager.*press)();
            EXPECT_EQ(Shown(), expected);
        }
    }
}

}  // namespace
}  // namespace tf
