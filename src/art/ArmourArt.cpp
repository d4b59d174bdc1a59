/*
 * Paints helmets, armours and shields from simple shapes, with y growing downward and most pieces
 * centred on x 50. Each painter first builds the silhouette for the weight, then paints from back
 * to front: wings and aura, the body, the trim of that weight, and last the gem and glints. Later
 * paint covers earlier paint, so the order of calls is part of the picture. The material's
 * ornament level adds parts step by step: trim from 1, a gem from 2, wings or a star from 3.
 */
#include "art/ArmourArt.h"

namespace tf::art {

namespace {

// For the openings of the heavy helmet: the eye slit and the holes below it.
constexpr Color kDark = Rgba(0x120c14ff);

void Rivets(Canvas& c, const Material& m, std::initializer_list<Vec> at) {
    for (Vec p : at) Metal(c, Circle(p, 1.8f), Lighter(m.trim, 0.2f), 1.5f);
}

// Wings on both sides, for the runed tiers.
void SideWings(Canvas& c, const Material& m, Vec left, Vec right, float size) {
    // The sign mirrors the wing: -1 reaches left from the left root, 1 reaches right from the
    // right one.
    for (float side : {-1.0f, 1.0f}) {
        const Vec root = side < 0 ? left : right;
        for (int i = 0; i < 3; ++i) {
            // Three feathers, each rooted lower, shorter and flatter than the one before. At size
            // 24 the first reaches 24 out and 16.8 up; the third starts about 10.6 lower, reaches
            // 14.4 out and lies level.
            const float f = static_cast<float>(i);
            Metal(c,
                  Capsule(root + Vec{0, f * size * 0.22f},
                          root + Vec{side * size * (1.0f - f * 0.2f), -size * (0.7f - f * 0.35f)}, size * 0.12f,
                          size * 0.05f),
                  m.trim, 2.0f);
        }
    }
}

}  // namespace

void PaintHelmet(Canvas& c, const Material& m, int tier, int weight) {
    Shape shell;
    if (weight == 0) {
        // A cap with flaps over the ears.
        shell = Union(Union(Intersect(Circle({50, 62}, 33), Box(10, 20, 90, 64)), Box(15, 58, 85, 68, 4)),
                      Union(Box(17, 60, 31, 79, 6), Box(69, 60, 83, 79, 6)));
    } else if (weight == 1) {
        // The dome ends at y 60 and the cheek plates start at 54, so the overlap joins them
        // without a gap.
        shell = Union(Intersect(Circle({50, 56}, 32), Box(10, 14, 90, 60)),
                      Union(Polygon({{18, 54}, {34, 54}, {36, 82}, {24, 88}, {18, 74}}),
                            Polygon({{82, 54}, {66, 54}, {64, 82}, {76, 88}, {82, 74}})));
    } else {
        shell = Blend(Circle({50, 42}, 27), Box(23, 40, 77, 90, 8), 6);
    }
    // Painted before the shell, which then covers the wing roots at x 24 and 76.
    if (m.ornament >= 3) SideWings(c, m, {24, 44}, {76, 44}, 24);
    Aura(c, m, shell, tier);
    if (weight == 2 && m.ornament >= 2) {
        Soft(c, Curve({50, 18}, {70, 2}, {88, 22}, 5.5f, 2.0f), m.gem, 4.0f);  // a plume
    }
    Metal(c, shell, m.metal, 12);
    if (weight == 0) {
        // These boxes and the brow band repeat the flaps and band of the shell above; move them
        // together.
        for (float x : {17.0f, 69.0f}) Soft(c, Box(x, 62, x + 14, 79, 6), m.leather, 4);
        Soft(c, Box(15, 58, 85, 68, 4), m.ornament >= 1 ? m.trim : m.leather, 3);
        if (m.ornament >= 1) Rivets(c, m, {{26, 63}, {38, 63}, {62, 63}, {74, 63}});
    } else if (weight == 1) {
        Metal(c, Box(47, 34, 53, 74, 2), m.trim, 2);  // the nose guard
        // Follows the dome's edge; the cut at y 58 leaves just the upper arc, so no ring crosses
        // the face.
        Metal(c, Intersect(Ring({50, 56}, 31, 5), Box(10, 14, 90, 58)), m.trim, 2);
        if (m.ornament >= 1) Rivets(c, m, {{27, 40}, {73, 40}, {50, 27}});
    } else {
        c.Fill(Box(28, 50, 72, 56, 2.5f), kDark);
        // Five holes, at x 38, 44, 50, 56 and 62.
        for (float x = 38; x <= 62; x += 6) c.Fill(Circle({x, 68}, 1.6f), kDark);
        Metal(c, Box(47, 22, 53, 48, 2), m.trim, 2);
        if (m.ornament >= 1) Rivets(c, m, {{30, 80}, {70, 80}, {30, 44}, {70, 44}});
    }
    // Higher on the heavy helmet, so that it sits on the upright bar and clear of the eye slit,
    // which starts at y 50.
    if (m.ornament >= 2) Gem(c, m, {50, weight == 2 ? 36.0f : 42.0f}, 5);
    // The last number differs by kind and weight: 20 to 22 here, 30 to 32 for armours, 40 to 42
    // for shields.
    Glints(c, m, tier, 20 + static_cast<std::uint32_t>(weight));
}

void PaintArmour(Canvas& c, const Material& m, int tier, int weight) {
    const Shape body = Polygon(
        {{30, 18}, {42, 14}, {50, 22}, {58, 14}, {70, 18}, {80, 32}, {72, 40}, {70, 88}, {30, 88}, {28, 40}, {20, 32}});
    // The outline with sleeves or shoulder plates serves the aura alone. The parts are painted one
    // by one below from the same coordinates (50 - 28 is the 22 used here), so a change has to be
    // made in both places.
    Shape whole = body;
    if (weight == 1) whole = Union(body, Union(Capsule({22, 30}, {14, 50}, 7), Capsule({78, 30}, {86, 50}, 7)));
    if (weight == 2) whole = Union(body, Union(Ellipse({24, 28}, 14, 10), Ellipse({76, 28}, 14, 10)));
    if (m.ornament >= 3) SideWings(c, m, {30, 34}, {70, 34}, 26);
    Aura(c, m, whole, tier);
    if (weight == 0) {
        Soft(c, body, Mix(m.leather, m.metal, 0.35f), 10);
        c.Fill(Polygon({{42, 14}, {50, 22}, {58, 14}, {55, 13}, {50, 18}, {45, 13}}), Darker(m.leather, 0.6f));
        for (float y = 30; y < 60; y += 7) c.Fill(Capsule({46, y}, {54, y + 3}, 0.8f), Darker(m.leather, 0.5f));
        Metal(c, Box(29, 64, 71, 71, 1.5f), m.ornament >= 1 ? m.trim : Darker(m.leather, 0.7f), 2);
        Metal(c, Box(46, 63, 54, 72, 1.5f), Lighter(m.trim, 0.2f), 2);
    } else if (weight == 1) {
        // Sleeves go down before the body, which covers their inner ends.
        for (float side : {-1.0f, 1.0f}) Metal(c, Capsule({50 + side * 28, 30}, {50 + side * 36, 50}, 7), m.metal, 5);
        Metal(c, body, m.metal, 10);
        // Rows of rings.
        for (int row = 0; row < 8; ++row) {
            // Eight rows, 7 apart from y 30 to 79. Odd rows shift by 3.5, half the spacing, so
            // their rings sit between those of the rows above and below; the body's outline cuts
            // off what hangs over.
            const float y = 30.0f + 7.0f * static_cast<float>(row);
            for (float x = 30.0f + (row % 2 == 0 ? 0.0f : 3.5f); x < 72; x += 7.0f) {
                c.Fill(Intersect(Ring({x, y}, 3.2f, 0.9f), body), Faded(Darker(m.metal, 0.55f), 0.8f));
            }
        }
        Metal(c, Box(29, 70, 71, 76, 1.5f), m.ornament >= 1 ? m.trim : m.leather, 2);
    } else {
        Metal(c, body, m.metal, 14);
        // Bands 8 high at steps of 9 leave one unit of breastplate between them, and the last ends
        // on the hem at y 88.
        for (float y : {62.0f, 71.0f, 80.0f})
            Metal(c, Intersect(Box(20, y, 80, y + 8, 2), body), Darker(m.metal, 0.9f), 3);
        c.Fill(Capsule({50, 26}, {50, 58}, 0.8f), Darker(m.metal, 0.7f));
        for (float side : {-1.0f, 1.0f}) {
            // Unlike the sleeves, the shoulder plates come after the body and lie on top of it.
            Metal(c, Ellipse({50 + side * 26, 28}, 14, 10), m.ornament >= 1 ? m.trim : m.metal, 8);
            if (m.ornament >= 1) Rivets(c, m, {{50 + side * 26, 28}});
        }
        Metal(c, Polygon({{40, 15}, {50, 22}, {60, 15}, {58, 24}, {50, 28}, {42, 24}}), m.trim, 3);
    }
    if (m.ornament >= 2) Gem(c, m, {50, 42}, 5.5f);
    Glints(c, m, tier, 30 + static_cast<std::uint32_t>(weight));
}

void PaintShield(Canvas& c, const Material& m, int tier, int weight) {
    // The inner shape is painted over the outer one, and what stays visible around it is the rim,
    // 7 units wide on the round shield and 6 on the heavy one. Bands, star, boss and gem are all
    // placed by `boss`, which moves up to y 42 on the pointed shield.
    Shape outer, inner;
    Vec boss{50, 50};
    if (weight == 0) {
        outer = Circle({50, 50}, 38);
        inner = Circle({50, 50}, 31);
    } else if (weight == 1) {
        outer = Polygon({{14, 10}, {86, 10}, {84, 52}, {50, 93}, {16, 52}});
        inner = Polygon({{21, 16}, {79, 16}, {77, 50}, {50, 84}, {23, 50}});
        boss = {50, 42};
    } else {
        outer = Box(18, 6, 82, 94, 9);
        inner = Box(24, 12, 76, 88, 6);
    }
    Aura(c, m, outer, tier);
    Metal(c, outer, m.ornament >= 1 ? m.trim : Darker(m.metal, 0.8f), 8);
    // The lowest tier shows planks: seams at x 30 to 70, 10 apart, cut to the face.
    if (tier == 0) {
        Soft(c, inner, m.metal, 10);
        for (float x = 30; x < 75; x += 10)
            c.Fill(Intersect(Capsule({x, 0}, {x, 100}, 0.7f), inner), Darker(m.metal, 0.6f));
    } else {
        c.FillShaded(inner, m.metal, 14, 0.5f);
    }
    if (m.ornament >= 1) {
        const Color band = Faded(Darker(m.trim, 0.9f), 0.9f);
        // Both bands span the full 100 units and rely on the intersection to stop at the rim.
        c.Fill(Intersect(Box(boss.x - 4, 0, boss.x + 4, 100), inner), band);
        c.Fill(Intersect(Box(0, boss.y - 4, 100, boss.y + 4), inner), band);
    }
    if (m.ornament >= 3) {
        const Shape star = Star(boss, 20, 8, 4);
        c.Glow(star, m.glow, 6);
        Metal(c, star, Lighter(m.trim, 0.2f), 4);
    }
    Metal(c, Circle(boss, weight == 2 ? 9.0f : 8.0f), m.trim, 6);
    if (m.ornament >= 2) Gem(c, m, boss, 5);
    if (m.ornament >= 1 && weight == 2) Rivets(c, m, {{26, 14}, {74, 14}, {26, 86}, {74, 86}});
    Glints(c, m, tier, 40 + static_cast<std::uint32_t>(weight));
}

}  // namespace tf::art
