#pragma once
// The four weapons in the materials of their tiers, laid across the picture as in a hand.
#include "art/GearParts.h"

namespace tf::art {

void PaintSword(Canvas& c, const Material& m, int tier);
void PaintBow(Canvas& c, const Material& m, int tier);
void PaintStaff(Canvas& c, const Material& m, int tier);
void PaintMace(Canvas& c, const Material& m, int tier);

}  // namespace tf::art
