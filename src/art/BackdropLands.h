#pragma once
// The battle backgrounds under the open sky: meadow, forest, swamp, desert, tundra, sky citadel.
#include "art/BackdropParts.h"

namespace tf::art {

void PaintMeadow(Canvas& c);
void PaintForest(Canvas& c);
void PaintSwamp(Canvas& c);
void PaintDesert(Canvas& c);
void PaintTundra(Canvas& c);
void PaintSkyCitadel(Canvas& c);

}  // namespace tf::art
