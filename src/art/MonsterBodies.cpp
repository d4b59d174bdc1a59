/*
 * Draws six of the body plans that PaintBody chooses between, each as a stack of shapes laid from
 * back to front. Statement order is therefore depth order: a later part hides the roots and seams
 * of the earlier ones. Positions and lengths are written for a frame of 100 units and go through
 * L.P and L.S, because FitToFrame shrinks a body through look.scale alone. A body is painted
 * twice, on a measuring canvas and then on the real one, so both runs must draw the same:
 * variation comes from L.Pick with fixed salts, and nothing is remembered between calls.
 */
#include "art/MonsterBodies.h"

namespace tf::art {

namespace {

constexpr Color kNose = Rgba(0x2a1a22ff);

// Light dots in the skin: stars for the creatures of the void, spots for the others.
void Speckles(Canvas& c, const Look& look, const Shape& within, Vec centre, float radius, int count, Color color) {
    // Each dot takes three salts, 200, 250 and 300 plus its number, for distance, angle and size.
    // Above 50 dots these ranges would run into each other and tie one dot's angle to another's
    // distance.
    for (int i = 0; i < count; ++i) {
        const auto salt = static_cast<std::uint32_t>(200 + i);
        // The square root evens out the density: a pick of 0.25 lands at half the radius, and the
        // inner half of a disc holds a quarter of its area. Without it the dots would crowd the
        // centre. The radius arrives already scaled, so it must not go through S again.
        const Vec at = Polar(centre, radius * std::sqrt(look.Pick(salt)), look.Pick(salt + 50) * 2.0f * kPi);
        const float r = look.S(0.6f + 1.6f * look.Pick(salt + 100));
        // Clipped to the body, since a dot near the rim could otherwise spill over the outline.
        c.Fill(Intersect(Circle(at, r), within), color);
    }
}

// Lengths and points come in already scaled by the caller.
void Face(Canvas& c, const Look& look, Vec eyes, float r, float spread, Vec mouth, float width) {
    Eyes(c, look, eyes, r, spread, look.Has(kOneEye) ? 1 : 2);
    Mouth(c, look, mouth, width);
}

}  // namespace

// Three builds share this painter: a capped one that returns early, a wide one and a tall one.
// Tentacles come first so that whichever body follows covers their roots.
void PaintBlob(Canvas& c, const Look& L) {
    const bool wide = L.Has(kBulky);
    if (L.Has(kTentacles)) {
        // The remainder of i picks the side and the quotient the pair: the lower pair starts at y
        // 70 and ends at 84, the upper one, lifted by 14, starts at 56 and ends at 61.6.
        for (int i = 0; i < 4; ++i) {
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            const float lift = static_cast<float>(i / 2) * 14.0f;
            Part(c, L,
                 Curve(L.P(50 + side * 20, 70 - lift), L.P(50 + side * 40, 66 - lift),
                       L.P(50 + side * 42, 84 - lift * 1.6f), L.S(5.0f), L.S(1.5f)),
                 Darker(L.skin, 0.85f), L.S(3));
        }
    }
    if (L.Has(kCap)) {
        // A mushroom: a stalk with the face, under a spotted cap.
        const Shape stalk = Blend(Ellipse(L.P(50, 78), L.S(17), L.S(13)),
                                  Box(L.P(36, 60).x, L.P(36, 60).y, L.P(64, 84).x, L.P(64, 84).y, L.S(6)), L.S(4));
        // The stalk goes before the cap, which then covers its upper end. The face waits until
        // both are down.
        Part(c, L, stalk, L.belly, L.S(7));
        const Shape cap = Blend(Ellipse(L.P(50, 52), L.S(34), L.S(18)), Ellipse(L.P(50, 60), L.S(30), L.S(6)), L.S(3));
        Part(c, L, cap, L.skin, L.S(8), 0.3f);
        for (int i = 0; i < 6; ++i) {
            const float x = 24.0f + 52.0f * L.Pick(300 + static_cast<std::uint32_t>(i));
            const float y = 40.0f + 14.0f * L.Pick(310 + static_cast<std::uint32_t>(i));
            // Spots need the clip: one picked near x 24, y 40 has its centre just outside the
            // cap's main ellipse, which is 34 by 18 about (50, 52).
            c.Fill(Intersect(Ellipse(L.P(x, y), L.S(4.5f), L.S(3.2f)), cap), Faded(Lighter(L.belly, 0.4f), 0.9f));
        }
        Face(c, L, L.P(50, 73), L.S(4.2f), L.S(7), L.P(50, 83), L.S(10));
        // Traits tested further down, such as horns, spikes and fire, have no effect on a capped
        // blob.
        return;
    }
    const float w = wide ? 36.0f : 29.0f, h = wide ? 19.0f : 25.0f;
    // Centring the main ellipse at 88 - h keeps its bottom at y 88 for either height: the tall
    // body spans 38 to 88, the wide one 50 to 88. The flat foot blended in reaches 91, the ground
    // level that FitToFrame shrinks towards.
    const Shape body =
        Blend(Ellipse(L.P(50, 88 - h), L.S(w), L.S(h)), Ellipse(L.P(50, 85), L.S(w + 4), L.S(6)), L.S(6));
    if (wide) {
        // Eye bumps on top, as a toad has.
        for (float side : {-1.0f, 1.0f}) Part(c, L, Circle(L.P(50 + side * 15, 64), L.S(9)), L.skin, L.S(5));
    }
    Part(c, L, body, Faded(L.skin, 0.96f), L.S(12), 0.55f);
    c.Fill(Intersect(Ellipse(L.P(50, 86), L.S(w * 0.6f), L.S(h * 0.5f)), body), Faded(L.belly, 0.6f));
    for (int i = 0; i < 3; ++i) {
        const float x = 30.0f + 40.0f * L.Pick(320 + static_cast<std::uint32_t>(i));
        // Left unclipped so that a drop can break the lower outline. It ends at y 90.7, just above
        // the ground at 91.
        c.Fill(Ellipse(L.P(x, 87.5f), L.S(2.2f), L.S(3.2f)), Faded(Lighter(L.skin, 0.2f), 0.9f));
    }
    if (L.Has(kVoid)) Speckles(c, L, body, L.P(50, 72), L.S(26), 14, Faded(Lighter(L.glow, 0.6f), 0.9f));
    if (L.Has(kSpikes))
        Spikes(c, L, L.P(50, 80), {L.P(30, 62), L.P(40, 55), L.P(50, 52), L.P(60, 55), L.P(70, 62)}, L.S(8));
    if (L.Has(kHorns)) Horns(c, L, L.P(40, 60), L.P(60, 60), L.S(13));
    if (wide) {
        Face(c, L, L.P(50, 64), L.S(5.5f), L.S(15), L.P(50, 78), L.S(26));
    } else {
        // Many eyes win over one eye here; PaintBeast asks in the opposite order.
        Eyes(c, L, L.P(50, 66), L.S(6), L.S(11), L.Has(kManyEyes) ? 3 : L.Has(kOneEye) ? 1 : 2);
        Mouth(c, L, L.P(50, 79), L.S(15));
    }
    if (L.Has(kFire)) Flames(c, L, L.P(50, 64 - h * 0.6f), L.S(34), L.S(18));
}

// The beast faces the viewer, so wings, tail and trunk go down first, then mane, forelegs and
// ears, and the head with its features last.
void PaintBeast(Canvas& c, const Look& L) {
    const Color dark = Darker(L.skin, 0.78f);
    if (L.Has(kWings)) Wings(c, L, L.P(50, 58), L.S(16), L.S(34), L.Has(kBeak));
    if (L.Has(kTail)) {
        // Round ears stand for a rodent's build: they also thin the tail here and, without tusks,
        // bring the whiskers below.
        const bool thin = L.Has(kRoundEars);
        Part(c, L, Curve(L.P(64, 78), L.P(92, 80), L.P(86, 46), L.S(thin ? 2.5f : 5.0f), L.S(thin ? 1.0f : 3.0f)),
             thin ? Lighter(L.belly, 0.2f) : dark, L.S(3));
        // Sits inside the tail branch because the spike is set near the tail's end at (86, 46); it
        // needs both traits.
        if (L.Has(kSpikes)) Part(c, L, Spike(L.P(86, 48), L.S(8), L.S(10), 0.1f), L.accent, L.S(3));
    }
    Part(c, L, Ellipse(L.P(50, 70), L.S(28), L.S(16)), dark, L.S(10));
    for (float side : {-1.0f, 1.0f}) Part(c, L, Ellipse(L.P(50 + side * 22, 82), L.S(8), L.S(8)), dark, L.S(5));
    if (L.Has(kMane)) {
        // Even the smaller radius of 21 reaches beyond the head, about 18 from this centre, so a
        // ring of mane stays visible once the head is painted.
        const Shape mane = Star(L.P(50, 45), L.S(28), L.S(21), 13, 0.1f);
        Part(c, L, Grow(mane, L.S(1.5f)), L.Has(kFire) ? L.glow : Mix(L.accent, dark, 0.4f), L.S(8), 0.1f);
        if (L.Has(kFire)) Flames(c, L, L.P(50, 26), L.S(40), L.S(18));
    }
    if (L.Has(kSpikes)) Spikes(c, L, L.P(50, 74), {L.P(30, 58), L.P(70, 58), L.P(24, 66), L.P(76, 66)}, L.S(9));
    for (float side : {-1.0f, 1.0f}) {
        Part(c, L, Capsule(L.P(50 + side * 12, 66), L.P(50 + side * 13, 85), L.S(6.5f), L.S(5.5f)), L.skin, L.S(5));
        Part(c, L, Ellipse(L.P(50 + side * 13.5f, 87.5f), L.S(7.5f), L.S(4.5f)), L.skin, L.S(4));
        // Menace is the rank divided by 10, so claws begin at rank 3 (0.3).
        if (L.menace > 0.25f) Claws(c, L, L.P(50 + side * 13.5f, 89), L.S(5), kPi);
    }
    // The ears, then the head over their roots.
    for (float side : {-1.0f, 1.0f}) {
        // Pointed ears win when a look carries both kinds.
        if (L.Has(kPointedEars)) {
            const Shape ear = Spike(L.P(50 + side * 11, 34), L.S(12), L.S(17), side * 0.55f);
            Part(c, L, ear, L.skin, L.S(4));
            c.Fill(Grow(Spike(L.P(50 + side * 11, 34), L.S(6), L.S(11), side * 0.55f), -L.S(0.5f)),
                   Mix(L.belly, Rgba(0xd08090ff), 0.4f));
        } else if (L.Has(kRoundEars)) {
            Part(c, L, Circle(L.P(50 + side * 15, 30), L.S(9)), L.skin, L.S(5));
            c.Fill(Circle(L.P(50 + side * 15, 30.5f), L.S(5.5f)), Mix(L.belly, Rgba(0xe090a0ff), 0.5f));
        }
    }
    const Shape head = Blend(Ellipse(L.P(50, 44), L.S(18), L.S(15)), Ellipse(L.P(50, 54), L.S(12), L.S(9)), L.S(5));
    Part(c, L, head, L.skin, L.S(9));
    if (L.Has(kHorns)) Horns(c, L, L.P(40, 34), L.P(60, 34), L.S(15));
    if (L.Has(kAntlers)) {
        for (float side : {-1.0f, 1.0f}) {
            Part(c, L,
                 Curve(L.P(50 + side * 8, 32), L.P(50 + side * 22, 26), L.P(50 + side * 24, 8), L.S(2.4f), L.S(1.2f)),
                 L.accent, L.S(2));
            Part(c, L, Capsule(L.P(50 + side * 19, 24), L.P(50 + side * 30, 16), L.S(1.6f), L.S(0.8f)), L.accent,
                 L.S(1.5f));
        }
    }
    const Shape snout = Ellipse(L.P(50, 55), L.S(L.Has(kTusks) ? 11.0f : 9.5f), L.S(7));
    Part(c, L, snout, L.belly, L.S(5));
    // Tusks swap the plain nose for a broad snout with two nostrils; the tusks are painted after
    // the snout so that they lie over it.
    if (L.Has(kTusks)) {
        c.Fill(Ellipse(L.P(50, 53), L.S(6), L.S(4)), Mix(L.belly, Rgba(0xd08090ff), 0.5f));
        for (float side : {-1.0f, 1.0f}) {
            c.Fill(Ellipse(L.P(50 + side * 2.4f, 53), L.S(1.1f), L.S(1.6f)), kNose);
            Part(c, L,
                 Curve(L.P(50 + side * 8, 59), L.P(50 + side * 14, 58), L.P(50 + side * 13, 48), L.S(2.2f), L.S(0.6f)),
                 kBone, L.S(1.5f), 0.4f);
        }
    } else {
        Part(c, L, Ellipse(L.P(50, 50.5f), L.S(4), L.S(2.8f)), kNose, L.S(2), 0.6f);
    }
    if (L.Has(kRoundEars) && !L.Has(kTusks)) {
        for (float side : {-1.0f, 1.0f}) {
            for (int i = 0; i < 2; ++i) {
                // The two whiskers on a side fan apart: the first runs from y 55 up to 53, the
                // second from 57.5 down to 59.5.
                const float y = 55.0f + 2.5f * static_cast<float>(i);
                c.Fill(Capsule(L.P(50 + side * 8, y), L.P(50 + side * 20, y - 2 + 4.0f * static_cast<float>(i)),
                               L.S(0.35f)),
                       Canvas::kInk);
            }
        }
    }
    Eyes(c, L, L.P(50, 41), L.S(4.6f), L.S(8.5f), L.Has(kOneEye) ? 1 : L.Has(kManyEyes) ? 3 : 2);
    Mouth(c, L, L.P(50, 59.5f), L.S(10));
}

void PaintGolem(Canvas& c, const Look& L) {
    const bool bone = L.Has(kBones);
    const Color stone = L.skin, deep = Darker(L.skin, 0.72f);
    // Box takes bare coordinates, so both corners pass through P here and the corner radius
    // through S.
    auto box = [&](float x0, float y0, float x1, float y1, float r) {
        const Vec a = L.P(x0, y0), b = L.P(x1, y1);
        return Box(a.x, a.y, b.x, b.y, L.S(r));
    };
    // Walks four steps down from `at`, each dropping 0.2 to 0.5 of `size` and swaying up to half
    // of it either way, for picks from 0 to 1. The clip stops a wandering crack at the edge of
    // `within`, and the halo goes under the bright line.
    auto cracks = [&](const Shape& within, Vec at, float size, std::uint32_t salt) {
        std::vector<Vec> path{at};
        for (int i = 0; i < 4; ++i) {
            const auto s = salt + static_cast<std::uint32_t>(i);
            path.push_back(path.back() + Vec{(L.Pick(s) - 0.5f) * size, size * (0.2f + 0.3f * L.Pick(s + 9))});
        }
        const Shape crack = Intersect(Stroke(path, L.S(0.9f), L.S(0.4f)), within);
        c.Glow(crack, Faded(L.glow, 0.5f), L.S(2.5f));
        c.Fill(crack, Lighter(L.glow, 0.3f));
    };
    for (float side : {-1.0f, 1.0f}) Part(c, L, box(50 + side * 4, 70, 50 + side * 16, 90, 3), deep, L.S(4));
    const Shape torso = Grow(Polygon({L.P(26, 40), L.P(74, 40), L.P(66, 76), L.P(34, 76)}), L.S(3));
    Part(c, L, torso, stone, L.S(10), 0.05f);
    if (bone) {
        for (int i = 0; i < 4; ++i) {
            const float y = 48.0f + 6.0f * static_cast<float>(i);
            c.Fill(Intersect(Capsule(L.P(34, y), L.P(66, y), L.S(1.6f)), torso), Darker(stone, 0.6f));
        }
    }
    cracks(torso, L.P(42, 44), L.S(9), 400);
    cracks(torso, L.P(60, 46), L.S(8), 410);
    // The core: a gem set in the chest.
    c.Glow(Circle(L.P(50, 54), L.S(4)), Faded(L.glow, 0.7f), L.S(8));
    Part(c, L, Star(L.P(50, 54), L.S(6), L.S(3.5f), 4, kPi / 4.0f), Lighter(L.glow, 0.3f), L.S(3), 0.8f);
    if (L.menace < 0.3f) {
        c.Fill(Intersect(Ellipse(L.P(44, 41), L.S(16), L.S(4)), torso), Rgba(0x5a9a3aff));
    }
    for (float side : {-1.0f, 1.0f}) {
        Part(c, L, Circle(L.P(50 + side * 25, 44), L.S(9)), deep, L.S(6));
        Part(c, L, Capsule(L.P(50 + side * 26, 48), L.P(50 + side * 30, 66), L.S(6.5f), L.S(7.5f)), stone, L.S(5));
        Part(c, L, box(50 + side * 30 - 8, 64, 50 + side * 30 + 8, 78, 4), deep, L.S(5));
        if (L.Has(kFrost) || L.Has(kSpikes)) {
            Part(c, L, Spike(L.P(50 + side * 25, 38), L.S(7), L.S(12), side * 0.4f),
                 L.Has(kFrost) ? Rgba(0xa8e8ffff) : L.accent, L.S(3), 0.7f);
        }
    }
    Part(c, L, box(40, 22, 60, 42, 4), stone, L.S(6), 0.05f);
    if (L.Has(kHorns)) Horns(c, L, L.P(42, 26), L.P(58, 26), L.S(13));
    if (L.Has(kCrown)) Crown(c, L, L.P(50, 23), L.S(18));
    GlowingEyes(c, L, L.P(50, 31), L.S(2.8f), L.S(5));
    c.Fill(box(44, 37, 56, 39, 1), Darker(stone, 0.5f));
    if (L.Has(kFire)) Flames(c, L, L.P(50, 22), L.S(22), L.S(14));
}

// Many eyes make the bug a spider, with four pairs of legs and a mark on the abdomen; otherwise it
// is a beetle with three pairs, a wing seam and spots.
void PaintBug(Canvas& c, const Look& L) {
    const bool spider = L.Has(kManyEyes);
    const Color leg = Darker(L.skin, 0.6f);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < (spider ? 4 : 3); ++i) {
            const float f = static_cast<float>(i);
            const Vec root = L.P(50 + side * 12, 54 + f * 6);
            const Vec knee = L.P(50 + side * (32 + f * 3), 38 + f * 8);
            // The feet set the width of the body: at scale 1 a spider's last pair stands at x 4
            // and 96, y 89.
            const Vec foot = L.P(50 + side * (40 + f * 2), 74 + f * 5);
            Part(c, L, Stroke({root, knee, foot}, L.S(3.2f), L.S(1.4f)), leg, L.S(2), 0.3f);
        }
    }
    const Shape abdomen = Ellipse(L.P(50, 66), L.S(spider ? 22.0f : 24.0f), L.S(spider ? 20.0f : 21.0f));
    Part(c, L, abdomen, L.skin, L.S(12), 0.5f);
    if (spider) {
        // The point (50, 70) appears twice in the outline, so two triangles meet there as an
        // hourglass.
        c.Fill(
            Intersect(Polygon({L.P(44, 62), L.P(56, 62), L.P(50, 70), L.P(56, 78), L.P(44, 78), L.P(50, 70)}), abdomen),
            L.glow);
    } else {
        c.Fill(Intersect(Capsule(L.P(50, 48), L.P(50, 88), L.S(0.8f)), abdomen), Darker(L.skin, 0.45f));
        for (int i = 0; i < 4; ++i) {
            // Two columns at x 36 and 64 by two rows at y 60 and 72, each spot shifted sideways by
            // up to 3.
            const float x =
                36.0f + 28.0f * static_cast<float>(i % 2) + (L.Pick(500 + static_cast<std::uint32_t>(i)) - 0.5f) * 6.0f;
            const float y = 60.0f + 12.0f * static_cast<float>(i / 2);
            c.Fill(Intersect(Circle(L.P(x, y), L.S(3.5f)), abdomen), Faded(L.belly, 0.85f));
        }
    }
    if (L.Has(kSpikes)) Spikes(c, L, L.P(50, 66), {L.P(32, 52), L.P(68, 52), L.P(28, 64), L.P(72, 64)}, L.S(7));
    // The jaws start at y 55, inside the head that is painted next and reaches down to 57, so only
    // their curved tips show.
    for (float side : {-1.0f, 1.0f}) {
        Part(c, L,
             Curve(L.P(50 + side * 6, 55), L.P(50 + side * 11, 62), L.P(50 + side * 2.5f, 65), L.S(2.2f), L.S(0.6f)),
             L.accent, L.S(1.5f), 0.4f);
    }
    const Shape head = Ellipse(L.P(50, 46), L.S(14), L.S(11));
    Part(c, L, head, Darker(L.skin, 0.85f), L.S(7), 0.5f);
    if (L.Has(kHorns))
        Part(c, L, Curve(L.P(50, 38), L.P(50, 26), L.P(58, 18), L.S(3.5f), L.S(0.8f)), L.accent, L.S(2), 0.4f);
    if (spider) {
        Eyes(c, L, L.P(50, 46), L.S(3.6f), L.S(5.5f), 2);
    } else {
        Eyes(c, L, L.P(50, 44), L.S(4.2f), L.S(6.5f), L.Has(kOneEye) ? 1 : 2);
    }
}

