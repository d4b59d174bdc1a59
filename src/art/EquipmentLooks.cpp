#include "art/EquipmentLooks.h"

#include <iterator>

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

}  // namespace

std::span<const EquipmentPictures> AllEquipmentPictures() { return kVariants; }

std::string EquipmentPictureName(std::string_view variant, int number) {
    return std::string(variant) + "Level" + std::to_string(number);
}

SpriteLook EquipmentLook(const EquipmentPictures& variant, int number) {
    // The variants are in the order of the art's equipment pictures (art::Gear).
    int gear = 0;
    while (gear + 1 < static_cast<int>(std::size(kVariants)) && kVariants[gear].variant != variant.variant) ++gear;
    // Picture 1 is the one below the first band, picture k + 2 that of band k.
    return {SpriteShape::Item, {}, {}, ItemPattern(gear, number - 2)};
}

}  // namespace tf
