/*
 * Paints six of the battle backgrounds: cavern, ruins, volcano, graveyard, abyss and void. Each
 * painter works from back to front, from the sky through far shapes to the near ground and the
 * lights, so a call moved up or down changes what hides what. Coordinates are canvas units with y
 * growing downward; the ground or platform of the battle begins near y 296 to 300, and larger
 * props mostly stand at the sides. Scatter comes from Unit and Noise, called with constant numbers
 * and loop indices or positions, and no state is kept between calls.
 */
#include "art/BackdropDepths.h"

namespace tf::art {

namespace {

// Fangs of rock hanging from the top or rising from the ground.
void Fangs(Canvas& c, int count, bool fromTop, float length, Color color, std::uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        const auto s = static_cast<std::uint32_t>(i);
        // Splits the width into equal slots and shifts the fang within its own, which avoids
        // bunching. With 9 slots of 60 units, slot 2 and a Unit of 0.5 give x 150.
        const float x = kBackdropWide * (static_cast<float>(i) + Unit(seed, s)) / static_cast<float>(count);
        // Keeps the middle, where the battle stands, free of rising fangs. `count` is therefore
        // the number of slots, and fewer fangs may be drawn.
        if (!fromTop && x > 170 && x < 370) continue;
        // A Unit of 0.5 gives 0.85 of the asked length: 93.5 for 110, with a half width of about
        // 20.6.
        const float l = length * (0.5f + 0.7f * Unit(seed, s, 2));
        const float w = l * 0.22f;
        const float base = fromTop ? 0.0f : 300.0f + 40.0f * Unit(seed, s, 3);
        // A hanging fang points down from the top edge; a rising one has its tip above its base,
        // at a smaller y.
        const float tip = fromTop ? l : base - l;
        c.Fill(Polygon({{x - w, base}, {x + w, base}, {x + w * 0.1f, tip}}), color);
        // A lighter sliver on the left side, painted over the fang to give it an edge.
        c.Fill(Polygon({{x - w, base}, {x - w * 0.2f, base}, {x, tip}}), Lighter(color, 0.1f));
    }
}

// Draws a five-cornered shard standing on `foot` and turned about that point, so the foot stays in
// place whatever the lean.
void Crystal(Canvas& c, Vec foot, float h, float lean, Color color) {
    const Shape shard =
        Turned(Polygon({foot + Vec{-h * 0.16f, 0}, foot + Vec{-h * 0.14f, -h * 0.75f}, foot + Vec{0, -h},
                        foot + Vec{h * 0.14f, -h * 0.75f}, foot + Vec{h * 0.16f, 0}}),
               foot, lean);
    c.Glow(shard, Faded(color, 0.45f), h * 0.5f);
    c.Fill(shard, color);
    // Lightens the part left of the foot. The box is not turned with the shard, so the line
    // between light and dark stays upright when the shard leans.
    c.Fill(Intersect(shard, Box(foot.x - h, foot.y - h * 1.2f, foot.x, foot.y)), Lighter(color, 0.35f));
}

void Moon(Canvas& c, Vec at, float r, Color color) {
    c.Glow(Circle(at, r), Faded(color, 0.4f), r * 2.2f);
    c.Fill(Circle(at, r), color);
    for (int i = 0; i < 3; ++i) {
        const auto s = static_cast<std::uint32_t>(i);
        // Three darker spots. With Unit between 0 and 1, a centre lies at most 0.71 r from the
        // middle and a radius is at most 0.22 r, together 0.93 r, so no spot leaves the disc.
        c.Fill(Circle(at + Vec{(Unit(40, s, 1) - 0.5f) * r, (Unit(40, s, 2) - 0.5f) * r},
                      r * (0.12f + 0.1f * Unit(40, s, 3))),
               Darker(color, 0.9f));
    }
}

}  // namespace

