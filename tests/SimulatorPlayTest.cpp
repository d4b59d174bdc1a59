// The simulated players play the whole game through its own buttons: the loading scene, the name
// entry, the tutorial, the shop, the equipment windows, the offline pop-up, the rewards and the
// reincarnation window.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Files.h"
#include "sim/Simulator.h"
#include "state/Player.h"
#include "state/PlayerData.h"
#include "state/SaveSystem.h"

namespace tf {
namespace {

SimulatorOptions Options(std::string_view strategy, double hours) {
    SimulatorOptions o;
    o.strategy = FindSimulatorStrategy(strategy);
    o.hours = hours;
    return o;
}

// The player of the save file in the directory, or null.
std::unique_ptr<Player> Saved(const std::string& dir) {
    std::string error;
    const auto bytes = ReadWholeFile(dir + "/player136.tovak", SaveSystem::kMaxFileBytes);
    const auto data = bytes ? SaveSystem::Decode(*bytes, error) : std::nullopt;
    if (!data) return nullptr;
    auto player = std::make_unique<Player>();
    data->CopyTo(*player);
    return player;
}

// Every button a strategy presses is in the main scene; a scene without them is said to lack them.
class SimulatorControlsTest : public test::GameTest {};

TEST_F(SimulatorControlsTest, TheMainSceneHasEveryButtonTheStrategiesPress) {
    EXPECT_EQ(SimulatorControls::Find(engine).Missing(*FindSimulatorStrategy("tapper")),
              "the game has no Player, no tap button on the monster, no buy button of the gold mine, no buy button of "
              "a shop row of equipment, no button on a shop row that opens its window, no window of equipment with "
              "a close button, no button of an item in its window");
    Open();
    for (const SimulatorStrategy& s : SimulatorStrategies()) {
        EXPECT_EQ(SimulatorControls::Find(engine).Missing(s), "") << s.name;
    }
}

TEST(SimulatorPlayTest, ATapperPlaysANewPlayerThroughTheButtons) {
    test::TempDir dir;
    Simulator simulator(Options("tapper", 0.25), dir.path());
    std::string error;
    ASSERT_TRUE(simulator.Play(error)) << error;
    EXPECT_EQ(simulator.frames(), 15 * 60 * 20);
    EXPECT_EQ(simulator.report().samples().size(), 16u) << "once a minute, the end included";
    // Five taps a second once it has looked at the main scene: after a second and a half of
    // loading, and a second at most before it finds the buttons.
    EXPECT_GE(simulator.player().taps(), 15 * 60 * 5 - 5 * 3);
    EXPECT_LE(simulator.player().taps(), 15 * 60 * 5);
    EXPECT_GT(simulator.player().purchases(), 20);
    const auto saved = Saved(dir.path());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->playerName, "Name: Simulated");
    EXPECT_TRUE(saved->swordEquipped && saved->lightHelmetEquipped) << "the first item of each window it opened";
    EXPECT_FALSE(saved->heavyHelmetEquipped);
    EXPECT_GT(saved->swordLevel, 5);
    EXPECT_GT(simulator.report().samples().back().level, 10);
}

// The best-item player wears what feeds the attack, reincarnates through its window as soon as
// the icon shows, and spends the diamonds on a relic.
TEST(SimulatorPlayTest, TheBestItemPlayerReincarnatesAndBuysARelic) {
    test::TempDir dir;
    std::string error;
    {
        Simulator first(Options("best-item", 2.0 / 60), dir.path());
        ASSERT_TRUE(first.Play(error)) << error;
    }
    auto saved = Saved(dir.path());
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->swordEquipped && saved->heavyHelmetEquipped);
    saved->level = 250;
    saved->diamond = 1700;
    ASSERT_TRUE(WriteFileAtomically(dir.path() + "/player136.tovak", SaveSystem::Encode(PlayerData(*saved)), error)) << error;

    Simulator again(Options("best-item", 1.0 / 60), dir.path());
    ASSERT_TRUE(again.Play(error)) << error;
    EXPECT_EQ(again.player().reincarnations(), 1);
    saved = Saved(dir.path());
    ASSERT_NE(saved, nullptr);
    EXPECT_LT(saved->level, 50);
    EXPECT_EQ(saved->fireGodPillLevel, 1) << "1700 + 500 diamonds buy the pill at 2000";
    EXPECT_EQ(saved->bookOfLifeLevel, 0) << "offline gold is worth nothing to a player who never leaves";
    EXPECT_EQ(saved->diamond, 200);
}

// The idler never taps: it comes back every 8 hours for five minutes and collects what the time
// away paid.
TEST(SimulatorPlayTest, TheIdlerComesBackEveryEightHoursAndCollects) {
    test::TempDir dir;
    Simulator simulator(Options("idler", 16.5), dir.path());
    std::string error;
    ASSERT_TRUE(simulator.Play(error)) << error;
    EXPECT_EQ(simulator.frames(), 3 * 5 * 60 * 20);
    EXPECT_EQ(simulator.player().taps(), 0);
    EXPECT_GT(simulator.player().purchases(), 5);
    EXPECT_GT(simulator.player().offlineGold(), 2 * 8 * 3600 * 0.5) << "twice 8 hours at level 1 or more";
    EXPECT_EQ(simulator.report().samples().size(), 16u * 60 + 31);
}

}  // namespace
}  // namespace tf
