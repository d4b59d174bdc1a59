#pragma once
// The pictures of the 25 equipment variants: one for a variant below its first level band, then
// one per band, each band in a better material than the one before (wood and iron, bronze, steel,
// silver, gold, then enchanted metals and crystal to the radiant ones), with more ornament and a
// stronger light. Every variant's last band is in the last material.
#include <string_view>

#include "art/Canvas.h"

namespace tf::art {

// The variants in the order of the equipment windows: weapons, then light, medium and heavy of
// each kind, then the rings and the necklaces.
enum class Gear : int {
    Sword,
    Bow,
    Staff,
    Mace,
    LightHelmet,
    MediumHelmet,
    HeavyHelmet,
    LightArmour,
    MediumArmour,
    HeavyArmour,
    LightShield,
    MediumShield,
    HeavyShield,
    LightGloves,
    MediumGloves,
    HeavyGloves,
    LightBoots,
    MediumBoots,
    HeavyBoots,
    GoldRing,
    BloodRing,
    EarthRing,
    MortalNecklace,
    DeathNecklace,
    SeaNecklace,
};
inline constexpr int kGearCount = 25;

// How many level bands the variant's window tells apart (the mace keeps three pictures).
int BandsOf(Gear gear);
// The material tier of a band: 0 for the picture before the first band (band -1), up to the
// last tier for the last band.
int TierOf(Gear gear, int band);
// The variant at `band` (-1 to BandsOf - 1, clamped) at size x size pixels.
Pixels PaintGear(Gear gear, int band, int size);

}  // namespace tf::art
