#pragma once
// The pictures of the 550 monsters. A monster's index says what it is as its name does: fifty to
// a rank, the ranks growing worse, ten kinds to a rank with five of each (index % 10 the kind,
// index % 50 / 10 which of the five). Later ranks are drawn larger, darker and fiercer; a boss is
// drawn larger still, crowned, over a burning ring.
#include "art/Canvas.h"

namespace tf::art {

inline constexpr int kMonsterPictures = 550;

// Monster `index` (taken modulo the count) at size x size pixels. A boss's index outside the
// count paints only the glow and the ring a boss stands in.
Pixels PaintMonster(int index, bool boss, int size);

}  // namespace tf::art
