#pragma once
// What the battle backgrounds are built from, in units of the battle area (540 x 456, the monster
// standing at about y 290 in the middle): skies, noisy ridges, trees, clouds, stars, haze, and a
// darkening of the edges that keeps the labels over them readable.
#include "art/Canvas.h"

namespace tf::art {

inline constexpr float kBackdropWide = 540.0f;
inline constexpr float kBackdropHigh = 456.0f;

// Everything below a line that wanders about `base` by up to `amp` units, with bumps about
// `width` units apart.
Shape Ridge(float base, float amp, float width, std::uint32_t seed);
// The whole picture.
Shape Whole();

void Sky(Canvas& c, Color top, Color bottom);
// Land below a ridge, lighter along its top edge.
void Land(Canvas& c, const Shape& ridge, Color color, Color rim);
void Pine(Canvas& c, Vec foot, float height, Color color, Color snow);
void LeafyTree(Canvas& c, Vec foot, float height, Color leaves, Color trunk);
void Cloud(Canvas& c, Vec at, float width, Color color);
void Stars(Canvas& c, int count, float belowY, std::uint32_t seed);
// A band of mist between the heights, thickest in its middle.
void Haze(Canvas& c, float y0, float y1, Color color);
// Light specks (snow, embers, fireflies, spores) scattered over the heights.
void Specks(Canvas& c, int count, float y0, float y1, float size, Color color, std::uint32_t seed);
// Darkens the corners and the top edge, and lays a soft shadow where the monster stands.
void Frame(Canvas& c);

}  // namespace tf::art
