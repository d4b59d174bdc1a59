#pragma once
// The twelve battle backgrounds, from the meadows of the first levels to the void of the last:
// meadow, forest, swamp, desert, cavern, tundra, ruins, volcano, graveyard, sky citadel, abyss
// and void, in that order.
#include "art/Canvas.h"

namespace tf::art {

inline constexpr int kBackdrops = 12;

// Background `index` (taken modulo the count) at width x height pixels; it is drawn 540 units
// wide and as high as the pixels' shape makes it (456 units in the battle area).
Pixels PaintBackdrop(int index, int width, int height);

}  // namespace tf::art
