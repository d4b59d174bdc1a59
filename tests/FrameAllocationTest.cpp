// The game runs every frame on a phone's battery: once the main scene has settled, a frame
// allocates nothing, whether the game runs on its own or the hero keeps killing monsters.
#include <gtest/gtest.h>

#include "CountAllocations.h"
#include "TestSupport.h"
#include "state/Player.h"

namespace tf {
namespace {

class FrameAllocationTest : public test::GameTest {
protected:
    long AllocationsOver(int frames, float dt) {
        const long before = test::Allocations();
        for (int i = 0; i < frames; ++i) Frame(dt);
        return test::Allocations() - before;
    }
};

TEST_F(FrameAllocationTest, ASettledSceneAllocatesNothing) {
    // As on a phone or in the window, where no script reads the log, no log lines are kept.
    engine.log().SetKeepRecent(false);
    Open();
    AllocationsOver(120, 1.0f / 60.0f);
    EXPECT_EQ(AllocationsOver(600, 1.0f / 60.0f), 0) << "on its own";

    // The worn sword's automatic hits kill a monster every few frames: new pictures, rewards,
    // levels, coins and backgrounds, all in elements that already exist.
    Player& player = Get<Player>("Player");
    player.swordEquipped = true;
    player.sword = 1e6;
    AllocationsOver(600, 0.6f);
    const double level = player.level;
    EXPECT_EQ(AllocationsOver(600, 0.6f), 0) << "while killing";
    EXPECT_GT(player.level, level + 10);
}

}  // namespace
}  // namespace tf
