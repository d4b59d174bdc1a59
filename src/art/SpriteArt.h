#pragma once
// Paints a sprite's picture from its look: the monsters, the equipment, the battle backgrounds,
// the icons, buttons and panels of src/art. Painting works in the picture's own units, so any size
// comes out alike; each shape has a size of its own, near the largest the layout shows it at.
#include "art/SpriteLooks.h"
#include "engine/Assets.h"

namespace tf {

// The picture at width x height pixels, or at the shape's own size when either is 0.
Picture PaintSprite(const SpriteLook& look, int width, int height);
// The picture at its own size with only the rows [from, to) painted, the others clear: the
// same pixels there as PaintSprite's, in a share of its time.
Picture PaintSpriteRows(const SpriteLook& look, int from, int to);

}  // namespace tf
