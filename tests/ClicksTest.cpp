/*
 * Steps a small engine through frames of chosen length and checks what taps and the two timers do
 * to gold, monster health, sounds and labels. The fixture builds and wakes the objects, a test
 * then sets amounts on Player or EnemyStats, and RunFrame lets the components act on them before
 * the checks read the result. A tap pays at once, but its damage waits for the hit clip to start
 * in the next frame, so a tap's effect on health can be read only after a RunFrame.
 */
#include <gtest/gtest.h>

#include "battle/Clicks.h"
#include "battle/Destroy.h"
#include "battle/EnemyStats.h"
#include "engine/Engine.h"
#include "state/CurrencyConverter.h"
#include "state/Player.h"

namespace tf {
namespace {

// The tap loop alone: the formatter, Player, Clicks and EnemyStats with their elements, wired as
// the main scene wires them (the hit clip deals the damage as it starts).
class ClicksTest : public ::testing::Test {
protected:
    // Every pointer is filled in before AwakePending, so the components wake with their wiring
    // complete. The health is set last, and the tests count down from that 100.
    ClicksTest() {
        GameObject& game = engine.CreateObject("game");
        game.AddComponent<CurrencyConverter>();
        player = &game.AddComponent<Player>();
        GameObject& tap = engine.CreateObject("tap");
        clicks = &tap.AddComponent<Clicks>();
        hurt = &tap.AddElement<SoundSource>();
        stats = &game.AddComponent<EnemyStats>();
        // The list holds the addresses of the pointer members, so the assignment in the body fills
        // the members themselves and not copies of them.
        for (Label** label : {&clicks->gpc, &clicks->goldDisplay, &clicks->goldPerSecText, &clicks->goldPerClickText,
                              &clicks->diamondDisplay, &stats->enemyHealthText}) {
            *label = &engine.CreateObject("label").AddElement<Label>();
        }
        stats->enemyHealthBar = &engine.CreateObject("bar").AddElement<Bar>();
        clicks->goldPerSecAnimation = Effect("add");
        clicks->goldPerClickAnimation = Effect("click");
        clicks->enemyAnimation = &engine.CreateObject("monster").AddElement<Animator>();
        // The event at 0.0 makes the damage part of the clip's start. If "hit" never gets to play,
        // DamageEnemy is not called through this path.
        clicks->enemyAnimation->AddClip({"hit", 0.25f, Motion::Shake, {{0.0f, [this] { clicks->DamageEnemy(); }}}});
        clicks->player = player;
        clicks->enemyStats = stats;
        GameObject& text = engine.CreateTemplate("damage");
        text.AddComponent<Destroy>();
        clicks->damagePerSecondsText = &text;
        clicks->enemyWindow = &engine.CreateObject("window");
        engine.AwakePending();
        stats->enemyHealth = 100;
    }
    // One name serves as the object's name, the clip and its trigger. The clip carries no events,
    // so playing it changes no amounts.
    Animator* Effect(const char* trigger) {
        Animator& a = engine.CreateObject(trigger).AddElement<Animator>();
        a.AddClip({trigger, 0.4f, Motion::Pulse, {}});
        return &a;
    }

