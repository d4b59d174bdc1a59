/*
 * Turns a tier number into colours and paints the shared parts of the gear pictures with them.
 * MaterialOf reads one table row, and the part painters take colours from the resulting material.
 * Aura and Glints also take the tier itself, which sets the reach of the light and the number of
 * sparkles.
 */
#include "art/GearParts.h"

#include <algorithm>
#include <array>

namespace tf::art {

namespace {

struct Row {
    std::uint32_t metal, trim, gem, glow;
    float glowStrength;
    int ornament;
    std::uint32_t leather;
};

// 0xRRGGBB colours of the tiers.
constexpr std::array<Row, kTiers> kTierRows = {{
    {0x9a7450, 0x6a4a2a, 0x8a8a8a, 0xffffff, 0.0f, 0, 0x7a5a3a},   // wood and rags
    {0x7a808a, 0x5a5048, 0x9a9aa0, 0xffffff, 0.0f, 0, 0x6a4a30},   // iron
    {0xc08a4a, 0x8a5a2a, 0x4a8ad0, 0xffffff, 0.0f, 1, 0x5a3a2a},   // bronze
    {0xc0ccd8, 0xa07a3a, 0x3a7ae0, 0xffffff, 0.0f, 1, 0x4a3a5a},   // steel and brass
    {0xe4ecf4, 0x9aa8c0, 0x2a5ae0, 0x6aa0ff, 0.18f, 2, 0x2a3a6a},  // silver and sapphire
    {0xf0c040, 0xc08a20, 0xe03040, 0xffd060, 0.22f, 2, 0x7a2a2a},  // gold
    {0xffd860, 0xe0a020, 0xff2050, 0xffa040, 0.3f, 2, 0x8a1a3a},   // royal gold and ruby
    {0xc8f0f8, 0x6ac0d8, 0x40e0ff, 0x80f0ff, 0.32f, 2, 0x2a5a6a},  // mithril
    {0x5ad08a, 0xe0c060, 0x30ff80, 0x40ff90, 0.38f, 3, 0x1a4a2a},  // enchanted emerald
    {0xc8404a, 0x3a2a2a, 0xff3040, 0xff3040, 0.42f, 3, 0x2a1a1a},  // blood steel
    {0xa8e8ff, 0xf0f8ff, 0xd0f8ff, 0x80d8ff, 0.48f, 3, 0x3a5a8a},  // frost crystal
    {0x9a60e0, 0xe0c0ff, 0xe070ff, 0xc060ff, 0.52f, 3, 0x3a1a5a},  // arcane amethyst
    {0x3a3040, 0xff7a20, 0xffa030, 0xff6020, 0.58f, 3, 0x1a1010},  // obsidian and lava
    {0xfff4d0, 0xffd040, 0x70d0ff, 0xfff0a0, 0.62f, 3, 0xf0f0ff},  // celestial
    {0x3a2060, 0xa070ff, 0xff60ff, 0x9a50ff, 0.68f, 3, 0x100820},  // void
    {0xffffff, 0xffc830, 0xff50a0, 0xffe080, 0.75f, 3, 0xe0c080},  // divine
    {0x60f0e0, 0xffe060, 0xffffff, 0x80fff0, 0.85f, 3, 0x204a50},  // starforged
}};

// Appends a full alpha byte: 0x9a7450 becomes 0x9a7450ff.
Color Opaque(std::uint32_t rgb) { return Rgba(rgb << 8 | 0xffu); }

}  // namespace

// Tiers outside the table are clamped, so -1 gives the first row and 20 the last. The strength of
// the glow ends up in its alpha, which Aura tests.
Material MaterialOf(int tier) {
    const Row& r = kTierRows[static_cast<std::size_t>(std::clamp(tier, 0, kTiers - 1))];
    return {Opaque(r.metal), Opaque(r.trim),   Opaque(r.gem), Faded(Opaque(r.glow), r.glowStrength),
            r.ornament,      Opaque(r.leather)};
}

void Metal(Canvas& c, const Shape& shape, Color color, float depth) { c.Part(shape, color, kGearLine, depth, 0.65f); }

void Soft(Canvas& c, const Shape& shape, Color color, float depth) { c.Part(shape, color, kGearLine, depth, 0.08f); }

// The light is painted first so that the gem and its outline cover its middle; the small pale
// triangle comes last, as a reflection on the upper left.
void Gem(Canvas& c, const Material& m, Vec at, float r) {
    if (m.ornament >= 2) c.Glow(Circle(at, r * 0.6f), Faded(m.gem, 0.6f), r * 1.6f);
    c.Part(Polygon({at + Vec{0, -r}, at + Vec{r * 0.87f, -r * 0.3f}, at + Vec{r * 0.6f, r * 0.8f},
                    at + Vec{-r * 0.6f, r * 0.8f}, at + Vec{-r * 0.87f, -r * 0.3f}}),
           m.gem, kGearLine * 0.8f, r * 0.7f, 0.9f);
    c.Fill(Polygon({at + Vec{-r * 0.45f, -r * 0.25f}, at + Vec{0, -r * 0.6f}, at + Vec{r * 0.1f, -r * 0.1f}}),
           Faded(Lighter(m.gem, 0.8f), 0.85f));
}

void Sparkle(Canvas& c, Vec at, float r, Color color) {
    c.Glow(Circle(at, r * 0.15f), Faded(color, 0.7f), r * 0.7f);
    c.Fill(Star(at, r, r * 0.18f, 4), color);
}

void Aura(Canvas& c, const Material& m, const Shape& silhouette, int tier) {
    // The first four tiers have a glow strength of 0 and get no light at all.
    if (m.glow.a <= 0.0f) return;
    if (tier >= 13) {
        // The highest tiers shine in rays.
        c.Fill(Star({50, 50}, 47, 14, 12, static_cast<float>(tier) * 0.2f), Faded(m.glow, m.glow.a * 0.35f));
    }
    // The reach grows with the tier: 8.8 units at tier 4, 17.2 at tier 16.
    c.Glow(Grow(silhouette, 1.0f), m.glow, 6.0f + static_cast<float>(tier) * 0.7f);
}

void Glints(Canvas& c, const Material& m, int tier, std::uint32_t seed) {
    // Integer division adds a glint every four tiers: one at tiers 4 to 7, two from 8, three from
    // 12, four at 16.
    const int count = tier < 4 ? 0 : 1 + (tier - 4) / 4;
    for (int i = 0; i < count; ++i) {
        const auto salt = static_cast<std::uint32_t>(i);
        // Places come from the seed and the glint's index, so a picture keeps its glints on every
        // run. They stay between 14 and 86 units, clear of the frame.
        const Vec at{14.0f + 72.0f * Unit(seed, salt, 1), 14.0f + 72.0f * Unit(seed, salt, 2)};
        Sparkle(c, at, 5.0f + 4.0f * Unit(seed, salt, 3), Lighter(Faded(m.glow, 1.0f), 0.6f));
    }
}

}  // namespace tf::art