void PaintSerpent(Canvas& c, const Look& L) {
    const int heads = L.Has(kHeads) ? 3 : 1;
    std::vector<Vec> coil;
    // Nine tenths of a flat turn: from (76, 80) along the back at about y 72, round the left and
    // forward to about (71, 85), while the body thickens from 5 to 9.
    for (int i = 0; i <= 20; ++i) {
        const float a = kPi * 0.5f + 2.0f * kPi * static_cast<float>(i) / 20.0f * 0.9f;
        coil.push_back(L.P(50 + 26 * std::sin(a), 80 + 8 * std::cos(a)));
    }
    Part(c, L, Stroke(coil, L.S(5), L.S(9)), Darker(L.skin, 0.85f), L.S(6));
    // Three heads stand at x 26, 50 and 74 with the middle one highest, all at 0.78 size. Each is
    // finished before the next, so a later neck may overlap an earlier head.
    for (int h = 0; h < heads; ++h) {
        const float x = heads == 1 ? 50.0f : 26.0f + 24.0f * static_cast<float>(h);
        const float top = heads == 1 ? 36.0f : (h == 1 ? 30.0f : 40.0f);
        const float k = heads == 1 ? 1.0f : 0.78f;
        const Shape neck =
            Curve(L.P(62 - (50 - x) * 0.3f, 80), L.P(x - 26 * k, 62), L.P(x, top + 6), L.S(9.5f * k), L.S(7 * k));
        Part(c, L, neck, L.skin, L.S(7));
        // The stripe follows a slightly shifted curve, so it is cut to the neck to stay inside it.
        c.Fill(Intersect(Curve(L.P(64 - (50 - x) * 0.3f, 80), L.P(x - 22 * k, 62), L.P(x + 2, top + 8), L.S(4.5f * k),
                               L.S(3.5f * k)),
                         neck),
               Faded(L.belly, 0.9f));
        if (L.Has(kMane)) Part(c, L, Ellipse(L.P(x, top + 2), L.S(17 * k), L.S(15 * k)), Darker(L.skin, 0.8f), L.S(8));
        const Shape head = Blend(Ellipse(L.P(x, top), L.S(12 * k), L.S(9 * k)),
                                 Ellipse(L.P(x, top + 7 * k), L.S(8.5f * k), L.S(6 * k)), L.S(4));
        if (L.Has(kHair)) {
            for (int i = 0; i < 7; ++i) {
                // Seven strands spread evenly from -1.3 to 1.3; the head, painted afterwards,
                // covers their roots.
                const float a = -1.3f + 2.6f * static_cast<float>(i) / 6.0f;
                const Vec root = Polar(L.P(x, top), L.S(9 * k), a);
                Part(c, L,
                     Curve(root, Polar(root, L.S(8), a - 0.6f), Polar(root, L.S(13), a + 0.2f), L.S(2.2f), L.S(1.2f)),
                     Turned(L.skin, 0.08f), L.S(2));
            }
        }
        Part(c, L, head, L.skin, L.S(7), 0.3f);
        if (L.Has(kHorns)) Horns(c, L, L.P(x - 6 * k, top - 6 * k), L.P(x + 6 * k, top - 6 * k), L.S(11 * k));
        // One prong of the forked tongue belongs to this stroke; the capsule below adds the other
        // from the same fork point.
        c.Fill(Stroke({L.P(x, top + 12 * k), L.P(x, top + 17 * k), L.P(x - 2, top + 20 * k)}, L.S(0.7f), L.S(0.5f)),
               Rgba(0xd0304aff));
        c.Fill(Capsule(L.P(x, top + 17 * k), L.P(x + 2, top + 20 * k), L.S(0.5f)), Rgba(0xd0304aff));
        Eyes(c, L, L.P(x, top - 1), L.S(3.4f * k), L.S(6 * k), L.Has(kOneEye) ? 1 : 2);
        c.Fill(Capsule(L.P(x - 5 * k, top + 9 * k), L.P(x + 5 * k, top + 9 * k), L.S(0.45f)), Canvas::kInk);
    }
    if (L.Has(kFire)) Flames(c, L, L.P(50, 72), L.S(30), L.S(12));
}

