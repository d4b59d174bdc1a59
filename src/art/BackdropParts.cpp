/*
 * Builds the shapes and brushes that the scenes share. Ridge turns noise into a land shape, Whole
 * bounds the fills that cover everything, and the other functions paint straight onto the canvas,
 * blending over what is there. Nothing is kept between calls, and the random parts depend only on
 * their arguments. Frame darkens what is already painted, so it belongs after the scene.
 */
#include "art/BackdropParts.h"

#include <algorithm>

namespace tf::art {

// The line stays between base - amp and base, because the noise runs from 0 to 1 and only lifts
// it. Equal arguments give the same line, so a caller can build the ridge again to paint over it.
// The width must not be zero.
Shape Ridge(float base, float amp, float width, std::uint32_t seed) {
    // The line's height at every unit across, worked out once; points between are interpolated.
    std::vector<float> heights(static_cast<std::size_t>(kBackdropWide) + 2);
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const float x = static_cast<float>(i);
        // Broad bumps make up 70 percent and finer ones, at 0.37 of the width, the rest. A width
        // of 100 mixes bumps of 100 and 37 units.
        const float n = Noise(x / width, 0.5f, seed) * 0.7f + Noise(x / (width * 0.37f), 3.5f, seed + 1) * 0.3f;
        heights[i] = base - amp * n;
    }
    // How far above the line a point is, scaled down so that the steep parts still get smooth edges.
    return {[heights = std::move(heights)](Vec p) {
                // Points past the sides use the height at the edge. The clamp also keeps the index
                // valid: x 540 reads entries 540 and 541, the last of the 542.
                const float x = std::clamp(p.x, 0.0f, kBackdropWide);
                const auto i = static_cast<std::size_t>(x);
                const float t = x - static_cast<float>(i);
                const float h = heights[i] + (heights[i + 1] - heights[i]) * t;
                // Negative means inside: a point 10 units below the line gives -7.
                return (h - p.y) * 0.7f;
            },
            {0, base - amp - 2, kBackdropWide, kBackdropHigh * 2.0f}};
}

// Twice as high as the battle area, for a picture asked for in a taller shape.
Shape Whole() { return Box(0, 0, kBackdropWide, kBackdropHigh * 2.0f); }

// The blend ends at y 300, and everything below keeps the bottom colour.
void Sky(Canvas& c, Color top, Color bottom) { c.FillLinear(Whole(), {0, 0}, top, {0, 300}, bottom); }

void Land(Canvas& c, const Shape& ridge, Color color, Color rim) {
    c.Fill(ridge, color);
    // The area above the ridge is grown 3 units into the land, and the overlap is the rim.
    c.Fill(Intersect(ridge, Grow(Subtract(Whole(), ridge), 3.0f)), rim);
}

void Pine(Canvas& c, Vec foot, float h, Color color, Color snow) {
    c.Fill(Box(foot.x - h * 0.04f, foot.y - h * 0.2f, foot.x + h * 0.04f, foot.y, 1.0f), Darker(color, 0.6f));
    for (int i = 0; i < 3; ++i) {
        const float f = static_cast<float>(i);
        // The tiers go from the bottom up and overlap. For h 100 their bases are 15, 40 and 65
        // above the foot and each is 45 tall, so the tip reaches 110.
        const float y = foot.y - h * (0.15f + f * 0.25f);
        const float w = h * (0.34f - f * 0.08f);
        const Shape tier = Polygon({{foot.x - w, y}, {foot.x + w, y}, {foot.x, y - h * 0.45f}});
        c.Fill(tier, color);
        if (snow.a > 0.0f)
            c.Fill(
                Intersect(tier,
                          Polygon({{foot.x - w, y - h * 0.3f}, {foot.x + w, y - h * 0.22f}, {foot.x, y - h * 0.5f}})),
                snow);
    }
}

