#pragma once
// What the monster pictures share: the look drawn from a monster's place in the lists (its
// colours, how menacing it is, which features it has) and the parts every body is made of: eyes,
// mouths, horns, claws, the boss's crown.
#include <cstdint>

#include "art/Canvas.h"

namespace tf::art {

// The body plans the kinds are drawn on.
enum class Plan : std::uint8_t { Blob, Beast, Humanoid, Robed, Winged, Bug, Serpent, Spirit, Golem, Horror, Dragon };

// Features a kind has, as bits.
enum Trait : std::uint32_t {
    kHorns = 1u << 0,
    kTusks = 1u << 1,
    kPointedEars = 1u << 2,
    kRoundEars = 1u << 3,
    kWings = 1u << 4,
    kTail = 1u << 5,
    kSpikes = 1u << 6,
    kOneEye = 1u << 7,
    kManyEyes = 1u << 8,
    kMane = 1u << 9,
    kArmour = 1u << 10,
    kBones = 1u << 11,
    kFire = 1u << 12,
    kBulky = 1u << 13,
    kAntlers = 1u << 14,
    kBeak = 1u << 15,
    kTentacles = 1u << 16,
    kHeads = 1u << 17,  // more than one head
    kCap = 1u << 18,    // a mushroom's cap
    kWeapon = 1u << 19,
    kCrown = 1u << 20,  // a lord's crown, bosses or not
    kFrost = 1u << 21,
    kVoid = 1u << 22,  // stars in the skin
    kHair = 1u << 23,
};

// Materials the bodies share.
inline constexpr Color kBone = Rgba(0xede2c8ff);
inline constexpr Color kSteel = Rgba(0x9aa6b8ff);
inline constexpr Color kWood = Rgba(0x7a5232ff);

struct Look {
    Plan plan = Plan::Blob;
    std::uint32_t traits = 0;
    Color skin;
    Color belly;
    Color accent;         // horns, claws, bone
    Color eye;            // iris, or the glow of empty eye holes
    Color glow;           // aura, fire, cracks
    float menace = 0.0f;  // 0 for the first rank, 1 for the last
    float scale = 1.0f;   // of the body about the ground point
    bool boss = false;
    std::uint32_t seed = 0;
    float line = 1.4f;  // outline width in units
    int marking = 0;    // on the skin: 0 none, 1 spots, 2 stripes, 3 mottled patches

    bool Has(std::uint32_t trait) const { return (traits & trait) != 0; }
    // A design point (in a 100 x 100 frame, feet at y 90) scaled about the ground point.
    Vec P(float x, float y) const { return {50.0f + (x - 50.0f) * scale, 91.0f + (y - 91.0f) * scale}; }
    float S(float length) const { return length * scale; }
    // A number from 0 to 1 of this monster, one per `salt`.
    float Pick(std::uint32_t salt) const { return Unit(seed, salt); }
};

// Paints a part with the monster's outline and shading; a part in the skin's colour takes the
// monster's markings.
void Part(Canvas& c, const Look& look, const Shape& shape, Color color, float depth = 6.0f, float gloss = 0.15f);

// The eyes: `count` of 1 to 3 (more for kManyEyes), r their radius, spread the distance of the
// outer eyes from the centre. Later ranks narrow the pupils and lower the brows.
void Eyes(Canvas& c, const Look& look, Vec centre, float r, float spread, int count);
// Empty eye holes with a light in them, for skulls, hoods and spirits.
void GlowingEyes(Canvas& c, const Look& look, Vec centre, float r, float spread);
// A mouth `width` wide: a smile early, a fanged grin later, a full maw for the worst.
void Mouth(Canvas& c, const Look& look, Vec centre, float width);
// A pair of horns from the two roots, curling outwards, `length` long.
void Horns(Canvas& c, const Look& look, Vec left, Vec right, float length);
// Claws on a hand or paw at `at`, pointing along `angle`.
void Claws(Canvas& c, const Look& look, Vec at, float size, float angle);
// A row of spikes along the points, pointing away from `from`.
void Spikes(Canvas& c, const Look& look, Vec from, const std::vector<Vec>& points, float size);
// A spiked crown standing on `base`, `width` wide.
void Crown(Canvas& c, const Look& look, Vec base, float width);
// A pair of wings spread from the shoulders, `span` wide each: skin stretched between finger bones,
// or feathers.
void Wings(Canvas& c, const Look& look, Vec shoulders, float gap, float span, bool feathered);
// Small flames rising along the shape's top.
void Flames(Canvas& c, const Look& look, Vec centre, float width, float height);

}  // namespace tf::art
