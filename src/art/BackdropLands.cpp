/*
 * Paints six outdoor scenes from back to front, starting with the sky and ending with the ground
 * and its small details. Later fills blend over earlier ones, so the order of calls decides what
 * stands in front, and moving a call changes the depth. Positions are in battle area units, with y
 * growing downwards. Scattered things get their places from Unit, a pure hash of a fixed seed, an
 * index and a number for the property, so a scene comes out the same each time it is painted.
 */
#include "art/BackdropLands.h"

namespace tf::art {

namespace {

// Zero alpha tells Pine to leave out the snow caps, since it tests snow.a before painting them.
constexpr Color kNone = Rgba(0x00000000);

// Tufts of grass or reeds along the ground, left clear where the monster stands.
void Tufts(Canvas& c, int count, float y0, float y1, float height, Color color, std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        const auto s = static_cast<std::uint32_t>(i);
        const float x = kBackdropWide * Unit(seed, s, 1);
        // About seven in ten of the tufts in the middle are dropped, so the strip is thinned and
        // not emptied. Every value comes from the tuft's own index, so skipping one does not move
        // the others.
        if (x > 180 && x < 360 && Unit(seed, s, 4) < 0.7f) continue;
        const float y = y0 + (y1 - y0) * Unit(seed, s, 2);
        // Tufts lower in the picture are nearer and so taller. With height 16 they range from
        // about 5.8 at y0 to 19.2 at y1. The max keeps the division defined when y0 equals y1.
        const float h = height * (0.6f + 0.6f * Unit(seed, s, 3)) * (0.6f + 0.4f * (y - y0) / std::max(1.0f, y1 - y0));
        // Three blades make a tuft: an upright one at full height, and one on each side at 0.7 of
        // it, leaning by opposite amounts.
        for (int k = -1; k <= 1; ++k) {
            c.Fill(Spike({x + static_cast<float>(k) * h * 0.12f, y}, h * 0.12f, h * (k == 0 ? 1.0f : 0.7f),
                         static_cast<float>(k) * 0.35f),
                   color);
        }
    }
}

void Sun(Canvas& c, Vec at, float r, Color color) {
    // The glow goes down first so that the disc stays crisp on top; it reaches 2.5 radii past the
    // disc's edge.
    c.Glow(Circle(at, r), Faded(color, 0.45f), r * 2.5f);
    c.Fill(Circle(at, r), color);
}

}  // namespace

void PaintMeadow(Canvas& c) {
    Sky(c, Rgba(0x4a90d8ff), Rgba(0xbfe4f4ff));
    Sun(c, {430, 70}, 26, Rgba(0xfff4c0ff));
    Cloud(c, {110, 80}, 150, Rgba(0xffffffe0));
    Cloud(c, {330, 120}, 110, Rgba(0xffffffc8));
    Land(c, Ridge(230, 60, 120, 1), Rgba(0x8ab8a0ff), Rgba(0x9ac8b0ff));
    // The far ridge's line lies between y 170 and 230, so a foot at 236 is on land. The next ridge
    // is painted later and hides the feet where it rises above them.
    for (float x : {60.0f, 110.0f, 440.0f, 500.0f}) LeafyTree(c, {x, 236}, 46, Rgba(0x5a9a5aff), Rgba(0x4a3a2aff));
    Land(c, Ridge(262, 34, 160, 2), Rgba(0x6aaa4aff), Rgba(0x8ac85aff));
    Land(c, Ridge(300, 14, 200, 3), Rgba(0x5a9a3aff), Rgba(0x7aba4aff));
    // The ridge arguments must match those of the Land call above, or the mottling would not
    // follow the ground's edge. Dividing x by 14 but y by 6 stretches the patches sideways, as on
    // ground seen at a low angle.
    c.Paint(Ridge(300, 14, 200, 3),
            [](Vec p) { return Faded(Rgba(0x4a8a2aff), 0.5f * Noise(p.x / 14.0f, p.y / 6.0f, 9)); });
    Tufts(c, 80, 300, 450, 16, Rgba(0x4a8a2aff), 4);
    for (int i = 0; i < 40; ++i) {
        const auto s = static_cast<std::uint32_t>(i);
        const float x = 540 * Unit(5, s, 1), y = 305 + 150 * Unit(5, s, 2);
        // Flowers are kept from behind and around the monster's feet, but those at y 330 or lower
        // stay, in the foreground.
        if (x > 190 && x < 350 && y < 330) continue;
        const Color petal = Unit(5, s, 3) < 0.5f ? Rgba(0xfff0f0ff) : Rgba(0xffd84aff);
        c.Fill(Star({x, y}, 3.6f, 1.8f, 5, Unit(5, s, 4)), petal);
        c.Fill(Circle({x, y}, 1.2f), Rgba(0xe0902aff));
    }
}

