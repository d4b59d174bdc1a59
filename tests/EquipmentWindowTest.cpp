#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "equipment/EquipmentWindow.h"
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

// One window on its own, every field wired through its names: each variant's first picture is
// "<variant>Level1", the picture of band k "<variant>Level<k + 2>".
class WindowTest : public ::testing::TestWithParam<EquipmentKind> {
protected:
    WindowTest() : WindowTest(GetParam()) {}
    explicit WindowTest(EquipmentKind kind) {
        GameObject& game = engine.CreateObject("game");
        player = &game.AddComponent<Player>();
        panel = &engine.CreateObject("window");
        w = &panel->AddComponent<EquipmentWindow>(kind);
        w->WireCurrent(&engine.CreateObject("current", panel).AddElement<Image>());
        w->current->SetSprite(&Picture("scene picture"));
        w->WireWornText(&engine.CreateObject("label", panel).AddElement<Label>());
        w->wornText->SetText("scene text");
        w->WireWindow(panel);
        for (std::size_t i = 0; i < w->items().size(); ++i) {
            const std::string name(w->items()[i].name);
            w->WirePresent(i, &Picture(name + "Level1"));
            w->WireListImage(i, &engine.CreateObject(name, panel).AddElement<Image>());
            w->slot(i).listImage->SetSprite(w->slot(i).present);
            std::vector<const Sprite*> pictures;
            for (int k = 0; k < Bands(i); ++k) pictures.push_back(&Picture(name, k));
            w->WirePictures(i, std::move(pictures));
        }
        w->WirePlayer(player);
        engine.AwakePending();
    }

    const Sprite& Picture(const std::string& name) { return engine.sprites().Add(name); }
    const Sprite& Picture(const std::string& variant, int band) {
        return Picture(variant + "Level" + std::to_string(band + 2));
    }
    const Sprite& Picture(std::size_t variant, int band) { return Picture(std::string(Name(variant)), band); }
    std::string_view Name(std::size_t variant) const { return w->items()[variant].name; }
    std::string_view LabelOf(std::size_t variant) const { return w->names().variants[variant].label; }
    int Bands(std::size_t variant) const { return w->names().variants[variant].bands; }
    double& Level(std::size_t variant) { return player->*w->items()[variant].level; }
    bool& Worn(std::size_t variant) { return player->*w->items()[variant].equipped; }
    const Sprite* Present(std::size_t variant) { return w->slot(variant).present; }
    const Sprite* Listed(std::size_t variant) { return w->slot(variant).listImage->sprite(); }
    std::size_t Count() const { return w->items().size(); }

    Engine engine;
    Player* player = nullptr;
    GameObject* panel = nullptr;
    EquipmentWindow* w = nullptr;
};

INSTANTIATE_TEST_SUITE_P(EveryKind, WindowTest,
                         ::testing::Values(EquipmentKind::Weapons, EquipmentKind::Helmets, EquipmentKind::Armours,
                                           EquipmentKind::Shields, EquipmentKind::Gloves, EquipmentKind::Boots,
                                           EquipmentKind::Rings, EquipmentKind::Necklaces),
                         [](const ::testing::TestParamInfo<EquipmentKind>& kind) {
                             return std::string(WindowKindOf(kind.param).className);
                         });

// Through every band and back below 10: the present picture and the list image are always the
// same picture, the band's, and below 10 the last one stays.
TEST_P(WindowTest, EachVariantShowsItsBandsPictureInBothPlaces) {
    for (std::size_t v = 0; v < Count(); ++v) {
        const std::string name(Name(v));
        Level(v) = 9;
        engine.RunFrame(0.1f);
        EXPECT_EQ(Present(v)->name, name + "Level1");
        for (int band = 0; band < Bands(v); ++band) {
            for (double level : {10.0 + 20 * band, 29.0 + 20 * band}) {
                Level(v) = level;
                engine.RunFrame(0.1f);
                EXPECT_EQ(Present(v)->name, name + "Level" + std::to_string(band + 2)) << level;
                EXPECT_EQ(Present(v), Listed(v)) << level;
            }
        }
        Level(v) = 1e9;
        engine.RunFrame(0.1f);
        EXPECT_EQ(Present(v), &Picture(v, Bands(v) - 1));
        Level(v) = 0;
        engine.RunFrame(0.1f);
        EXPECT_EQ(Present(v), &Picture(v, Bands(v) - 1));
        EXPECT_EQ(Present(v), Listed(v));
    }
}

