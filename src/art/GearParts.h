#pragma once
// What the equipment pictures share: the material of a level band, from wood and iron at the
// first levels through gold, enchanted steel and crystal to the radiant metals of the last, and
// the metal, gem and sparkle parts painted in it.
#include "art/Canvas.h"

namespace tf::art {

inline constexpr int kTiers = 17;  // the plain first picture, then sixteen materials

struct Material {
    Color metal;  // blades, plates, rings
    Color trim;   // guards, rims, rivets
    Color gem;
    Color glow;     // the light around the item; its alpha says how strong
    int ornament;   // 0 plain, 1 trimmed, 2 jewelled, 3 runed and winged
    Color leather;  // grips, straps, soft parts
};

Material MaterialOf(int tier);

inline constexpr float kGearLine = 2.2f;

// A hard part: outlined and shiny.
void Metal(Canvas& c, const Shape& shape, Color color, float depth = 5.0f);
// A soft part: outlined, with little shine.
void Soft(Canvas& c, const Shape& shape, Color color, float depth = 6.0f);
// A cut gem of radius r, with a glint and, from the jewelled tiers, a light of its own.
void Gem(Canvas& c, const Material& m, Vec at, float r);
// A four-pointed glint.
void Sparkle(Canvas& c, Vec at, float r, Color color);
// The light behind an item and the glints over it, both growing with the tier.
void Aura(Canvas& c, const Material& m, const Shape& silhouette, int tier);
void Glints(Canvas& c, const Material& m, int tier, std::uint32_t seed);

}  // namespace tf::art
