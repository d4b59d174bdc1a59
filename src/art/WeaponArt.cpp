/*
 * Paints the sword, bow, staff and mace. Their coordinates describe an upright weapon, and Lean
 * turns each shape or gem position by 45 degrees about the centre just before painting, so a part
 * passed without it would stand apart from the rest. Painting runs from the aura at the back to
 * the glints at the front, with joints hidden by later parts. Tier mostly changes sizes slightly,
 * while ornament adds whole parts.
 */
#include "art/WeaponArt.h"

namespace tf::art {

namespace {

constexpr Vec kMiddle{50, 50};

// The weapons are drawn upright and shown leaning, point to the upper right.
Shape Lean(Shape s) { return Turned(std::move(s), kMiddle, kPi / 4.0f); }
// The same turn for a single point, needed because Gem takes a position and not a shape. The
// constant is both the sine and cosine of 45 degrees. A sword pommel at (50, 89.5) lands near (22,
// 78), at the lower left. The angle must match the one used for shapes.
Vec Lean(Vec p) {
    const Vec q = p - kMiddle;
    const float k = 0.70710678f;
    return kMiddle + Vec{q.x * k - q.y * k, q.x * k + q.y * k};
}

void Wraps(Canvas& c, float x0, float x1, float y0, float y1, Color leather) {
    // Strokes start 2.5 below y0, follow every 3.5 and stop before y1 - 1: a grip from 70 to 86
    // gets them at 72.5, 76, 79.5 and 83. The leather has to be painted before this is called.
    for (float y = y0 + 2.5f; y < y1 - 1.0f; y += 3.5f) {
        c.Fill(Lean(Capsule({x0, y}, {x1, y - 1.5f}, 0.55f)), Darker(leather, 0.6f));
    }
}

}  // namespace

void PaintSword(Canvas& c, const Material& m, int tier) {
    const float w = 6.0f + static_cast<float>(tier) * 0.12f;
    // Half the guard's width, from 14 when plain to 21.5 at ornament 3. The end knobs and the
    // curls use it too, so they stay attached.
    const float guard = 14.0f + static_cast<float>(m.ornament) * 2.5f;
    const Shape blade = Lean(Polygon({{50, 5}, {50 + w, 17}, {50 + w * 0.9f, 66}, {50 - w * 0.9f, 66}, {50 - w, 17}}));
    Aura(c, m, Union(blade, Lean(Box(50 - guard, 64, 50 + guard, 92))), tier);
    Metal(c, blade, m.metal, w * 0.8f);
    // Lightens only the half of the blade to the right of its centre line, which makes the middle
    // look like a ridge.
    c.Fill(Lean(Polygon({{50, 7}, {50 + w * 0.8f, 18}, {50 + w * 0.7f, 65}, {50, 65}})),
           Faded(Lighter(m.metal, 0.5f), 0.45f));
    if (m.ornament >= 2) c.Fill(Lean(Capsule({50, 20}, {50, 60}, 1.1f)), Darker(m.metal, 0.65f));
    if (m.ornament >= 3) {
        // The four runes begin at 24, 33, 42 and 51 and are 5 long, so they stay within the groove
        // that runs from 20 to 60.
        for (int i = 0; i < 4; ++i) {
            const Shape rune = Lean(
                Box(48.8f, 24.0f + 9.0f * static_cast<float>(i), 51.2f, 29.0f + 9.0f * static_cast<float>(i), 0.6f));
            c.Glow(rune, m.glow, 3.0f);
            c.Fill(rune, Lighter(m.gem, 0.5f));
        }
    }
    Soft(c, Lean(Box(46.5f, 70, 53.5f, 86, 1.5f)), m.leather);
    Wraps(c, 46.5f, 53.5f, 70, 86, m.leather);
    if (m.ornament >= 3) {
        for (float side : {-1.0f, 1.0f}) {
            Metal(c,
                  Lean(Curve({50 + side * 6, 68}, {50 + side * (guard + 2), 70}, {50 + side * (guard + 1), 56}, 2.8f,
                             0.8f)),
                  m.trim);
        }
    }
    // Painted after the blade, grip and curls because it hides where they meet: the blade ends at
    // 66 and the grip begins at 70, both under this bar from 65 to 71.
    Metal(c, Lean(Box(50 - guard, 65, 50 + guard, 71, 2.5f)), m.trim);
    if (m.ornament >= 1) {
        for (float side : {-1.0f, 1.0f}) Metal(c, Lean(Circle({50 + side * guard, 68}, 3.2f)), m.trim);
    }
    Metal(c, Lean(Circle({50, 89.5f}, 4.5f)), m.trim);
    if (m.ornament >= 2) {
        Gem(c, m, Lean(Vec{50, 68}), 4.0f);
        Gem(c, m, Lean(Vec{50, 89.5f}), 2.8f);
    }
    Glints(c, m, tier, 11);
}

void PaintBow(Canvas& c, const Material& m, int tier) {
    const Vec top{36, 9}, bottom{36, 91};
    const float thick = 4.0f + static_cast<float>(tier) * 0.1f;
    // The two limbs meet at (61, 50) with the same thickness and narrow to 1.6 at the tips, so the
    // join does not show.
    const Shape belly = Lean(
        Union(Curve(top, {86, 50}, {61, 50}, 1.6f, thick, 10), Curve({61, 50}, {86, 50}, bottom, thick, 1.6f, 10)));
    Aura(c, m, belly, tier);
    c.Fill(Lean(Capsule(top, bottom, 0.7f)), Rgba(0xf0ead8ff));
    // The arrow goes down before the bow itself, so the limbs and grip cross over its shaft.
    if (m.ornament >= 2) {
        // An arrow on the string.
        const Shape shaft = Lean(Capsule({30, 50}, {80, 50}, 1.1f));
        Soft(c, shaft, Rgba(0xb08a5aff), 1.0f);
        Metal(c, Lean(Polygon({{80, 45}, {92, 50}, {80, 55}})), m.metal, 2.0f);
        for (float side : {-1.0f, 1.0f})
            Soft(c, Lean(Polygon({{30, 50}, {24, 50 + side * 5.5f}, {34, 50 + side * 5.0f}, {38, 50}})), m.gem, 2.0f);
    }
    Metal(c, belly, m.metal, thick);
    Soft(c, Lean(Box(58, 43, 66, 57, 2)), m.leather);
    Wraps(c, 58, 66, 43, 57, m.leather);
    for (Vec tip : {top, bottom}) {
        Metal(c, Lean(Circle(tip, 2.8f + static_cast<float>(m.ornament) * 0.5f)), m.trim);
    }
    if (m.ornament >= 3) {
        // The side factor mirrors one barb about y 50: the roots are at 24 and 76, the tips at 6
        // and 94.
        for (float side : {-1.0f, 1.0f}) {
            const Vec root{56, 50 + side * 26};
            Metal(c, Lean(Curve(root, {70, 50 + side * 34}, {64, 50 + side * 44}, 2.5f, 0.6f)), m.trim);
        }
    }
    // Placed at the centre of the grip, and painted after the wraps so that they do not run across
    // the stone.
    if (m.ornament >= 1) Gem(c, m, Lean(Vec{62, 50}), 3.0f + static_cast<float>(m.ornament) * 0.4f);
    Glints(c, m, tier, 12);
}

void PaintStaff(Canvas& c, const Material& m, int tier) {
    const Vec orb{50, 18};
    // The prongs, glow and highlight are measured from this radius, 7.6 at tier 3, so they keep
    // fitting the orb as it grows.
    const float r = 7.0f + static_cast<float>(tier) * 0.2f;
    const Shape shaft = Lean(Capsule({50, 93}, {50, 28}, 2.8f, 3.6f));
    Aura(c, m, Union(shaft, Lean(Circle(orb, r + 3))), tier);
    // The two lowest tiers have a plain wooden shaft; from tier 2 on it takes the material's
    // leather colour.
    const Color wood = tier <= 1 ? Rgba(0x8a623aff) : m.leather;
    Soft(c, shaft, Lighter(wood, 0.12f), 3.0f);
    for (float y : {44.0f, 62.0f, 80.0f}) Metal(c, Lean(Box(46, y, 54, y + 3.5f, 1.2f)), m.trim);
    // Prongs hold the orb.
    for (float side : {-1.0f, 1.0f}) {
        Metal(c, Lean(Curve({50, 32}, {50 + side * (r + 7), 22}, {50 + side * 3, orb.y - r - 3}, 2.4f, 0.8f)), m.trim);
    }
    if (m.ornament >= 3) {
        for (float side : {-1.0f, 1.0f}) {
            Metal(c, Lean(Curve({50 + side * 3, 36}, {50 + side * 22, 34}, {50 + side * 20, 14}, 2.6f, 0.6f)), m.metal);
        }
    }
    const Shape ball = Lean(Circle(orb, r));
    c.Glow(ball, Faded(m.gem, 0.5f + 0.03f * static_cast<float>(tier)), r * 1.4f);
    c.Part(ball, m.gem, kGearLine, r * 0.9f, 0.9f);
    // The offset is up and to the left before leaning; after the turn the highlight sits straight
    // above the orb's centre.
    c.Fill(Lean(Circle(orb + Vec{-r * 0.3f, -r * 0.3f}, r * 0.3f)), Faded(Lighter(m.gem, 0.8f), 0.8f));
    // This collar covers the feet of the prongs, which both start at (50, 32).
    Metal(c, Lean(Box(45, 30, 55, 35, 1.8f)), m.trim);
    if (m.ornament >= 2) Gem(c, m, Lean(Vec{50, 46}), 2.6f);
    Glints(c, m, tier, 13);
}

void PaintMace(Canvas& c, const Material& m, int tier) {
    const Vec head{50, 28};
    const float r = 13.0f + static_cast<float>(tier) * 0.15f;
    // Used only for the aura's outline; the visible handle is the leather grip and the metal neck
    // painted below.
    const Shape handle = Lean(Capsule({50, 92}, {50, 40}, 3.0f));
    Aura(c, m, Union(handle, Lean(Circle(head, r + 6))), tier);
    Soft(c, Lean(Box(46.5f, 62, 53.5f, 92, 2)), m.leather);
    Wraps(c, 46.5f, 53.5f, 62, 90, m.leather);
    // Reaches 63 while the grip starts at 62, so no gap opens between them.
    Metal(c, Lean(Box(47, 38, 53, 63, 1.5f)), m.trim);
    // Flanges or spikes all round the head, more of them for the better tiers.
    const int points = 6 + 2 * m.ornament;
    // Spaces the points evenly round the circle: ornament 0 gives 6 at 60 degrees, ornament 3
    // gives 12 at 30. They are rooted at 0.8 of the head's radius and painted before it, so the
    // head covers their bases.
    for (int i = 0; i < points; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(points);
        Metal(c, Lean(Spike(Polar(head, r * 0.8f, a), r * 0.45f, r * 0.55f, a)), Darker(m.metal, 0.9f), 2.0f);
    }
    Metal(c, Lean(Circle(head, r)), m.metal, r * 0.8f);
    Metal(c, Lean(Box(44, head.y + r - 2, 56, head.y + r + 3, 1.5f)), m.trim);
    if (m.ornament >= 1) Gem(c, m, Lean(head), r * 0.35f);
    Metal(c, Lean(Circle({50, 93}, 3.6f)), m.trim);
    Glints(c, m, tier, 14);
}

}  // namespace tf::art
