// The preferences file: values survive a restart, and a damaged file loses no more than its bad
// lines, which are kept aside before the first write replaces it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FileFaults.h"
#include "TestSupport.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Preferences.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader = "tapforge-preferences 1\n";

void WriteAll(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class PreferencesTest : public ::testing::Test {
protected:
    std::string path() const { return dir.path() + "/preferences.txt"; }
    std::string damaged() const { return path() + ".damaged"; }
    // Opens the file with `text` (none when nullptr) and returns what the store logged.
    std::vector<std::string> OpenWith(std::string_view text) {
        WriteAll(path(), text);
        prefs.Open(path(), log);
        return log.TakeRecent();
    }

    test::TempDir dir;
    Log log;
    Preferences prefs;
};

TEST_F(PreferencesTest, ValuesSurviveReopeningAndMissingKeysReadZero) {
    prefs.Open(path(), log);
    EXPECT_EQ(prefs.GetInt("oneTimeInt1"), 0);
    EXPECT_EQ(prefs.Describe("oneTimeInt1"), "absent");
    prefs.SetInt("oneTimeInt1", 1);
    prefs.SetFloat("quitHour1", 23.0f);
    prefs.SetFloat("quitMinute1", 0.1f);
    prefs.SetInt("swordLevelRequirment", -2147483647 - 1);

    Preferences again;
    again.Open(path(), log);
    EXPECT_EQ(again.GetInt("oneTimeInt1"), 1);
    EXPECT_EQ(again.GetFloat("quitHour1"), 23.0f);
    EXPECT_EQ(again.GetFloat("quitMinute1"), 0.1f);
    EXPECT_EQ(again.GetInt("swordLevelRequirment"), -2147483647 - 1);
    // A key holds one kind: an int read as a float is missing, and the other way round.
    EXPECT_EQ(again.GetFloat("oneTimeInt1"), 0.0f);
    EXPECT_EQ(again.GetInt("quitHour1"), 0);
    EXPECT_EQ(again.Describe("quitMinute1"), "0.1");
    EXPECT_TRUE(log.TakeRecent().empty());
    EXPECT_EQ(test::ListDirectory(dir.path()), "preferences.txt");
}

// One bad line costs that line alone: the entries around it are kept, and the line is logged.
TEST_F(PreferencesTest, ABadLineIsSkippedAndLoggedAndTheOthersKept) {
    const std::string cases[] = {
        "int bad 12abc",
        "float bad 1e39",  // beyond the float range
        "int bad 99999999999",
        std::string("int ba\0d 1", 10),
        "int " + std::string(2 << 20, 'k') + " 1",
        "bool bad 1",
        "int bad 1 2",
        "int bad",
        "\x01\x02",
    };
    for (const std::string& bad : cases) {
        SCOPED_TRACE(bad.substr(0, 20));
        const auto logged = OpenWith(std::string(kHeader) + "int before 1\n" + bad + "\nfloat after 0.5\n");
        EXPECT_EQ(prefs.GetInt("before"), 1);
        EXPECT_EQ(prefs.GetFloat("after"), 0.5f);
        EXPECT_FALSE(prefs.HasKey("bad"));
        ASSERT_EQ(logged.size(), 1u) << ::testing::PrintToString(logged);
        EXPECT_NE(logged[0].find("line 3 is not an entry"), std::string::npos) << logged[0];
        EXPECT_LT(logged[0].size(), 300u);  // quotes only the start of a long line
    }
}

TEST_F(PreferencesTest, AFileWithoutTheHeaderKeepsItsEntries) {
    EXPECT_EQ(OpenWith("int a 1\n").size(), 1u);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(OpenWith("").size(), 1u);
    EXPECT_EQ(OpenWith("garbage\nint a 2").size(), 1u);
    EXPECT_EQ(prefs.GetInt("a"), 2);
}

TEST_F(PreferencesTest, WindowsLineEndingsAreRead) {
    EXPECT_TRUE(OpenWith("tapforge-preferences 1\r\nint a 1\r\nfloat b 0.5\r\n").empty());
    EXPECT_EQ(prefs.GetInt("a"), 1);
    EXPECT_EQ(prefs.GetFloat("b"), 0.5f);
    prefs.SetInt("c", 3);
    EXPECT_FALSE(fs::exists(damaged()));
}

TEST_F(PreferencesTest, ARepeatedKeyKeepsTheLaterValueAndSaysSo) {
    const auto logged = OpenWith(std::string(kHeader) + "int a 1\nint b 2\nfloat a 0.5\n");
    EXPECT_EQ(prefs.GetFloat("a"), 0.5f);
    EXPECT_EQ(prefs.GetInt("b"), 2);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("line 4 sets a again"), std::string::npos) << logged[0];
}

