#include "art/ItemArt.h"

#include <algorithm>
#include <cmath>

#include "art/ArmourArt.h"
#include "art/TrinketArt.h"
#include "art/WeaponArt.h"

namespace tf::art {

int BandsOf(Gear gear) {
    switch (gear) {
        case Gear::Mace: return 3;
        case Gear::LightHelmet: case Gear::MediumHelmet: case Gear::HeavyHelmet: return 9;
        case Gear::LightArmour: case Gear::MediumArmour: case Gear::HeavyArmour: return 10;
        case Gear::LightGloves: case Gear::MediumGloves: case Gear::HeavyGloves: return 13;
        case Gear::LightBoots: case Gear::MediumBoots: case Gear::HeavyBoots: return 16;
        default: return 14;
    }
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
    const int index = static_cast<int>(gear);
    switch (gear) {
        case Gear::Sword: PaintSword(c, m, tier); break;
        case Gear::Bow: PaintBow(c, m, tier); break;
        case Gear::Staff: PaintStaff(c, m, tier); break;
        case Gear::Mace: PaintMace(c, m, tier); break;
        case Gear::LightHelmet: case Gear::MediumHelmet: case Gear::HeavyHelmet:
            PaintHelmet(c, m, tier, index - static_cast<int>(Gear::LightHelmet));
            break;
        case Gear::LightArmour: case Gear::MediumArmour: case Gear::HeavyArmour:
            PaintArmour(c, m, tier, index - static_cast<int>(Gear::LightArmour));
            break;
        case Gear::LightShield: case Gear::MediumShield: case Gear::HeavyShield:
            PaintShield(c, m, tier, index - static_cast<int>(Gear::LightShield));
            break;
        case Gear::LightGloves: case Gear::MediumGloves: case Gear::HeavyGloves:
            PaintGloves(c, m, tier, index - static_cast<int>(Gear::LightGloves));
            break;
        case Gear::LightBoots: case Gear::MediumBoots: case Gear::HeavyBoots:
            PaintBoots(c, m, tier, index - static_cast<int>(Gear::LightBoots));
            break;
        case Gear::GoldRing: case Gear::BloodRing: case Gear::EarthRing:
            PaintRing(c, m, tier, index - static_cast<int>(Gear::GoldRing));
            break;
        case Gear::MortalNecklace: case Gear::DeathNecklace: case Gear::SeaNecklace:
            PaintNecklace(c, m, tier, index - static_cast<int>(Gear::MortalNecklace));
            break;
    }
    return c.Finish();
}

}  // namespace tf::art
