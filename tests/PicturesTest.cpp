// The game's pictures: painted the same on every run, neighbours that differ, monsters that grow
// with their rank and bosses larger still, equipment bands each unlike the last with a light that
// rises, twelve different backgrounds, and --dump-assets writing them out.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "art/BackdropArt.h"
#include "art/IconArt.h"
#include "art/ItemArt.h"
#include "art/MonsterArt.h"
#include "art/SpriteArt.h"
#include "art/SpriteLooks.h"
#include "TestSupport.h"

namespace tf::art {
namespace {

// How unlike two pictures of one size are: the mean difference of their channels, 0 to 255.
double Unlike(const Pixels& a, const Pixels& b) {
    EXPECT_EQ(a.rgba.size(), b.rgba.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) sum += std::abs(a.rgba[i] - b.rgba[i]);
    return sum / static_cast<double>(std::max<std::size_t>(a.rgba.size(), 1));
}

// How much of the picture is covered, 0 to 1.
double Cover(const Pixels& p) {
    double sum = 0.0;
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) sum += p.rgba[i];
    return sum / 255.0 / static_cast<double>(p.rgba.size() / 4);
}

// How much of the picture is lit softly: pixels neither clear nor solid, as a glow leaves them.
double Haze(const Pixels& p) {
    int soft = 0;
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) soft += p.rgba[i] > 8 && p.rgba[i] < 200 ? 1 : 0;
    return static_cast<double>(soft) / static_cast<double>(p.rgba.size() / 4);
}

TEST(Pictures, TheSameOnEveryRunAndAtTheAskedSize) {
    struct Case {
        Pixels (*paint)();
    };
    const Case cases[] = {
        {[] { return PaintMonster(437, false, 64); }},        {[] { return PaintMonster(437, true, 64); }},
        {[] { return PaintGear(Gear::HeavyShield, 7, 48); }}, {[] { return PaintBackdrop(7, 90, 76); }},
        {[] { return PaintIcon(Icon::Rebirth, 40); }},        {[] { return PaintButton(Rgba(0xf5c542ff), 70, 22, 5); }},
    };
    for (const Case& c : cases) {
        const Pixels a = c.paint(), b = c.paint();
        EXPECT_GT(a.width, 0);
        EXPECT_EQ(a.rgba.size(), static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height) * 4);
        EXPECT_EQ(a.rgba, b.rgba);
    }
    EXPECT_EQ(PaintMonster(3, false, 33).width, 33);
    EXPECT_EQ(PaintBackdrop(0, 90, 76).height, 76);
}

TEST(Pictures, NeighbouringMonstersDifferAndTheFiveOfAKindToo) {
    // Neighbours are different kinds; the five of a kind (ten apart) share a body in other colours.
    for (int i : {0, 1, 9, 49, 50, 275, 548}) {
        EXPECT_GT(Unlike(PaintMonster(i, false, 48), PaintMonster(i + 1, false, 48)), 6.0) << i;
    }
    for (int i : {0, 123, 404}) {
        EXPECT_GT(Unlike(PaintMonster(i, false, 48), PaintMonster(i + 10, false, 48)), 1.0) << i;
    }
    EXPECT_EQ(PaintMonster(550, false, 32).rgba, PaintMonster(0, false, 32).rgba) << "taken modulo the count";
}

TEST(Pictures, LaterRanksStandLargerAndABossLargerStill) {
    double first = 0.0, last = 0.0;
    for (int kind = 0; kind < 10; ++kind) {
        first += Cover(PaintMonster(kind, false, 48));
        last += Cover(PaintMonster(500 + kind, false, 48));
    }
    EXPECT_GT(last, first * 1.15);
    for (int i : {0, 222, 549}) {
        const Pixels boss = PaintMonster(i, true, 48);
        EXPECT_GT(Cover(boss), Cover(PaintMonster(i, false, 48)) * 1.15) << i;
    }
    // The glow a boss stands in, alone, covers less than a boss.
    const Pixels glow = PaintMonster(kMonsterPictures, true, 48);
    EXPECT_GT(Cover(glow), 0.02);
    EXPECT_LT(Cover(glow), Cover(PaintMonster(0, true, 48)));
}

TEST(Pictures, NoMonsterReachesPastItsFrame) {
    // A boss is the largest a monster is drawn: its wings, weapon and spikes stay inside.
    for (int i = 0; i < kMonsterPictures; ++i) {
        const Pixels p = PaintMonster(i, true, 48);
        int edge = 0;
        for (int k = 0; k < 48; ++k) {
            for (int at : {k, 47 * 48 + k, k * 48, k * 48 + 47})
                edge = std::max<int>(edge, p.rgba[static_cast<std::size_t>(at) * 4 + 3]);
        }
        EXPECT_LT(edge, 100) << i;
    }
}