// A file of nothing but bad lines does not flood the log.
TEST_F(PreferencesTest, ManyBadLinesAreLoggedInSummary) {
    std::string text(kHeader);
    for (int i = 0; i < 10000; ++i) text += "junk\n";
    EXPECT_EQ(OpenWith(text).size(), 21u);
}

// The first write after a damaged file was read keeps that file aside, as it was; it can be
// mended by hand.
TEST_F(PreferencesTest, TheDamagedFileIsKeptAsideByTheFirstWrite) {
    const std::string text = std::string(kHeader) + "int oneTimeInt1 1\nint bad 12abc\n";
    OpenWith(text);
    EXPECT_FALSE(fs::exists(damaged()));  // reading changes nothing
    prefs.SetInt("quitHour1", 5);
    EXPECT_EQ(ReadWholeFile(damaged(), 1000), text);
    prefs.SetInt("quitHour1", 6);
    EXPECT_EQ(ReadWholeFile(damaged(), 1000), text);
    log.TakeRecent();

    Preferences again;
    again.Open(path(), log);
    EXPECT_TRUE(log.TakeRecent().empty());
    EXPECT_EQ(again.GetInt("oneTimeInt1"), 1);
    EXPECT_EQ(again.GetInt("quitHour1"), 6);
}

// When the write fails (a full disk), the damaged file stays where the next start reads it.
TEST_F(PreferencesTest, AFailedWriteLeavesTheDamagedFileInPlace) {
    test::SmallFileSystem small(dir.path(), 64 << 10);
    if (!small.ok()) GTEST_SKIP() << "no small file system: " << small.why();
    const std::string text = std::string(kHeader) + "int oneTimeInt1 1\nint bad 12abc\n";
    OpenWith(text);
    small.Fill();
    prefs.SetInt("quitHour1", 5);
    EXPECT_EQ(ReadWholeFile(path(), 1000), text);
    EXPECT_EQ(test::ListDirectory(dir.path()), "filler preferences.txt");
    EXPECT_EQ(prefs.GetInt("quitHour1"), 5);
}

TEST_F(PreferencesTest, AnUnreadableFileIsKeptAsideByTheFirstWrite) {
    const std::string text = std::string(kHeader) + "int oneTimeInt1 1\n";
    WriteAll(path(), text);
    {
        test::UnreadableFile unreadable(dir.path(), path());
        if (!unreadable.ok()) GTEST_SKIP() << "no unreadable file: " << unreadable.why();
        prefs.Open(path(), log);
        EXPECT_EQ(log.TakeRecent().size(), 1u);
        prefs.SetInt("quitHour1", 5);
    }
    EXPECT_EQ(ReadWholeFile(damaged(), 1000), text);
    EXPECT_EQ(ReadWholeFile(path(), 1000), std::string(kHeader) + "int quitHour1 5\n");
}

// Beyond the size read, the rest of a file is ignored (here 2 MiB over it, sparse).
TEST_F(PreferencesTest, AHugeFileIsReadUpToItsLimit) {
    WriteAll(path(), std::string(kHeader) + "int a 1\n");
    ASSERT_EQ(::truncate(path().c_str(), static_cast<off_t>(Preferences::kMaxFileBytes + (2 << 20))), 0);
    prefs.Open(path(), log);
    EXPECT_EQ(prefs.GetInt("a"), 1);
    const auto logged = log.TakeRecent();
    ASSERT_EQ(logged.size(), 1u) << ::testing::PrintToString(logged);
    EXPECT_NE(logged[0].find("the rest is ignored"), std::string::npos);
}

}  // namespace
}  // namespace tf