void LeafyTree(Canvas& c, Vec foot, float h, Color leaves, Color trunk) {
    c.Fill(Capsule(foot, foot + Vec{0, -h * 0.55f}, h * 0.06f, h * 0.035f), trunk);
    const Vec crown = foot + Vec{0, -h * 0.68f};
    // One union is filled once, so overlapping circles would not show as darker patches in a
    // translucent colour.
    const Shape blob =
        Union({Circle(crown, h * 0.28f), Circle(crown + Vec{-h * 0.2f, h * 0.08f}, h * 0.2f),
               Circle(crown + Vec{h * 0.2f, h * 0.1f}, h * 0.22f), Circle(crown + Vec{0, -h * 0.18f}, h * 0.2f)});
    c.Fill(blob, leaves);
    c.Fill(Intersect(blob, Circle(crown + Vec{-h * 0.1f, -h * 0.12f}, h * 0.22f)), Lighter(leaves, 0.12f));
}

void Cloud(Canvas& c, Vec at, float w, Color color) {
    const Shape puff = Union({Ellipse(at, w * 0.5f, w * 0.16f), Circle(at + Vec{-w * 0.18f, -w * 0.1f}, w * 0.17f),
                              Circle(at + Vec{w * 0.12f, -w * 0.14f}, w * 0.22f)});
    // Cutting at 0.12 of the width below the centre gives the cloud a flat underside.
    c.Fill(Intersect(puff, Box(at.x - w, at.y - w, at.x + w, at.y + w * 0.12f)), color);
    c.Fill(Intersect(puff, Box(at.x - w, at.y - w * 0.02f, at.x + w, at.y + w * 0.12f)), Darker(color, 0.9f));
}

void Stars(Canvas& c, int count, float belowY, std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        const auto s = static_cast<std::uint32_t>(i);
        const Vec at{kBackdropWide * Unit(seed, s, 1), belowY * Unit(seed, s, 2)};
        // Multiplying two random values favours small stars; radii run from 0.6 to 2, and just
        // those above 1.5 get a halo.
        const float r = 0.6f + 1.4f * Unit(seed, s, 3) * Unit(seed, s, 4);
        const Color col = Faded(Rgba(0xfff8e8ff), 0.5f + 0.5f * Unit(seed, s, 5));
        if (r > 1.5f) c.Glow(Circle(at, r * 0.5f), Faded(col, 0.5f), r * 3.0f);
        c.Fill(Circle(at, r), col);
    }
}

void Haze(Canvas& c, float y0, float y1, Color color) {
    const float mid = (y0 + y1) * 0.5f, half = (y1 - y0) * 0.5f;
    c.Paint(Box(0, y0, kBackdropWide, y1), [&](Vec p) {
        // Full at the middle and zero at both edges, so the band has no hard border. It divides by
        // half the height, so y1 must be greater than y0.
        const float t = 1.0f - std::fabs(p.y - mid) / half;
        return Faded(color, color.a * t * (0.75f + 0.25f * Noise(p.x / 60.0f, p.y / 20.0f, 77)));
    });
}

void Specks(Canvas& c, int count, float y0, float y1, float size, Color color, std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        const auto s = static_cast<std::uint32_t>(i);
        const Vec at{kBackdropWide * Unit(seed, s, 7), y0 + (y1 - y0) * Unit(seed, s, 8)};
        const float r = size * (0.5f + Unit(seed, s, 9));
        c.Glow(Circle(at, r * 0.4f), Faded(color, color.a * 0.6f), r * 2.0f);
        c.Fill(Circle(at, r * 0.6f), color);
    }
}

void Frame(Canvas& c) {
    c.Glow(Ellipse({270, 292}, 120, 16), Rgba(0x00000040), 30);
    c.Paint(Whole(), [](Vec p) {
        const float dx = (p.x - 270.0f) / 300.0f, dy = (p.y - 240.0f) / 280.0f;
        // Zero around the centre and capped at 0.4. The left edge at y 240 gets about 0.25, while
        // the top left corner reaches the cap.
        const float corner = std::clamp((dx * dx + dy * dy - 0.5f) * 0.8f, 0.0f, 0.4f);
        const float top = std::clamp((60.0f - p.y) / 60.0f, 0.0f, 1.0f) * 0.25f;
        // Taking the larger value, not the sum, keeps the upper corners from going darker than
        // 0.4.
        return Color{0.02f, 0.02f, 0.05f, std::max(corner, top)};
    });
}

}  // namespace tf::art