void PaintForest(Canvas& c) {
    Sky(c, Rgba(0x1e3a3aff), Rgba(0x6a9a7aff));
    // Light falls through the canopy in shafts.
    for (int i = 0; i < 4; ++i) {
        const float x = 90.0f + 120.0f * static_cast<float>(i);
        // Each shaft slants to the right and widens from 36 to 60 units. Its alpha is about one
        // eighth, and the trees painted afterwards stand in front of it.
        c.Fill(Polygon({{x, 0}, {x + 36, 0}, {x + 110, 300}, {x + 50, 300}}), Rgba(0xe8f0c020));
    }
    for (int layer = 0; layer < 3; ++layer) {
        const float f = static_cast<float>(layer);
        // The layers go from pale to dark, at mixes of 0, 0.5 and 1, so the rear trees seem to
        // fade into the distance.
        const Color tone = Mix(Rgba(0x4a7a62ff), Rgba(0x14302aff), f / 2.0f);
        for (int i = 0; i < 12; ++i) {
            const auto s = static_cast<std::uint32_t>(i + 20 * layer);
            // Each pine gets its own slot of 45 units and a random place within it, which spreads
            // the row without making it regular. The step of 20 per layer keeps the indices of the
            // layers apart.
            const float x = 540.0f * (static_cast<float>(i) + Unit(6, s)) / 12.0f;
            // Just the nearest layer opens up in the middle; the paler rows behind still close the
            // view there.
            if (layer == 2 && x > 170 && x < 370) continue;
            Pine(c, {x, 250 + f * 22}, 150 + f * 50 + 40 * Unit(7, s), tone, kNone);
        }
    }
    Land(c, Ridge(290, 10, 150, 8), Rgba(0x2e4a2aff), Rgba(0x4a6a3aff));
    c.Paint(Ridge(290, 10, 150, 8),
            [](Vec p) { return Faded(Rgba(0x1a2a18ff), 0.6f * Noise(p.x / 20.0f, p.y / 8.0f, 10)); });
    // Great trunks frame the clearing.
    for (float x : {22.0f, 512.0f}) {
        c.Fill(Box(x - 30, 0, x + 30, 456), Rgba(0x2a1e16ff));
        // The lighter strip is on the left of both trunks, in keeping with the canvas light from
        // the upper left.
        c.Fill(Box(x - 30, 0, x - 14, 456), Rgba(0x3a2a1eff));
    }
    Tufts(c, 60, 300, 450, 18, Rgba(0x3a5a2aff), 11);
    Specks(c, 24, 120, 320, 2.2f, Rgba(0xe8ff90d0), 12);
}

void PaintSwamp(Canvas& c) {
    Sky(c, Rgba(0x3a4a3aff), Rgba(0x9aa88aff));
    Haze(c, 150, 260, Rgba(0xd0dcc080));
    Land(c, Ridge(250, 26, 90, 13), Rgba(0x5a6a4aff), Rgba(0x6a7a5aff));
    // Dead trees, bent and bare.
    for (float x : {70.0f, 150.0f, 410.0f, 480.0f}) {
        // The height, from 120 to 160, is seeded by the tree's x, so reordering the list changes
        // no tree, while moving one can change its height.
        const float h = 120 + 40 * Unit(14, static_cast<std::uint32_t>(x));
        const Color bark = Rgba(0x2e3226ff);
        c.Fill(Curve({x, 262}, {x + 18, 262 - h * 0.5f}, {x - 6, 262 - h}, 7, 2), bark);
        // The two branches leave the trunk at 0.55 and 0.75 of its height, on opposite sides, with
        // starting points shifted to follow its bend.
        c.Fill(Curve({x + 6, 262 - h * 0.55f}, {x + 40, 262 - h * 0.7f}, {x + 46, 262 - h * 0.95f}, 2.5f, 0.8f), bark);
        c.Fill(Curve({x + 2, 262 - h * 0.75f}, {x - 30, 262 - h * 0.8f}, {x - 40, 262 - h * 1.05f}, 2.2f, 0.8f), bark);
    }
    Land(c, Ridge(280, 14, 120, 15), Rgba(0x4a5a36ff), Rgba(0x5e6e44ff));
    // Still pools that hold the sky.
    for (Vec at : {Vec{90, 360}, Vec{450, 340}, Vec{270, 420}}) {
        c.Fill(Ellipse(at, 90, 18), Rgba(0x6a7a6aff));
        // The bright water sits 3 units higher than the dark ellipse under it, so more of the dark
        // bank shows along the lower edge.
        c.Fill(Ellipse(at + Vec{0, -3}, 80, 12), Rgba(0x9aa89aff));
        c.Fill(Ellipse(at + Vec{-20, -5}, 30, 3), Rgba(0xc0ccb8a0));
    }
    Tufts(c, 70, 280, 450, 30, Rgba(0x3a4a26ff), 16);
    // This second band comes after the trees, pools and reeds, so it veils them; the first one
    // lies behind the land.
    Haze(c, 250, 330, Rgba(0xc8d4b860));
    Specks(c, 16, 180, 330, 1.8f, Rgba(0xd0ff80c0), 17);
}

