// Time away across two runs of the game: a player at level 10 with 1 offline gold a second
// leaves at 10:10 and starts the game again at 10:50.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace tf {
namespace {

TEST(OfflineRestartTest, APlayerBackAfterFortyMinutesIsOffered12000AndAVideoDoublesIt) {
    test::TempDir dir;
    const char* leave =
        "frame\nwait 1.6\n"
        "type EneterInformationManager.inputField Hero\ncall EneterInformationManager.EnterNamePressed\n"
        "set Player.level 10\nset Player.offlineGold 1\n"
        "clock 10:10\nfocus lost\nquit\n";
    EXPECT_EQ(test::PlayHeadless(dir.path(), leave), "");

    const char* back =
        "clock 10:50\nframe\nwait 1.6\n"
        "scene\nget Player.level\n"
        "shown OfflineProgress.OfflineProgressPopUpWindow\ntext OfflineProgress.offlineRewardText\n"
        "ad load-ok\nget Player.gold\ncall WatchAds.DoubleOfflineGold\nad finish\nad close\nget Player.gold\n"
        "shown OfflineProgress.OfflineProgressPopUpWindow\n";
    std::vector<std::string> out;
    std::istringstream printed(test::PlayHeadless(dir.path(), back));
    for (std::string line; std::getline(printed, line);) out.push_back(line);
    ASSERT_EQ(out.size(), 7u) << printed.str();
    EXPECT_EQ(out[0], "2");
    EXPECT_EQ(out[1], "10");
    EXPECT_EQ(out[2], "1") << "the pop-up";
    EXPECT_EQ(out[3], "\"12.00K\"");
    // The gold the first run had when the player left comes back with the save; the video adds.
    EXPECT_EQ(std::stod(out[5]) - std::stod(out[4]), 24000.0);
    EXPECT_EQ(out[6], "0") << "the pop-up closed";
}

}  // namespace
}  // namespace tf
