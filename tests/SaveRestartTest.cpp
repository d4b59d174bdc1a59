// Progress survives a restart: the game binary runs twice in headless play on the same data
// directory, and what the first run saved when the player left, the second run has back.
#include <gtest/gtest.h>

#include <fstream>

#include "TestSupport.h"
#include "base/Files.h"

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

// One flipped bit in the save (a member's name) costs only the play since the save before it:
// the next run has that one back, says so, and keeps the damaged file.
TEST(SaveRestartTest, ADamagedSaveRestartsFromThePrevious) {
    test::TempDir dir;
    const std::string save = dir.path() + "/player136.tovak";
    EXPECT_EQ(test::PlayHeadless(dir.path(), std::string(kReachMainScene) + kSetFields +
                                                 "focus lost\nset Player.bossDeafeated 99\nquit\n"),
              "2\n");
    std::string bytes = ReadWholeFile(save, 1 << 20).value_or("");
    const std::size_t at = bytes.find("bossDeafeated");
    ASSERT_NE(at, std::string::npos);
    bytes[at + 2] ^= 0x04;
    std::ofstream(save, std::ios::binary | std::ios::trunc) << bytes;

    const std::string restored = test::PlayHeadless(dir.path(), std::string(kReachMainScene) + kGetFields + "log\n");
    EXPECT_TRUE(restored.starts_with(kRestored)) << restored;
    EXPECT_NE(restored.find("member bossDeafeated is missing"), std::string::npos) << restored;
    EXPECT_NE(restored.find("is loaded instead: what was played after it until"), std::string::npos) << restored;
    EXPECT_EQ(ReadWholeFile(save + ".damaged", 1 << 20), bytes);
}

}  // namespace
}  // namespace tf
