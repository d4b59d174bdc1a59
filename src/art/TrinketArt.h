#pragma once
// Gloves and boots (weight 0, 1, 2 for light, medium, heavy), rings (gold, blood, earth) and
// necklaces (mortal, death, sea), in the materials of their tiers.
#include "art/GearParts.h"

namespace tf::art {

void PaintGloves(Canvas& c, const Material& m, int tier, int weight);
void PaintBoots(Canvas& c, const Material& m, int tier, int weight);
void PaintRing(Canvas& c, const Material& m, int tier, int variant);
void PaintNecklace(Canvas& c, const Material& m, int tier, int variant);

}  // namespace tf::art
