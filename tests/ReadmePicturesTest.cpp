// The README's pictures (docs/NAME.png for each screen of packaging/screenshots.tsv) show the game
// as this build draws it: scripts/screenshots takes them again with this build's binary, and they
// are compared pixel for pixel with the kept ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "render/PngFile.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Keeps the text before the first tab of each line, so "main\tmore" gives "main"; a line without a
// tab is kept whole, since find then returns npos. A table that cannot be opened gives an empty
// list, which the caller must reject or it would compare nothing.
std::vector<std::string> ReadmeScreens(const fs::path& table) {
    std::vector<std::string> names;
    std::ifstream in(table);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        names.push_back(line.substr(0, line.find('\t')));
    }
    return names;
}

TEST(ReadmePictures, AreTheGameAsThisBuildDrawsIt) {
    const fs::path source = fs::path(TAPFORGE_TEST_DIR).parent_path();
    const std::vector<std::string> names = ReadmeScreens(source / "packaging/screenshots.tsv");
    ASSERT_FALSE(names.empty());
    const std::string renew = "; scripts/screenshots --readme writes them anew";

    // The kept pictures are read before any are taken, because the size of the first is passed to
    // the script for all screens. A kept picture of another size therefore fails the width or
    // height check below.
    std::vector<Picture> kept(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string error;
        ASSERT_TRUE(ReadPng((source / "docs" / (names[i] + ".png")).string(), kept[i], error)) << error << renew;
    }
    const test::TempDir out;
    // The single quotes keep a path with spaces as one word for the shell.
    std::string command = "TAPFORGE_BINARY='" + std::string(TAPFORGE_BINARY) + "' '" +
                          (source / "scripts/screenshots").string() + "' --size " + std::to_string(kept[0].width) +
                          "x" + std::to_string(kept[0].height) + " '" + out.path() + "'";
    for (const std::string& name : names) command += " " + name;
    ASSERT_EQ(std::system((command + " >/dev/null").c_str()), 0) << command;

    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        Picture now;
        std::string error;
        ASSERT_TRUE(ReadPng(out.path() + "/" + names[i] + ".png", now, error)) << error;
        ASSERT_EQ(now.width, kept[i].width) << renew;
        ASSERT_EQ(now.height, kept[i].height) << renew;
        std::size_t differing = 0;
        // Steps pixel by pixel, four bytes each; the bounds on both buffers keep the four-byte
        // compare inside them.
        for (std::size_t p = 0; p + 3 < now.rgba.size() && p + 3 < kept[i].rgba.size(); p += 4) {
            if (!std::equal(&now.rgba[p], &now.rgba[p] + 4, &kept[i].rgba[p])) ++differing;
        }
        // Differences are counted, so a changed picture gives one failure, and the loop goes on to
        // the next screen.
        EXPECT_EQ(differing, 0u) << "pixels unlike docs/" << names[i] << ".png" << renew;
    }
}

}  // namespace
}  // namespace tf
