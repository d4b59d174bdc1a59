// The advertising identifiers as settings: built-in test identifiers, the settings file, and
// environment variables over both; what is not an identifier changes nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "TestSupport.h"
#include "base/Log.h"
#include "play/AdvertSettings.h"

namespace tf {
namespace {

const char* NoEnvironment(const char*) { return nullptr; }

// Names only the video, so a test can tell that one identifier is overridden while the other still
// comes from the file.
const char* VideoFromEnvironment(const char* name) {
    return std::strcmp(name, "TAPFORGE_ADVERT_VIDEO_ID") == 0 ? "env-video" : nullptr;
}

const char* EmptyEnvironment(const char*) { return ""; }

// A null file writes nothing, so the path stays missing unless an earlier Read in the same test
// wrote it. The temporary stream closes at the end of its statement, so the text is on disk before
// it is read; binary mode keeps the line ends as given.
class AdvertSettings : public ::testing::Test {
protected:
    AdvertIds Read(const char* file, EnvironmentLookup environment) {
        if (file != nullptr) std::ofstream(path, std::ios::binary) << file;
        return ReadAdvertIds(path, log, environment);
    }

    test::TempDir dir;
    // Built from dir, which must therefore be declared first.
    std::string path = dir.path() + "/settings.txt";
    Log log;
};

TEST_F(AdvertSettings, WithoutAFileTheBuiltInTestIdentifiersApply) {
    const AdvertIds ids = Read(nullptr, NoEnvironment);
    EXPECT_EQ(ids.appId, AdvertIds{}.appId);
    EXPECT_EQ(ids.rewardedVideoId, AdvertIds{}.rewardedVideoId);
    EXPECT_EQ(ids.rewardedVideoId, "tapforge-test-rewarded-video");
    EXPECT_TRUE(log.TakeRecent().empty());
    EXPECT_EQ(Read(nullptr, EmptyEnvironment).appId, AdvertIds{}.appId) << "an empty variable is unset";
}

TEST_F(AdvertSettings, TheFileNamesThemAndTheEnvironmentOverridesTheFile) {
    // Mixes a comment, spaces around name and value, a carriage return and an empty line; none of
    // them may end up in an identifier or in the log.
    const char* file = "# the account\n  advertAppId = file-app \r\n\nadvertRewardedVideoId=file-video\n";
    AdvertIds ids = Read(file, NoEnvironment);
    EXPECT_EQ(ids.appId, "file-app");
    EXPECT_EQ(ids.rewardedVideoId, "file-video");
    ids = Read(file, VideoFromEnvironment);
    EXPECT_EQ(ids.appId, "file-app");
    EXPECT_EQ(ids.rewardedVideoId, "env-video");
    EXPECT_TRUE(log.TakeRecent().empty());
}

TEST_F(AdvertSettings, WhatIsNotAnIdentifierIsLoggedAndChangesNothing) {
    const AdvertIds ids = Read(
        "advertAppId = two words\nadvertRewardedVideoId =\nvolume = 3\nadvertAppId\n"
        "advertRewardedVideoId = \x01\x7f\n",
        NoEnvironment);
    EXPECT_EQ(ids.appId, AdvertIds{}.appId);
    EXPECT_EQ(ids.rewardedVideoId, AdvertIds{}.rewardedVideoId);
    // One line for each bad entry: a space inside, an empty value, an unknown name, a missing
    // equals sign, and control characters.
    EXPECT_EQ(log.TakeRecent().size(), 5u);

    // A file too large to be settings is not read at all.
    const AdvertIds big = Read(std::string(100000, '#').c_str(), NoEnvironment);
    EXPECT_EQ(big.appId, AdvertIds{}.appId);
    EXPECT_EQ(log.TakeRecent().size(), 1u);
}

// 30 KB of junk logs its first 20 bad lines and one line that counts the rest; a good line among
// the junk still counts.
TEST_F(AdvertSettings, AFileOfJunkLogsTwentyLinesAndASummary) {
    std::string junk;
    for (int i = 0; i < 110; ++i) junk += "junk line " + std::to_string(i) + std::string(260, 'x') + "\n";
    junk += "advertAppId = kept-app\n";
    ASSERT_GT(junk.size(), 30000u);
    EXPECT_EQ(Read(junk.c_str(), NoEnvironment).appId, "kept-app");
    const std::vector<std::string> lines = log.TakeRecent();
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_NE(lines[19].find("line 20:"), std::string::npos) << lines[19];
    EXPECT_EQ(lines[20], "Settings file " + path + ": 90 more bad lines ignored");
}

}  // namespace
}  // namespace tf
