#include "art/MonsterArt.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "art/MonsterBodies.h"
#include "art/MonsterFolk.h"

namespace tf::art {

namespace {

constexpr int kRanks = 11;
constexpr int kKinds = 10;
constexpr int kOfAKind = 5;

struct Kind {
    Plan plan;
    std::uint32_t color;  // 0xRRGGBB
    std::uint32_t traits;
};

using P = Plan;
// The kinds of every rank, in the order of the monster names.
constexpr std::array<std::array<Kind, kKinds>, kRanks> kKindsOfRank = {{
    // Rat, Slime, Bat, Beetle, Toad, Imp, Kobold, Goblin, Wisp, Sporeling
    {{{P::Beast, 0x9a8f88, kRoundEars | kTail},
      {P::Blob, 0x5fd08a, 0},
      {P::Winged, 0x7a6a9a, kPointedEars},
      {P::Bug, 0x3a7ab0, kHorns},
      {P::Blob, 0x7aa84a, kBulky},
      {P::Humanoid, 0xd05a4a, kPointedEars | kHorns | kTail | kWings},
      {P::Humanoid, 0xc08a4a, kPointedEars | kBeak | kTail | kWeapon},
      {P::Humanoid, 0x7ab04a, kPointedEars | kWeapon},
      {P::Spirit, 0x8ad0f0, 0},
      {P::Blob, 0xd05a5a, kCap}}},
    // Wolf, Boar, Spider, Bandit, Skeleton, Zombie, Harpy, Gnoll, Orc, Lizardman
    {{{P::Beast, 0x7a8496, kPointedEars | kTail | kMane},
      {P::Beast, 0x8a5a44, kPointedEars | kTusks},
      {P::Bug, 0x4a3a5a, kManyEyes},
      {P::Humanoid, 0xd8a884, kWeapon | kHair},
      {P::Humanoid, 0xede2c8, kBones | kWeapon},
      {P::Humanoid, 0x8aa878, kRoundEars},
      {P::Winged, 0xc8a070, kHair},
      {P::Beast, 0xb89a5a, kPointedEars | kMane | kTail},
      {P::Humanoid, 0x6a9a4a, kTusks | kWeapon | kArmour},
      {P::Humanoid, 0x4a9a6a, kBeak | kTail | kWeapon | kSpikes}}},
    // Ghoul, Troll, Ogre, Wraith, Gargoyle, Minotaur, Basilisk, Werewolf, Centaur, Cyclops
    {{{P::Humanoid, 0x8a9a8a, kPointedEars},
      {P::Humanoid, 0x5a8a7a, kBulky | kTusks | kPointedEars | kWeapon},
      {P::Humanoid, 0xb0905a, kBulky | kTusks},
      {P::Spirit, 0x4a4a6a, 0},
      {P::Winged, 0x8a8a92, kHorns | kPointedEars},
      {P::Humanoid, 0x8a5a3a, kHorns | kBulky | kWeapon | kRoundEars},
      {P::Serpent, 0x6a8a3a, kHorns},
      {P::Beast, 0x6a5a4a, kPointedEars | kMane | kTail},
      {P::Humanoid, 0xc8986a, kWeapon | kHair},
      {P::Humanoid, 0xb8a080, kOneEye | kBulky | kWeapon}}},
    // Wyvern, Banshee, Golem, Naga, Manticore, Chimera, Revenant, Warlock, Hydra, Griffin
    {{{P::Dragon, 0x4a8a5a, 0},
      {P::Spirit, 0xa8b8d0, kHair},
      {P::Golem, 0x8a7a6a, 0},
      {P::Serpent, 0x3a8a8a, kMane},
      {P::Beast, 0xb8703a, kMane | kWings | kTail | kSpikes},
      {P::Beast, 0xa8804a, kMane | kHorns | kWings | kTail},
      {P::Humanoid, 0x6a7a8a, kBones | kArmour | kWeapon},
      {P::Robed, 0x4a2a6a, kWeapon},
      {P::Serpent, 0x4a7a4a, kHeads},
      {P::Winged, 0xc8a04a, kBeak | kTail | kMane}}},
    // Lich, Vampire, Behemoth, Kraken, Djinn, Salamander, Death Knight, Bone Colossus, Nightmare, Wendigo
    {{{P::Robed, 0x3a4a5a, kBones | kWeapon | kCrown},
      {P::Humanoid, 0xd8d0e0, kPointedEars | kWings},
      {P::Beast, 0x6a5a5a, kHorns | kTusks | kSpikes},
      {P::Horror, 0x8a3a5a, kBeak},
      {P::Spirit, 0x4a7ad0, kFire},
      {P::Serpent, 0xd0602a, kFire},
      {P::Humanoid, 0x3a3a4a, kArmour | kWeapon | kHorns | kSpikes},
      {P::Golem, 0xd8ccb0, kBones | kSpikes},
      {P::Beast, 0x2a2438, kMane | kFire | kTail | kHorns},
      {P::Humanoid, 0x6a6058, kBones | kAntlers}}},
    // Dragon, Phoenix, Titan, Juggernaut, Leviathan, Sphinx, Ifrit, Hellhound, Gorgon, Roc
    {{{P::Dragon, 0xc03a2a, kFire},
      {P::Winged, 0xf07a2a, kBeak | kFire | kTail | kMane},
      {P::Humanoid, 0x9a8acb, kBulky | kArmour | kWeapon},
      {P::Golem, 0x5a5a66, kSpikes | kHorns},
      {P::Serpent, 0x2a5a8a, kHorns},
      {P::Beast, 0xd0a850, kMane | kWings | kCrown},
      {P::Spirit, 0xe0502a, kFire | kHorns},
      {P::Beast, 0x3a2a2a, kPointedEars | kFire | kMane | kSpikes | kTail},
      {P::Serpent, 0x5a8a5a, kHair},
      {P::Winged, 0x8a6a4a, kBeak | kTail}}},
    // Demon, Archlich, Dracolich, Abomination, Devourer, Warlord, Horror, Fiend, Reaper, Ravager
    {{{P::Humanoid, 0xa02a2a, kHorns | kWings | kTail | kBulky},
      {P::Robed, 0x2a3a4a, kBones | kWeapon | kCrown | kHorns},
      {P::Dragon, 0x5a6a5a, kBones},
      {P::Blob, 0x8a6a7a, kTentacles | kSpikes | kManyEyes},
      {P::Horror, 0x6a2a3a, kTusks | kSpikes},
      {P::Humanoid, 0x7a5a4a, kArmour | kWeapon | kHorns | kBulky},
      {P::Horror, 0x4a3a5a, kManyEyes | kHorns},
      {P::Humanoid, 0x8a2a4a, kHorns | kTail | kPointedEars | kSpikes},
      {P::Robed, 0x1e1a24, kBones | kWeapon},
      {P::Beast, 0x5a3a2a, kHorns | kSpikes | kTusks | kTail}}},
    // Archdemon, Frost Giant, Fire Giant, Storm Giant, Bone Dragon, Shadow Drake, Void Stalker, Pit Lord, Doom Guard,
    // Blood Golem
    {{{P::Humanoid, 0x7a1a2a, kHorns | kWings | kTail | kBulky | kSpikes | kFire},
      {P::Humanoid, 0x8ab8d8, kBulky | kFrost | kArmour | kWeapon},
      {P::Humanoid, 0xb04a2a, kBulky | kFire | kArmour | kWeapon},
      {P::Humanoid, 0x5a6aa8, kBulky | kHair | kWeapon},
      {P::Dragon, 0xcfc6b0, kBones},
      {P::Dragon, 0x2a2a3a, kVoid},
      {P::Bug, 0x2a1a3a, kManyEyes | kVoid | kSpikes},
      {P::Humanoid, 0x6a2a1a, kBulky | kHorns | kTusks | kFire},
      {P::Humanoid, 0x4a2a2a, kArmour | kWeapon | kWings | kHorns},
      {P::Golem, 0x8a1a2a, kSpikes}}},
    // Void Dragon, Star Eater, Chaos Titan, Hell Lord, Wyrm King, Fallen Seraph, Dread Kraken, World Serpent,
    // Nether Beast, Grave Lord
    {{{P::Dragon, 0x2a1a4a, kVoid},
      {P::Horror, 0x1a1a3a, kVoid | kTusks | kSpikes},
      {P::Golem, 0x5a2a5a, kHorns | kFire | kSpikes},
      {P::Humanoid, 0x6a1010, kBulky | kHorns | kWings | kFire | kCrown},
      {P::Dragon, 0x2a6a4a, kCrown},
      {P::Winged, 0xd0c8e0, kHair | kArmour | kCrown},
      {P::Horror, 0x3a1a3a, kBeak | kSpikes | kManyEyes},
      {P::Serpent, 0x2a4a3a, kHorns | kSpikes},
      {P::Beast, 0x2a2a3a, kHorns | kSpikes | kManyEyes},
      {P::Robed, 0x2a2a2a, kBones | kCrown | kWeapon}}},
    // Demon King, Lich Emperor, Dragon Tyrant, Abyss Lord, Titan King, Doom Herald, Soul Devourer, Shadow Monarch,
    // Elder Wyrm, Plague Sovereign
    {{{P::Humanoid, 0x8a1020, kHorns | kWings | kTail | kBulky | kCrown | kFire},
      {P::Robed, 0x1a2a4a, kBones | kCrown | kWeapon | kWings},
      {P::Dragon, 0x8a1a1a, kCrown | kFire},
      {P::Horror, 0x1a0a2a, kHorns | kManyEyes | kTusks | kCrown},
      {P::Humanoid, 0x7a6ab0, kBulky | kArmour | kCrown | kWeapon},
      {P::Winged, 0x3a2a3a, kHorns | kArmour | kFire},
      {P::Spirit, 0x3a1a4a, kHorns | kCrown},
      {P::Robed, 0x100c18, kCrown | kWeapon | kVoid},
      {P::Serpent, 0x4a6a2a, kHeads | kHorns},
      {P::Blob, 0x6a7a2a, kTentacles | kManyEyes | kCrown | kSpikes}}},
    // World Eater, Void Emperor, Chaos God, Star Devourer, Primeval Wyrm, Lord of Ruin, Eclipse Dragon,
    // Oblivion Titan, Doom Incarnate, Night Everlasting
    {{{P::Horror, 0x4a1a1a, kTusks | kSpikes | kHorns | kVoid},
      {P::Robed, 0x140a24, kCrown | kVoid | kWeapon | kWings},
      {P::Horror, 0x3a0a3a, kManyEyes | kCrown | kHorns | kVoid},
      {P::Blob, 0x1a1a3a, kVoid | kTentacles | kHorns | kSpikes},
      {P::Serpent, 0x3a4a1a, kHeads | kHorns | kCrown},
      {P::Humanoid, 0x3a1a10, kBulky | kHorns | kArmour | kWeapon | kCrown | kFire},
      {P::Dragon, 0x1a1a2a, kVoid | kCrown | kFire},
      {P::Golem, 0x1a1424, kVoid | kSpikes | kCrown | kHorns},
      {P::Humanoid, 0x2a0a0a, kBulky | kHorns | kWings | kSpikes | kFire | kArmour},
      {P::Spirit, 0x0a0a1a, kVoid | kHorns | kCrown | kHair}}},
}};

// The eyes and the light of each rank: warm and friendly early, burning later.
constexpr std::array<std::uint32_t, kRanks> kEyeOfRank = {0x3a6ad0ff, 0x3a9a4aff, 0x9a6a2aff, 0xd0a020ff,
                                                          0xe07020ff, 0xe03020ff, 0xff3050ff, 0xc040ffff,
                                                          0x40e0ffff, 0xffd040ff, 0xff2020ff};
constexpr std::array<std::uint32_t, kRanks> kGlowOfRank = {0xffd060ff, 0xffb040ff, 0xff9030ff, 0xff6a30ff,
                                                           0x9a60ffff, 0xff4a40ff, 0xd040ffff, 0xa040ffff,
                                                           0x60a0ffff, 0x40e0ffff, 0xff3030ff};
// How the five of a kind differ: a turn of the hue and a brightness.
constexpr std::array<float, kOfAKind> kHueOfFive = {0.0f, 0.07f, -0.07f, 0.15f, -0.15f};
constexpr std::array<float, kOfAKind> kValueOfFive = {1.0f, 0.88f, 1.1f, 0.94f, 0.82f};
// and a tint, which also tells apart the five of a grey kind.
constexpr std::array<std::uint32_t, kOfAKind> kTintOfFive = {0x808080ff, 0xa0703aff, 0x4a6ac0ff, 0xc04a4aff,
                                                             0x5aa04aff};

Color Opaque(std::uint32_t rgb) { return Rgba(rgb << 8 | 0xffu); }

Look LookOf(int index, bool boss) {
    const int rank = index / (kKinds * kOfAKind);
    const int kind = index % kKinds;
    const int five = index % (kKinds * kOfAKind) / kKinds;
    const Kind& k = kKindsOfRank[static_cast<std::size_t>(rank)][static_cast<std::size_t>(kind)];
    Look look;
    look.plan = k.plan;
    look.traits = k.traits;
    look.seed = Hash(static_cast<std::uint32_t>(index), 0x6d6f6eu);
    look.menace = static_cast<float>(rank) / static_cast<float>(kRanks - 1);
    look.boss = boss;
    // The later of the five grow spikes and horns where their body has room for them.
    if (five == 3 && rank >= 1) look.traits |= kSpikes;
    if (five == 4 && rank >= 2) look.traits |= kHorns;
    if (boss) look.traits |= kCrown;
    look.marking = five == 0 ? 0 : 1 + (five - 1) % 3;
    const std::size_t f = static_cast<std::size_t>(five);
    const float saturation = 1.0f + 0.1f * look.menace;
    look.skin = Mix(Turned(Opaque(k.color), kHueOfFive[f], saturation, kValueOfFive[f]), Rgba(kTintOfFive[f]),
                    f == 0 ? 0.0f : 0.3f);
    look.belly = Lighter(Turned(look.skin, 0.04f, 0.8f), 0.38f);
    look.accent = Mix(Rgba(0xeadfc4ff), Rgba(0x3a2c3aff), look.menace * 0.75f);
    look.eye = Turned(Rgba(kEyeOfRank[static_cast<std::size_t>(rank)]), kHueOfFive[f] * 1.5f);
    look.glow = Rgba(kGlowOfRank[static_cast<std::size_t>(rank)]);
    if (look.Has(kFire)) look.glow = Turned(Rgba(0xff7a20ff), kHueOfFive[f] * 0.3f);
    if (look.Has(kFrost)) look.glow = Rgba(0x80e0ffff);
    if (look.Has(kVoid)) look.glow = Turned(Rgba(0xb070ffff), kHueOfFive[f]);
    // Each rank stands a little taller in the frame; a boss fills it.
    look.scale = 0.76f + 0.02f * static_cast<float>(rank) + (boss ? 0.1f : 0.0f);
    return look;
}

void PaintBody(Canvas& c, const Look& look) {
    using Painter = void (*)(Canvas&, const Look&);
    // In the order of Plan.
    constexpr Painter kPainters[] = {PaintBlob,    PaintBeast,  PaintHumanoid, PaintRobed,  PaintWinged, PaintBug,
                                     PaintSerpent, PaintSpirit, PaintGolem,    PaintHorror, PaintDragon};
    static_assert(std::size(kPainters) == static_cast<std::size_t>(Plan::Dragon) + 1);
    kPainters[static_cast<std::size_t>(look.plan)](c, look);
}

// Shrinks a monster whose wings, weapon or spikes would reach past the frame, about the point it
// stands on.
void FitToFrame(Look& look) {
    constexpr float kMargin = 2.5f, kGroundX = 50.0f, kGroundY = 91.0f;
    Canvas probe = Canvas::Measuring(100.0f);
    PaintBody(probe, look);
    const Bounds& b = probe.painted();
    float fit = 1.0f;
    if (b.x0 < kMargin) fit = std::min(fit, (kGroundX - kMargin) / (kGroundX - b.x0));
    if (b.x1 > 100.0f - kMargin) fit = std::min(fit, (100.0f - kMargin - kGroundX) / (b.x1 - kGroundX));
    if (b.y0 < kMargin) fit = std::min(fit, (kGroundY - kMargin) / (kGroundY - b.y0));
    look.scale *= fit;
}

}  // namespace

Pixels PaintMonster(int index, bool boss, int size) {
    const bool glowOnly = boss && (index < 0 || index >= kMonsterPictures);
    index = ((index % kMonsterPictures) + kMonsterPictures) % kMonsterPictures;
    Look look = LookOf(index, boss);
    FitToFrame(look);
    Canvas c(size, size, 100.0f);
    if (boss) {
        // A boss stands in a red glow over a burning ring.
        c.Glow(Circle({50, 52}, 30), Faded(Rgba(0xff3a2aff), 0.35f), 22);
        c.Glow(Ellipse({50, 89.5f}, 36, 5), Faded(Rgba(0xff6a20ff), 0.5f), 4);
        c.Fill(Subtract(Ellipse({50, 89.5f}, 38, 6), Ellipse({50, 89.5f}, 34.5f, 4.4f)), Rgba(0xffb040ff));
    } else if (look.menace > 0.55f) {
        c.Glow(Circle({50, 55}, 24), Faded(look.glow, 0.12f + 0.15f * look.menace), 20);
    }
    if (glowOnly) return c.Finish();
    c.Glow(Ellipse({50, 91}, 26.0f * look.scale, 4.0f), Rgba(0x00000066), 5);
    PaintBody(c, look);
    return c.Finish();
}

}  // namespace tf::art
