#include "art/SpriteLooks.h"

#include <array>
#include <functional>
#include <string>
#include <unordered_map>

#include "art/EquipmentLooks.h"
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

// The interface's pictures: the currencies, the buy buttons, the shop rows' icons and the shell's.
constexpr SpriteLook Icon(std::uint32_t picture) { return {SpriteShape::Icon, kGold, kSlateLight, picture}; }
constexpr SpriteLook Item(std::uint32_t picture) { return {SpriteShape::Item, kGold, kSlateLight, picture}; }
constexpr Entry kInterface[] = {
    {"Diamond", {SpriteShape::Icon, kCyan, kCyanDark, icon::kGem}},
    {"Coins", {SpriteShape::Round, kGold, kGoldDark, 0}},
    {"GoldBuyButton", {SpriteShape::Box, kGold, kGoldDark, 0}},
    {"DiamondBuyButton", {SpriteShape::Box, kCyan, kCyanDark, 0}},
    {"ClaimButton", {SpriteShape::Box, kGreen, kGreenDark, 0}},
    {"GoldMineIcon", Icon(icon::kCoin)},
    {"WeponsIcon", Item(item::kSword)},
    {"HelmateIcon", Item(item::kHelmet)},
    {"ArmorsIcon", Item(item::kArmour)},
    {"ShieldsIcon", Item(item::kShield)},
    {"GlovesIcon", Item(item::kGloves)},
    {"BootsIcon", Item(item::kBoots)},
    {"RingsIcon", Item(item::kRing)},
    {"NecklaceIcon", Item(item::kNecklace)},
    {"BookOfLifeIcon", Icon(icon::kStar)},
    {"FireGodPillIcon", Icon(icon::kStar)},
    {"ScrollOfSinsIcon", Icon(icon::kStar)},
    {"HavensWritIcon", Icon(icon::kStar)},
    // The interface shell's buttons and marks.
    {"SettingsIcon", Icon(icon::kGear)},
    {"SoundOn", Icon(icon::kSoundOn)},
    {"SoundOff", {SpriteShape::Icon, kWhite, kSlateLight, icon::kSoundOff}},
    {"RewardsIcon", {SpriteShape::Icon, kGreen, kSlateLight, icon::kGift}},
    {"AdvertIcon", Icon(icon::kPlay)},
    {"ReincarnationIcon", Icon(icon::kArrowUp)},
    {"LockIcon", Icon(icon::kLock)},
    {"TutorialPointer", Icon(icon::kArrowUp)},
};

template <std::size_t N, std::size_t M>
constexpr bool Distinct(const Entry (&a)[N], const std::array<Entry, M>& b) {
    for (std::size_t i = 0; i < N + M; ++i) {
        for (std::size_t j = i + 1; j < N + M; ++j) {
            if ((i < N ? a[i] : b[i - N]).name == (j < N ? a[j] : b[j - N]).name) return false;
        }
    }
    return true;
}
static_assert(Distinct(kInterface, kBackdrops), "a sprite name has one look");

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using Registry = std::unordered_map<std::string, SpriteLook, NameHash, std::equal_to<>>;

Registry MakeRegistry() {
    Registry looks;
    for (const Entry& e : kInterface) looks.emplace(e.name, e.look);
    for (const Entry& e : kBackdrops) looks.emplace(e.name, e.look);
    for (const EquipmentPictures& v : AllEquipmentPictures()) {
        for (int n = 1; n <= v.pictures; ++n) looks.emplace(EquipmentPictureName(v.variant, n), EquipmentLook(v, n));
    }
    // A monster named like another picture would lose its look here; a test sees that.
    for (int i = 0; i < kMonsterCount; ++i) looks.emplace(MonsterName(i), MonsterLook(i));
    return looks;
}

}  // namespace

const SpriteLook* FindLook(std::string_view name) {
    static const Registry looks = MakeRegistry();
    const auto it = looks.find(name);
    return it == looks.end() ? nullptr : &it->second;
}

std::string_view BackdropName(int index) {
    if (index < 0 || index >= kBackdropCount) return {};
    return kBackdrops[static_cast<std::size_t>(index)].name;
}

}  // namespace tf
