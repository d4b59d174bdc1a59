// The art: one look for every sprite the game shows, the 550 monsters' names and looks, and the
// pictures and sounds as the front ends take them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "TestSupport.h"
#include "art/GameArt.h"
#include "art/MonsterNames.h"
#include "art/SpriteArt.h"
#include "art/SpriteLooks.h"

namespace tf {
namespace {

TEST(Art, FiveHundredFiftyDistinctMonstersEachWithAMonstersLookOfItsOwn) {
    std::set<std::string> names;
    for (int i = 0; i < kMonsterCount; ++i) {
        const std::string name = MonsterName(i);
        ASSERT_FALSE(name.empty()) << i;
        names.insert(name);
        // The registry holds the monster's own look: no other picture took its name.
        const SpriteLook* look = FindLook(name);
        ASSERT_NE(look, nullptr) << name;
        EXPECT_EQ(look->shape, SpriteShape::Monster) << name;
        EXPECT_EQ(look->pattern, static_cast<std::uint32_t>(i)) << name;
        if (i > 0) {
            const SpriteLook before = MonsterLook(i - 1);
            EXPECT_TRUE(before.primary != look->primary || before.secondary != look->secondary) << i;
        }
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kMonsterCount));
    EXPECT_EQ(MonsterName(-1), "");
    EXPECT_EQ(MonsterName(kMonsterCount), "");
}

class ArtSceneTest : public test::GameTest {};

TEST_F(ArtSceneTest, EverySpriteOfTheMainSceneHasAPicture) {
    Open();
    const GameArt art;
    std::set<std::string> backdrops;
    for (int i = 0; i < kBackdropCount; ++i) backdrops.insert(std::string(BackdropName(i)));
    EXPECT_EQ(backdrops.size(), static_cast<std::size_t>(kBackdropCount));
    EXPECT_EQ(BackdropName(kBackdropCount), "");

    std::size_t shown = 0;
    for (const Sprite& sprite : engine.sprites().all()) {
        ASSERT_NE(FindLook(sprite.name), nullptr) << sprite.name;
        backdrops.erase(sprite.name);
        ++shown;
    }
    EXPECT_TRUE(backdrops.empty()) << "every background is in the scene";
    EXPECT_GT(shown, static_cast<std::size_t>(kMonsterCount + kBackdropCount));
    // A few pictures in full: a monster, an item icon, a background, a button.
    for (const char* name : {"Sickly Rat", "WeaponsIcon", "Meadow Backdrop", "GoldBuyButton", "Diamond"}) {
        const Picture p = art.PaintSprite(name, 0, 0);
        EXPECT_GT(p.width, 0) << name;
        EXPECT_EQ(p.rgba.size(), static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4) << name;
    }
}

TEST(Art, PicturesComeAtTheirOwnOrTheAskedSizeAndUnknownNamesHaveNone) {
    const GameArt art;
    const Picture own = art.PaintSprite("Meadow Backdrop", 0, 0);
    EXPECT_EQ(own.width, 540);
    EXPECT_EQ(own.height, 456);
    for (std::size_t i = 3; i < own.rgba.size(); i += 4) ASSERT_EQ(own.rgba[i], 255) << "a background covers its panel";
    const Picture asked = art.PaintSprite("Diamond", 30, 20);
    EXPECT_EQ(asked.width, 30);
    EXPECT_EQ(asked.height, 20);
    EXPECT_EQ(asked.rgba.size(), 30u * 20u * 4u);
    const Picture none = art.PaintSprite("No Such Picture", 0, 0);
    EXPECT_EQ(none.width, 0);
    EXPECT_TRUE(none.rgba.empty());
}

// The page paints a large picture a band of rows at a time, between frames: put together, the
// bands are the picture painted whole, byte for byte, at the edges of the bands too (where a
// clear pixel takes its colour from the row beyond).
TEST(Art, APicturePaintedBandByBandIsThePicturePaintedWhole) {
    struct Case {
        const char* what;
        SpriteLook look;
        int band;  // rows
    };
    const Case cases[] = {
        {"a background", *FindLook("Meadow Backdrop"), 37},
        {"a monster", *FindLook(MonsterName(4)), 37},
        {"a boss in its glow", *FindLook("BossGlow"), 64},
        {"an item, a row at a time", *FindLook("WeaponsIcon"), 1},
        {"a monster set in a taller picture", {SpriteShape::Monster, {}, {}, 2, 96, 160}, 25},
        {"a button", *FindLook("GoldBuyButton"), 9},
        {"a panel", *FindLook("RowPanel"), 50},
        {"a round button", *FindLook("RoundButton"), 20},
    };
    for (const Case& c : cases) {
        const Picture whole = PaintSprite(c.look, 0, 0);
        ASSERT_GT(whole.height, c.band) << c.what;
        std::vector<std::uint8_t> joined(whole.rgba.size(), 0x5a);
        const std::size_t row = static_cast<std::size_t>(whole.width) * 4;
        for (int from = 0; from < whole.height; from += c.band) {
            const int to = std::min(from + c.band, whole.height);
            const Picture band = PaintSpriteRows(c.look, from, to);
            ASSERT_EQ(band.width, whole.width) << c.what;
            ASSERT_EQ(band.height, whole.height) << c.what;
            std::copy(band.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(from) * row),
                      band.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(to) * row),
                      joined.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(from) * row));
            // and nothing else is painted, which is what makes a band quick
            if (from == 0) {
                EXPECT_TRUE(std::all_of(band.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(to) * row),
                                        band.rgba.end(), [](std::uint8_t b) { return b == 0; }))
                    << c.what;
            }
        }
        EXPECT_TRUE(joined == whole.rgba) << c.what;
    }
    // The bands leave nothing behind: a picture painted after them is whole.
    const Picture after = PaintSprite(cases[0].look, 0, 0);
    EXPECT_EQ(after.rgba[after.rgba.size() - 1], 255);
}

}  // namespace
}  // namespace tf
