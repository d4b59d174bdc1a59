#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "state/Player.h"
#include "ui/Tutorial.h"

namespace tf {
namespace {

// The tutorial's root with its panels as the game's scene starts them: the welcome with its
// circle and pointer shown, the rest hidden; the weapons window outside it.
class TutorialTest : public ::testing::Test {
protected:
    TutorialTest() {
        GameObject& game = engine.CreateObject("GameManager");
        player = &game.AddComponent<Player>();
        GameObject& root = engine.CreateObject("Tutorial");
        tutorial = &root.AddComponent<Tutorial>();
        tutorial->player = player;
        tutorial->tutorialUi = &root;
        tutorial->weaponsWindow = &Panel("WeaponsWindow", nullptr, false);
        tutorial->pickEquipmentTutorial = &Panel("PickEquipment", &root, true);
        tutorial->dialogBox = &Panel("DialogBox", &root, true);
        tutorial->tutorialCursor = &Panel("Cursor", &root, true);
        tutorial->welcomeTextInfo = &Panel("Welcome", tutorial->dialogBox, true);
        tutorial->equipmentInfo = &Panel("EquipmentInfo", tutorial->dialogBox, false);
        tutorial->weaponsWindowTutorial = &Panel("WeaponsOverlay", &root, false);
        tutorial->tapTutorialWindow = &Panel("TapTutorial", &root, false);
        tutorial->tapIndicator = &Panel("TapIndicator", tutorial->tapTutorialWindow, true);
        tutorial->levelUpIndicator = &Panel("LevelUpIndicator", tutorial->tapTutorialWindow, false);
        engine.AwakePending();
    }
    GameObject& Panel(const char* name, GameObject* parent, bool active) {
        GameObject& o = engine.CreateObject(name, parent);
        o.SetActive(active);
        return o;
    }
    void Frame() { engine.RunFrame(1.0f / 60.0f); }
    // Own shown flags of: root, weapons window, overlay, dialogue, tap tutorial, tap indicator,
    // level-up indicator.
    std::string State() const {
        std::string s;
        for (GameObject* o :
             {tutorial->tutorialUi, tutorial->weaponsWindow, tutorial->weaponsWindowTutorial, tutorial->dialogBox,
              tutorial->tapTutorialWindow, tutorial->tapIndicator, tutorial->levelUpIndicator}) {
            s += o->activeSelf() ? '1' : '0';
        }
        return s;
    }

    Engine engine;
    Player* player = nullptr;
    Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, ANewPlayerIsGuidedFromTheSwordToTheFirstLevel) {
    Frame();
    EXPECT_EQ(State(), "1001010");
    tutorial->ClickOnCircle();
    EXPECT_EQ(State(), "1111010");
    EXPECT_FALSE(tutorial->tutorialCursor->activeSelf());
    EXPECT_FALSE(tutorial->pickEquipmentTutorial->activeSelf());
    EXPECT_FALSE(tutorial->welcomeTextInfo->activeSelf());
    EXPECT_TRUE(tutorial->equipmentInfo->activeSelf());

    player->swordEquipped = true;  // worn in the weapons window
    Frame();
    EXPECT_EQ(State(), "1000110");
    // While the sword is worn the weapons window keeps closing.
    tutorial->weaponsWindow->SetActive(true);
    Frame();
    EXPECT_FALSE(tutorial->weaponsWindow->activeSelf());

    player->gold = 9;
    Frame();
    EXPECT_EQ(State(), "1000110");
    player->gold = 10;
    Frame();
    EXPECT_EQ(State(), "1000101");

    player->swordLevel = 1;
    Frame();
    EXPECT_EQ(State(), "0000001");
    EXPECT_TRUE(player->allTutorial);
    // The root is hidden, so the steps have stopped: the weapons window stays open now.
    tutorial->weaponsWindow->SetActive(true);
    Frame();
    EXPECT_TRUE(tutorial->weaponsWindow->activeSelf());
}

TEST_F(TutorialTest, TheBowDoesNotLeadToTappingButABowLevelEndsIt) {
    Frame();
    tutorial->ClickOnCircle();
    player->bowEquipped = true;
    player->gold = 50;
    Frame();
    EXPECT_EQ(State(), "1111010");
    player->bowLevel = 1;
    Frame();
    EXPECT_FALSE(tutorial->tutorialUi->activeSelf());
    EXPECT_TRUE(player->allTutorial);
}

TEST_F(TutorialTest, TenGoldWithoutTheSwordAndAMaceLevelChangeNothing) {
    Frame();
    player->gold = 10;
    player->maceLevel = 3;
    Frame();
    EXPECT_EQ(State(), "1001010");
    EXPECT_FALSE(player->allTutorial);
}

TEST_F(TutorialTest, AStartWithTheTutorialDoneShowsNothingOfIt) {
    player->allTutorial = true;
    player->swordEquipped = true;
    tutorial->weaponsWindow->SetActive(true);
    Frame();
    Frame();
    EXPECT_FALSE(tutorial->tutorialUi->activeInHierarchy());
    EXPECT_FALSE(tutorial->tapTutorialWindow->activeInHierarchy());
    EXPECT_TRUE(tutorial->weaponsWindow->activeSelf());  // untouched: the steps never ran
}

// A weapon level saved before the tutorial's end reached the save file.
TEST_F(TutorialTest, APlayerWhoOwnsAWeaponLevelIsThroughOnTheFirstFrame) {
    player->staffLevel = 2;
    Frame();
    EXPECT_FALSE(tutorial->tutorialUi->activeSelf());
    EXPECT_TRUE(player->allTutorial);
}

}  // namespace
}  // namespace tf
