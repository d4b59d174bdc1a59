#pragma once
// The equipment's pictures: for every variant its first picture and one per level band of its
// window, named "<variant>Level<n>": n = 1 is the first picture, n = k + 2 the picture of band k
// ("lightArmorLevel1", "lightArmorLevel2" for levels 10 to 29, ...).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "art/SpriteLooks.h"

namespace tf {

// The pictures of one variant: its name, the item they show, its place among its kind's variants
// and how many pictures it has (its bands and the first one).
struct EquipmentPictures {
    std::string_view variant;
    std::uint32_t item;
    std::uint32_t place;
    int pictures;
};
std::span<const EquipmentPictures> AllEquipmentPictures();

std::string EquipmentPictureName(std::string_view variant, int number);

// The variant's picture in the band: its kind's shape for the variant, in the band's material.
SpriteLook EquipmentLook(const EquipmentPictures& variant, int number);

}  // namespace tf