void PaintCavern(Canvas& c) {
    Sky(c, Rgba(0x120e18ff), Rgba(0x3a2e3aff));
    c.Glow(Ellipse({270, 230}, 150, 90), Rgba(0x5a4a6a60), 120);
    Land(c, Ridge(268, 40, 80, 41), Rgba(0x2a2230ff), Rgba(0x3a3040ff));
    Fangs(c, 14, true, 110, Rgba(0x2a2230ff), 42);
    // Painted before the near ground, which hides the bases at y 300 and below.
    Fangs(c, 9, false, 120, Rgba(0x352a3aff), 43);
    Land(c, Ridge(298, 12, 120, 44), Rgba(0x3e3440ff), Rgba(0x54485aff));
    // Takes the same ridge numbers as the ground just painted, so the mottling covers exactly that
    // shape. Change both calls together, or the texture slips off the ground; the ruins and the
    // volcano pair their calls in the same way.
    c.Paint(Ridge(298, 12, 120, 44),
            [](Vec p) { return Faded(Rgba(0x1a141eff), 0.6f * Noise(p.x / 18.0f, p.y / 9.0f, 45)); });
    for (Vec at : {Vec{60, 360}, Vec{100, 340}, Vec{470, 350}, Vec{500, 380}, Vec{30, 420}}) {
        // Height and lean are drawn from the x position, so moving a crystal sideways may also
        // change its shape.
        Crystal(c, at, 44 + 20 * Unit(46, static_cast<std::uint32_t>(at.x)),
                (Unit(47, static_cast<std::uint32_t>(at.x)) - 0.5f) * 0.8f, Rgba(0x5ae0f0ff));
    }
    Crystal(c, {400, 300}, 30, 0.3f, Rgba(0xb070f0ff));
    Specks(c, 20, 40, 300, 1.6f, Rgba(0x90f0ffb0), 48);
}

void PaintRuins(Canvas& c) {
    Sky(c, Rgba(0x3a2e5aff), Rgba(0xf4a070ff));
    // The sun setting behind a fallen temple.
    c.Glow(Circle({170, 246}, 40), Rgba(0xffd090a0), 90);
    c.Fill(Circle({170, 246}, 40), Rgba(0xffe0a8ff));
    Land(c, Ridge(252, 26, 140, 50), Rgba(0x5a4468ff), Rgba(0x6a5478ff));
    const Color far = Rgba(0x4a3658ff);
    c.Fill(Polygon({{232, 196}, {330, 196}, {300, 176}, {262, 176}}), far);
    // Six columns, 16 apart from x 236. Those left of 300 reach down to y 250, while the ones at
    // 300 and 316 break off at 226.
    for (float x = 236; x < 330; x += 16) c.Fill(Box(x, 196, x + 8, x < 300 ? 250.0f : 226.0f), far);
    c.Fill(Box(226, 246, 336, 252), far);
    const Color stone = Rgba(0x9a8a86ff), shade = Rgba(0x726268ff), ivy = Rgba(0x4a7a3aff);
    // An arch of fitted blocks, ivy on it.
    const Shape arch = Subtract(Box(350, 120, 480, 276, 4), Union(Circle({415, 186}, 42), Box(373, 186, 457, 290)));
    // The opening is a circle of radius 42 over a box of the same width, x 373 to 457. The box
    // runs to y 290, past the foot of the wall at 276, so no strip of stone is left across the
    // doorway.
    c.Fill(arch, stone);
    c.Fill(Intersect(arch, Box(350, 120, 366, 280)), shade);
    // Joints every 16 units, cut to the arch so that they do not cross the opening.
    for (float y = 136; y < 276; y += 16) c.Fill(Intersect(arch, Box(340, y, 490, y + 1.5f)), shade);
    c.Fill(Intersect(arch, Union({Circle({468, 130}, 14), Circle({476, 152}, 10), Circle({354, 210}, 9),
                                  Circle({360, 232}, 12)})),
           ivy);
    // Broken columns with their capitals.
    for (Vec at : {Vec{56, 276}, Vec{118, 284}, Vec{510, 290}}) {
        // Column heights start at 70; a Unit of 0.5 gives 110.
        const float h = 70 + 80 * Unit(51, static_cast<std::uint32_t>(at.x));
        const Shape shaft = Box(at.x - 14, at.y - h, at.x + 14, at.y);
        c.Fill(shaft, stone);
        // Three grooves, at 8 and 1 left of the centre and 6 right of it.
        for (float x = at.x - 8; x < at.x + 12; x += 7) c.Fill(Box(x, at.y - h, x + 1.5f, at.y), shade);
        c.Fill(Box(at.x - 20, at.y - 10, at.x + 20, at.y, 1), shade);
        // The uneven upper edge makes the column look broken; its lower edge lies on the top of
        // the shaft.
        c.Fill(Polygon({{at.x - 14, at.y - h},
                        {at.x + 14, at.y - h},
                        {at.x + 14, at.y - h - 12},
                        {at.x + 2, at.y - h - 4},
                        {at.x - 8, at.y - h - 14}}),
               stone);
        c.Fill(Intersect(shaft, Circle({at.x + 10, at.y - h * 0.4f}, 12)), ivy);
    }
    Land(c, Ridge(296, 12, 160, 52), Rgba(0x5a6a3aff), Rgba(0x7a8a4aff));
    c.Paint(Ridge(296, 12, 160, 52),
            [](Vec p) { return Faded(Rgba(0x3a4a2aff), 0.5f * Noise(p.x / 16.0f, p.y / 8.0f, 53)); });
    // The old paving where the battle stands.
    c.Fill(Ellipse({270, 300}, 150, 22), Rgba(0x8a7c78ff));
    for (int i = 0; i < 9; ++i) {
        const float x = 150.0f + 30.0f * static_cast<float>(i);
        // Repeats the ellipse of the paving so the joints end at its edge.
        c.Fill(Intersect(Ellipse({270, 300}, 150, 22), Box(x, 270, x + 1.5f, 330)), Rgba(0x6a5c5cff));
    }
    c.Fill(Intersect(Ellipse({270, 300}, 150, 22), Box(100, 299, 440, 300.5f)), Rgba(0x6a5c5cff));
    for (Vec at : {Vec{80, 370}, Vec{450, 350}, Vec{500, 425}}) {
        // Block and shaded strip turn about the same point by the same angle, which keeps the
        // strip on the block's lower side.
        c.Fill(Turned(Box(at.x - 26, at.y - 14, at.x + 26, at.y + 14, 3), at, 0.2f), stone);
        c.Fill(Turned(Box(at.x - 26, at.y + 6, at.x + 26, at.y + 14, 3), at, 0.2f), shade);
    }
}

