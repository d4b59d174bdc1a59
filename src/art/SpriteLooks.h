#pragma once
// Every sprite of the game by name, with the look its picture is painted from. A name has one
// look; the scenes ask for sprites by these names.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Elements.h"

namespace tf {

// What the pattern picks within a shape:
//   Monster:  the monster's index (0 to 549), plus kBossPicture for its picture as a boss;
//   Item:     ItemPattern(variant, band): an equipment variant (art::Gear) in a level band;
//   Icon:     the icon (art::Icon);
//   Backdrop: the battle background (0 to 11);
//   Box, Round and Panel: a button's face, a round button's, a panel's, in the primary colour.
enum class SpriteShape : std::uint8_t { Box, Round, Monster, Item, Backdrop, Icon, Panel };
// The equipment kinds, sword to necklace, in the order of the shop's rows.
namespace item {
enum : std::uint32_t { kSword, kHelmet, kArmour, kShield, kGloves, kBoots, kRing, kNecklace };
}

inline constexpr std::uint32_t kBossPicture = 1u << 16;
// With kBossPicture: the glow and the burning ring a boss stands in, without a monster.
inline constexpr std::uint32_t kBossGlowOnly = 0xffffu;
// Variant `gear` (art::Gear) in level band `band`, -1 for its picture below the first band.
constexpr std::uint32_t ItemPattern(int gear, int band) { return static_cast<std::uint32_t>(gear * 32 + band + 1); }

struct SpriteLook {
    SpriteShape shape = SpriteShape::Box;
    Color primary;
    Color secondary;
    std::uint32_t pattern = 0;
    // The picture's own size in pixels, when its shape's usual size does not fit (buttons).
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

// The look of the sprite of that name, or null when the game has no picture of that name.
const SpriteLook* FindLook(std::string_view name);
// Every name that has a look, sorted (to write all the pictures out).
std::vector<std::string_view> AllSpriteNames();

// The twelve battle backgrounds, from the meadows of the first levels to the depths of the last.
inline constexpr int kBackdropCount = 12;
// The name of background `index` (0 to kBackdropCount - 1), empty outside.
std::string_view BackdropName(int index);

}  // namespace tf