TEST(Pictures, EachBandOfAVariantLooksUnlikeTheLastAndShinesMore) {
    for (int g = 0; g < kGearCount; ++g) {
        const auto gear = static_cast<Gear>(g);
        const int bands = BandsOf(gear);
        EXPECT_EQ(TierOf(gear, -1), 0);
        EXPECT_EQ(TierOf(gear, bands - 1), 16) << g << ": every variant ends in the last material";
        Pixels before = PaintGear(gear, -1, 40);
        for (int band = 0; band < bands; ++band) {
            const Pixels now = PaintGear(gear, band, 40);
            EXPECT_GT(Unlike(before, now), 1.0) << g << " band " << band;
            EXPECT_GT(TierOf(gear, band), TierOf(gear, band - 1)) << g << " band " << band;
            before = now;
        }
        EXPECT_GT(Haze(PaintGear(gear, bands - 1, 40)), Haze(PaintGear(gear, 0, 40)) + 0.1)
            << g << ": the last band glows";
    }
    EXPECT_EQ(BandsOf(Gear::LightBoots), 16);
    EXPECT_EQ(BandsOf(Gear::MediumHelmet), 9);
    EXPECT_EQ(BandsOf(Gear::Mace), 3);
    // The variants of a kind are told apart in the same band.
    EXPECT_GT(Unlike(PaintGear(Gear::LightHelmet, 4, 40), PaintGear(Gear::HeavyHelmet, 4, 40)), 6.0);
    EXPECT_GT(Unlike(PaintGear(Gear::GoldRing, 4, 40), PaintGear(Gear::EarthRing, 4, 40)), 2.0);
}

TEST(Pictures, TwelveDifferentBackgroundsThatCoverTheirPanel) {
    std::vector<Pixels> all;
    for (int i = 0; i < kBackdrops; ++i) all.push_back(PaintBackdrop(i, 54, 46));
    for (int i = 0; i < kBackdrops; ++i) {
        EXPECT_DOUBLE_EQ(Cover(all[static_cast<std::size_t>(i)]), 1.0) << i;
        for (int j = i + 1; j < kBackdrops; ++j)
            EXPECT_GT(Unlike(all[static_cast<std::size_t>(i)], all[static_cast<std::size_t>(j)]), 10.0)
                << i << " " << j;
    }
}

TEST(Pictures, IconsDifferFromOneAnother) {
    std::vector<Pixels> all;
    for (int i = 0; i < static_cast<int>(Icon::Count); ++i) all.push_back(PaintIcon(static_cast<Icon>(i), 32));
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_GT(Cover(all[i]), 0.08) << i;
        for (std::size_t j = i + 1; j < all.size(); ++j) EXPECT_GT(Unlike(all[i], all[j]), 8.0) << i << " " << j;
    }
}

TEST(Pictures, EveryNameOfTheRegistryHasAPictureAndButtonsComeAtTheirOwnSize) {
    const std::vector<std::string_view> names = AllSpriteNames();
    EXPECT_GT(names.size(), 600u);
    for (std::string_view name : names) {
        const SpriteLook* look = FindLook(name);
        ASSERT_NE(look, nullptr) << name;
        const Picture p = PaintSprite(*look, 24, 16);  // small, to be quick
        EXPECT_EQ(p.width, 24) << name;
        EXPECT_GT(Cover(p), 0.02) << name;
    }
    const Picture buy = PaintSprite(*FindLook("GoldBuyButton"), 0, 0);
    EXPECT_EQ(buy.width, 140);
    EXPECT_EQ(buy.height, 44);
}

TEST(Pictures, DumpAssetsWritesTheNamedPicturesAndTheirContactSheet) {
    // A folder of this run's own: the sanitizer build runs the same test at the same time.
    const tf::test::TempDir temp;
    const std::filesystem::path dir = std::filesystem::path(temp.path()) / "dump";
    const std::string command = std::string(TAPFORGE_BINARY) + " --dump-assets '" + dir.string() +
                                "' 'Sickly Rat' Diamond GoldBuyButton 'Void Backdrop' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char* file :
         {"Sickly Rat.png", "Diamond.png", "GoldBuyButton.png", "Void Backdrop.png", "contact-sheet.png"}) {
        std::ifstream in(dir / file, std::ios::binary);
        char magic[4] = {};
        in.read(magic, 4);
        EXPECT_EQ(std::string(magic + 1, 3), "PNG") << file;
    }
    std::ifstream index(dir / "contact-sheet.txt");
    std::string line, all;
    while (std::getline(index, line)) all += line + "\n";
    EXPECT_NE(all.find("Sickly Rat\n"), std::string::npos);
    // A name without a picture writes nothing and says so.
    EXPECT_NE(
        std::system(
            (std::string(TAPFORGE_BINARY) + " --dump-assets '" + dir.string() + "' 'No Such' 2>/dev/null").c_str()),
        0);
}

}  // namespace
}  // namespace tf::art