void PaintDesert(Canvas& c) {
    Sky(c, Rgba(0xe89a4aff), Rgba(0xf8dca0ff));
    Sun(c, {120, 90}, 40, Rgba(0xfff0c8ff));
    // A far mesa and a pyramid in the heat.
    c.Fill(Polygon({{330, 238}, {350, 190}, {450, 186}, {470, 238}}), Rgba(0xd8a070ff));
    c.Fill(Polygon({{40, 240}, {110, 170}, {180, 240}}), Rgba(0xd0a070ff));
    // The right face is painted again in a darker tone. Its lower corner is at x 130, not under
    // the tip at 110, which turns the pyramid slightly.
    c.Fill(Polygon({{110, 170}, {180, 240}, {130, 240}}), Rgba(0xb8885aff));
    Land(c, Ridge(250, 36, 150, 18), Rgba(0xe8b870ff), Rgba(0xf4cc88ff));
    Land(c, Ridge(290, 30, 200, 19), Rgba(0xe0a860ff), Rgba(0xf0c078ff));
    c.Paint(Ridge(290, 30, 200, 19), [](Vec p) {
        // The sine repeats about every 18 units of y. The noise shifts its phase by up to 6
        // radians, nearly a full wave, so the ripples wander instead of running level.
        const float ripple = 0.5f + 0.5f * std::sin(p.y * 0.35f + 6.0f * Noise(p.x / 80.0f, 0.0f, 20));
        return Faded(Rgba(0xc08848ff), 0.25f * ripple);
    });
    // Cacti at the sides.
    for (Vec at : {Vec{60, 330}, Vec{480, 310}, Vec{520, 400}}) {
        const Color green = Rgba(0x4a8a4aff);
        c.Fill(Capsule(at, at + Vec{0, -70}, 9), green);
        c.Fill(Curve(at + Vec{0, -30}, at + Vec{-26, -30}, at + Vec{-24, -54}, 6, 5), green);
        c.Fill(Curve(at + Vec{0, -42}, at + Vec{22, -42}, at + Vec{20, -62}, 6, 5), green);
        c.Fill(Capsule(at + Vec{-3, -4}, at + Vec{-3, -66}, 2.2f), Rgba(0x6aaa5aff));
    }
    for (int i = 0; i < 12; ++i) {
        const auto s = static_cast<std::uint32_t>(i);
        const Vec at{540 * Unit(21, s, 1), 330 + 120 * Unit(21, s, 2)};
        // Stones in the middle strip are left out at any height, so the ground before the monster
        // is bare too.
        if (at.x > 200 && at.x < 340) continue;
        c.Fill(Ellipse(at, 8 + 6 * Unit(21, s, 3), 4), Rgba(0xb08050ff));
    }
}

