/*
 * Draws the pieces that the body painters share: shaded shapes with skin markings, eyes, mouths,
 * horns, claws, crowns, wings and flames. Larger pieces go through Part, which adds the outline
 * and, on skin, the pattern; small details are filled straight onto the canvas. Expression follows
 * the look's menace, so eyes, brows and mouth harden together as it rises. Angles are in radians
 * with 0 pointing up and kPi down, and y grows downwards. The functions keep no state, so what a
 * caller paints first ends up underneath.
 */
#include "art/MonsterParts.h"

namespace tf::art {

namespace {

constexpr Color kWhite = Rgba(0xfbf7efff);
constexpr Color kMaw = Rgba(0x3a0e18ff);
constexpr Color kGoldMetal = Rgba(0xf2c14eff);
constexpr Color kRuby = Rgba(0xe0304aff);

// Side is -1 or 1 for an eye of a pair and 0 for a lone one. It nudges the iris outwards and
// decides how the brow is built. The layers run from the glow through white, iris, pupil and
// glints to the brow, which must come last to cut across the eye.
void OneEye(Canvas& c, const Look& look, Vec at, float r, float side) {
    // The whites yellow and redden with menace; the worst have black eyes with burning irises.
    const bool hollow = look.menace > 0.75f && look.Pick(31) < 0.5f;
    const Color white = hollow ? Rgba(0x120a14ff) : Mix(kWhite, Rgba(0xf0c8a0ff), look.menace * 0.6f);
    if (look.menace > 0.55f || look.boss) c.Glow(Circle(at, r * 0.7f), Faded(look.eye, 0.55f), r * 1.3f);
    Part(c, look, Ellipse(at, r, r * 1.08f), white, r * 0.8f, 0.1f);
    const Vec iris = at + Vec{side * r * 0.08f, r * 0.1f};
    // A black eye gets a slightly larger iris, since that is what shows against the dark.
    const float ir = r * (hollow ? 0.7f : 0.62f);
    c.FillRadial(Circle(iris, ir), iris, ir, Lighter(look.eye, 0.35f), Darker(look.eye, 0.7f));
    const Color pupil = Rgba(0x0c0810ff);
    if (look.menace > 0.45f) {
        c.Fill(Ellipse(iris, ir * 0.2f, ir * 0.8f), pupil);  // a slit
    } else {
        c.Fill(Circle(iris, ir * 0.5f), pupil);
    }
    c.Fill(Circle(at + Vec{-r * 0.32f, -r * 0.38f}, r * 0.22f), Faded(kWhite, 0.95f));
    c.Fill(Circle(at + Vec{r * 0.3f, r * 0.3f}, r * 0.09f), Faded(kWhite, 0.7f));
    // A brow, lowered over the eye towards the middle of the face as menace grows; a single eye
    // gets both halves of it.
    const float scowl = look.menace;
    if (scowl > 0.15f) {
        // The brow's outer end stays 1.15 r above the eye while the inner end drops by this much.
        // At menace 1 it falls 0.7 r, to 0.45 r above the centre; at 0.5 it falls 0.425 r.
        const float inner = r * (0.15f + scowl * 0.55f);
        const Color brow = Darker(look.skin, 0.55f);
        // A paired eye starts at 1 and runs once with its own side; a lone eye runs twice, and its
        // two halves meet over the middle as a V.
        for (int half = side == 0.0f ? 0 : 1; half < 2; ++half) {
            const float s = side == 0.0f ? (half == 0 ? -1.0f : 1.0f) : side;
            const Vec a = at + Vec{s * r * 1.25f, -r * 1.15f};
            const Vec b = at + Vec{side == 0.0f ? 0.0f : -s * r * 1.0f, -r * 1.15f + inner};
            // The wider ink stroke goes first, leaving an outline around the brow laid on it.
            c.Fill(Capsule(a, b, r * 0.2f + look.line * 0.5f), Canvas::kInk);
            c.Fill(Capsule(a, b, r * 0.2f), brow);
        }
    }
}

}  // namespace

// Paints one shaded, outlined shape and adds the look's marking when the colour is exactly the
// skin. A darkened or mixed skin colour does not match, so such parts stay plain; that is how
// callers choose what is patterned.
void Part(Canvas& c, const Look& look, const Shape& shape, Color color, float depth, float gloss) {
    c.Part(shape, color, look.line, depth, gloss);
    if (look.marking == 0 || !(color == look.skin)) return;
    const std::uint32_t seed = look.seed;
    // Dividing by the scale measures the pattern in the creature's own units, so spots keep their
    // size relative to the body when it is drawn larger or smaller.
    const float k = 1.0f / look.scale;
    Shape::Distance pattern;
    Color ink = Faded(Darker(Turned(look.skin, 0.04f), 0.6f), 0.6f);
    if (look.marking == 1) {
        // A pattern is a distance function, negative where ink goes. Here that is where the noise
        // exceeds 0.64, which gives scattered small spots lighter than the belly.
        pattern = [=](Vec p) { return (0.64f - Noise(p.x * k / 5.0f, p.y * k / 5.0f, seed)) * 6.0f; };
        ink = Faded(Lighter(look.belly, 0.25f), 0.75f);
    } else if (look.marking == 2) {
        pattern = [=](Vec p) {
            // Ink falls where the fraction of the wave lies between 0.3 and 0.7, so stripes fill
            // 40 percent of a 7 unit cycle, about 2.8 units. The sine bends them along x.
            const float wave = p.y * k / 7.0f + 0.35f * std::sin(p.x * k / 6.0f) + 100.0f;
            return (std::fabs(wave - std::floor(wave) - 0.5f) - 0.2f) * 7.0f;
        };
    } else {
        // Any other marking gives broad blotches: the lower threshold covers more skin and the
        // larger divisor stretches the noise.
        pattern = [=](Vec p) { return (0.56f - Noise(p.x * k / 11.0f, p.y * k / 11.0f, seed)) * 11.0f; };
    }
    // The shape is shrunk by half a line before the cut so that the pattern stays off the outline.
    c.Fill(Intersect(Grow(shape, -look.line * 0.5f), Shape(pattern, shape.bounds())), ink);
}

// A count of 1 gives one eye 1.35 times as large and ignores the spread; 3 or more adds one
// smaller eye above the pair, and other values give the pair. The extra small eyes are painted
// first so that the main ones overlap them.
void Eyes(Canvas& c, const Look& look, Vec centre, float r, float spread, int count) {
    if (look.Has(kManyEyes)) {
        // Small eyes above the main ones, as spiders and horrors have.
        OneEye(c, look, centre + Vec{-spread * 0.55f, -r * 1.5f}, r * 0.55f, -1.0f);
        OneEye(c, look, centre + Vec{spread * 0.55f, -r * 1.5f}, r * 0.55f, 1.0f);
    }
    if (count == 1) {
        OneEye(c, look, centre, r * 1.35f, 0.0f);
        return;
    }
    OneEye(c, look, centre + Vec{-spread, 0.0f}, r, -1.0f);
    OneEye(c, look, centre + Vec{spread, 0.0f}, r, 1.0f);
    if (count >= 3) OneEye(c, look, centre + Vec{0.0f, -r * 0.9f}, r * 0.8f, 1.0f);
}

void GlowingEyes(Canvas& c, const Look& look, Vec centre, float r, float spread) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec at = centre + Vec{side * spread, 0.0f};
        // The socket's top edge is higher at the outer corner (0.9 r) than at the inner one (0.3
        // r), mirrored by side, so the pair appears to scowl.
        c.Fill(Polygon({at + Vec{-r * 1.2f, -r * (side < 0 ? 0.9f : 0.3f)},
                        at + Vec{r * 1.2f, -r * (side < 0 ? 0.3f : 0.9f)}, at + Vec{r * 0.9f, r * 0.8f},
                        at + Vec{-r * 0.9f, r * 0.8f}}),
               Rgba(0x0a060cff));
        // Glow, bright disc and white core shrink in turn, which makes the light look hottest in
        // the middle.
        c.Glow(Circle(at, r * 0.35f), Faded(look.eye, 0.9f), r * 1.6f);
        c.Fill(Circle(at, r * 0.45f), Lighter(look.eye, 0.5f));
        c.Fill(Circle(at, r * 0.2f), kWhite);
    }
}

