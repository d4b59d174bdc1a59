/*
 * Decodes a monster's index into a rank, a kind and an epithet, then looks up its words and
 * colours in fixed tables. MonsterName and MonsterLook both go through Split, which keeps a
 * monster's name and its colours in step. Both check the range before calling it, because Split
 * itself does not. The order of the table entries is part of the result: moving a word renames
 * monsters and gives a kind another colour.
 */
#include "art/MonsterNames.h"

#include <array>
#include <string_view>

namespace tf {

namespace {

// Fifty monsters to a rank: each rank pairs its ten kinds with its five epithets, so neighbouring
// indices are different kinds, and every rank sounds worse than the one before.
constexpr int kRanks = 11;
constexpr int kKinds = 10;
constexpr int kEpithets = 5;
// 11 * 10 * 5 = 550. The build stops if a rank, kind or epithet is added without changing the
// count that callers use.
static_assert(kRanks * kKinds * kEpithets == kMonsterCount);

// The views point at string literals, which last for the whole program, so nothing here owns or
// frees text.
struct Rank {
    std::array<std::string_view, kKinds> kinds;
    std::array<std::string_view, kEpithets> epithets;
};

// The position of a kind in its row also picks its body colour. A row with too few words would
// still compile, its last entries empty, and those monsters would be named by half, so keep the
// rows full.
constexpr std::array<Rank, kRanks> kRankWords = {{
    {{"Rat", "Slime", "Bat", "Beetle", "Toad", "Imp", "Kobold", "Goblin", "Wisp", "Sporeling"},
     {"Sickly", "Mossy", "Grumpy", "Sneaky", "Muddy"}},
    {{"Wolf", "Boar", "Spider", "Bandit", "Skeleton", "Zombie", "Harpy", "Gnoll", "Orc", "Lizardman"},
     {"Feral", "Rabid", "Hungry", "Rotting", "Savage"}},
    {{"Ghoul", "Troll", "Ogre", "Wraith", "Gargoyle", "Minotaur", "Basilisk", "Werewolf", "Centaur", "Cyclops"},
     {"Vile", "Brutal", "Cursed", "Grim", "Venomous"}},
    {{"Wyvern", "Banshee", "Golem", "Naga", "Manticore", "Chimera", "Revenant", "Warlock", "Hydra", "Griffin"},
     {"Dread", "Ironhide", "Bloodthirsty", "Shadow", "Frenzied"}},
    {{"Lich", "Vampire", "Behemoth", "Kraken", "Djinn", "Salamander", "Death Knight", "Bone Colossus", "Nightmare",
      "Wendigo"},
     {"Infernal", "Ancient", "Merciless", "Plagued", "Stormborn"}},
    {{"Dragon", "Phoenix", "Titan", "Juggernaut", "Leviathan", "Sphinx", "Ifrit", "Hellhound", "Gorgon", "Roc"},
     {"Elder", "Burning", "Ruinous", "Colossal", "Thundering"}},
    {{"Demon", "Archlich", "Dracolich", "Abomination", "Devourer", "Warlord", "Horror", "Fiend", "Reaper", "Ravager"},
     {"Abyssal", "Nightmarish", "Deathless", "Blighted", "Tyrannical"}},
    {{"Archdemon", "Frost Giant", "Fire Giant", "Storm Giant", "Bone Dragon", "Shadow Drake", "Void Stalker",
      "Pit Lord", "Doom Guard", "Blood Golem"},
     {"Unholy", "Searing", "Vengeful", "Wrathful", "Accursed"}},
    {{"Void Dragon", "Star Eater", "Chaos Titan", "Hell Lord", "Wyrm King", "Fallen Seraph", "Dread Kraken",
      "World Serpent", "Nether Beast", "Grave Lord"},
     {"Eternal", "Apocalyptic", "Sovereign", "Dominating", "Primordial"}},
    {{"Demon King", "Lich Emperor", "Dragon Tyrant", "Abyss Lord", "Titan King", "Doom Herald", "Soul Devourer",
      "Shadow Monarch", "Elder Wyrm", "Plague Sovereign"},
     {"Undying", "Omnipotent", "Cataclysmic", "Celestial", "Godslaying"}},
    {{"World Eater", "Void Emperor", "Chaos God", "Star Devourer", "Primeval Wyrm", "Lord of Ruin", "Eclipse Dragon",
      "Oblivion Titan", "Doom Incarnate", "Night Everlasting"},
     {"Almighty", "Supreme", "Unending", "Worldbreaking", "Transcendent"}},
}};

// One body colour per kind slot and a darker marking per rank, so a rank's kinds differ in colour
// and the same slot darkens as the ranks climb.
constexpr std::array<Color, kKinds> kBodyColors = {
    Rgba(0x8fbf5aff), Rgba(0x4cc38aff), Rgba(0x7a6fd0ff), Rgba(0xc9a33bff), Rgba(0x5aa0d1ff),
    Rgba(0xd1605aff), Rgba(0xb87a4aff), Rgba(0x6fb0a0ff), Rgba(0xd08fc0ff), Rgba(0xa0a8b8ff)};
constexpr std::array<Color, kRanks> kMarkColors = {
    Rgba(0x3d5c2aff), Rgba(0x4a3a2aff), Rgba(0x3a2a4aff), Rgba(0x2a3a5cff), Rgba(0x5c2a2aff), Rgba(0x6a3a10ff),
    Rgba(0x2a0a3aff), Rgba(0x401010ff), Rgba(0x101030ff), Rgba(0x300a0aff), Rgba(0x0a0a0aff)};

// An index taken apart. The rank pointer leads into the constant table, so it stays valid and
// needs no cleaning up.
struct Parts {
    const Rank* rank;
    int rankIndex;
    int kind;
    int epithet;
};

// Needs an index from 0 to kMonsterCount - 1. The kind changes fastest, then the epithet, then the
// rank: 137 gives rank 2 and 37 within it, so kind 7 and epithet 3, "Grim Werewolf".
Parts Split(int index) {
    const int rank = index / (kKinds * kEpithets);
    const int within = index % (kKinds * kEpithets);
    return {&kRankWords[static_cast<std::size_t>(rank)], rank, within % kKinds, within / kKinds};
}

}  // namespace

std::string MonsterName(int index) {
    if (index < 0 || index >= kMonsterCount) return {};
    const Parts p = Split(index);
    std::string name(p.rank->epithets[static_cast<std::size_t>(p.epithet)]);
    name += ' ';
    name += p.rank->kinds[static_cast<std::size_t>(p.kind)];
    return name;
}

SpriteLook MonsterLook(int index) {
    // An index out of range still yields a drawable look, the same as that of monster 0, where
    // MonsterName gives an empty string.
    if (index < 0 || index >= kMonsterCount) return {SpriteShape::Monster, kBodyColors[0], kMarkColors[0], 0};
    const Parts p = Split(index);
    // The pattern picks the body and the markings; every monster has its own.
    return {SpriteShape::Monster, kBodyColors[static_cast<std::size_t>(p.kind)],
            kMarkColors[static_cast<std::size_t>(p.rankIndex)], static_cast<std::uint32_t>(index)};
}

}  // namespace tf