// A beak selects the kraken, with a tall mantle and two eyes; any other horror is a ball around
// one great eye. Arms, spikes and horns precede the body so that it hides where they join.
void PaintHorror(Canvas& c, const Look& L) {
    const bool kraken = L.Has(kBeak);
    const Color arm = Darker(L.skin, 0.8f);
    const int arms = 6;
    for (int i = 0; i < arms; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(arms - 1);
        const float x = 26.0f + 48.0f * t;
        const float side = t < 0.5f ? -1.0f : 1.0f;
        // Outer arms reach furthest: the first, at x 26, gets 28 and the third, at x 45.2, gets
        // 13.6. The division by arms - 1 above needs at least two arms.
        const float reach = 10.0f + 18.0f * std::fabs(t - 0.5f) * 2.0f;
        const Shape tentacle = Curve(L.P(x, 60), L.P(x + side * reach, 78),
                                     L.P(x + side * reach * 0.4f, 90 - 6 * L.Pick(600 + static_cast<std::uint32_t>(i))),
                                     L.S(5.0f), L.S(1.4f));
        Part(c, L, tentacle, arm, L.S(3));
        for (int k = 0; k < 3; ++k) {
            const float s = 0.35f + 0.2f * static_cast<float>(k);
            // Repeated Lerp finds the point at s on a quadratic curve, here 0.35, 0.55 and 0.75
            // along the arm. The end is fixed at y 88 while the arm's own end varies, so the
            // suckers follow its middle closely, not exactly.
            const Vec at = Lerp(Lerp(L.P(x, 60), L.P(x + side * reach, 78), s),
                                Lerp(L.P(x + side * reach, 78), L.P(x + side * reach * 0.4f, 88), s), s);
            c.Fill(Circle(at, L.S(1.2f)), Faded(L.belly, 0.9f));
        }
    }
    const Shape body =
        kraken ? Blend(Ellipse(L.P(50, 38), L.S(20), L.S(26)), Ellipse(L.P(50, 60), L.S(22), L.S(10)), L.S(6))
               : Circle(L.P(50, 48), L.S(26));
    if (L.Has(kSpikes)) {
        std::vector<Vec> ring;
        for (int i = 0; i < 7; ++i)
            ring.push_back(Polar(L.P(50, 48), L.S(24), -1.2f + 2.4f * static_cast<float>(i) / 6.0f));
        Spikes(c, L, L.P(50, 48), ring, L.S(11));
    }
    if (L.Has(kHorns)) Horns(c, L, L.P(36, 32), L.P(64, 32), L.S(16));
    Part(c, L, body, L.skin, L.S(14), 0.45f);
    if (L.Has(kVoid)) Speckles(c, L, body, L.P(50, 46), L.S(24), 18, Faded(Lighter(L.glow, 0.6f), 0.95f));
    if (L.Has(kManyEyes)) {
        for (int i = 0; i < 5; ++i) {
            const Vec at = Polar(L.P(50, 46), L.S(18), -1.6f + 3.2f * static_cast<float>(i) / 4.0f);
            Look small = L;
            // Eyes receives the whole look, so the trait is cleared on a copy to ask for one
            // single eye at each of the five places.
            small.traits &= ~static_cast<std::uint32_t>(kManyEyes);
            Eyes(c, small, at, L.S(3), 0.0f, 1);
        }
    }
    if (kraken) {
        Eyes(c, L, L.P(50, 52), L.S(5.5f), L.S(10), 2);
        Part(c, L, Spike(L.P(50, 62), L.S(7), L.S(7), kPi), L.accent, L.S(2), 0.4f);
    } else {
        Look big = L;
        big.traits &= ~static_cast<std::uint32_t>(kManyEyes);
        Eyes(c, big, L.P(50, 44), L.S(10), 0.0f, 1);
        if (L.Has(kTusks)) Mouth(c, L, L.P(50, 64), L.S(26));
    }
    // Either height is 2 below the top of its body, 12 for the kraken and 22 for the ball, so the
    // crown sits on the head without a gap.
    if (L.Has(kCrown)) Crown(c, L, L.P(50, kraken ? 14.0f : 24.0f), L.S(20));
}

}  // namespace tf::art