// Below menace 0.2 a monster smiles, unless it is a boss. Otherwise the maw opens wider with
// menace and gains a full set of teeth above 0.6.
void Mouth(Canvas& c, const Look& look, Vec centre, float width) {
    const float w = width * 0.5f;
    if (look.menace < 0.2f && !look.boss) {
        // A small smile with a tooth showing.
        const Shape smile = Curve(centre + Vec{-w, -w * 0.15f}, centre + Vec{0.0f, w * 0.55f},
                                  centre + Vec{w, -w * 0.15f}, w * 0.12f, w * 0.12f);
        c.Fill(Grow(smile, look.line * 0.3f), Canvas::kInk);
        if (look.Pick(41) < 0.5f) c.Fill(Spike(centre + Vec{w * 0.3f, w * 0.2f}, w * 0.3f, w * 0.3f, kPi), kWhite);
        return;
    }
    // At menace 0.2 the opening is 0.44 w, and at 1 it is 0.8 w.
    const float open = w * (0.35f + look.menace * 0.45f);
    // The box cuts off the top of the ellipse, leaving a flat upper lip for the teeth to hang
    // from.
    const Shape maw = Intersect(Ellipse(centre + Vec{0.0f, -open * 0.1f}, w, open),
                                Box(centre.x - w, centre.y - open * 0.15f, centre.x + w, centre.y + open));
    Part(c, look, maw, kMaw, open * 0.6f, 0.0f);
    c.Fill(Ellipse(centre + Vec{0.0f, open * 0.55f}, w * 0.5f, open * 0.3f), Rgba(0xb0304aff));  // the tongue
    const int teeth = look.menace > 0.6f ? 6 : 2;
    const float top = centre.y - open * 0.15f;
    for (int i = 0; i < teeth; ++i) {
        // Two fangs stand at 0.22 and 0.78 of the width; with w = 10 that is 5.6 either side of
        // the centre. Six teeth are spread evenly and alternate between two lengths.
        const float t =
            teeth == 2 ? (i == 0 ? 0.22f : 0.78f) : (static_cast<float>(i) + 0.5f) / static_cast<float>(teeth);
        const float x = centre.x - w + 2.0f * w * t;
        const float len = open * (teeth == 2 ? 0.9f : 0.55f + 0.25f * static_cast<float>(i % 2));
        c.Fill(Spike({x, top - 0.2f}, w * (teeth == 2 ? 0.28f : 0.22f), len, kPi), kWhite);
    }
    // The lower teeth point up and span 0.7 of the width, since the maw narrows towards the
    // bottom.
    if (look.menace > 0.6f) {
        for (int i = 0; i < 5; ++i) {
            const float x = centre.x - w * 0.7f + w * 1.4f * (static_cast<float>(i) + 0.5f) / 5.0f;
            c.Fill(Spike({x, centre.y + open * 0.85f}, w * 0.2f, open * 0.45f, 0.0f), kWhite);
        }
    }
}

