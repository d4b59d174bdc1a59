#pragma once
// Every sprite of the game by name, with the look its picture is painted from: a shape in two
// colours and a pattern number that sets the pictures of a family apart. A name has one look;
// the scenes ask for sprites by these names.
#include <cstdint>
#include <string_view>

#include "engine/Elements.h"

namespace tf {

// What the pattern picks within a shape:
//   Monster:  bits 0-1 body (blob, tall, squat, spiky), 2-3 eyes (two, one, three, angry),
//             4 horns, 5 crest, 6 fangs, 7 belly patch, 8 arms;
//   Item:     pattern % 8 is the item (item::), (pattern / 8) % 4 adds trim, a gem or a glow;
//   Icon:     pattern % 10 is the icon (icon::);
//   Backdrop: the ridges, hills and sky details;
//   Box and Round: a rounded square or a disc in the primary colour, rimmed in the secondary.
enum class SpriteShape : std::uint8_t { Box, Round, Monster, Item, Backdrop, Icon };
namespace item {
enum : std::uint32_t { kSword, kHelmet, kArmour, kShield, kGloves, kBoots, kRing, kNecklace };
}
namespace icon {
enum : std::uint32_t { kGem, kCoin, kGear, kSoundOn, kSoundOff, kStar, kLock, kGift, kArrowUp, kPlay };
}

struct SpriteLook {
    SpriteShape shape = SpriteShape::Box;
    Color primary;
    Color secondary;
    std::uint32_t pattern = 0;
};

// The look of the sprite of that name, or null when the game has no picture of that name.
const SpriteLook* FindLook(std::string_view name);

// The twelve battle backgrounds, from the meadows of the first levels to the depths of the last.
inline constexpr int kBackdropCount = 12;
// The name of background `index` (0 to kBackdropCount - 1), empty outside.
std::string_view BackdropName(int index);

}  // namespace tf