TEST_P(WindowTest, WithNothingWornTheWindowKeepsWhatItShowed) {
    const Color tint{0.2f, 0.3f, 0.4f, 1.0f};
    w->current->SetTint(tint);
    for (std::size_t v = 0; v < Count(); ++v) Level(v) = 50;
    engine.RunFrame(0.1f);
    EXPECT_EQ(w->wornText->text(), "scene text");
    EXPECT_EQ(w->current->sprite()->name, "scene picture");
    EXPECT_EQ(w->current->tint(), tint);
}

// Pressing a variant wears it alone, whatever its level (0 here, so its picture is still the
// scene's first one), and the window shows it from the next frame on with the 255 tint. The
// buttons call the operations by their names.
TEST_P(WindowTest, PressingAVariantWearsItAloneAtAnyLevel) {
    for (std::size_t chosen = 0; chosen < Count(); ++chosen) {
        for (std::size_t v = 0; v < Count(); ++v) Worn(v) = true;
        w->Press(chosen);
        for (std::size_t v = 0; v < Count(); ++v) EXPECT_EQ(Worn(v), v == chosen) << LabelOf(chosen);
        engine.RunFrame(0.1f);
        EXPECT_EQ(w->wornText->text(), LabelOf(chosen));
        EXPECT_EQ(w->current->sprite(), Present(chosen));
        EXPECT_EQ(w->current->sprite()->name, std::string(Name(chosen)) + "Level1");
        EXPECT_EQ(w->current->tint(), (Color{255, 255, 255, 255}));
    }
}

// A damaged save may wear two variants: the later one in the window's order is shown.
TEST_P(WindowTest, TwoWornVariantsShowTheLaterOne) {
    const std::size_t last = Count() - 1;
    Worn(0) = Worn(last) = true;
    Level(last) = 30;
    engine.RunFrame(0.1f);
    EXPECT_EQ(w->wornText->text(), LabelOf(last));
    EXPECT_EQ(w->current->sprite(), &Picture(last, 1));
}

// With its window closed and nothing changed, the frame finds all settled; what another writer
// changes of the worn name or picture is still written back in the next frame.
TEST_P(WindowTest, ASettledWindowWritesBackWhatAnotherWriterChanged) {
    GameObject& closed = engine.CreateObject("closed");
    closed.SetActive(false);
    w->WireWindow(&closed);
    const std::size_t last = Count() - 1;
    Worn(last) = true;
    Level(last) = 30;
    engine.RunFrame(0.1f);
    engine.RunFrame(0.1f);
    const Color kWorn{255, 255, 255, 255};
    const std::function<void()> changes[] = {
        [&] { w->wornText->SetText("elsewhere"); },
        [&] { w->current->SetSprite(&Picture("elsewhere")); },
        [&] { w->current->SetTint(Color{0.5f, 0.5f, 0.5f, 1.0f}); },
        [&] { Worn(0) = true; },  // two worn: the later one shows
    };
    for (const auto& change : changes) {
        change();
        engine.RunFrame(0.1f);
        EXPECT_EQ(w->wornText->text(), LabelOf(last));
        EXPECT_EQ(w->current->sprite(), &Picture(last, 1));
        EXPECT_EQ(w->current->tint(), kWorn);
    }
    Worn(last) = false;
    engine.RunFrame(0.1f);
    EXPECT_EQ(w->wornText->text(), LabelOf(0));
}

TEST_P(WindowTest, GoBackHidesTheWindow) {
    w->GoBack();
    EXPECT_FALSE(panel->activeSelf());
}

// The windows' own edges, by the names scripted play knows their pictures under.
class KindTest : public WindowTest {
protected:
    explicit KindTest(EquipmentKind kind) : WindowTest(kind) {}
    const Sprite* Field(std::string_view name) {
        for (const auto& [field, wired] : w->wiredFields()) {
            if (field == name) return *std::get<const Sprite* const*>(wired);
        }
        ADD_FAILURE() << "no field " << name;
        return nullptr;
    }
};
struct WeaponTest : KindTest {
    WeaponTest() : KindTest(EquipmentKind::Weapons) {}
};
struct HelmetTest : KindTest {
    HelmetTest() : KindTest(EquipmentKind::Helmets) {}
};
struct ArmourTest : KindTest {
    ArmourTest() : KindTest(EquipmentKind::Armours) {}
};

