// Progress survives a restart: the game binary runs twice in headless play on the same data
// directory, and what the first run saved when the player left, the second run has back.
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace tf {
namespace {

// Both runs skip the first-run name entry and reach the main scene; only fields that nothing
// changes on its own while frames pass are compared.
constexpr const char* kReachMainScene = "pref set oneTimeInt1 int 1\nwait 1.6\nscene\n";
constexpr const char* kSetFields =
    "set Player.playerName \"Name: Hero\"\n"
    "set Player.bookOfLifePrice 12345.5\n"
    "set Player.bossDeafeated -3\n"
    "set Player.millionGold true\n"
    "set Player.heavyShieldEquipedStoredValue true\n";
constexpr const char* kGetFields =
    "get Player.playerName\nget Player.bookOfLifePrice\nget Player.bossDeafeated\nget Player.millionGold\n"
    "get Player.heavyShieldEquipedStoredValue\n";
constexpr const char* kRestored = "2\n\"Name: Hero\"\n12345.5\n-3\ntrue\nfalse\n";

TEST(SaveRestartTest, QuittingSavesForTheNextRun) {
    test::TempDir dir;
    EXPECT_EQ(test::PlayHeadless(dir.path(), std::string(kReachMainScene) + kSetFields + "quit\n"), "2\n");
    EXPECT_EQ(test::PlayHeadless(dir.path(), std::string(kReachMainScene) + kGetFields), kRestored);
}

// A run that ends without quitting (the process killed after the player switched away) keeps
// what was there when the focus went.
TEST(SaveRestartTest, LosingFocusSavesForTheNextRun) {
    test::TempDir dir;
    EXPECT_EQ(test::PlayHeadless(
                  dir.path(), std::string(kReachMainScene) + kSetFields + "focus lost\nset Player.bossDeafeated 99\n"),
              "2\n");
    EXPECT_EQ(test::PlayHeadless(dir.path(), std::string(kReachMainScene) + kGetFields), kRestored);
}

}  // namespace
}  // namespace tf