void PaintVolcano(Canvas& c) {
    Sky(c, Rgba(0x1a0a0eff), Rgba(0x9a3a1aff));
    // Ash drifting across the sky.
    for (Vec at : {Vec{90, 70}, Vec{420, 50}, Vec{300, 140}}) c.Fill(Ellipse(at, 130, 14), Rgba(0x2a141480));
    // The mountain, lit from its crater, with lava winding down.
    const Shape cone = Polygon({{120, 252}, {200, 170}, {246, 104}, {304, 104}, {350, 170}, {440, 252}});
    c.Fill(cone, Rgba(0x2e1a1aff));
    c.Fill(Intersect(cone, Polygon({{120, 252}, {246, 104}, {262, 104}, {240, 252}})), Rgba(0x3e2420ff));
    c.Glow(Box(246, 100, 304, 108), Rgba(0xff6a20c0), 50);
    for (int i = 0; i < 6; ++i) {
        const float f = static_cast<float>(i);
        // Six puffs of smoke, each 16 higher and 6 wider in radius than the last: from y 80 and
        // radius 16 to y 0 and radius 46. The sine sways them up to 30 units to either side.
        c.Fill(Circle({275 + 30 * std::sin(f * 1.3f), 80 - f * 16}, 16 + f * 6), Rgba(0x3a2a2a90));
    }
    const Shape flow = Union(Stroke({{262, 104}, {250, 140}, {262, 176}, {236, 214}, {230, 252}}, 4, 8),
                             Stroke({{290, 104}, {304, 146}, {292, 190}, {322, 252}}, 3, 7));
    c.Glow(flow, Rgba(0xff5a1090), 14);
    c.Fill(flow, Rgba(0xff7a20ff));
    // A negative Grow shrinks the shape, leaving a bright core with an orange border.
    c.Fill(Grow(flow, -2.5f), Rgba(0xffc050ff));
    Land(c, Ridge(270, 30, 90, 60), Rgba(0x2a1614ff), Rgba(0x3a2018ff));
    Land(c, Ridge(298, 10, 140, 61), Rgba(0x2e1a16ff), Rgba(0x4a2a1eff));
    c.Paint(Ridge(298, 10, 140, 61),
            [](Vec p) { return Faded(Rgba(0x140a0aff), 0.6f * Noise(p.x / 14.0f, p.y / 7.0f, 66)); });
    // Lava runs through cracks in the ground.
    for (int i = 0; i < 3; ++i) {
        const auto s = static_cast<std::uint32_t>(i);
        // Fixed starting points at the sides keep the streams away from the middle. With a Unit of
        // 0.5 a stream runs straight down; otherwise its lower end, at y 456, may lie up to 40 to
        // either side.
        const float x = i == 0 ? 60.0f : i == 1 ? 470.0f : 400.0f;
        const Shape river =
            Curve({x, 300}, {x + 60 * (Unit(62, s) - 0.5f), 380}, {x - 40 + 80 * Unit(63, s), 456}, 3, 12);
        c.Glow(river, Rgba(0xff5a10a0), 16);
        c.Fill(river, Rgba(0xff7a20ff));
        c.Fill(Grow(river, -3), Rgba(0xffd060ff));
    }
    // Black rocks, their edges lit by the lava.
    for (Vec at : {Vec{30, 330}, Vec{130, 400}, Vec{520, 360}, Vec{420, 430}}) {
        const Shape rock =
            Polygon({at + Vec{-26, 10}, at + Vec{-14, -16}, at + Vec{8, -22}, at + Vec{28, 4}, at + Vec{18, 14}});
        // The same outline, 2 units larger and painted first, shows around the rock as its glowing
        // edge.
        c.Fill(Grow(rock, 2), Rgba(0xff7a2a90));
        c.Fill(rock, Rgba(0x1a0e0eff));
    }
    // Comes after the ground here, so the bases stay visible on top of it.
    Fangs(c, 8, false, 60, Rgba(0x1a0e0eff), 64);
    Specks(c, 40, 40, 420, 1.8f, Rgba(0xffa040e0), 65);
}

