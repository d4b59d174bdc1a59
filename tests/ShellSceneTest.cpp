// The interface shell in the main scene as the game builds it: every button of the shell is
// bound to its operation, a new player starts with sound on and an offline rate of 1, and a saved
// sound setting holds from the first frame.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "TestSupport.h"
#include "engine/Elements.h"
#include "state/Player.h"
#include "ui/SceneManager.h"
#include "ui/SoundManager.h"
#include "ui/Tutorial.h"
#include "ui/UIManager.h"

namespace tf {
namespace {

class ShellSceneTest : public test::GameTest {
protected:
    void SetUp() override {
        Open();
        ui = &Get<UIManager>("UIManager");
        p = &Get<Player>("Player");
    }
    // A player's tap on the button of that object name: false when it is hidden or missing.
    bool Press(std::string_view name) {
        const GameObject* o = test::FindObject(engine, name);
        Button* button = o != nullptr ? o->GetElement<Button>() : nullptr;
        return button != nullptr && button->Press();
    }

    UIManager* ui = nullptr;
    Player* p = nullptr;
};

// Each button opens or closes the window it says, as a tap reaches it.
TEST_F(ShellSceneTest, EveryWindowButtonOpensAndClosesItsWindow) {
    p->allTutorial = true;
    p->level = 200;
    Frame();
    struct Case {
        const char* open;
        const char* close;
        GameObject* UIManager::*window;
    };
    const Case cases[] = {
        {"SettingsButton", "CloseSettingsButton", &UIManager::settingsWindow},
        {"DiamondShopButton", "CloseDiamondShopButton", &UIManager::diamondShopWindow},
        {"WatchAdsButton", "CloseWatchAdsButton", &UIManager::watchAdsWindow},
        {"ReincarnationIcon", "CloseReincarnationButton", &UIManager::reincarnationWindow},
        {"RewardsButton", "CloseRewardButton", &UIManager::rewardsWindow},
        {"WeponsRow", "CloseWeponsButton", &UIManager::weaponWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        GameObject& window = *(ui->*c.window);
        EXPECT_FALSE(window.activeSelf());
        EXPECT_TRUE(Press(c.open));
        EXPECT_TRUE(window.activeSelf());
        EXPECT_TRUE(Press(c.close));
        EXPECT_FALSE(window.activeSelf());
    }
    // The credits are reached from the settings.
    Press("SettingsButton");
    EXPECT_TRUE(Press("CreditsButton"));
    EXPECT_TRUE(ui->creditsWindow->activeInHierarchy());
    EXPECT_TRUE(Press("CloseCreaditsButton"));
    EXPECT_FALSE(ui->creditsWindow->activeSelf());
}

// A row opens its equipment window whether or not its category is unlocked; hidden, it cannot be
// tapped at all.
TEST_F(ShellSceneTest, EachShopRowOpensItsEquipmentWindow) {
    p->allTutorial = true;
    p->gold = 1e12;
    Frame();
    const std::pair<const char*, GameObject * UIManager::*> rows[] = {
        {"WeponsRow", &UIManager::weaponWindow},  {"HelmateRow", &UIManager::helmetWindow},
        {"ArmorsRow", &UIManager::armorWindow},  {"ShieldsRow", &UIManager::shieldWindow},
        {"GlovesRow", &UIManager::glovesWindow}, {"BootsRow", &UIManager::bootsWindow},
        {"RingsRow", &UIManager::ringsWindow},   {"NecklaceRow", &UIManager::necklaceWindow},
    };
    for (const auto& [row, window] : rows) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(Press(row));
        EXPECT_TRUE((ui->*window)->activeSelf());
        (ui->*window)->SetActive(false);
    }
}

TEST_F(ShellSceneTest, TheTabButtonsSwitchTheUpgradePanel) {
    const SceneManager& tabs = Get<SceneManager>("SceneManager");
    const auto shown = [&] {
        return std::string{tabs.mainUpgradesTab->activeSelf() ? '1' : '0', tabs.relicsTab->activeSelf() ? '1' : '0',
                           tabs.statsTab->activeSelf() ? '1' : '0'};
    };
    EXPECT_EQ(shown(), "100");
    EXPECT_TRUE(Press("StatsTabButton"));
    EXPECT_EQ(shown(), "001");
    EXPECT_TRUE(Press("RelicsTabButton"));
    EXPECT_EQ(shown(), "010");
    EXPECT_TRUE(Press("MainTabButton"));
    EXPECT_EQ(shown(), "100");
}

// Locked rows are hidden with their lines showing; the notices and objectives wait hidden.
TEST_F(ShellSceneTest, ANewPlayerSeesTheLockedRowsAndTheFirstObjective) {
    Frame();
    EXPECT_FALSE(ui->helmetUI->activeInHierarchy());
    EXPECT_FALSE(ui->necklaceUI->activeInHierarchy());
    EXPECT_FALSE(ui->helmetUnlockedText->activeInHierarchy());
    EXPECT_TRUE(ui->objectiveTab->activeInHierarchy());
    EXPECT_TRUE(ui->objectiveHelmet->activeInHierarchy());
    EXPECT_FALSE(ui->objectiveArmor->activeInHierarchy());
    EXPECT_FALSE(ui->reincarnationIcon->activeInHierarchy());
    EXPECT_TRUE(Get<Tutorial>("Tutorail").tutorialUi->activeInHierarchy());
}

TEST_F(ShellSceneTest, ANewPlayerStartsWithSoundOnAndAnOfflineRateOfOne) {
    EXPECT_TRUE(p->soundState);
    EXPECT_EQ(p->offlineGold, 1);
    Frame();
    SoundManager& sound = Get<SoundManager>("SoundManager");
    EXPECT_EQ(sound.soundImage->sprite(), sound.soundOn);
    EXPECT_EQ(engine.mixer().GetFloat("volume"), 0.0f);
    EXPECT_FALSE(Press("SoundButton"));  // in the settings window
    Press("SettingsButton");
    EXPECT_TRUE(Press("SoundButton"));
    EXPECT_FALSE(p->soundState);
}

TEST_F(ShellSceneTest, ASavedSoundOffStartsMutedFromTheFirstFrame) {
    p->soundState = false;
    p->offlineGold = 2.5;
    p->Save();
    Open();
    Player& restored = Get<Player>("Player");
    EXPECT_FALSE(restored.soundState);
    EXPECT_EQ(restored.offlineGold, 2.5);
    Frame();
    SoundManager& sound = Get<SoundManager>("SoundManager");
    EXPECT_EQ(sound.soundImage->sprite(), sound.soundOff);
    EXPECT_EQ(engine.mixer().GetFloat("volume"), -80.0f);
}

}  // namespace
}  // namespace tf