TEST_F(WeaponTest, FromLevel270TheSwordBowAndStaffShowTheirFifteenthPicture) {
    player->swordLevel = 270;
    player->bowLevel = 271;
    player->staffLevel = 5000;
    engine.RunFrame(0.1f);
    EXPECT_EQ(Field("swordImage"), Field("swordLevel15"));
    EXPECT_EQ(Field("bowImage"), Field("bowLevel15"));
    EXPECT_EQ(Field("staffImage"), Field("staffLevel15"));
    EXPECT_EQ(w->slot(2).listImage->sprite(), Field("staffLevel15"));
    player->swordLevel = 269;
    engine.RunFrame(0.1f);
    EXPECT_EQ(Field("swordImage"), Field("swordLevel14"));
}

// The mace follows the first three bands of the other weapons and is named "MACE".
TEST_F(WeaponTest, TheMaceHasThreeBandsAndItsOwnName) {
    w->Press(3);
    engine.RunFrame(0.1f);
    EXPECT_EQ(w->wornText->text(), "MACE");
    EXPECT_EQ(w->current->sprite()->name, "maceLevel1");
    EXPECT_EQ(w->current->tint(), (Color{255, 255, 255, 255}));
    const std::pair<double, std::string_view> steps[] = {
        {10, "maceLevel2"}, {30, "maceLevel3"}, {50, "maceLevel4"}, {500, "maceLevel4"}};
    for (const auto& [level, picture] : steps) {
        player->maceLevel = level;
        engine.RunFrame(0.1f);
        EXPECT_EQ(Field("maceImage"), Field(picture)) << level;
        EXPECT_EQ(w->slot(3).listImage->sprite(), Field(picture)) << level;
        EXPECT_EQ(w->current->sprite(), Field(picture)) << level;
    }
}

TEST_F(HelmetTest, TenToTwentyNineShowsLevel2AndFrom170Level10) {
    for (double level : {10.0, 20.0, 29.0}) {
        player->lightHelmetLevel = level;
        engine.RunFrame(0.1f);
        EXPECT_EQ(Field("lightHelmetImage"), Field("lightHelmetLevel2")) << level;
    }
    for (double level : {170.0, 171.0, 1e6}) {
        player->lightHelmetLevel = level;
        player->heavyHelmetLevel = level;
        engine.RunFrame(0.1f);
        EXPECT_EQ(Field("lightHelmetImage"), Field("lightHelmetLevel10")) << level;
        EXPECT_EQ(Field("heavyHelmetImage"), Field("heavyHelmetLevel10")) << level;
    }
}

// A list shorter than its kind's bands keeps its last picture for the bands it lacks, rather
// than reading past its end; where the pictures are one field per band, a short wiring leaves
// the last fields unset and a long one is cut to the bands.
TEST_F(ArmourTest, AShortPictureListKeepsItsLastPicture) {
    w->slot(2).pictures.resize(3);
    w->slot(1).pictures.clear();
    player->heavyArmorLevel = 150;
    player->mediumArmorLevel = 150;
    engine.RunFrame(0.1f);
    EXPECT_EQ(Field("heavyArmorImage"), w->slot(2).pictures[2]);
    EXPECT_EQ(Field("mediumArmorImage")->name, "mediumArmorLevel1");
}

TEST_F(HelmetTest, PictureFieldsKeepExactlyTheBands) {
    w->WirePictures(0, {&Picture("a"), &Picture("b")});
    w->WirePictures(1, std::vector<const Sprite*>(20, &Picture("c")));
    EXPECT_EQ(w->slot(0).pictures.size(), 9u);
    EXPECT_EQ(w->slot(1).pictures.size(), 9u);
    EXPECT_EQ(Field("lightHelmetLevel3"), &Picture("b"));
    EXPECT_EQ(Field("lightHelmetLevel4"), nullptr);
    EXPECT_EQ(Field("mediumHelmetLevel10"), &Picture("c"));
}

}  // namespace
}  // namespace tf
