/*
 * Resolves a sprite's name to the look that PaintSprite draws it from. Constant tables hold the
 * interface's and backgrounds' looks, while those of the shop rows, equipment and monsters are
 * computed from their own lists. The first lookup gathers them all into one hash map, which is not
 * changed afterwards. FindLook and AllSpriteNames read that map; BackdropName goes straight to its
 * table.
 */
#include "art/SpriteLooks.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <unordered_map>

#include "art/EquipmentLooks.h"
#include "art/IconArt.h"
#include "art/ItemArt.h"
#include "art/MonsterNames.h"
#include "art/Palette.h"

namespace tf {

namespace {

using namespace palette;

struct Entry {
    std::string_view name;
    SpriteLook look;
};

// The backgrounds: a sky over the ground, their colours in the sky and ground order.
constexpr std::array<Entry, kBackdropCount> kBackdrops = {{
    {"Meadow Backdrop", {SpriteShape::Backdrop, Rgba(0x7fb8e0ff), Rgba(0x5a9a3aff), 0}},
    {"Forest Backdrop", {SpriteShape::Backdrop, Rgba(0x4a7a5aff), Rgba(0x2a4a2aff), 1}},
    {"Swamp Backdrop", {SpriteShape::Backdrop, Rgba(0x5a6a4aff), Rgba(0x3a4a2aff), 2}},
    {"Desert Backdrop", {SpriteShape::Backdrop, Rgba(0xe0c080ff), Rgba(0xc09050ff), 3}},
    {"Cavern Backdrop", {SpriteShape::Backdrop, Rgba(0x3a3440ff), Rgba(0x24202aff), 4}},
    {"Tundra Backdrop", {SpriteShape::Backdrop, Rgba(0xc0d8e8ff), Rgba(0xe8f0f8ff), 5}},
    {"Ruins Backdrop", {SpriteShape::Backdrop, Rgba(0x8a8070ff), Rgba(0x5a5448ff), 6}},
    {"Volcano Backdrop", {SpriteShape::Backdrop, Rgba(0x6a2a1aff), Rgba(0x2a1a14ff), 7}},
    {"Graveyard Backdrop", {SpriteShape::Backdrop, Rgba(0x4a4a5aff), Rgba(0x2a2a30ff), 8}},
    {"Sky Citadel Backdrop", {SpriteShape::Backdrop, Rgba(0x9ab0f0ff), Rgba(0xd0d8f0ff), 9}},
    {"Abyss Backdrop", {SpriteShape::Backdrop, Rgba(0x1a1030ff), Rgba(0x0a0614ff), 10}},
    {"Void Backdrop", {SpriteShape::Backdrop, Rgba(0x100818ff), Rgba(0x30104aff), 11}},
}};

// The interface's pictures: the currencies and statistics, the buttons and panels, the shop rows'
// icons, the marks of the battle.
constexpr SpriteLook Icon(art::Icon icon) {
    // The icon's number travels in the pattern, which PaintSprite turns back into the enum. A
    // width and height of 0 leave the size to OwnSize, 48 x 48 for icons.
    return {SpriteShape::Icon, kWhite, kWhite, static_cast<std::uint32_t>(icon), 0, 0};
}
// The size given here also sets the corners: PaintSprite scales its 10 units by the asked width
// over this one, so a 140 x 44 button painted at 280 x 88 gets corners of 20 pixels.
constexpr SpriteLook Face(SpriteShape shape, Color color, std::uint16_t w, std::uint16_t h) {
    return {shape, color, color, 0, w, h};
}
using art::Icon;
// In `Icon(Icon::Gold)` the outer name is the function above, which hides the enum of the same
// name; before `::` only the enum is found.
constexpr Entry kInterface[] = {
    {"Diamond", Icon(Icon::Diamond)},
    {"GoldIcon", Icon(Icon::Gold)},
    {"AttackIcon", Icon(Icon::Attack)},
    {"GoldPerTapIcon", Icon(Icon::Tap)},
    {"IncomeIcon", Icon(Icon::Income)},
    {"SettingsIcon", Icon(Icon::Settings)},
    {"SoundOn", Icon(Icon::SoundOn)},
    {"SoundOff", Icon(Icon::SoundOff)},
    {"RewardsIcon", Icon(Icon::Rewards)},
    {"ReincarnationIcon", Icon(Icon::Rebirth)},
    {"AdvertIcon", Icon(Icon::Advert)},
    {"LockIcon", Icon(Icon::Lock)},
    {"StarIcon", Icon(Icon::Star)},
    {"CloseIcon", Icon(Icon::Close)},
    {"BackIcon", Icon(Icon::Back)},
    {"CheckIcon", Icon(Icon::Check)},
    {"DiamondShopIcon", Icon(Icon::Shop)},
    {"StatsIcon", Icon(Icon::Stats)},
    {"BossMark", Icon(Icon::Boss)},
    {"BossPip", Icon(Icon::Crown)},
    {"MonsterPip", Icon(Icon::Pip)},
    {"TutorialPointer", Icon(Icon::Hand)},
    {"ObjectiveIcon", Icon(Icon::Objective)},
    {"OfflineIcon", Icon(Icon::Offline)},
    {"Coins",
     {SpriteShape::Icon, kWhite, kWhite, static_cast<std::uint32_t>(Icon::CoinBurst), 200,
      200}},  // a burst over the monster
    {"GoldMineIcon", Icon(Icon::GoldMine)},
    {"BookOfLifeIcon", Icon(Icon::BookOfLife)},
    {"FireGodPillIcon", Icon(Icon::FireGodPill)},
    {"ScrollOfSinsIcon", Icon(Icon::ScrollOfSins)},
    {"HavensWritIcon", Icon(Icon::HavensWrit)},
    // Buttons at the size of the shop's buy buttons, round buttons at a thumb's width, panels at a
    // window's and a row's size.
    {"GoldBuyButton", Face(SpriteShape::Box, kGold, 140, 44)},
    {"DiamondBuyButton", Face(SpriteShape::Box, kCyan, 140, 44)},
    {"ClaimButton", Face(SpriteShape::Box, kGreen, 140, 44)},
    {"RedButton", Face(SpriteShape::Box, kRed, 140, 44)},
    {"SlateButton", Face(SpriteShape::Box, Rgba(0x4a5470ff), 140, 44)},
    {"RoundButton", Face(SpriteShape::Round, Rgba(0x4a5470ff), 56, 56)},
    {"WindowPanel", Face(SpriteShape::Panel, kSlate, 480, 640)},
    {"RowPanel", Face(SpriteShape::Panel, kSlateLight, 524, 64)},
    {"BossGlow", {SpriteShape::Monster, kWhite, kWhite, kBossPicture | kBossGlowOnly, 0, 0}},
};

// The shop rows show their kind in steel: the first band whose material is the steel tier.
struct ShopItem {
    std::string_view name;
    art::Gear gear;
};
constexpr ShopItem kShopItems[] = {
    {"WeaponsIcon", art::Gear::Sword},        {"HelmetIcon", art::Gear::HeavyHelmet},
    {"ArmorsIcon", art::Gear::HeavyArmour},  {"ShieldsIcon", art::Gear::MediumShield},
    {"GlovesIcon", art::Gear::MediumGloves}, {"BootsIcon", art::Gear::MediumBoots},
    {"RingsIcon", art::Gear::BloodRing},     {"NecklaceIcon", art::Gear::MortalNecklace},
};
constexpr int kShopTier = 3;

// Treats both tables as one run of N + M entries: an index below N reads `a`, the rest read `b` at
// i - N. The inner loop starts at i + 1, so no entry meets itself and each pair is compared once.
template <std::size_t N, std::size_t M>
constexpr bool Distinct(const Entry (&a)[N], const std::array<Entry, M>& b) {
    for (std::size_t i = 0; i < N + M; ++i) {
        for (std::size_t j = i + 1; j < N + M; ++j) {
            if ((i < N ? a[i] : b[i - N]).name == (j < N ? a[j] : b[j - N]).name) return false;
        }
    }
    return true;
}
// The registry would silently drop the second of two equal names, so a clash within or between
// these tables stops the build instead.
static_assert(Distinct(kInterface, kBackdrops), "a sprite name has one look");

SpriteLook ShopIcon(art::Gear gear) {
    // Climbs to the first band of at least kShopTier. The bound is tested first, so a gear that
    // never reaches that tier ends on its last band: with tiers 1 and 2 alone, band 1.
    int band = 0;
    while (band + 1 < art::BandsOf(gear) && art::TierOf(gear, band) < kShopTier) ++band;
    // Drawn at the shop's icon size, not the equipment window's.
    return {SpriteShape::Item, kWhite, kWhite, ItemPattern(static_cast<int>(gear), band), 48, 48};
}

// Together with std::equal_to<>, `is_transparent` lets find() take a string_view without building
// a std::string. Stored keys and looked-up names both hash as views, so equal text lands in the
// same bucket.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Registry = std::unordered_map<std::string, SpriteLook, NameHash, std::equal_to<>>;

// emplace leaves an existing key alone, so the order of these loops is the order of precedence.
Registry MakeRegistry() {
    Registry looks;
    for (const Entry& e : kInterface) looks.emplace(e.name, e.look);
    for (const ShopItem& e : kShopItems) looks.emplace(e.name, ShopIcon(e.gear));
    for (const Entry& e : kBackdrops) looks.emplace(e.name, e.look);
    for (const EquipmentPictures& v : AllEquipmentPictures()) {
        // Picture numbers start at 1, and the last one, v.pictures, is included.
        for (int n = 1; n <= v.pictures; ++n) looks.emplace(EquipmentPictureName(v.variant, n), EquipmentLook(v, n));
    }
    // A monster named like another picture would lose its look here; a test sees that.
    for (int i = 0; i < kMonsterCount; ++i) looks.emplace(MonsterName(i), MonsterLook(i));
    return looks;
}

// Built on the first call, once even if several threads arrive together. The map must stay const:
// callers hold pointers and views into it.
const Registry& Looks() {
    static const Registry looks = MakeRegistry();
    return looks;
}

}  // namespace

// Null for an unknown name; the match is exact, case included. The pointer leads into the registry
// and stays good until the program's statics are destroyed.
const SpriteLook* FindLook(std::string_view name) {
    const auto it = Looks().find(name);
    return it == Looks().end() ? nullptr : &it->second;
}

// The views point at the registry's own keys. Sorting gives a stable order, which a hash map does
// not promise.
std::vector<std::string_view> AllSpriteNames() {
    std::vector<std::string_view> names;
    for (const auto& [name, look] : Looks()) names.push_back(name);
    std::sort(names.begin(), names.end());
    return names;
}

// Row i of the table carries pattern i, so index 3 gives "Desert Backdrop", painted as backdrop 3.
// New rows must keep the two in step. Outside the table the name is empty.
std::string_view BackdropName(int index) {
    if (index < 0 || index >= kBackdropCount) return {};
    return kBackdrops[static_cast<std::size_t>(index)].name;
}

}  // namespace tf
