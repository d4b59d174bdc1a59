// The binary's command line as a player meets it: help and the version answer and exit 0, and a
// mistake names every mode.
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace tf {
namespace {

using test::Ran;
using test::RunBinary;

constexpr const char* kModes[] = {"--headless", "--screenshot", "--dump-assets", "--dump-sounds",
                                  "simulate",   "save",         "--data-dir",    "--script"};

TEST(CommandLine, HelpPrintsEveryModeAndExitsZero) {
    test::TempDir dir;
    for (const char* word : {"--help", "-h"}) {
        const Ran ran = RunBinary({word}, dir.path());
        EXPECT_EQ(ran.status, 0) << word;
        EXPECT_EQ(ran.err, "") << word;
        for (const char* mode : kModes) EXPECT_NE(ran.out.find(mode), std::string::npos) << word << " names " << mode;
    }
    // Help answers whatever else the line holds, and nothing is played.
    const Ran ran = RunBinary({"--headless", "--help", "--frobnicate"}, dir.path());
    EXPECT_EQ(ran.status, 0);
    EXPECT_NE(ran.out.find("usage: tapforge"), std::string::npos);
}

TEST(CommandLine, VersionPrintsTheProjectsVersion) {
    test::TempDir dir;
    const Ran ran = RunBinary({"--version"}, dir.path());
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, std::string("tapforge ") + TAPFORGE_VERSION + "\n");
}

TEST(CommandLine, AMistakeNamesEveryModeOnStandardError) {
    test::TempDir dir;
    const Ran ran = RunBinary({"--frobnicate"}, dir.path());
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.out, "");
    EXPECT_EQ(ran.err.rfind("tapforge: unknown argument --frobnicate\nusage: tapforge", 0), 0u) << ran.err;
    for (const char* mode : kModes) EXPECT_NE(ran.err.find(mode), std::string::npos) << mode;
}

}  // namespace
}  // namespace tf