void Horns(Canvas& c, const Look& look, Vec left, Vec right, float length) {
    // Picked once before the loop, so both horns share a style.
    const float style = look.Pick(51);
    for (float side : {-1.0f, 1.0f}) {
        const Vec root = side < 0 ? left : right;
        Vec bend, tip;
        if (style < 0.4f) {  // sweeping up and out
            bend = root + Vec{side * length * 0.55f, -length * 0.35f};
            tip = root + Vec{side * length * 0.7f, -length * 1.05f};
        } else if (style < 0.7f) {  // a bull's, out then up
            bend = root + Vec{side * length * 0.95f, length * 0.05f};
            tip = root + Vec{side * length * 0.9f, -length * 0.75f};
        } else {  // straight spikes
            bend = root + Vec{side * length * 0.2f, -length * 0.5f};
            tip = root + Vec{side * length * 0.35f, -length * 1.0f};
        }
        Part(c, look, Curve(root, bend, tip, length * 0.2f, length * 0.03f), look.accent, length * 0.2f, 0.25f);
    }
}

void Claws(Canvas& c, const Look& look, Vec at, float size, float angle) {
    for (int i = -1; i <= 1; ++i) {
        const float a = angle + static_cast<float>(i) * 0.45f;
        const Shape claw = Spike(Polar(at, size * 0.55f, a), size * 0.32f, size * 0.6f, a);
        // The claw is first filled in ink, slightly grown, and then in its own colour. The next
        // claw's ink overlaps the last one, which keeps the three apart.
        c.Fill(Grow(claw, look.line * 0.6f), Canvas::kInk);
        c.Fill(claw, look.accent);
    }
}

void Spikes(Canvas& c, const Look& look, Vec from, const std::vector<Vec>& points, float size) {
    for (const Vec& p : points) {
        const Vec d = p - from;
        // The arguments are swapped and y negated so that 0 means up: an offset of (3, -10) gives
        // about 0.29, leaning right. The `from` point sets just the direction; the spike stands at
        // p.
        const float angle = std::atan2(d.x, -d.y);
        Part(c, look, Spike(p, size * 0.7f, size, angle), look.accent, size * 0.3f, 0.2f);
    }
}

void Crown(Canvas& c, const Look& look, Vec base, float width) {
    const float w = width * 0.5f, h = width * 0.55f;
    std::vector<Vec> outline{base + Vec{-w, 0.0f}};
    // Five points with four dips between them. For a width of 20 the points stand at -10, -5, 0, 5
    // and 10, the outer and middle ones full height and the others 0.62 of it.
    for (int i = 0; i < 5; ++i) {
        const float x = -w + width * static_cast<float>(i) / 4.0f;
        outline.push_back(base + Vec{x, -h * (i % 2 == 0 ? 1.0f : 0.62f)});
        if (i < 4) outline.push_back(base + Vec{x + width / 8.0f, -h * 0.38f});
    }
    outline.push_back(base + Vec{w, 0.0f});
    Part(c, look, Union(Polygon(outline), Box(base.x - w, base.y - h * 0.3f, base.x + w, base.y + h * 0.12f, 0.6f)),
         kGoldMetal, width * 0.12f, 0.6f);
    // Stepping by 2 visits the three tall points, so this has to match the i % 2 test above.
    for (int i = 0; i < 5; i += 2) {
        const Vec tip = base + Vec{-w + width * static_cast<float>(i) / 4.0f, -h};
        c.Fill(Circle(tip, width * 0.07f), Lighter(kGoldMetal, 0.5f));
    }
    c.Glow(Circle(base + Vec{0.0f, -h * 0.1f}, width * 0.06f), Faded(kRuby, 0.6f), width * 0.2f);
    Part(c, look, Ellipse(base + Vec{0.0f, -h * 0.1f}, width * 0.1f, width * 0.12f), kRuby, width * 0.08f, 0.9f);
}

