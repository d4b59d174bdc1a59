#pragma once
// The body plans of the monsters that crawl, stomp and seethe: blobs, four-legged beasts,
// golems, bugs, serpents and eyed horrors. Each paints the whole creature in the 100 x 100 frame.
#include "art/MonsterParts.h"

namespace tf::art {

void PaintBlob(Canvas& c, const Look& look);
void PaintBeast(Canvas& c, const Look& look);
void PaintGolem(Canvas& c, const Look& look);
void PaintBug(Canvas& c, const Look& look);
void PaintSerpent(Canvas& c, const Look& look);
void PaintHorror(Canvas& c, const Look& look);

}  // namespace tf::art
