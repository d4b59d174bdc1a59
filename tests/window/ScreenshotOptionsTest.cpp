// --screenshot's size from the command line: any window's size in pixels, and nothing that is not
// one (the binary then says how to call it and exits 2, as tests/window/RunScreenshot.cmake sees).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace tf {
namespace {

// Runs argument lists through ParseCommandLine and checks the parsed size or the refusal's
// message. The helper puts a program name first, as in a real argv, and only then collects
// pointers into the strings, because the insert moves them.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "tapforge");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(ScreenshotOptions, TheSizeIsTheWindowsPixelsAndTheCanvasSizeByDefault) {
    std::string error;
    auto cl = Parse({"--screenshot", "a.png"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->width, 540);
    EXPECT_EQ(cl->height, 960);
    cl = Parse({"--screenshot", "a.png", "--size", "527x936"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->width, 527);
    EXPECT_EQ(cl->height, 936);
    // The two options may come in either order, a capital X separates like a small one, and sides
    // of 1 and 8192 are both still accepted.
    cl = Parse({"--size", "1X8192", "--screenshot", "a.png"}, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->width, 1);
    EXPECT_EQ(cl->height, kLargestScreenshotSide);
}

TEST(ScreenshotOptions, SizesThatAreNoWindowsAreRefused) {
    // 9000 is above the 8192 accepted in the test before, and 99999999999 does not even fit a
    // 32-bit int.
    for (const char* size : {"0x960", "540x0", "-540x960", "540x-960", "540", "x960", "540x", "540x960x2", "9000x960",
                             "540x99999999999", "a540x960", "540.5x960", " 540x960", "540 x 960", "+540x960", "",
                             "0x0", "1e3x960"}) {
        // Fresh for each size, so a message left by an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(Parse({"--screenshot", "a.png", "--size", size}, error)) << '"' << size << '"';
        EXPECT_NE(error.find("--size needs"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(Parse({"--screenshot", "a.png", "--size"}, error));
    EXPECT_FALSE(Parse({"--headless", "--size", "540x960"}, error));
    EXPECT_EQ(error, "--size goes with --screenshot");
}

}  // namespace
}  // namespace tf
