#include "art/EquipmentLooks.h"

#include <array>

namespace tf {

namespace {

// In kind order; the sword, bow and staff have 14 bands, the mace 3, the helmets 9, the armours
// 10, the shields, rings and necklaces 14, the gloves 13, the boots 16.
constexpr EquipmentPictures kVariants[] = {
    {"sword", item::kSword, 0, 15},
    {"bow", item::kSword, 1, 15},
    {"staff", item::kSword, 2, 15},
    {"mace", item::kSword, 3, 4},
    {"lightHelmet", item::kHelmet, 0, 10},
    {"mediumHelmet", item::kHelmet, 1, 10},
    {"heavyHelmet", item::kHelmet, 2, 10},
    {"lightArmor", item::kArmour, 0, 11},
    {"mediumArmor", item::kArmour, 1, 11},
    {"heavyArmor", item::kArmour, 2, 11},
    {"lightShield", item::kShield, 0, 15},
    {"mediumShield", item::kShield, 1, 15},
    {"heavyShield", item::kShield, 2, 15},
    {"lightGloves", item::kGloves, 0, 14},
    {"mediumGloves", item::kGloves, 1, 14},
    {"heavyGloves", item::kGloves, 2, 14},
    {"lightBoots", item::kBoots, 0, 17},
    {"mediumBoots", item::kBoots, 1, 17},
    {"heavyBoots", item::kBoots, 2, 17},
    {"goldRing", item::kRing, 0, 15},
    {"bloodRing", item::kRing, 1, 15},
    {"earthRing", item::kRing, 2, 15},
    {"mortalNecklace", item::kNecklace, 0, 15},
    {"deathNecklace", item::kNecklace, 1, 15},
    {"seaNecklace", item::kNecklace, 2, 15},
};

constexpr std::array<std::uint32_t, 17> kPictureColours = {
    0x8a8f98ff, 0xb0703cff, 0xc98d5aff, 0xc0c6ceff, 0xf5c542ff, 0x4cc38aff, 0x5ad1e8ff, 0x4d7cf0ff, 0x9b6cf0ff,
    0xe066d0ff, 0xe5484dff, 0xff9a3cff, 0xfff07aff, 0x9ff2ffff, 0xf8f8f8ff, 0x30d0a0ff, 0xff5f9eff,
};
constexpr std::array<std::uint32_t, 4> kRimColours = {0x2a3142ff, 0x5a3a1eff, 0x3a1420ff, 0x143a3aff};
constexpr std::uint32_t kItems = 8;  // the item pictures, sword to necklace

}  // namespace

std::span<const EquipmentPictures> AllEquipmentPictures() { return kVariants; }

std::string EquipmentPictureName(std::string_view variant, int number) {
    return std::string(variant) + "Level" + std::to_string(number);
}

SpriteLook EquipmentLook(const EquipmentPictures& variant, int number) {
    const auto n = static_cast<std::uint32_t>(number);
    return {SpriteShape::Item, Rgba(kPictureColours[n % kPictureColours.size()]),
            Rgba(kRimColours[variant.place % kRimColours.size()]), variant.item + kItems * (n % 4)};
}

}  // namespace tf
