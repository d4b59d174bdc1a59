/*
 * Checks how equipment levels choose pictures and how each equipment window shows what the player
 * wears. A table of cases covers the step from level to band; after that, one fixture template
 * builds a window of each kind from its own layout table, wires it to a Player and pictures with
 * predictable names, and the same tests run for each kind. A test sets levels or worn flags on the
 * Player, runs a frame so that the window takes them over, and then reads the window's fields,
 * images and label. The last tests name single weapon, helmet and armour fields directly, as a
 * check that doesn't go through the layout tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "equipment/ArmourManager.h"
#include "equipment/BootsManager.h"
#include "equipment/GlovesManager.h"
#include "equipment/HelmetManager.h"
#include "equipment/NecklaceManager.h"
#include "equipment/RingManager.h"
#include "equipment/ShieldManager.h"
#include "equipment/WeponManager.h"
#include "state/Player.h"

namespace tf {
namespace {

TEST(LevelBandTest, BandsStartAtTenInStepsOfTwentyAndTheLastHasNoEnd) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double level;
        int bands;
        int band;
    };
    // Level, number of bands, expected band. The band is (level - 10) / 20 rounded down and capped
    // at the last: 309 gives 14.95, so 14, and 310 gives 15. Below 10, for NaN and with no bands
    // at all the answer is -1. The infinite and 1e300 cases matter because converting such a
    // double to int before capping it is undefined.
    const Case cases[] = {
        {9, 10, -1},    {9.999, 10, -1}, {10, 10, 0},   {29, 10, 0},   {29.999, 10, 0},
        {30, 10, 1},    {189, 10, 8},    {190, 10, 9},  {1000, 10, 9}, {inf, 10, 9},
        {-inf, 10, -1}, {-5, 10, -1},    {309, 16, 14}, {310, 16, 15}, {249, 13, 11},
        {250, 13, 12},  {269, 14, 12},   {270, 14, 13}, {169, 9, 7},   {170, 9, 8},
        {1e300, 9, 8},  {49, 3, 1},      {50, 3, 2},    {10, 0, -1},   {std::nan(""), 14, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelBand(c.level, c.bands), c.band) << c.level << " of " << c.bands;
}

// One window on its own, every field wired from its table: each variant's first picture is
// "<variant>Level1", the picture of band k "<variant>Level<k + 2>".
template <class W>
class WindowTest : public ::testing::Test {
protected:
    WindowTest() {
        GameObject& game = engine.CreateObject("game");
        player = &game.AddComponent<Player>();
        panel = &engine.CreateObject("window");
        w = &panel->AddComponent<W>();
        const WindowLayout<W>& layout = W::Layout();
        Wire(*w, layout.current, &engine.CreateObject("current", panel).AddElement<Image>());
        // The scene's picture and text are ones no variant uses, so a test can tell an untouched
        // window from one that has been written to.
        current().SetSprite(&Picture("scene picture"));
        Wire(*w, layout.equipedText, &engine.CreateObject("label", panel).AddElement<Label>());
        label().SetText("scene text");
        Wire(*w, layout.window, panel);
        for (const WindowVariant<W>& v : layout.variants) {
            const std::string name(Variant(v.item).name);
            Wire(*w, v.present, &Picture(name + "Level1"));
            Wire(*w, v.listImage, &engine.CreateObject(name, panel).AddElement<Image>());
            (w->*v.listImage.member)->SetSprite(w->*v.present.member);
            // Layouts keep the pictures of the bands in one of two ways: a list in one field, or a
            // separate field for each band. Both are filled so that index k holds the picture
            // "Level<k + 2>".
            if (v.pictureList.member != nullptr) {
                for (int k = 0; k < v.bands; ++k) (w->*v.pictureList.member).push_back(&Picture(name, k));
            } else {
                for (std::size_t k = 0; k < v.pictureFields.size(); ++k) {
                    w->*v.pictureFields[k].member = &Picture(name, static_cast<int>(k));
                }
            }
        }
        w->player = player;
        // Comes last, so that the window wakes with its fields and its player already set.
        engine.AwakePending();
    }

    // Tests compare the addresses of sprites, so this relies on Add giving back the same Sprite
    // when a name is asked for again.
    const Sprite& Picture(const std::string& name) { return engine.sprites().Add(name); }
    // The offset of 2 is there because Level1 is the picture before any band: band 0 is Level2 and
    // band 13 is Level15.
    const Sprite& Picture(const std::string& variant, int band) {
        return Picture(variant + "Level" + std::to_string(band + 2));
    }
    static const WindowVariant<W>& VariantAt(std::size_t i) { return W::Layout().variants[i]; }
    Image& current() { return *(w->*W::Layout().current.member); }
    Label& label() { return *(w->*W::Layout().equipedText.member); }
    // The layout names an item, the equipment table turns that into a member pointer, and the
    // player supplies the object. One helper can therefore set the level of any variant in any
    // window.
    double& Level(const WindowVariant<W>& v) { return player->*Variant(v.item).level; }
    bool& Worn(const WindowVariant<W>& v) { return player->*Variant(v.item).equiped; }
    const Sprite* Present(const WindowVariant<W>& v) { return w->*v.present.member; }
    const Sprite* Listed(const WindowVariant<W>& v) { return (w->*v.listImage.member)->sprite(); }
    // The index of the last picture, whichever way the layout keeps them. With 14 picture fields,
    // Level2 to Level15, it is 13.
    int LastBand(const WindowVariant<W>& v) {
        return v.pictureList.member != nullptr ? v.bands - 1 : static_cast<int>(v.pictureFields.size()) - 1;
    }

    Engine engine;
    // These three point to things that live inside the engine's objects; the fixture doesn't
    // delete them.
    Player* player = nullptr;
    GameObject* panel = nullptr;
    W* w = nullptr;
};

using Windows = ::testing::Types<WeponManager, HelmetManager, ArmourManager, ShieldManager, GlovesManager, BootsManager,
                                 RingManager, NecklaceManager>;
// Each TYPED_TEST below runs once for every class in the list. Inside them the fixture's members
// need this->, because the base class depends on the type parameter.
TYPED_TEST_SUITE(WindowTest, Windows);

// Through every band and back below 10: the present picture and the list image are always the
// same picture, the band's, and below 10 the last one stays.
TYPED_TEST(WindowTest, EachVariantShowsItsBandsPictureInBothPlaces) {
    for (const auto& v : TypeParam::Layout().variants) {
        const std::string name(Variant(v.item).name);
        // Below the first band and not yet raised, so the picture wired by the fixture must still
        // be there.
        this->Level(v) = 9;
        this->engine.RunFrame(0.1f);
        EXPECT_EQ(this->Present(v)->name, name + "Level1");
        for (int band = 0; band <= this->LastBand(v); ++band) {
            // Both ends of a band: for band 1 the levels 30 and 49, which must give the same
            // picture, Level3.
            for (double level : {10.0 + 20 * band, 29.0 + 20 * band}) {
                this->Level(v) = level;
                this->engine.RunFrame(0.1f);
                EXPECT_EQ(this->Present(v)->name, name + "Level" + std::to_string(band + 2)) << level;
                EXPECT_EQ(this->Present(v), this->Listed(v)) << level;
            }
        }
        // Far beyond the last band, so the band must be capped rather than index past the
        // pictures.
        this->Level(v) = 1e9;
        this->engine.RunFrame(0.1f);
        EXPECT_EQ(this->Present(v), &this->Picture(name, this->LastBand(v)));
        // Level 0 has no band, and no band means the picture is left alone, not set back to
        // Level1.
        this->Level(v) = 0;
        this->engine.RunFrame(0.1f);
        EXPECT_EQ(this->Present(v), &this->Picture(name, this->LastBand(v)));
        EXPECT_EQ(this->Present(v), this->Listed(v));
    }
}

TYPED_TEST(WindowTest, WithNothingWornTheWindowKeepsWhatItShowed) {
    const Color tint{0.2f, 0.3f, 0.4f, 1.0f};
    this->current().SetTint(tint);
    // Level 50 gives the variants a new picture, but the middle of the window follows the worn
    // variant, and here none is worn. The test relies on a new Player wearing nothing.
    for (const auto& v : TypeParam::Layout().variants) this->Level(v) = 50;
    this->engine.RunFrame(0.1f);
    EXPECT_EQ(this->label().text(), "scene text");
    EXPECT_EQ(this->current().sprite()->name, "scene picture");
    EXPECT_EQ(this->current().tint(), tint);
}

// Pressing a variant wears it alone, whatever its level (0 here, so its picture is still the
// scene's first one), and the window shows it from the next frame on with the 255 tint.
TYPED_TEST(WindowTest, PressingAVariantWearsItAloneAtAnyLevel) {
    const auto variants = TypeParam::Layout().variants;
    for (const auto& chosen : variants) {
        // Starting with everything worn makes the press prove that it takes the others off, not
        // just that it puts its own on.
        for (const auto& v : variants) this->Worn(v) = true;
        TypeParam& window = *this->w;  // called through a reference: GCC's checks misread this->w->*
        (window.*chosen.press)();
        // Identity is compared by address, which works because both loops walk the same range of
        // variants.
        for (const auto& v : variants) EXPECT_EQ(this->Worn(v), &v == &chosen) << chosen.label;
        this->engine.RunFrame(0.1f);
        EXPECT_EQ(this->label().text(), chosen.label);
        EXPECT_EQ(this->current().sprite(), this->Present(chosen));
        EXPECT_EQ(this->current().sprite()->name, std::string(Variant(chosen.item).name) + "Level1");
        EXPECT_EQ(this->current().tint(), (Color{255, 255, 255, 255}));
    }
}

// A damaged save may wear two variants: the later one in the window's order is shown.
TYPED_TEST(WindowTest, TwoWornVariantsShowTheLaterOne) {
    const auto variants = TypeParam::Layout().variants;
    const auto& first = variants.front();
    const auto& last = variants.back();
    this->Worn(first) = this->Worn(last) = true;
    // Level 30 is band 1, so the later variant shows Level3 while the first, still at level 0, has
    // Level1. The picture then tells which of the two was chosen, as the label does.
    this->Level(last) = 30;
    this->engine.RunFrame(0.1f);
    EXPECT_EQ(this->label().text(), last.label);
    EXPECT_EQ(this->current().sprite(), &this->Picture(std::string(Variant(last.item).name), 1));
}

TYPED_TEST(WindowTest, GoBackHidesTheWindow) {
    this->w->GoBack();
    EXPECT_FALSE(this->panel->activeSelf());
}

// The windows' own edges by their fields: where the pictures are single fields, band k is the
// field numbered k + 2.
using WeponTest = WindowTest<WeponManager>;
using HelmetTest = WindowTest<HelmetManager>;

TEST_F(WeponTest, FromLevel270TheSwordBowAndStaffShowTheirFifteenthPicture) {
    player->swordLevel = 270;
    player->bowLevel = 271;
    player->staffLevel = 5000;
    engine.RunFrame(0.1f);
    // (270 - 10) / 20 is 13, and band 13 is the field numbered 15. Level 5000 stays on that same
    // last picture.
    EXPECT_EQ(w->swordImage, w->swordLevel15);
    EXPECT_EQ(w->bowImage, w->bowLevel15);
    EXPECT_EQ(w->staffImage, w->staffLevel15);
    EXPECT_EQ(w->uiStaffImage->sprite(), w->staffLevel15);
    // One level lower is 12.95, so band 12 and Level14. The picture follows a falling level as
    // well, as long as the level stays at 10 or more.
    player->swordLevel = 269;
    engine.RunFrame(0.1f);
    EXPECT_EQ(w->swordImage, w->swordLevel14);
}

// The mace follows the first three bands of the other weapons and is named "MACE".
TEST_F(WeponTest, TheMaceHasThreeBandsAndItsOwnName) {
    // The level is still 0 here, so wearing the mace shows its first picture before any band
    // applies.
    w->MacePressed();
    engine.RunFrame(0.1f);
    EXPECT_EQ(w->weaponEquipedText->text(), "MACE");
    EXPECT_EQ(w->currentWepon->sprite()->name, "maceLevel1");
    EXPECT_EQ(w->currentWepon->tint(), (Color{255, 255, 255, 255}));
    // The first level of each of the three bands, then one far above them that must keep the third
    // band's picture.
    const std::pair<double, const Sprite * WeponManager::*> steps[] = {{10, &WeponManager::maceLevel2},
                                                                       {30, &WeponManager::maceLevel3},
                                                                       {50, &WeponManager::maceLevel4},
                                                                       {500, &WeponManager::maceLevel4}};
    for (const auto& [level, picture] : steps) {
        player->maceLevel = level;
        engine.RunFrame(0.1f);
        EXPECT_EQ(w->maceImage, w->*picture) << level;
        EXPECT_EQ(w->uiMaceImage->sprite(), w->*picture) << level;
        // The mace was pressed once, before the loop: while it stays worn, the window's main
        // picture follows its level without another press.
        EXPECT_EQ(w->currentWepon->sprite(), w->*picture) << level;
    }
}

TEST_F(HelmetTest, TenToTwentyNineShowsLevel2AndFrom170Level10) {
    for (double level : {10.0, 20.0, 29.0}) {
        player->lightHelmetLevel = level;
        engine.RunFrame(0.1f);
        EXPECT_EQ(w->lightHelmetImage, w->lightHelmetLevel2) << level;
    }
    // (170 - 10) / 20 is 8, the last of nine bands, hence Level10. The higher levels must stay
    // there.
    for (double level : {170.0, 171.0, 1e6}) {
        player->lightHelmetLevel = level;
        player->heavyHelmetLevel = level;
        engine.RunFrame(0.1f);
        EXPECT_EQ(w->lightHelmetImage, w->lightHelmetLevel10) << level;
        EXPECT_EQ(w->heavyHelmetImage, w->heavyHelmetLevel10) << level;
    }
}

// A list shorter than its kind's bands keeps its last picture for the bands it lacks, rather
// than reading past its end.
using ArmourTest = WindowTest<ArmourManager>;
TEST_F(ArmourTest, AShortPictureListKeepsItsLastPicture) {
    // Three entries remain, Level2 to Level4, while level 150 lies seven bands above the first,
    // past index 2. The emptied list has no last picture to fall back on, so that variant keeps
    // the one the scene gave it.
    w->heavyArmorLevel.resize(3);
    w->mediumArmorLevel.clear();
    player->heavyArmorLevel = 150;
    player->mediumArmorLevel = 150;
    engine.RunFrame(0.1f);
    EXPECT_EQ(w->heavyArmorImage, w->heavyArmorLevel[2]);
    EXPECT_EQ(w->mediumArmorImage->name, "mediumArmorLevel1");
}

}  // namespace
}  // namespace tf