void Wings(Canvas& c, const Look& look, Vec shoulders, float gap, float span, bool feathered) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec s = shoulders + Vec{side * gap, 0.0f};
        // Maps wing coordinates, with x outwards and y down in units of the span, to the canvas.
        // Side flips x, so one set of numbers serves both wings.
        auto at = [&](float x, float y) { return s + Vec{side * span * x, span * y}; };
        if (feathered) {
            // Long flight feathers fanned out, then a row of short ones over their roots.
            const Color quill = Darker(look.skin, 0.8f);
            for (int row = 0; row < 2; ++row) {
                const int n = row == 0 ? 8 : 6;
                // Feathers are laid from the lowest up, so the upper ones overlap those below.
                // Their angles run from 1.9 back to 0.55 radians, and the second row then covers
                // the roots of the first.
                for (int i = n - 1; i >= 0; --i) {
                    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
                    const float angle = side * (0.55f + t * 1.35f);
                    const float length = span * (row == 0 ? 1.0f - 0.4f * t : 0.55f - 0.15f * t);
                    const Vec root = at(0.1f, -0.1f + 0.2f * t);
                    const Shape feather = Capsule(root, Polar(root, length, angle), span * 0.1f, span * 0.07f);
                    Part(c, look, feather, row == 0 ? quill : Mix(look.skin, look.belly, 0.4f), span * 0.08f, 0.1f);
                }
            }
            continue;
        }
        // These four tips serve both as corners of the skin and as ends of the finger bones, so
        // the bones reach its edge exactly.
        const Vec top = at(0.45f, -0.8f), outer = at(1.0f, -0.45f), low = at(1.0f, 0.2f), inner = at(0.55f, 0.45f);
        const Shape skin = Polygon({s, at(0.1f, -0.45f), top, outer, at(0.82f, -0.12f), low, at(0.72f, 0.12f), inner,
                                    at(0.4f, 0.18f), at(0.15f, 0.45f)});
        Part(c, look, skin, Mix(Darker(look.skin, 0.7f), look.glow, 0.15f), span * 0.12f, 0.05f);
        const Color bone = Darker(look.skin, 0.55f);
        for (Vec tip : {top, outer, low, inner})
            c.Fill(Capsule(at(0.1f, -0.45f), tip, span * 0.035f, span * 0.015f), bone);
        c.Fill(Capsule(s, at(0.1f, -0.45f), span * 0.06f, span * 0.04f), bone);
        Claws(c, look, at(0.1f, -0.45f), span * 0.12f, side * -0.3f);
    }
}

// Centre is the middle of the fire's foot; the flames rise from there by about the height.
void Flames(Canvas& c, const Look& look, Vec centre, float width, float height) {
    const Color outer = look.glow;
    const Color inner = Lighter(Turned(look.glow, 0.06f), 0.5f);
    c.Glow(Ellipse(centre + Vec{0.0f, -height * 0.3f}, width * 0.45f, height * 0.4f), Faded(outer, 0.35f),
           height * 0.5f);
    for (int i = 0; i < 5; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / 5.0f;
        const float x = centre.x - width * 0.5f + width * t;
        // The sine makes the middle tallest: flame 2 has a factor of 1 and the outer ones about
        // 0.69, before the pick varies them.
        const float tall = height * (0.55f + 0.45f * std::sin(t * kPi)) *
                           (0.8f + 0.3f * look.Pick(60 + static_cast<std::uint32_t>(i)));
        // A round foot blended with a spike gives a teardrop. The lean runs from -0.2 to 0.2
        // radians, so the outer flames spread apart.
        const Shape flame =
            Blend(Circle({x, centre.y - width * 0.08f}, width * 0.12f),
                  Spike({x, centre.y - width * 0.08f}, width * 0.2f, tall, (t - 0.5f) * 0.5f), width * 0.05f);
        c.Fill(flame, Faded(outer, 0.9f));
        c.Fill(Grow(flame, -width * 0.05f), Faded(inner, 0.9f));
    }
}

}  // namespace tf::art
