#pragma once
// Helmets, armours and shields, light, medium or heavy (weight 0, 1, 2), in the materials of
// their tiers.
#include "art/GearParts.h"

namespace tf::art {

void PaintHelmet(Canvas& c, const Material& m, int tier, int weight);
void PaintArmour(Canvas& c, const Material& m, int tier, int weight);
void PaintShield(Canvas& c, const Material& m, int tier, int weight);

}  // namespace tf::art
