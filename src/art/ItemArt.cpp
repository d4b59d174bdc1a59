#include "art/ItemArt.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/ArmourArt.h"
#include "art/TrinketArt.h"
#include "art/WeaponArt.h"

namespace tf::art {

namespace {

// The bands of each variant's window, in the order of Gear.
constexpr std::array<int, kGearCount> kBands = {14, 14, 14, 3,  9,  9,  9,  10, 10, 10, 14, 14, 14,
                                                13, 13, 13, 16, 16, 16, 14, 14, 14, 14, 14, 14};

using Painter = void (*)(Canvas&, const Material&, int tier, int variant);
// After the four weapons, the kinds of three variants each, in the order of Gear.
constexpr std::array<Painter, 7> kThreeVariantKinds = {PaintHelmet, PaintArmour, PaintShield,  PaintGloves,
                                                       PaintBoots,  PaintRing,   PaintNecklace};
constexpr int kWeapons = 4;

}  // namespace

int BandsOf(Gear gear) {
    return kBands[static_cast<std::size_t>(std::clamp(static_cast<int>(gear), 0, kGearCount - 1))];
}

int TierOf(Gear gear, int band) {
    const int bands = BandsOf(gear);
    band = std::clamp(band, -1, bands - 1);
    if (band < 0) return 0;
    // Spread the bands over the tiers, so that each kind climbs from iron to the last material.
    const float step = static_cast<float>(kTiers - 2) / static_cast<float>(bands - 1);
    return 1 + static_cast<int>(std::lround(static_cast<float>(band) * step));
}

Pixels PaintGear(Gear gear, int band, int size) {
    const int tier = TierOf(gear, band);
    const Material m = MaterialOf(tier);
    Canvas c(size, size, 100.0f);
    const int index = std::clamp(static_cast<int>(gear), 0, kGearCount - 1);
    switch (index) {
        case 0:
            PaintSword(c, m, tier);
            break;
        case 1:
            PaintBow(c, m, tier);
            break;
        case 2:
            PaintStaff(c, m, tier);
            break;
        case 3:
            PaintMace(c, m, tier);
            break;
        default: {
            const auto kind = static_cast<std::size_t>((index - kWeapons) / 3);
            kThreeVariantKinds[kind](c, m, tier, (index - kWeapons) % 3);
            break;
        }
    }
    return c.Finish();
}

}  // namespace tf::art
