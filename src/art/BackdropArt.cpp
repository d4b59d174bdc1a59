/*
 * Chooses a scene painter by index, runs it on a fresh canvas and adds the shared frame last, over
 * the scene.
 */
#include "art/BackdropArt.h"

#include "art/BackdropDepths.h"
#include "art/BackdropLands.h"

namespace tf::art {

Pixels PaintBackdrop(int index, int width, int height) {
    using Painter = void (*)(Canvas&);
    constexpr Painter kPainters[kBackdrops] = {PaintMeadow,    PaintForest,     PaintSwamp, PaintDesert,
                                               PaintCavern,    PaintTundra,     PaintRuins, PaintVolcano,
                                               PaintGraveyard, PaintSkyCitadel, PaintAbyss, PaintVoid};
    Canvas c(width, height, kBackdropWide);
    // A C++ remainder keeps its sign, hence the second step: -1 stays -1, then becomes 11, the
    // last painter.
    kPainters[((index % kBackdrops) + kBackdrops) % kBackdrops](c);
    Frame(c);
    return c.Finish();
}

}  // namespace tf::art