void PaintTundra(Canvas& c) {
    Sky(c, Rgba(0x7aa0c8ff), Rgba(0xe0ecf4ff));
    // Snow-capped peaks, the far ones paler.
    struct Peak {
        // The centre, the y of the summit and half the width of the foot, which lies at y 262.
        float x, top, half;
        Color rock;
    };
    // The order matters: the three pale peaks come first, so the two darker ones overlap them.
    const Peak peaks[] = {{40, 120, 120, Rgba(0xa8bcd4ff)},
                          {300, 100, 150, Rgba(0xa8bcd4ff)},
                          {520, 130, 110, Rgba(0xa8bcd4ff)},
                          {160, 150, 110, Rgba(0x8aa2c0ff)},
                          {420, 160, 120, Rgba(0x8aa2c0ff)}};
    for (const Peak& k : peaks) {
        const Shape hill = Polygon({{k.x - k.half, 262}, {k.x, k.top}, {k.x + k.half, 262}});
        c.Fill(hill, k.rock);
        c.Fill(Intersect(hill, Box(k.x, 0, k.x + k.half, 262)), Darker(k.rock, 0.88f));
        // Snow reaches 35 percent of the way down: a summit at 100 gives a snow line near 157. The
        // polygon below zigzags around it and runs up to y 0, leaving the hill's outline to trim
        // it.
        const float cap = k.top + (262 - k.top) * 0.35f;
        c.Fill(Intersect(hill, Polygon({{k.x - k.half, cap},
                                        {k.x - k.half * 0.4f, cap - 8},
                                        {k.x - k.half * 0.15f, cap + 6},
                                        {k.x + k.half * 0.2f, cap - 6},
                                        {k.x + k.half * 0.5f, cap + 4},
                                        {k.x + k.half, cap - 4},
                                        {k.x + k.half, 0},
                                        {k.x - k.half, 0}})),
               Rgba(0xf4f8ffff));
    }
    Haze(c, 200, 270, Rgba(0xe8f0ff90));
    Land(c, Ridge(262, 24, 140, 24), Rgba(0xd8e4f0ff), Rgba(0xf4f8ffff));
    for (float x : {40.0f, 90.0f, 130.0f, 420.0f, 470.0f, 515.0f}) {
        // Feet fall between 270 and 280, below the middle ridge's line (238 to 262) and above the
        // front one's (286 to 296), so the trees stand on the middle slope.
        Pine(c, {x, 270 + 10 * Unit(25, static_cast<std::uint32_t>(x))},
             90 + 30 * Unit(26, static_cast<std::uint32_t>(x)), Rgba(0x2a4a4aff), Rgba(0xf0f6ffff));
    }
    Land(c, Ridge(296, 10, 160, 27), Rgba(0xe8f0f8ff), Rgba(0xffffffff));
    c.Paint(Ridge(296, 10, 160, 27),
            [](Vec p) { return Faded(Rgba(0xa8bcd8ff), 0.45f * Noise(p.x / 30.0f, p.y / 10.0f, 28)); });
    for (Vec at : {Vec{60, 360}, Vec{470, 340}, Vec{300, 430}, Vec{140, 420}})
        c.Fill(Ellipse(at, 70, 10), Rgba(0xc8d8ecc0));
    Specks(c, 90, 0, 456, 1.8f, Rgba(0xffffffd0), 29);
}

void PaintSkyCitadel(Canvas& c) {
    Sky(c, Rgba(0x5a7ae8ff), Rgba(0xf0d8f0ff));
    Sun(c, {270, 150}, 30, Rgba(0xfff8e0ff));
    // The citadel on its floating rock.
    const Color stone = Rgba(0xc8c0e0ff);
    c.Fill(Polygon({{360, 170}, {470, 170}, {440, 215}, {415, 245}, {390, 215}}), Rgba(0x8a7aa8ff));
    for (int i = 0; i < 4; ++i) {
        // Even towers are 76 high and odd ones 50. Their walls run 2 units into the rock's flat
        // top at 170, so no gap shows.
        const float x = 372.0f + 26.0f * static_cast<float>(i),
                    h = 50.0f + 26.0f * static_cast<float>(i % 2 == 0 ? 1 : 0);
        c.Fill(Box(x, 170 - h, x + 18, 172), stone);
        c.Fill(Polygon({{x - 3, 170 - h}, {x + 21, 170 - h}, {x + 9, 170 - h - 24}}), Rgba(0x6a5ac8ff));
    }
    c.Fill(Polygon({{60, 120}, {130, 120}, {110, 146}, {95, 160}, {78, 146}}), Rgba(0x9a8ab8ff));
    c.Fill(Ellipse({95, 119}, 36, 5), Rgba(0x8ad08aff));
    for (Vec at : {Vec{90, 220}, Vec{460, 250}, Vec{280, 60}}) Cloud(c, at, 160, Rgba(0xffffffd0));
    // The battle stands on a sea of clouds.
    const Shape sea = Ridge(292, 28, 70, 30);
    c.Fill(sea, Rgba(0xf8f0ffff));
    // The three cloud lines lie within 264 to 292, 304 to 330 and 356 to 380, so they cannot cross
    // and form bands that darken towards the viewer.
    c.Fill(Intersect(sea, Ridge(330, 26, 60, 31)), Rgba(0xe0d8f4ff));
    c.Fill(Intersect(sea, Ridge(380, 24, 50, 32)), Rgba(0xd0c8ecff));
    // The darker ellipse, 6 units lower, shows as the thickness of the platform under the monster.
    c.Fill(Ellipse({270, 300}, 170, 20), Rgba(0xb8b0d0ff));
    c.Fill(Ellipse({270, 294}, 166, 16), Rgba(0xe4dcf4ff));
    Specks(c, 20, 60, 300, 1.6f, Rgba(0xfff8d0c0), 33);
}

}  // namespace tf::art
