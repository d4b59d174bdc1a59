// The tutorial in the main scene as the game builds it: it keeps under the windows that open over
// it, its pointers go with the weapons row as the shop's list scrolls, and a start with the sword
// already worn shows one pointer.
#include <gtest/gtest.h>

#include <string_view>

#include "TestSupport.h"
#include "engine/Elements.h"
#include "state/Player.h"
#include "ui/Tutorial.h"
#include "ui/UIManager.h"

namespace tf {
namespace {

class TutorialSceneTest : public test::GameTest {
protected:
    void SetUp() override {
        Open();
        t = &Get<Tutorial>("Tutorail");
        ui = &Get<UIManager>("UIManager");
        p = &Get<Player>("Player");
    }
    bool Shown(std::string_view name) { return Object(name).activeInHierarchy(); }

    Tutorial* t = nullptr;
    UIManager* ui = nullptr;
    Player* p = nullptr;
};

TEST_F(TutorialSceneTest, TheTutorialHidesUnderEveryWindowButTheWeaponsWindow) {
    Frame();
    ASSERT_TRUE(Shown("TutorialCircle"));
    struct Case {
        const char* name;
        void (*open)(UIManager&);
    };
    const Case cases[] = {
        {"rewards", [](UIManager& u) { u.GoToRewardsWindow(); }},
        {"diamond shop", [](UIManager& u) { u.OpenDiamondShop(); }},
        {"settings", [](UIManager& u) { u.PressSettingsButton(); }},
        {"helmets", [](UIManager& u) { u.OpenHelmetWindow(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*ui);
        Frame();
        EXPECT_FALSE(Shown("TutorialCircle"));
        EXPECT_FALSE(Shown("DialogBox"));
        EXPECT_FALSE(Shown("TutorialCursor"));
        for (const auto& window : Object("Windows").children()) window->SetActive(false);
        Frame();
        EXPECT_TRUE(Shown("TutorialCircle"));
    }
    // The weapons window is the tutorial's own step: its hint and the dialogue stay over it.
    t->ClickOnCircle();
    Frame();
    EXPECT_TRUE(ui->weaponWindow->activeInHierarchy());
    EXPECT_TRUE(t->weaponsWindowTutorial->activeInHierarchy());
    EXPECT_TRUE(t->equipmentInfo->activeInHierarchy());
}

TEST_F(TutorialSceneTest, ThePointersGoWithTheWeaponsRowAsTheShopListScrolls) {
    Frame();
    ScrollView& list = *Object("GoldRows").GetElement<ScrollView>();
    const GameObject& row = Object("WeponsRow");
    const GameObject& ring = Object("TutorialCircle");
    const GameObject& cursor = *t->tutorialCursor;
    const float ringFromRow = PlaceOnCanvas(ring).y - PlaceOnCanvas(row).y;
    const float cursorFromRow = PlaceOnCanvas(cursor).y - PlaceOnCanvas(row).y;
    for (float offset : {30.0f, 76.0f, 0.0f}) {
        SCOPED_TRACE(offset);
        list.SetOffset(offset);
        Frame();
        EXPECT_FLOAT_EQ(PlaceOnCanvas(ring).y - PlaceOnCanvas(row).y, ringFromRow);
        EXPECT_FLOAT_EQ(PlaceOnCanvas(cursor).y - PlaceOnCanvas(row).y, cursorFromRow);
        EXPECT_TRUE(ring.activeInHierarchy());
        EXPECT_TRUE(cursor.activeInHierarchy());
    }
    // Scrolled past the row (to the boots' row), nothing points at another row.
    list.SetOffset(280);
    Frame();
    EXPECT_FALSE(ring.activeInHierarchy());
    EXPECT_FALSE(cursor.activeInHierarchy());

    // The level-up hint at the row's buy button goes with it too.
    p->swordEquipped = true;
    p->gold = 10;
    list.SetOffset(40);
    Frame();
    const GameObject& levelUp = *t->levelUpIndicator;
    EXPECT_TRUE(levelUp.activeInHierarchy());
    const float levelUpFromRow = PlaceOnCanvas(levelUp).y - PlaceOnCanvas(row).y;
    list.SetOffset(0);
    Frame();
    EXPECT_FLOAT_EQ(PlaceOnCanvas(levelUp).y - PlaceOnCanvas(row).y, levelUpFromRow);
}

// A reload after the sword was worn and before its first level: the tutorial goes on at its tap
// step, with the level-up pointer and no other.
TEST_F(TutorialSceneTest, AStartWithTheSwordWornShowsOnePointer) {
    p->swordEquipped = true;
    p->gold = 25;
    Frame();
    EXPECT_TRUE(t->levelUpIndicator->activeInHierarchy());
    EXPECT_FALSE(t->tutorialCursor->activeInHierarchy());
    EXPECT_FALSE(Shown("TutorialCircle"));
    EXPECT_FALSE(Shown("WeaponsWindowPointer"));
}

}  // namespace
}  // namespace tf