void PaintGraveyard(Canvas& c) {
    Sky(c, Rgba(0x0e1430ff), Rgba(0x3a4a6aff));
    Stars(c, 60, 200, 70);
    Moon(c, {420, 80}, 34, Rgba(0xf0ecd8ff));
    Land(c, Ridge(258, 24, 140, 71), Rgba(0x1e2436ff), Rgba(0x2a3248ff));
    // A bare tree and an iron fence.
    const Color black = Rgba(0x10121cff);
    c.Fill(Curve({90, 264}, {70, 180}, {110, 110}, 10, 3), black);
    c.Fill(Curve({96, 190}, {140, 170}, {160, 130}, 3, 1), black);
    c.Fill(Curve({84, 160}, {40, 140}, {30, 110}, 3, 1), black);
    for (float x = 300; x < 540; x += 16) {
        c.Fill(Box(x, 218, x + 3, 262), black);
        // Half the picket's width of 3 is added to centre the point on it.
        c.Fill(Spike({x + 1.5f, 218}, 7, 8, 0.0f), black);
    }
    c.Fill(Box(300, 228, 540, 232), black);
    Land(c, Ridge(296, 12, 150, 72), Rgba(0x263024ff), Rgba(0x36422eff));
    // Tombstones and crosses at the sides.
    const Color stone = Rgba(0x6a6e80ff);
    for (Vec at : {Vec{40, 330}, Vec{110, 310}, Vec{430, 320}, Vec{500, 346}, Vec{70, 410}, Vec{470, 420}}) {
        // A Unit of 0.5 leaves the stone upright; lower and higher values tip it in opposite
        // directions.
        const float lean = (Unit(73, static_cast<std::uint32_t>(at.x)) - 0.5f) * 0.3f;
        if (static_cast<int>(at.x) % 3 == 0) {
            c.Fill(Turned(Union(Box(at.x - 4, at.y - 50, at.x + 4, at.y, 1),
                                Box(at.x - 16, at.y - 40, at.x + 16, at.y - 32, 1)),
                          at, lean),
                   stone);
        } else {
            const Shape tomb =
                Turned(Union(Box(at.x - 18, at.y - 36, at.x + 18, at.y, 2), Circle({at.x, at.y - 36}, 18)), at, lean);
            c.Fill(tomb, stone);
            // Shades the right side; the intersection keeps the shade within the leaning stone.
            c.Fill(Intersect(tomb, Box(at.x + 6, at.y - 60, at.x + 30, at.y)), Darker(stone, 0.8f));
            c.Fill(Turned(Box(at.x - 8, at.y - 34, at.x + 8, at.y - 31, 1), at, lean), Darker(stone, 0.6f));
        }
    }
    // Painted last, so the mist lies over the stones as well as the ground.
    Haze(c, 260, 360, Rgba(0xa0b0d070));
}