    // The pointers below lead to objects made through this engine and are of use only while it
    // lives.
    Engine engine;
    Player* player = nullptr;
    Clicks* clicks = nullptr;
    EnemyStats* stats = nullptr;
    SoundSource* hurt = nullptr;
};

TEST_F(ClicksTest, AutomaticHitsTakeHalfTheAttackEverySixTenthsOfASecond) {
    player->playerAttack = 10;
    // Half of 10 is 5, so the one hit takes the health from 100 to 95. A fourth frame then shows
    // that the timer began again.
    for (int i = 0; i < 3; ++i) engine.RunFrame(0.2f);  // 0.6 in float reaches the interval
    EXPECT_EQ(stats->enemyHealth, 95);
    engine.RunFrame(0.2f);
    EXPECT_EQ(stats->enemyHealth, 95);
    player->playerAttack = 0;
    for (int i = 0; i < 3; ++i) engine.RunFrame(0.2f);
    EXPECT_EQ(stats->enemyHealth, 95);
}

TEST_F(ClicksTest, ALongFramePaysAndHitsOnceAndDropsTheRest) {
    player->playerAttack = 10;
    player->goldPerSec = 3;
    // 2.5 s spans two whole seconds of income and four hit intervals, yet only 3 gold and 5 damage
    // arrive.
    engine.RunFrame(2.5f);
    EXPECT_EQ(player->gold, 3);
    EXPECT_EQ(stats->enemyHealth, 95);
    engine.RunFrame(0.5f);  // the timers restarted from 0, so neither is due yet
    EXPECT_EQ(player->gold, 3);
    EXPECT_EQ(stats->enemyHealth, 95);
}

TEST_F(ClicksTest, TheIncomeTickComesOnEveryFourthQuarterSecondFrame) {
    // 0.25 is exact in binary, so four frames add up to exactly 1 s. The whole-number division
    // expects 0 up to frame 3, 1 from frame 4 and 3 at frame 12.
    for (int frame = 1; frame <= 12; ++frame) {
        engine.RunFrame(0.25f);
        EXPECT_EQ(player->gold, frame / 4) << "frame " << frame;
    }
}

TEST_F(ClicksTest, ATapPaysAndHitsALiveMonsterOnceButADeadOneOnlyPays) {
    player->playerAttack = 7;
    player->goldPerClick = 2;
    engine.RunFrame(0.01f);
    clicks->Clicked();
    clicks->Clicked();  // two taps before the frame: the trigger is consumed once
    EXPECT_EQ(player->gold, 4);
    EXPECT_EQ(stats->enemyHealth, 100);  // the tap itself deals nothing
    // The tap deals the full attack, 100 - 7 = 93, where an automatic hit would deal half. The
    // frames so far last 0.02 s, too short for an automatic hit to mix in.
    engine.RunFrame(0.01f);
    EXPECT_EQ(stats->enemyHealth, 93);
    EXPECT_EQ(hurt->playCount(), 2);
    EXPECT_EQ(clicks->enemyWindow->children().size(), 2u);

    // With no health left the tap still pays, 4 + 2 = 6, and still adds a sound and a child of the
    // window, but leaves "hit" unset.
    stats->enemyHealth = 0;
    clicks->Clicked();
    EXPECT_EQ(player->gold, 6);
    EXPECT_FALSE(clicks->enemyAnimation->IsTriggerSet("hit"));
    engine.RunFrame(0.01f);
    EXPECT_EQ(stats->enemyHealth, 0);
    EXPECT_EQ(hurt->playCount(), 3);
    EXPECT_EQ(clicks->enemyWindow->children().size(), 3u);
}

TEST_F(ClicksTest, AHitFiredOnALiveMonsterIsCancelledWhenItDiesBeforeTheAnimatorStep) {
    // Half of 300 is 150, which gives 100 - 150 = -50. Had the tap's hit landed too, the health
    // would be -350.
    player->playerAttack = 300;
    engine.RunFrame(0.5f);
    clicks->Clicked();
    engine.RunFrame(0.1f);  // the automatic hit kills it first, so the frame resets "hit"
    EXPECT_EQ(stats->enemyHealth, -50);
}

TEST_F(ClicksTest, TheLabelsShowTheShortForms) {
    player->gold = 1500;
    // The label rounds the half away from zero to -13, while the bar below keeps the exact -12.5.
    stats->enemyHealth = -12.5;
    engine.RunFrame(0.01f);
    EXPECT_EQ(clicks->goldDisplay->text(), "Gold: 1.50K");
    EXPECT_EQ(clicks->gpc->text(), "1gpc");
    EXPECT_EQ(clicks->goldPerClickText->text(), "+1");
    EXPECT_EQ(clicks->goldPerSecText->text(), "+1");
    EXPECT_EQ(clicks->diamondDisplay->text(), "0");
    EXPECT_EQ(stats->enemyHealthText->text(), "HP: -13");
    EXPECT_EQ(stats->enemyHealthBar->value(), -12.5f);
}

// A script may set any shown amount between two frames, each alone; the next frame shows it. The
// first frame writes every label even where the amounts are all zero.
TEST_F(ClicksTest, EachLabelFollowsItsAmountSetBetweenFrames) {
    player->gold = player->diamond = player->goldPerClick = player->goldPerSec = 0;
    stats->enemyHealth = 0;
    engine.RunFrame(0.01f);
    EXPECT_EQ(clicks->goldDisplay->text(), "Gold: 0");
    EXPECT_EQ(clicks->diamondDisplay->text(), "0");
    EXPECT_EQ(stats->enemyHealthText->text(), "HP: 0");

    struct Case {
        double* amount;
        const Label* label;
        double value;
        const char* text;
    };
    // The rows run in order and keep what earlier rows set. Two labels show goldPerClick, so it
    // gets 7 and then 8 to make each row a real change.
    const Case cases[] = {
        {&player->diamond, clicks->diamondDisplay, 42, "42"},
        {&player->goldPerSec, clicks->goldPerSecText, 2500, "+2.50K"},
        {&player->goldPerClick, clicks->gpc, 7, "7gpc"},
        {&player->goldPerClick, clicks->goldPerClickText, 8, "+8"},
        {&player->gold, clicks->goldDisplay, 3e6, "Gold: 3.00M"},
        {&stats->enemyHealth, stats->enemyHealthText, 250, "HP: 250"},
        {&stats->enemyHealth, stats->enemyHealthText, 0, "HP: 0"},  // back to what it showed before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        *c.amount = c.value;
        // The eight frames of this test last 0.08 s in all, so no income tick can add to the gold
        // that a row expects.
        engine.RunFrame(0.01f);
        EXPECT_EQ(c.label->text(), c.text);
    }
    EXPECT_EQ(stats->enemyHealthBar->value(), 0.0f);
}

}  // namespace
}  // namespace tf
