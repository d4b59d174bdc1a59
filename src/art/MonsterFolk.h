#pragma once
// The body plans of the monsters that stand, hover and fly: two-legged folk from kobolds to
// giants, robed casters, spirits, winged beasts and dragons.
#include "art/MonsterParts.h"

namespace tf::art {

void PaintHumanoid(Canvas& c, const Look& look);
void PaintRobed(Canvas& c, const Look& look);
void PaintSpirit(Canvas& c, const Look& look);
void PaintWinged(Canvas& c, const Look& look);
void PaintDragon(Canvas& c, const Look& look);

}  // namespace tf::art
