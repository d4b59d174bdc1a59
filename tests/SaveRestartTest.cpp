// Progress survives a restart: the game binary runs twice in headless play on the same data
// directory, and what the first run saved when the player left, the second run has back.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "TestSupport.h"

namespace tf {
namespace {

// Runs the game headless on `dataDir` with the script and returns its standard output.
std::string Play(const std::string& dataDir, const std::string& script) {
    const std::string scriptPath = dataDir + "/run.script";
    std::ofstream(scriptPath) << script;
    const std::string command = std::string("'") + TAPFORGE_BINARY +
                                "' --headless --seed 1 --clock 12:00 --data-dir '" + dataDir + "' --script '" +
                                scriptPath + "' 2>/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return "<cannot run the game>";
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    ::pclose(pipe);
    return out;
}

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
    EXPECT_EQ(Play(dir.path(), std::string(kReachMainScene) + kSetFields + "quit\n"), "2\n");
    EXPECT_EQ(Play(dir.path(), std::string(kReachMainScene) + kGetFields), kRestored);
}

// A run that ends without quitting (the process killed after the player switched away) keeps
// what was there when the focus went.
TEST(SaveRestartTest, LosingFocusSavesForTheNextRun) {
    test::TempDir dir;
    EXPECT_EQ(Play(dir.path(), std::string(kReachMainScene) + kSetFields + "focus lost\nset Player.bossDeafeated 99\n"),
              "2\n");
    EXPECT_EQ(Play(dir.path(), std::string(kReachMainScene) + kGetFields), kRestored);
}

}  // namespace
}  // namespace tf
