/*
 * Paints the interface's icons, its button and panel faces and the app's own icon, each as layers
 * on a fresh Canvas, so the order of the calls decides what covers what. PaintIcon and
 * PaintAppIcon draw in a square of 100 units at whatever pixel size is asked for, and share the
 * coin, diamond and sword helpers. PaintButton and PaintPanel draw in pixels instead, so that
 * their rims can be held to a given thickness. In both systems x grows to the right and y
 * downwards, and nothing is kept between calls.
 */
#include "art/IconArt.h"

#include "art/Palette.h"

namespace tf::art {

namespace {

// In canvas units, so the outline scales with the icon: at 48 pixels it is 3.5 * 48 / 100, about
// 1.7 pixels wide.
constexpr float kLine = 3.5f;
using palette::kCyan;
using palette::kGold;
using palette::kGreen;
using palette::kRed;
// Colours are written as red, green, blue and alpha from the high byte down, so a final ff is
// opaque.
constexpr Color kGoldDeep = Rgba(0xc8901eff);
constexpr Color kSteel = Rgba(0xc8d2e0ff);
constexpr Color kWhite = Rgba(0xfaf6eeff);
constexpr Color kBone = Rgba(0xede2c8ff);

// Gives the icons' solid parts the one outline width. Shapes joined by Union before the call get a
// single outline around the whole; separate calls outline each part and show where they overlap.
void Bold(Canvas& c, const Shape& s, Color color, float depth = 10.0f, float gloss = 0.35f) {
    c.Part(s, color, kLine, depth, gloss);
}

// Every measure is a share of r except the outline, which stays at kLine, so small coins look
// heavier. For r = 42 the bright face has a radius of about 33, leaving a deep gold rim of about
// 9.
void Coin(Canvas& c, Vec at, float r) {
    Bold(c, Circle(at, r), kGoldDeep, r * 0.3f, 0.3f);
    c.FillShaded(Circle(at, r * 0.78f), kGold, r * 0.5f, 0.6f);
    c.Fill(Box(at.x - r * 0.12f, at.y - r * 0.45f, at.x + r * 0.12f, at.y + r * 0.45f, r * 0.08f), kGoldDeep);
    c.Fill(Circle(at + Vec{-r * 0.38f, -r * 0.38f}, r * 0.14f), Faded(kWhite, 0.9f));
}

// Built from flat facets rather than Bold, so that neighbouring facets meet without an outline
// between them. For r = 42 at (50, 52) the top edge lies at y = 22.6, the widest line at 43.6 and
// the tip at 94.
void DiamondAt(Canvas& c, Vec at, float r) {
    const Vec top0 = at + Vec{-r * 0.55f, -r * 0.7f}, top1 = at + Vec{r * 0.55f, -r * 0.7f};
    const Vec mid0 = at + Vec{-r, -r * 0.2f}, mid1 = at + Vec{r, -r * 0.2f}, tip = at + Vec{0, r};
    // The whole silhouette, grown by the line width, goes down first; the facets then cover all of
    // it but the border.
    c.Fill(Grow(Polygon({top0, top1, mid1, tip, mid0}), kLine), Canvas::kInk);
    c.Fill(Polygon({top0, top1, mid1, mid0}), Lighter(kCyan, 0.35f));
    c.Fill(Polygon({mid0, mid1, tip}), Darker(kCyan, 0.85f));
    // Laid over the darker lower half, which stays visible as a facet on either side.
    c.Fill(Polygon({at + Vec{-r * 0.3f, -r * 0.2f}, at + Vec{r * 0.3f, -r * 0.2f}, tip}), kCyan);
    c.Fill(Polygon({top0, at + Vec{-r * 0.1f, -r * 0.7f}, at + Vec{-r * 0.3f, -r * 0.2f}, mid0}), Faded(kWhite, 0.75f));
}

// `length` runs from the hilt to the blade's tip; the grip reaches another fifth of it the other
// way, so the whole sword needs about 1.2 lengths of room. The guard and the grip come after the
// blade to cover its broad end.
void Sword(Canvas& c, Vec hilt, float length, float angle) {
    const Vec tip = Polar(hilt, length, angle);
    Bold(c, Capsule(hilt, tip, length * 0.12f, length * 0.03f), kSteel, 5, 0.8f);
    const Vec guard = Polar(hilt, length * 0.05f, angle);
    Bold(c,
         Capsule(Polar(guard, length * 0.2f, angle - kPi / 2), Polar(guard, length * 0.2f, angle + kPi / 2),
                 length * 0.05f),
         kGold, 3);
    Bold(c, Capsule(hilt, Polar(hilt, length * 0.2f, angle + kPi), length * 0.05f), Rgba(0x7a4a2aff), 3);
}

void Speaker(Canvas& c) {
    Bold(c, Union(Box(14, 38, 34, 62, 3), Polygon({{30, 38}, {54, 18}, {54, 82}, {30, 62}})), kWhite, 8);
}

}  // namespace

// Each case paints from back to front in the 100-unit square. Icon::Count, which is no picture,
// paints nothing.
Pixels PaintIcon(Icon icon, int size) {
    Canvas c(size, size, 100.0f);
    switch (icon) {
        case Icon::Gold:
            Coin(c, {50, 50}, 42);
            break;
        case Icon::Diamond:
            DiamondAt(c, {50, 52}, 42);
            break;
        case Icon::Attack:
            // The glow comes first so that it lies behind the sword, whose blade runs along the
            // diagonal through its centre.
            c.Glow(Circle({66, 34}, 6), Faded(Rgba(0xffd060ff), 0.8f), 18);
            Sword(c, {24, 76}, 76, kPi / 4);
            break;
        case Icon::Tap:
            Coin(c, {66, 30}, 24);
            // A pointing hand, finger up.
            Bold(c, Union(Box(22, 52, 62, 92, 12), Capsule({34, 56}, {34, 20}, 8)), Rgba(0xf2c8a0ff), 8, 0.15f);
            for (float x : {44.0f, 53.0f}) c.Fill(Capsule({x, 56}, {x, 66}, 1.4f), Rgba(0xc89870ff));
            break;
        case Icon::Income:
            // From the bottom up, at y = 82, 70, 58 and 46, so that each coin overlaps the one
            // below it.
            for (int i = 0; i < 4; ++i) {
                const float y = 82.0f - 12.0f * static_cast<float>(i);
                Bold(c, Ellipse({40, y}, 28, 9), kGoldDeep, 4, 0.3f);
                c.Fill(Ellipse({40, y - 2}, 24, 6), kGold);
            }
            Bold(c, Polygon({{80, 10}, {96, 34}, {86, 34}, {86, 62}, {74, 62}, {74, 34}, {64, 34}}), kGreen, 6);
            break;
        case Icon::Settings: {
            // The teeth reach down to y = 30, well inside the hub, whose top is at y = 20, so the
            // union is one piece at every turn. The hole is cut after joining, and the outline
            // follows the finished gear.
            std::vector<Shape> teeth{Circle({50, 50}, 30)};
            for (int i = 0; i < 8; ++i)
                teeth.push_back(Turned(Box(43, 8, 57, 30, 3), {50, 50}, static_cast<float>(i) * kPi / 4));
            Bold(c, Subtract(Union(teeth), Circle({50, 50}, 12)), kSteel, 10, 0.5f);
            break;
        }
        case Icon::SoundOn:
            Speaker(c);
            // Clipping the rings at x = 62 leaves only their right-hand arcs, clear of the
            // speaker's edge at x = 54.
            for (float r : {18.0f, 32.0f})
                c.Part(Intersect(Ring({54, 50}, r, 7), Box(62, 0, 100, 100)), kWhite, kLine, 3, 0.2f);
            break;
        case Icon::SoundOff:
            Speaker(c);
            Bold(c, Union(Capsule({64, 34}, {90, 66}, 5), Capsule({90, 34}, {64, 66}, 5)), kRed, 4);
            break;
        case Icon::Rewards:
            Bold(c, Box(14, 44, 86, 90, 6), kRed, 10);
            Bold(c, Box(8, 30, 92, 48, 5), Lighter(kRed, 0.15f), 6);
            c.Fill(Box(44, 30, 56, 90, 1), kGold);
            // The two loops meet at x = 50, where the knot painted next hides the joint.
            for (float side : {-1.0f, 1.0f}) Bold(c, Ellipse({50 + side * 14, 22}, 14, 9), kGold, 5);
            Bold(c, Circle({50, 26}, 7), kGoldDeep, 4);
            break;
        case Icon::Rebirth: {
            // Two arcs half a turn apart. Each sweeps 2.4 of the 3.14 radians it has, which leaves
            // a gap of about 0.74 for its arrowhead.
            for (float start : {0.2f, kPi + 0.2f}) {
                std::vector<Vec> arc;
                for (int i = 0; i <= 12; ++i)
                    arc.push_back(Polar({50, 52}, 36, start + 2.4f * static_cast<float>(i) / 12.0f));
                Bold(c, Stroke(arc, 5, 5), kCyan, 4);
                const Vec end = arc.back();
                // A quarter turn past the angle of the arc's end is the direction along the
                // circle, so the arrowhead follows the sweep.
                Bold(c, Spike(end, 18, 14, start + 2.4f + kPi / 2), kCyan, 4);
            }
            c.Glow(Circle({50, 56}, 10), Faded(Rgba(0xff9a30ff), 0.7f), 16);
            Bold(c, Blend(Circle({50, 62}, 12), Spike({50, 56}, 18, 30, 0.0f), 4), Rgba(0xff8a2aff), 8, 0.4f);
            c.Fill(Blend(Circle({50, 66}, 6), Spike({50, 62}, 9, 16, 0.0f), 2), Rgba(0xffe070ff));
            break;
        }
        case Icon::Advert:
            Bold(c, Box(8, 18, 92, 78, 8), Rgba(0x3a4260ff), 8, 0.2f);
            c.Fill(Box(16, 26, 84, 70, 4), Rgba(0x5a7ae0ff));
            Bold(c, Polygon({{40, 34}, {64, 48}, {40, 62}}), kWhite, 4);
            Bold(c, Box(36, 80, 64, 88, 3), Rgba(0x3a4260ff), 3);
            break;
        case Icon::Lock:
            // The inner box reaches below the outer one (60 against 56), which opens the shackle
            // at the bottom; the body, from y = 42, then hides the ends of its legs.
            Bold(c, Subtract(Box(26, 10, 74, 56, 24), Box(36, 20, 64, 60, 14)), kSteel, 4, 0.7f);
            Bold(c, Box(16, 42, 84, 92, 8), kGold, 12, 0.5f);
            c.Fill(Union(Circle({50, 62}, 7), Box(47, 62, 53, 78, 2)), Rgba(0x4a3214ff));
            break;
        case Icon::Star:
            Bold(c, Grow(Star({50, 54}, 44, 19, 5), -2), kGold, 10, 0.5f);
            break;
        case Icon::Close:
            Bold(c, Union(Capsule({24, 24}, {76, 76}, 9), Capsule({76, 24}, {24, 76}, 9)), kWhite, 5, 0.2f);
            break;
        case Icon::Back:
            Bold(c, Union(Polygon({{8, 50}, {44, 16}, {44, 84}}), Box(36, 38, 90, 62, 6)), kWhite, 6, 0.2f);
            break;
        case Icon::Check:
            Bold(c, Stroke({{16, 52}, {40, 76}, {86, 24}}, 9, 9), kGreen, 5);
            break;
        case Icon::Shop:
            Bold(c, Blend(Ellipse({50, 66}, 34, 28), Box(36, 24, 64, 44, 6), 8), Rgba(0x8a5a3aff), 12, 0.15f);
            c.Fill(Box(34, 38, 66, 44, 2), Rgba(0x5a3a22ff));
            DiamondAt(c, {50, 68}, 18);
            break;
        case Icon::Stats: {
            const float heights[3] = {34, 58, 80};
            const Color colors[3] = {kRed, kGold, kGreen};
            for (int i = 0; i < 3; ++i) {
                const float x = 14.0f + 26.0f * static_cast<float>(i);
                // All bars stand on y = 90 and grow upwards: heights of 34, 58 and 80 put their
                // tops at 56, 32 and 10.
                Bold(c, Box(x, 90 - heights[i], x + 20, 90, 3), colors[i], 6);
            }
            break;
        }
        case Icon::BookOfLife:
            Bold(c, Box(16, 12, 84, 88, 6), Rgba(0x3a9a5aff), 10, 0.2f);
            c.Fill(Box(74, 16, 80, 84, 2), Rgba(0xf4ecd8ff));
            Bold(c, Blend(Circle({42, 46}, 8), Circle({56, 46}, 8), 2), Rgba(0xf05a6aff), 5, 0.5f);
            Bold(c, Polygon({{34, 50}, {64, 50}, {49, 68}}), Rgba(0xf05a6aff), 5, 0.5f);
            break;
        case Icon::FireGodPill:
            c.Glow(Circle({50, 50}, 22), Faded(Rgba(0xff6a20ff), 0.6f), 20);
            Bold(c, Turned(Capsule({50, 22}, {50, 78}, 18), {50, 50}, kPi / 4), Rgba(0xff5a2aff), 10, 0.6f);
            // The lower half is cut while the pill is still upright and then turned about the same
            // point by the same angle, so the colours meet squarely across its length.
            c.Fill(Turned(Intersect(Capsule({50, 22}, {50, 78}, 18), Box(0, 50, 100, 100)), {50, 50}, kPi / 4),
                   Rgba(0xffd070ff));
            break;
        case Icon::ScrollOfSins:
            Bold(c, Box(22, 20, 78, 80, 3), Rgba(0xe8d8b0ff), 8, 0.1f);
            for (float y : {18.0f, 82.0f}) Bold(c, Capsule({14, y}, {86, y}, 8), Rgba(0xc8a878ff), 5, 0.2f);
            // Four lines of writing, at y = 36, 45, 54 and 63; the next step, 72, ends the loop.
            for (float y = 36; y < 70; y += 9) c.Fill(Capsule({32, y}, {68, y}, 1.6f), Rgba(0x8a2a2aff));
            Bold(c, Circle({66, 70}, 8), kRed, 4, 0.5f);
            break;
        case Icon::HavensWrit:
            // The wings are painted before the tablet, which covers the feathers' inner ends. On
            // the right the first feather runs from (72, 40) to (96, 22) and the third from (72,
            // 60) to (88, 50), shorter and flatter.
            for (float side : {-1.0f, 1.0f}) {
                for (int i = 0; i < 3; ++i) {
                    const float f = static_cast<float>(i);
                    Bold(c, Capsule({50 + side * 22, 40 + f * 10}, {50 + side * (46 - f * 4), 22 + f * 14}, 5, 3),
                         kWhite, 4, 0.2f);
                }
            }
            Bold(c, Box(30, 18, 70, 86, 16), kGold, 12, 0.6f);
            c.Fill(Union(Box(47, 30, 53, 70, 2), Box(38, 40, 62, 46, 2)), Rgba(0xfff4c0ff));
            break;
        case Icon::GoldMine:
            Bold(c, Polygon({{22, 90}, {30, 66}, {52, 58}, {76, 66}, {84, 90}}), kGold, 10, 0.6f);
            Bold(c, Capsule({20, 80}, {74, 20}, 5), Rgba(0x8a5a34ff), 4, 0.2f);
            Bold(c, Curve({44, 18}, {70, 10}, {94, 36}, 6, 2), kSteel, 4, 0.7f);
            break;
        case Icon::Boss:
            Bold(c, Union(Circle({50, 54}, 30), Box(36, 70, 64, 92, 6)), kBone, 10, 0.2f);
            for (float side : {-1.0f, 1.0f}) {
                c.Fill(Circle({50 + side * 12, 54}, 8), Canvas::kInk);
                c.Fill(Circle({50 + side * 12, 55}, 3), kRed);
            }
            for (float x = 42; x <= 58; x += 8) c.Fill(Box(x - 1.5f, 78, x + 1.5f, 90), Canvas::kInk);
            // Comes last because its base, at y = 30, overlaps the top of the skull at y = 24.
            Bold(c, Polygon({{22, 30}, {22, 8}, {36, 20}, {50, 4}, {64, 20}, {78, 8}, {78, 30}}), kGold, 6, 0.6f);
            break;
        case Icon::Crown:
            Bold(c, Polygon({{10, 78}, {10, 28}, {30, 50}, {50, 18}, {70, 50}, {90, 28}, {90, 78}}), kGold, 14, 0.6f);
            for (float x : {30.0f, 50.0f, 70.0f}) c.Fill(Circle({x, 66}, 6), x == 50.0f ? kRed : kCyan);
            break;
        case Icon::Pip:
            Bold(c, Circle({50, 50}, 36), kWhite, 14, 0.4f);
            break;
        case Icon::Hand:
            // Palm, fingers and thumb are joined first, so that no outline runs between them.
            Bold(c,
                 Union({Capsule({40, 58}, {40, 10}, 10), Box(24, 48, 82, 94, 16), Capsule({66, 54}, {66, 40}, 9),
                        Capsule({52, 54}, {52, 36}, 9), Capsule({28, 70}, {14, 54}, 8)}),
                 kWhite, 10, 0.2f);
            break;
        case Icon::Objective:
            Bold(c, Capsule({22, 10}, {22, 92}, 4), Rgba(0x8a5a34ff), 3);
            Bold(c, Polygon({{26, 12}, {88, 22}, {70, 36}, {88, 50}, {26, 52}}), kRed, 8, 0.3f);
            Bold(c, Star({50, 32}, 9, 4, 5), kGold, 3);
            break;
        case Icon::Offline:
            // The glass has an alpha of c0, so what lies behind the icon shows through a little.
            // The wooden bars and the sand are opaque and must come after it.
            Bold(c, Union(Polygon({{22, 14}, {78, 14}, {54, 50}, {78, 86}, {22, 86}, {46, 50}}), Box(16, 8, 84, 18, 3)),
                 Rgba(0xb8e0f0c0), 6, 0.5f);
            Bold(c, Box(16, 82, 84, 92, 3), Rgba(0x8a5a34ff), 3);
            Bold(c, Box(16, 8, 84, 18, 3), Rgba(0x8a5a34ff), 3);
            c.Fill(Polygon({{34, 26}, {66, 26}, {50, 46}}), kGold);
            c.Fill(Polygon({{50, 58}, {70, 82}, {30, 82}}), kGold);
            break;
        case Icon::CoinBurst:
            // Nine coins 40 degrees apart, the even ones larger and farther out. As nine is odd,
            // the last and the first are both outer coins side by side. The outer ones reach 34 +
            // 10 = 44 units from the centre, which leaves room for their outline within the 50.
            for (int i = 0; i < 9; ++i) {
                const float a = static_cast<float>(i) * 2.0f * kPi / 9.0f + 0.3f;
                const float r = i % 2 == 0 ? 34.0f : 22.0f;
                c.Glow(Circle(Polar({50, 50}, r, a), 3), Faded(Rgba(0xffe08aff), 0.5f), 8);
                Coin(c, Polar({50, 50}, r, a), i % 2 == 0 ? 10.0f : 8.0f);
            }
            c.Fill(Star({50, 50}, 14, 4, 4), Faded(kWhite, 0.9f));
            break;
        case Icon::Count:
            break;
    }
    return c.Finish();
}

// Layers from back to front: ink, the dark lip, the face, its gloss and its rim. A button 60
// pixels high has an edge of 1.8 and a lip of 4.8, so its face ends at y = 53.4 and the lip shows
// below it down to 58.2.
Pixels PaintButton(Color color, int width, int height, float radius) {
    Canvas c(width, height, static_cast<float>(width));
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // The minimums keep the lip and the edge visible on low buttons: the lip's holds below a
    // height of 25 pixels, the edge's below about 33.
    const float lip = std::max(2.0f, h * 0.08f);
    const float edge = std::max(1.0f, h * 0.03f);
    c.Fill(Box(0, 0, w, h, radius), Canvas::kInk);
    // Starts a little lower than the face, so that the dark plate does not show above it.
    c.Fill(Box(edge, edge + lip * 0.3f, w - edge, h - edge, radius - edge), Darker(color, 0.62f));
    const Shape face = Box(edge, edge, w - edge, h - edge - lip, radius - edge);
    c.FillLinear(face, {0, 0}, Lighter(color, 0.28f), {0, h}, Darker(color, 0.92f));
    c.Fill(Intersect(face, Box(0, 0, w, h * 0.42f)), Faded(kWhite, 0.22f));
    // The face less a shrunken copy of itself leaves a thin band that follows its rounded corners.
    c.Fill(Subtract(face, Grow(face, -std::max(1.0f, h * 0.03f))), Faded(Lighter(color, 0.5f), 0.7f));
    return c.Finish();
}

// The face fills the whole picture, without an ink outline. Its two rims, a light one over the
// outer 1.5 pixels and a dark one over the next 1.5, keep that width at any panel size.
Pixels PaintPanel(Color color, int width, int height, float radius) {
    Canvas c(width, height, static_cast<float>(width));
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Shape face = Box(0, 0, w, h, radius);
    c.FillLinear(face, {0, 0}, Lighter(color, 0.08f), {0, h}, Darker(color, 0.85f));
    c.Fill(Subtract(face, Grow(face, -1.5f)), Faded(Lighter(color, 0.35f), 0.8f));
    c.Fill(Subtract(Grow(face, -1.5f), Grow(face, -3.0f)), Faded(Darker(color, 0.6f), 0.8f));
    return c.Finish();
}

Pixels PaintAppIcon(int size) {
    Canvas c(size, size, 100.0f);
    // A slate tile with a dark rim, lit from the top as the game's panels are.
    const Shape tile = Box(4, 4, 96, 96, 20);
    c.Fill(tile, Canvas::kInk);
    // Shrinking the tile by 3 units leaves the ink beneath visible as the dark rim.
    const Shape face = Grow(tile, -3.0f);
    c.FillRadial(face, {50, 30}, 80, Lighter(palette::kSlateLight, 0.12f), Darker(palette::kSlate, 0.7f));
    c.Fill(Subtract(face, Grow(face, -2.0f)), Faded(Lighter(palette::kSlateLight, 0.35f), 0.8f));
    // The game in one picture: a strike's spark over the gold it wins.
    c.Glow(Circle({50, 54}, 20), Faded(Rgba(0xffd060ff), 0.55f), 26);
    // The coin must precede the sword, which crosses it. The blade, 72 long at 45 degrees from
    // (22, 80), ends near (73, 29), and the spark painted last sits on that tip.
    Coin(c, {56, 60}, 27);
    Sword(c, {22, 80}, 72, kPi / 4);
    c.Fill(Star({72, 28}, 11, 3.5f, 4), Faded(kWhite, 0.95f));
    return c.Finish();
}

}  // namespace tf::art
