// Finding the typeface's files: the usual places, a walk below the font folders where a
// distribution keeps them elsewhere, the order of preference, and the folders of the desktop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "render/FontSearch.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

class FontSearchTest : public ::testing::Test {
protected:
    FontSearchTest() : root_(fs::temp_directory_path() / ("tapforge-fonts-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
    }
    ~FontSearchTest() override { fs::remove_all(root_); }

    std::string Touch(const std::string& relative) {
        const fs::path p = root_ / relative;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "font";
        return p.string();
    }
    std::string Folder(const std::string& relative) const { return (root_ / relative).string(); }

    fs::path root_;
};

TEST_F(FontSearchTest, FindsTheGamesTypefaceWhereverItLiesAndPrefersItToOthers) {
    const std::string liberation = Touch("system/fonts/truetype/liberation/LiberationSans-Regular.ttf");
    const std::string liberationBold = Touch("system/fonts/truetype/liberation/LiberationSans-Bold.ttf");
    const std::vector<std::string> folders = {Folder("user/fonts"), Folder("system/fonts")};
    EXPECT_EQ(FindFonts(folders).regular, liberation);
    EXPECT_EQ(FindFonts(folders).bold, liberationBold);

    // DejaVu Sans, deep in a folder of its own, wins over any other typeface.
    const std::string dejavu = Touch("system/fonts/x/y/DejaVuSans.ttf");
    const std::string dejavuBold = Touch("system/fonts/x/z/DejaVuSans-Bold.ttf");
    EXPECT_EQ(FindFonts(folders).regular, dejavu);
    EXPECT_EQ(FindFonts(folders).bold, dejavuBold);

    // In the usual place of an earlier folder it is found without a walk; a missing bold falls
    // back to the regular file.
    const std::string mine = Touch("user/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_EQ(FindFonts(folders).regular, mine);
    EXPECT_EQ(FindFonts(folders).bold, mine);
}

TEST_F(FontSearchTest, NothingFoundLeavesTheNamesEmpty) {
    Touch("system/fonts/readme.txt");
    const FontFiles none = FindFonts({Folder("system/fonts"), Folder("missing")});
    EXPECT_TRUE(none.regular.empty());
    EXPECT_TRUE(none.bold.empty());
}

TEST(FontFolders, TheUsersFoldersComeBeforeTheSystems) {
    const char* keep[] = {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
    std::string saved[3];
    for (int i = 0; i < 3; ++i) saved[i] = std::getenv(keep[i]) != nullptr ? std::getenv(keep[i]) : "";
    setenv("HOME", "/home/p", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("XDG_DATA_DIRS", "/a::/b", 1);
    // The game's own fonts, beside the binary's bin/ folder, come last.
    const std::string own =
        (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/tapforge/fonts").string();
    EXPECT_EQ(FontFolders(), (std::vector<std::string>{"/data/fonts", "/home/p/.fonts", "/a/fonts", "/b/fonts", own}));
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(FontFolders(), (std::vector<std::string>{"/home/p/.local/share/fonts", "/home/p/.fonts",
                                                       "/usr/local/share/fonts", "/usr/share/fonts", own}));
    for (int i = 0; i < 3; ++i) {
        if (saved[i].empty()) {
            unsetenv(keep[i]);
        } else {
            setenv(keep[i], saved[i].c_str(), 1);
        }
    }
}

}  // namespace
}  // namespace tf
