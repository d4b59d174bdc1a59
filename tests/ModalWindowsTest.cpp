// Leaving windows: Escape (and a phone's back) close the topmost window as its close button does,
// the offline pop-up collecting on it; with none open the key does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "lifecycle/OfflineProgress.h"
#include "render/SceneRenderer.h"
#include "render/WindowInput.h"
#include "state/Player.h"
#include "ui/UIManager.h"

namespace tf {
namespace {

TEST(DrawnAfterTest, FollowsTheTreesOrder) {
    Engine engine;
    GameObject& first = engine.CreateObject("First");
    GameObject& inFirst = engine.CreateObject("InFirst", &first);
    GameObject& deeper = engine.CreateObject("Deeper", &inFirst);
    GameObject& second = engine.CreateObject("Second");
    GameObject& inSecond = engine.CreateObject("InSecond", &second);
    struct Case {
        const GameObject& a;
        const GameObject& b;
        bool after;
    };
    const Case cases[] = {
        {second, first, true},   {first, second, false},   {inFirst, first, true}, {first, inFirst, false},
        {inSecond, deeper, true}, {deeper, inSecond, false}, {deeper, first, true},  {first, first, false},
    };
    for (const Case& c : cases) EXPECT_EQ(DrawnAfter(c.a, c.b), c.after) << c.a.name() << " after " << c.b.name();
}

// A player at level 10 with 1 offline gold a second, back after 40 minutes: the pop-up is open
// with 12000 to collect.
class LeavingWindowsTest : public test::GameTest {
protected:
    void SetUp() override {
        engine.clock().Set({10, 50});
        Open(0);
        Script({ "pref set quitHour1 float 10", "pref set quitMinute1 float 10", "frame", "wait 1.6",
                "set Player.level 10", "set Player.offlineGold 1", "type EneterInformationManager.inputField Hero",
                "call EneterInformationManager.EnterNamePressed", "frame"});
        player = &Get<Player>("Player");
        ui = &Get<UIManager>("UIManager");
        popUp = Get<OfflineProgress>("OfflineProgress").OfflineProgressPopUpWindow;
    }
    bool Escape() { return input.Key("Escape", false); }

    SceneRenderer look;
    WindowInput input{engine, look};
    Player* player = nullptr;
    UIManager* ui = nullptr;
    GameObject* popUp = nullptr;
};

TEST_F(LeavingWindowsTest, EscapeCollectsTheOfflineGoldAndThenClosesWindowsTopmostFirst) {
    ASSERT_TRUE(popUp->activeInHierarchy());
    const double gold = player->gold;
    EXPECT_FALSE(input.Key("Escape", true)) << "a held key's repeats close nothing";
    EXPECT_TRUE(popUp->activeSelf());
    EXPECT_TRUE(Escape());
    EXPECT_FALSE(popUp->activeSelf());
    EXPECT_EQ(player->gold - gold, 12000.0) << "closing the pop-up collects";

    // Two windows at once: the one drawn over the other goes first.
    ui->OpenArmorWindow();
    ui->GoToRewardsWindow();
    GameObject* armour = ui->armorWindow;
    GameObject* rewards = ui->rewardsWindow;
    ASSERT_TRUE(armour->activeInHierarchy() && rewards->activeInHierarchy());
    GameObject* top = DrawnAfter(*rewards, *armour) ? rewards : armour;
    GameObject* under = top == rewards ? armour : rewards;
    EXPECT_TRUE(Escape());
    EXPECT_FALSE(top->activeSelf());
    EXPECT_TRUE(under->activeSelf());
    EXPECT_TRUE(input.Key("AC Back", false)) << "a phone's back is Escape";
    EXPECT_FALSE(under->activeSelf());

    // Nothing left to close: the key does nothing, the game goes on.
    EXPECT_EQ(engine.TopmostWindow(), nullptr);
    EXPECT_FALSE(Escape());
    EXPECT_FALSE(engine.quitRequested());
    EXPECT_EQ(player->gold - gold, 12000.0) << "collected once";
}

}  // namespace
}  // namespace tf
