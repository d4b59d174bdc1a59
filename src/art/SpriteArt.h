#pragma once
// Paints a sprite's generated picture into pixels, once per sprite, until the art pass brings
// drawn pictures. The pattern number picks the look within a shape's family:
//   Monster:  bits 0-1 body (blob, tall, squat, spiky), 2-3 eyes (two, one, three, angry),
//             4 horns, 5 crest, 6 fangs, 7 belly patch, 8 arms;
//   Item:     pattern % 8 sword, helmet, armour, shield, gloves, boots, ring, necklace;
//             (pattern / 8) % 4 adds trim, a gem or a glow;
//   Icon:     pattern % 10 gem, coin, gear, sound on, sound off, star, lock, gift, arrow up, play;
//   Backdrop: the ridges, hills and sky details come from the pattern;
//   Box and Round: a rounded square or a disc in the primary colour, rimmed in the secondary.
#include <cstdint>
#include <vector>

#include "engine/Sprite.h"

namespace tf {

struct SpritePixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // 0xAARRGGBB, straight alpha, rows top to bottom
};

SpritePixels PaintSprite(const Sprite& sprite);

}  // namespace tf