void PaintAbyss(Canvas& c) {
    Sky(c, Rgba(0x0a0610ff), Rgba(0x2a1038ff));
    c.Glow(Ellipse({270, 200}, 60, 60), Rgba(0x8a20c060), 160);
    // Floating shards of rock.
    for (int i = 0; i < 7; ++i) {
        const auto s = static_cast<std::uint32_t>(i);
        const Vec at{540 * Unit(80, s, 1), 40 + 180 * Unit(80, s, 2)};
        const float r = 10 + 18 * Unit(80, s, 3);
        const Shape rock =
            Polygon({at + Vec{-r, 0}, at + Vec{0, -r * 0.5f}, at + Vec{r, 0}, at + Vec{r * 0.2f, r * 1.4f}});
        c.Fill(rock, Rgba(0x24182eff));
        // Lights the top of the rock, down to one unit below its widest line.
        c.Fill(Intersect(rock, Box(at.x - r, at.y - r, at.x + r, at.y + 1)), Rgba(0x3a2a48ff));
    }
    Land(c, Ridge(262, 50, 60, 81), Rgba(0x160e1eff), Rgba(0x24162eff));
    Land(c, Ridge(298, 14, 110, 82), Rgba(0x1e1428ff), Rgba(0x3a2450ff));
    // Glowing cracks in the ground.
    for (int i = 0; i < 5; ++i) {
        const auto s = static_cast<std::uint32_t>(i);
        // A crack starts between y 300 and 320 and goes on from its own last point, five steps of
        // 24 down and up to 30 sideways. It ends 120 units below its start and thins out along the
        // way.
        std::vector<Vec> path{{540 * Unit(83, s), 300 + 20 * Unit(84, s)}};
        for (int k = 0; k < 5; ++k)
            path.push_back(path.back() + Vec{(Unit(85, s, static_cast<std::uint32_t>(k)) - 0.5f) * 60, 24});
        const Shape crack = Stroke(path, 2.5f, 0.8f);
        c.Glow(crack, Rgba(0xc040ffa0), 12);
        c.Fill(crack, Rgba(0xe8a0ffff));
    }
    Fangs(c, 8, false, 90, Rgba(0x120a18ff), 86);
    Specks(c, 26, 40, 400, 1.6f, Rgba(0xd080ffc0), 87);
}

void PaintVoid(Canvas& c) {
    Sky(c, Rgba(0x05040cff), Rgba(0x180a2aff));
    // A nebula: soft clouds of light in two colours.
    c.Paint(Whole(), [](Vec p) {
        // Broad and fine noise are mixed with weights that add up to 1, so the sum stays within
        // the range of Noise itself.
        const float n = Noise(p.x / 90.0f, p.y / 70.0f, 90) * 0.6f + Noise(p.x / 30.0f, p.y / 25.0f, 91) * 0.4f;
        // Values up to 0.45 leave the sky bare, and about 0.9 gives the full cloud. An n of 0.65
        // gives t 0.44, which is then faded to about 0.2.
        const float t = std::clamp((n - 0.45f) * 2.2f, 0.0f, 1.0f);
        // The second coordinate is fixed, so the colour changes only from left to right, in wide
        // bands.
        return Faded(Mix(Rgba(0x3a2aa0ff), Rgba(0xc03a90ff), Noise(p.x / 150.0f, 0.3f, 92)), t * 0.45f);
    });
    Stars(c, 140, 456, 93);
    // A ringed world far away.
    c.Fill(Circle({110, 110}, 40), Rgba(0x6a4ac0ff));
    // The lighter part is where a second circle, moved up and left, overlaps the disc; the rest
    // stays as the shadow at the lower right.
    c.Fill(Intersect(Circle({110, 110}, 40), Circle({96, 96}, 42)), Rgba(0x8a6ae0ff));
    // The cut-out ellipse sits 2 units higher than the outer one, which makes the ring 2 thick at
    // the top and 6 at the bottom before it is turned.
    c.Fill(Turned(Subtract(Ellipse({110, 112}, 70, 12), Ellipse({110, 110}, 56, 8)), {110, 110}, -0.25f),
           Rgba(0xd0b0ffd0));
    // The battle stands on a floating platform lit from below.
    const Shape platform = Polygon({{90, 296}, {450, 296}, {400, 340}, {300, 380}, {240, 380}, {140, 340}});
    c.Glow(platform, Rgba(0x6a40ff60), 30);
    c.Fill(platform, Rgba(0x1a1230ff));
    // The top surface spans x 90 to 450, the same as the upper edge of the platform, so the two
    // meet at the corners.
    c.Fill(Ellipse({270, 296}, 180, 18), Rgba(0x2e2250ff));
    c.Fill(Subtract(Ellipse({270, 296}, 150, 13), Ellipse({270, 296}, 142, 10)), Rgba(0xa080ffff));
    // Two lamps at equal distance from the centre line at x 270.
    for (float x : {130.0f, 410.0f}) {
        c.Glow(Circle({x, 318}, 3), Rgba(0xa080ffc0), 10);
        c.Fill(Circle({x, 318}, 3), Rgba(0xe0d0ffff));
    }
}

}  // namespace tf::art
