/*
 * Checks how SetBackground of UIManager picks one of twelve panels from the player's level. The
 * fixture builds a bare engine with a Player, a UIManager and the panels; the tests set a level
 * and call SetBackground directly, without running a frame. The expected panel comes from a second
 * Random with the same seed as the engine's, so both must be drawn from in step: one extra or
 * missing draw would shift the comparisons that follow.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "state/Player.h"
#include "ui/UIManager.h"

namespace tf {
namespace {

// UIManager with its twelve background panels, background 5 shown at start.
class BackgroundTest : public ::testing::Test {
protected:
    BackgroundTest() {
        GameObject& game = engine.CreateObject("game");
        player = &game.AddComponent<Player>();
        ui = &game.AddComponent<UIManager>();
        ui->player = player;
        for (int i = 0; i < 12; ++i) {
            GameObject& panel = engine.CreateObject("background");
            panel.SetActive(i == 5);
            ui->backgrounds.push_back(&panel);
        }
        engine.AwakePending();
    }
    // The one shown background, or -1 when none or several are shown.
    int Shown() const {
        int shown = -1;
        for (std::size_t i = 0; i < ui->backgrounds.size(); ++i) {
            if (!ui->backgrounds[i]->activeSelf()) continue;
            if (shown >= 0) return -1;
            shown = static_cast<int>(i);
        }
        return shown;
    }

    Engine engine;
    Player* player = nullptr;
    UIManager* ui = nullptr;
};

TEST_F(BackgroundTest, EachBandShowsItsOwnDrawAndTheLaterOfTwoOverlappingBandsWins) {
    struct Case {
        double level;
        char draw;  // which of the four draws stays shown
        std::set<int> possible;
    };
    // 99 and 100, then 700 and 701, sit on either side of a band edge. At 100 both A and B apply,
    // and B's panel is the one that must remain.
    const Case cases[] = {
        {10, 'A', {0, 1, 2}},
        {99, 'A', {0, 1, 2}},
        {100, 'B', {1, 2, 3, 4}},
        {150, 'B', {1, 2, 3, 4}},
        {200, 'C', {2, 3, 4, 5, 6}},
        {700, 'C', {2, 3, 4, 5, 6}},
        {701, 'D', {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {1e6, 'D', {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        player->level = c.level;
        engine.random().Seed(42);
        Random reference(42);
        std::set<int> seen;
        // With this seed 200 calls are enough to meet the full set, even the twelve panels of draw
        // D, so the last comparison also notices a bound that is one off.
        for (int call = 0; call < 200; ++call) {
            // The four draws come in this order on every call.
            const int a = reference.Range(0, 3);
            const int b = reference.Range(1, 5);
            const int cc = reference.Range(2, 7);
            const int d = reference.Range(0, 12);
            const int expected = c.draw == 'A' ? a : c.draw == 'B' ? b : c.draw == 'C' ? cc : d;
            ui->SetBackground();
            ASSERT_EQ(Shown(), expected) << "call " << call;
            seen.insert(expected);
        }
        EXPECT_EQ(seen, c.possible);
    }
}

TEST_F(BackgroundTest, BelowLevelTenNothingChangesButTheFourNumbersAreStillDrawn) {
    for (double level : {0.0, 9.0}) {
        player->level = level;
        engine.random().Seed(9);
        Random reference(9);
        ui->SetBackground();
        EXPECT_EQ(Shown(), 5);
        // The bounds differ from the real ones, which works because a Range call moves the
        // generator on equally whatever its bounds. The large draw below then agrees if
        // SetBackground used up its four numbers.
        for (int i = 0; i < 4; ++i) reference.Range(0, 12);
        EXPECT_EQ(engine.random().Range(0, 1 << 30), reference.Range(0, 1 << 30));
    }
}

TEST_F(BackgroundTest, AtTheOverlapBothBandsWriteTheirLine) {
    player->level = 100;
    engine.random().Seed(5);
    Random reference(5);
    const int a = reference.Range(0, 3);
    const int b = reference.Range(1, 5);
    engine.log().TakeRecent();
    ui->SetBackground();
    const std::vector<std::string> lines{"rand " + std::to_string(a), "rand " + std::to_string(b)};
    EXPECT_EQ(engine.log().TakeRecent(), lines);

    player->level = 300;  // the upper bands are silent
    ui->SetBackground();
    EXPECT_TRUE(engine.log().TakeRecent().empty());
}

TEST_F(BackgroundTest, ShortOfTwelvePanelsTheCallStillShowsAtMostOne) {
    // Draw D runs from 0 to 11, so many numbers now point past the three listed panels. Panel 5
    // has left the list and is not counted, so the count may stay 0: hence at most one, not
    // exactly one.
    ui->backgrounds.resize(3);
    player->level = 5000;
    for (int call = 0; call < 50; ++call) {
        ui->SetBackground();
        int shown = 0;
        for (GameObject* b : ui->backgrounds) shown += b->activeSelf() ? 1 : 0;
        EXPECT_LE(shown, 1);
    }
}

}  // namespace
}  // namespace tf
