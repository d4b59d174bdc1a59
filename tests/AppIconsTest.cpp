// The game's icon for a home screen and a tab: the maskable one solid to its edges with the
// picture inside the circle any mask keeps, and --write-icons writing every size and the favicon.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "render/PngFile.h"
#include "tools/AppIcons.h"

namespace tf {
namespace {

const std::uint8_t* At(const art::Pixels& p, int x, int y) {
    return &p.rgba[static_cast<std::size_t>(y * p.width + x) * 4];
}

// What a mask may cut is slate and the tile's dark rim alone: no gold or light of the picture lies
// past the middle circle of 40 % of the side.
TEST(AppIconsTest, TheMaskableIconKeepsItsPictureInsideTheSafeCircle) {
    for (const int size : {192, 512}) {
        const art::Pixels icon = PaintMaskableIcon(size);
        const float middle = static_cast<float>(size) / 2.0f;
        int picture = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const std::uint8_t* p = At(icon, x, y);
                ASSERT_EQ(p[3], 255) << size << " at " << x << "," << y;
                const float distance = std::hypot(static_cast<float>(x) + 0.5f - middle, static_cast<float>(y) + 0.5f - middle);
                const bool warm = p[0] > p[2] + 8;
                if (distance > 0.4f * static_cast<float>(size)) {
                    ASSERT_FALSE(warm) << size << " at " << x << "," << y;
                } else if (warm) {
                    ++picture;
                }
            }
        }
        EXPECT_GT(picture, size * size / 10) << size << ": the picture fills the circle well";
    }
}

TEST(AppIconsTest, WritesEverySizeAndTheFavicon) {
    test::TempDir dir;
    const std::string out = dir.path() + "/icons";
    ASSERT_EQ(WriteAppIcons(out), 0);
    std::string error;
    for (const int size : kAppIconSizes) {
        Picture read;
        ASSERT_TRUE(ReadPng(out + "/tapforge-" + std::to_string(size) + ".png", read, error)) << error;
        EXPECT_EQ(read.width, size);
        EXPECT_EQ(read.height, size);
    }
    for (const int size : {192, 512}) {
        Picture read;
        ASSERT_TRUE(ReadPng(out + "/tapforge-maskable-" + std::to_string(size) + ".png", read, error)) << error;
        EXPECT_EQ(read.width, size);
    }
    std::ifstream in(out + "/favicon.ico", std::ios::binary);
    const std::vector<unsigned char> ico((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(ico.size(), 6u + 3u * 16u);
    EXPECT_EQ(std::vector<unsigned char>(ico.begin(), ico.begin() + 6), (std::vector<unsigned char>{0, 0, 1, 0, 3, 0}));
    // Each entry's PNG lies where its offset says, and the sizes are 16, 32 and 48.
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(ico[entry], std::vector<unsigned char>({16, 32, 48})[i]);
        const std::size_t offset = std::size_t{ico[entry + 12]} | std::size_t{ico[entry + 13]} << 8 |
                                   std::size_t{ico[entry + 14]} << 16;
        ASSERT_LT(offset + 8, ico.size());
        EXPECT_EQ(ico[offset + 1], 'P');
        EXPECT_EQ(ico[offset + 2], 'N');
    }

    // A file where the folder should be.
    const std::string blocked = dir.path() + "/file";
    std::ofstream(blocked) << "x";
    EXPECT_EQ(WriteAppIcons(blocked), 2);
}

}  // namespace
}  // namespace tf
