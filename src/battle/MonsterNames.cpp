/*
 * Turns a monster index into a name and a coloured sprite, with no stored state: the same index
 * gives the same monster each time. Split breaks the index into rank, kind and epithet;
 * MonsterName joins two words from that rank's lists, and MonsterSprite reuses the name and takes
 * its colours from the kind and the rank. Reordering a word list therefore renames monsters, and
 * both public functions accept an index outside the range.
 */
#include "battle/MonsterNames.h"

#include <array>
#include <string_view>

namespace tf {

namespace {

// Fifty monsters to a rank: each rank pairs its ten kinds with its five epithets, so neighbouring
// indices are different kinds, and every rank sounds worse than the one before.
constexpr int kRanks = 11;
constexpr int kKinds = 10;
constexpr int kEpithets = 5;
// 11 x 10 x 5 = 550. This ties the tables to the public count, so the range check in MonsterName
// is enough to keep each index Split derives inside its table.
static_assert(kRanks * kKinds * kEpithets == kMonsterCount);

// The arrays fix the word counts: one word too many does not compile, but a missing one leaves an
// empty view and so a name lacking that word.
struct Rank {
    std::array<std::string_view, kKinds> kinds;
    std::array<std::string_view, kEpithets> epithets;
};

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
// and the same slot darkens as the ranks climb. 0xRRGGBBAA.
constexpr std::array<std::uint32_t, kKinds> kBodyColors = {0x8fbf5aff, 0x4cc38aff, 0x7a6fd0ff, 0xc9a33bff, 0x5aa0d1ff,
                                                           0xd1605aff, 0xb87a4aff, 0x6fb0a0ff, 0xd08fc0ff, 0xa0a8b8ff};
constexpr std::array<std::uint32_t, kRanks> kMarkColors = {0x3d5c2aff, 0x4a3a2aff, 0x3a2a4aff, 0x2a3a5cff,
                                                           0x5c2a2aff, 0x6a3a10ff, 0x2a0a3aff, 0x401010ff,
                                                           0x101030ff, 0x300a0aff, 0x0a0a0aff};

// An index taken apart. `rank` points into the constant table, so it stays valid after Split
// returns; `rankIndex` is kept beside it to choose the marking colour.
struct Parts {
    const Rank* rank;
    int rankIndex;
    int kind;
    int epithet;
};

// Needs an index from 0 to 549, as it checks nothing itself. Index 137 gives rank 137 / 50 = 2 and
// 37 within it, so kind 37 % 10 = 7 and epithet 37 / 10 = 3: "Grim Werewolf".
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

Sprite MonsterSprite(int index) {
    Sprite sprite{MonsterName(index), SpriteShape::Monster, kBodyColors[0], kMarkColors[0], 0};
    // A name in range has at least its space, so an empty one means a bad index. Returning here
    // keeps Split from being called with it; the caller gets a nameless sprite in the first
    // colours.
    if (sprite.name.empty()) return sprite;
    const Parts p = Split(index);
    sprite.primary = kBodyColors[static_cast<std::size_t>(p.kind)];
    // Index 137 gets body 0x6fb0a0ff (kind 7) and marking 0x3a2a4aff (rank 2). The epithet plays
    // no part, so the five monsters sharing a rank and kind share both colours.
    sprite.secondary = kMarkColors[static_cast<std::size_t>(p.rankIndex)];
    // The pattern picks the body and the markings the front end paints; every monster has its own.
    sprite.pattern = static_cast<std::uint32_t>(index);
    return sprite;
}

}  // namespace tf
