/*
 * Paints gloves, boots, rings and necklaces from simple shapes on a canvas laid out in units of
 * roughly 0 to 100. Each painter works from back to front: the aura first, then the large parts,
 * the trim and stones, and the glints last, so moving a call changes what covers what. Weight or
 * variant selects the form, while the material's ornament level switches on extra decoration in
 * steps. Tier brightens and enlarges some parts.
 */
#include "art/TrinketArt.h"

namespace tf::art {

namespace {

// The stone each ring and each necklace is known by, whatever its tier.
constexpr Color kRingStones[3] = {Rgba(0xffd24aff), Rgba(0xd01a3aff), Rgba(0x3ab04aff)};
constexpr Color kPendantStones[3] = {Rgba(0xff5a7aff), Rgba(0x8aff6aff), Rgba(0x40c8ffff)};

// The material is taken by value, so the caller's copy keeps its own gem colour. At tier 3 the
// stone is lightened by 0.09.
Material WithGem(Material m, Color gem, int tier) {
    // The stone brightens with the tier while keeping its colour.
    m.gem = Lighter(gem, 0.03f * static_cast<float>(tier));
    return m;
}

}  // namespace

void PaintGloves(Canvas& c, const Material& m, int tier, int weight) {
    // Widens the glove by 0, 2 or 4 units on each side, so the palm spans 30 to 70 when light and
    // 26 to 74 when heavy.
    const float bulk = static_cast<float>(weight) * 2.0f;
    const Shape palm = Box(30 - bulk, 34, 70 + bulk, 72, 12);
    std::vector<Shape> fingers;
    for (int i = 0; i < 4; ++i) {
        // Spreads four fingers evenly: x runs from 36 to 64 on a light glove and from 33.6 to 66.4
        // on a heavy one.
        const float x = 36.0f - bulk * 0.6f + (28.0f + bulk * 1.2f) * static_cast<float>(i) / 3.0f;
        // The two middle fingers reach up to 14 and the outer two stop at 19, which gives the hand
        // its outline.
        const float top = 14.0f + (i == 1 || i == 2 ? 0.0f : 5.0f);
        fingers.push_back(Capsule({x, 44}, {x, top}, 5.2f + bulk * 0.3f));
    }
    const Shape thumb = Capsule({32 - bulk, 58}, {18 - bulk, 40}, 5.5f + bulk * 0.3f);
    const Shape cuff = weight == 0 ? Box(30, 70, 70, 88, 3)
                                   : Polygon({{32 - bulk, 68}, {68 + bulk, 68}, {78 + bulk, 92}, {22 - bulk, 92}});
    const Shape hand = Union(Union(palm, Union(fingers)), thumb);
    Aura(c, m, Union(hand, cuff), tier);
    const Color main = weight == 0 ? Mix(m.leather, m.metal, 0.4f) : m.metal;
    // Light gloves are shaded as cloth or leather and the others as metal; going through one
    // helper keeps all the parts of a glove alike.
    auto part = [&](const Shape& s, Color col, float depth) {
        weight == 0 ? Soft(c, s, col, depth) : Metal(c, s, col, depth);
    };
    part(cuff, weight == 0 ? Darker(main, 0.8f) : m.trim, 6);
    part(thumb, main, 5);
    for (const Shape& f : fingers) part(f, main, 5);
    // Painted after the fingers, whose lower ends at y 44 lie inside the palm, so their round ends
    // are covered.
    part(palm, main, 12);
    if (weight >= 1) {
        // Joints across the fingers.
        for (float y : {24.0f, 34.0f}) c.Fill(Intersect(Box(20, y, 80, y + 1.4f), Union(fingers)), Darker(main, 0.55f));
    }
    if (weight == 2) {
        // The knuckle plate is for heavy gloves only, and its spikes need ornament 2 as well.
        Metal(c, Box(28 - bulk, 40, 72 + bulk, 50, 4), m.trim, 4);
        if (m.ornament >= 2) {
            for (int i = 0; i < 4; ++i)
                Metal(c, Spike({36.0f + 9.5f * static_cast<float>(i), 41}, 5, 7, 0.0f), Lighter(m.metal, 0.2f), 2);
        }
    }
    if (m.ornament >= 1) Metal(c, Box(26 - bulk, 72, 74 + bulk, 77, 2), m.trim, 2);
    if (m.ornament >= 2) Gem(c, m, {50, 58}, 5.5f);
    Glints(c, m, tier, 50 + static_cast<std::uint32_t>(weight));
}

void PaintBoots(Canvas& c, const Material& m, int tier, int weight) {
    // Light boots start at 34, the others at 10. The cuff, laces, wing and the gem of lighter
    // boots are placed from this value.
    const float top = weight == 0 ? 34.0f : 10.0f;
    const Shape boot = Polygon({{30, top}, {62, top}, {62, 60}, {84, 70}, {90, 86}, {26, 86}});
    const Shape sole = Box(24, 84, 92, 93, 3);
    Aura(c, m, Union(boot, sole), tier);
    const Color main = weight == 2 ? m.metal : Mix(m.leather, m.metal, weight == 0 ? 0.3f : 0.45f);
    if (weight == 2)
        Metal(c, boot, main, 12);
    else
        Soft(c, boot, main, 12);
    Soft(c, sole, Darker(m.leather, 0.6f), 3);
    if (weight == 0) {
        Soft(c, Box(28, top - 4, 64, top + 6, 3), m.ornament >= 1 ? m.trim : Darker(main, 0.75f), 3);
        // With top at 34 the laces fall at 44, 51 and 58; the bound keeps them on the shaft, above
        // the foot.
        for (float y = top + 10; y < 62; y += 7) c.Fill(Capsule({40, y}, {52, y + 2}, 0.9f), Darker(main, 0.5f));
    } else if (weight == 1) {
        Soft(c, Box(28, top - 3, 64, top + 8, 3), Darker(main, 0.75f), 3);
        for (float y : {34.0f, 52.0f}) {
            Soft(c, Box(29, y, 63, y + 6, 1.5f), Darker(m.leather, 0.7f), 2);
            Metal(c, Box(52, y - 1, 60, y + 7, 1.5f), m.trim, 2);
        }
    } else {
        Metal(c, Ellipse({46, 22}, 17, 11), m.ornament >= 1 ? m.trim : Darker(main, 0.85f), 6);  // the knee guard
        // The lines are drawn longer than the boot and cut to its outline by Intersect, so they
        // end exactly at the edge.
        for (float y : {44.0f, 56.0f}) c.Fill(Intersect(Capsule({20, y}, {70, y}, 0.9f), boot), Darker(main, 0.6f));
        for (float x : {66.0f, 74.0f}) c.Fill(Intersect(Capsule({x, 60}, {x + 4, 86}, 0.9f), boot), Darker(main, 0.6f));
    }
    if (m.ornament >= 3) {
        // A small wing of three feathers behind the shaft. With top at 10 they start at y 24, 29
        // and 34, and each one is shorter than the one before.
        for (int i = 0; i < 3; ++i) {
            const float f = static_cast<float>(i);
            Metal(c, Capsule({30, top + 14 + f * 5}, {12 + f * 3, top + 2 + f * 9}, 2.6f, 1.0f), m.trim, 2);
        }
    }
    // On heavy boots the gem sits in the middle of the knee guard; on the others it is 18 below
    // the top.
    if (m.ornament >= 2) Gem(c, m, {46, weight == 2 ? 22.0f : top + 18.0f}, 5);
    Glints(c, m, tier, 60 + static_cast<std::uint32_t>(weight));
}

void PaintRing(Canvas& c, const Material& base, int tier, int variant) {
    // The remainder keeps the index within the three stones, so variant 4 uses the same stone as
    // variant 1.
    const Material m = WithGem(base, kRingStones[variant % 3], tier);
    // Ornament thickens the band inwards only: the outer ellipse stays 30 by 24, while the hole
    // shrinks from 21 by 15.9 at ornament 0 to 16.5 by 11.85 at ornament 3.
    const float thick = 9.0f + static_cast<float>(m.ornament) * 1.5f;
    const Shape band = Subtract(Ellipse({50, 64}, 30, 24), Ellipse({50, 64}, 30 - thick, 24 - thick * 0.9f));
    // The setting, claws and side stones are measured from this radius, so they move outwards as
    // the stone grows with the tier.
    const float stone = 9.0f + static_cast<float>(tier) * 0.3f;
    Aura(c, m, Union(band, Circle({50, 34}, stone + 4)), tier);
    Metal(c, band, m.metal, 6);
    if (m.ornament >= 1)
        c.Fill(Intersect(Subtract(Ellipse({50, 64}, 27, 21), Ellipse({50, 64}, 24, 18.5f)), band), Faded(m.trim, 0.8f));
    if (m.ornament >= 3) {
        for (float side : {-1.0f, 1.0f}) {
            Metal(c, Curve({50 + side * 8, 42}, {50 + side * 26, 36}, {50 + side * 30, 16}, 3.0f, 0.8f), m.trim, 2);
        }
    }
    // The setting: claws round the stone.
    Metal(c, Polygon({{50 - stone - 3, 42}, {50 + stone + 3, 42}, {50 + stone * 0.6f, 50}, {50 - stone * 0.6f, 50}}),
          m.trim, 3);
    for (float side : {-1.0f, 1.0f})
        Metal(c, Capsule({50 + side * stone * 0.9f, 44}, {50 + side * stone * 0.8f, 30}, 1.8f), m.trim, 1.5f);
    // Painted over the setting and claws, so the stone covers their inner edges.
    Gem(c, m, {50, 34}, stone);
    if (m.ornament >= 2) {
        for (float side : {-1.0f, 1.0f}) Gem(c, m, {50 + side * (stone + 7), 45}, 3.5f);
    }
    Glints(c, m, tier, 70 + static_cast<std::uint32_t>(variant));
}

void PaintNecklace(Canvas& c, const Material& base, int tier, int variant) {
    const Material m = WithGem(base, kPendantStones[variant % 3], tier);
    const Vec pendant{50, 68};
    Aura(c, m, Circle(pendant, 16), tier);
    // The chain, link by link, hanging from the top corners.
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        // Sweeps about 76 degrees to either side of the middle. The end links land near (15, 47)
        // and (85, 47), and link 8 lies at (50, 14).
        const float a = -kPi * 0.42f + kPi * 0.84f * t;
        const Vec at{50 + 36 * std::sin(a), 58 - 44 * std::cos(a)};
        if (std::fabs(at.x - 50) < 9 && at.y > 50) continue;
        // Large metal links alternate with small trim ones; with 17 links both ends are large.
        Metal(c, Circle(at, i % 2 == 0 ? 2.6f : 1.8f), i % 2 == 0 ? m.metal : m.trim, 1.5f);
    }
    Metal(c, Circle({50, 50}, 3.5f), m.trim, 2);
    // From iron on, the pendant hangs on a medallion of the tier's metal.
    if (tier >= 1) Metal(c, Circle(pendant, 18.0f + static_cast<float>(m.ornament) * 1.5f), m.metal, 6);
    // The inlay's radius grows in step with the medallion's, staying 2.5 units inside its edge at
    // each ornament level.
    if (m.ornament >= 1)
        c.Fill(Ring(pendant, 15.5f + static_cast<float>(m.ornament) * 1.5f, 1.5f), Faded(m.trim, 0.9f));
    if (variant % 3 == 0) {
        // A heart-shaped stone in a frame.
        const Shape heart = Union(Union(Circle(pendant + Vec{-7, -4}, 8.5f), Circle(pendant + Vec{7, -4}, 8.5f)),
                                  Polygon({pendant + Vec{-15, -1}, pendant + Vec{15, -1}, pendant + Vec{0, 19}}));
        // The grown outline goes down first; the heart painted over it leaves a 3.5 unit rim as
        // the frame.
        Metal(c, Grow(heart, 3.5f), m.trim, 4);
        c.Glow(heart, Faded(m.gem, 0.4f), 4);
        c.Part(heart, m.gem, kGearLine * 0.6f, 8, 0.9f);
    } else if (variant % 3 == 1) {
        // A skull with a light in its eyes.
        const Shape skull = Union(Circle(pendant + Vec{0, -3}, 13),
                                  Box(pendant.x - 7, pendant.y + 4, pendant.x + 7, pendant.y + 16, 3));
        Metal(c, skull, Mix(Rgba(0xede2c8ff), m.metal, 0.35f), 10);
        for (float side : {-1.0f, 1.0f}) {
            // Dark socket, then glow, then the bright pupil: painted in another order, the socket
            // would hide the light.
            c.Fill(Circle(pendant + Vec{side * 5, -3}, 4), Rgba(0x120c14ff));
            c.Glow(Circle(pendant + Vec{side * 5, -3}, 1.5f), m.gem, 4);
            c.Fill(Circle(pendant + Vec{side * 5, -3}, 1.8f), Lighter(m.gem, 0.4f));
        }
        // Four dark gaps between the teeth, at -4.5, -1.5, 1.5 and 4.5. The bound lies slightly
        // past 4.5 so that the last one is included.
        for (float x = -4.5f; x <= 4.6f; x += 3.0f)
            c.Fill(Box(pendant.x + x - 0.6f, pendant.y + 9, pendant.x + x + 0.6f, pendant.y + 15), Rgba(0x120c14ff));
    } else {
        // A scallop shell holding a pearl.
        std::vector<Shape> ribs;
        for (int i = 0; i < 7; ++i) {
            // Fans seven ribs from -1.1 to 1.1 radians about one hinge point, 12 below the
            // pendant's centre. The groove loop below repeats this formula, so the two must change
            // together.
            const float a = -1.1f + 2.2f * static_cast<float>(i) / 6.0f;
            ribs.push_back(Capsule(pendant + Vec{0, 12}, Polar(pendant + Vec{0, 12}, 24, a), 2.0f, 5.0f));
        }
        const Shape shell = Union(ribs);
        Metal(c, shell, Mix(m.metal, Rgba(0xffd0c0ff), 0.35f), 6);
        for (int i = 0; i < 7; ++i) {
            const float a = -1.1f + 2.2f * static_cast<float>(i) / 6.0f;
            // Grooves reach 22 units against the ribs' 24, so they stop short of the shell's rim.
            c.Fill(Capsule(pendant + Vec{0, 12}, Polar(pendant + Vec{0, 12}, 22, a), 0.5f), Darker(m.metal, 0.6f));
        }
        c.Glow(Circle(pendant + Vec{0, 2}, 5), Faded(m.gem, 0.5f), 5);
        c.Part(Circle(pendant + Vec{0, 2}, 6), Lighter(m.gem, 0.55f), kGearLine * 0.6f, 6, 0.9f);
    }
    // Sits on the link at (50, 50), slightly smaller than it, so a thin edge of trim still shows.
    if (m.ornament >= 2) Gem(c, m, {50, 50}, 3.2f);
    Glints(c, m, tier, 80 + static_cast<std::uint32_t>(variant));
}

}  // namespace tf::art
