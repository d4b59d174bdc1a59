#include <gtest/gtest.h>

#include <fstream>

#include "TestSupport.h"
#include "base/Log.h"
#include "base/Preferences.h"

namespace tf {
namespace {

TEST(Preferences, ValuesSurviveReopeningAndMissingKeysReadZero) {
    test::TempDir dir;
    const std::string path = dir.path() + "/preferences.txt";
    Log log;
    {
        Preferences prefs;
        prefs.Open(path, log);
        EXPECT_EQ(prefs.GetInt("oneTimeInt1"), 0);
        EXPECT_EQ(prefs.Describe("oneTimeInt1"), "absent");
        prefs.SetInt("oneTimeInt1", 1);
        prefs.SetFloat("quitHour1", 23.0f);
        prefs.SetFloat("quitMinute1", 0.1f);
        prefs.SetInt("swordLevelRequirment", -2147483647 - 1);
    }
    Preferences prefs;
    prefs.Open(path, log);
    EXPECT_EQ(prefs.GetInt("oneTimeInt1"), 1);
    EXPECT_EQ(prefs.GetFloat("quitHour1"), 23.0f);
    EXPECT_EQ(prefs.GetFloat("quitMinute1"), 0.1f);
    EXPECT_EQ(prefs.GetInt("swordLevelRequirment"), -2147483647 - 1);
    // A key holds one kind: an int read as a float is missing, and the other way round.
    EXPECT_EQ(prefs.GetFloat("oneTimeInt1"), 0.0f);
    EXPECT_EQ(prefs.GetInt("quitHour1"), 0);
    EXPECT_EQ(prefs.Describe("quitMinute1"), "0.1");
    EXPECT_TRUE(log.TakeRecent().empty());
}

TEST(Preferences, ADamagedFileIsLoggedAndReadsAsEmpty) {
    const char* damaged[] = {
        "",
        "garbage",
        "tapforge-preferences 1\nint oneTimeInt1\n",
        "tapforge-preferences 1\nint oneTimeInt1 99999999999\n",
        "tapforge-preferences 1\nfloat quitHour1 12abc\n",
        "tapforge-preferences 1\nbool x 1\n",
        "tapforge-preferences 1\nint a 1 2\n",
        "tapforge-preferences 1\nint a \x01\x02\n",
    };
    for (const char* text : damaged) {
        test::TempDir dir;
        const std::string path = dir.path() + "/preferences.txt";
        std::ofstream(path, std::ios::binary) << text;
        Log log;
        Preferences prefs;
        prefs.Open(path, log);
        EXPECT_EQ(prefs.GetInt("a"), 0) << text;
        EXPECT_EQ(log.TakeRecent().size(), 1u) << text;
        // The store still works, and its next write replaces the damaged file.
        prefs.SetInt("oneTimeInt1", 2);
        Preferences again;
        again.Open(path, log);
        EXPECT_EQ(again.GetInt("oneTimeInt1"), 2) << text;
    }
}

}  // namespace
}  // namespace tf
