#pragma once
// The battle backgrounds of the dark places: cavern, ruins, volcano, graveyard, abyss, void.
#include "art/BackdropParts.h"

namespace tf::art {

void PaintCavern(Canvas& c);
void PaintRuins(Canvas& c);
void PaintVolcano(Canvas& c);
void PaintGraveyard(Canvas& c);
void PaintAbyss(Canvas& c);
void PaintVoid(Canvas& c);

}  // namespace tf::art
