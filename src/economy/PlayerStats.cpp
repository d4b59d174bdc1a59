#include "economy/PlayerStats.h"

#include <array>
#include <string_view>

#include "engine/Elements.h"
#include "state/CureencyConverter.h"
#include "state/Player.h"

namespace tf {

namespace {

// An item as a statistic reads it.
struct Piece {
    bool Player::*equiped;
    double Player::*level;
    double Player::*value;
    double Player::*stored;
};

// One statistic: its weapon, the seven armour pieces and jewels in the order they are added, and
// its relic.
struct Statistic {
    double Player::*result;
    Piece weapon;
    std::array<Piece, 7> pieces;
    double Player::*relic;
    double Player::*relicLevel;
};

enum StatisticId : int { Attack, MonsterGold, GoldPerClick };

// clang-format off
constexpr Statistic kStatistics[] = {
    {&Player::playerAttack,
     {&Player::swordEquiped, &Player::swordLevel, &Player::sword, &Player::swordStoredValue},
     {{{&Player::heavyHelmetEquiped, &Player::heavyHelmetLevel, &Player::heavyHelmet, &Player::heavyHelmetStoredValue},
       {&Player::heavyShieldEquiped, &Player::heavyShieldLevel, &Player::heavyShield, &Player::heavyShieldStoredValue},
       {&Player::heavyArmorEquiped, &Player::heavyArmorLevel, &Player::heavyArmor, &Player::heavyArmorStoredValue},
       {&Player::heavyGlovesEquiped, &Player::heavyGlovesLevel, &Player::heavyGloves, &Player::heavyGlovesStoredValue},
       {&Player::heavyBootsEquiped, &Player::heavyBootsLevel, &Player::heavyBoots, &Player::heavyBootsStoredValue},
       {&Player::earthRingEquiped, &Player::earthRingLevel, &Player::earthRing, &Player::earthRingStoredValue},
       {&Player::seaNecklaceEquiped, &Player::seaNecklaceLevel, &Player::seaNecklace,
        &Player::seaNecklaceStoredValue}}},
     &Player::fireGodPill, &Player::fireGodPillLevel},
    {&Player::addedRewardCoins,
     {&Player::bowEquiped, &Player::bowLevel, &Player::bow, &Player::bowStoredValue},
     {{{&Player::mediumHelmetEquiped, &Player::mediumHelmetLevel, &Player::mediumHelmet,
        &Player::mediumHelmetStoredValue},
       {&Player::mediumShieldEquiped, &Player::mediumShieldLevel, &Player::mediumShield,
        &Player::mediumShieldStoredValue},
       {&Player::mediumArmorEquiped, &Player::mediumArmorLevel, &Player::mediumArmor, &Player::mediumArmorStoredValue},
       {&Player::mediumGlovesEquiped, &Player::mediumGlovesLevel, &Player::mediumGloves,
        &Player::mediumGlovesStoredValue},
       {&Player::mediumBootsEquiped, &Player::mediumBootsLevel, &Player::mediumBoots, &Player::mediumBootsStoredValue},
       {&Player::bloodRingEquiped, &Player::bloodRingLevel, &Player::bloodRing, &Player::bloodRingStoredValue},
       {&Player::deathNecklaceEquiped, &Player::deathNecklaceLevel, &Player::deathNecklace,
        &Player::deathNecklaceStoredValue}}},
     &Player::scrollOfSins, &Player::scrollOfSinsLevel},
    {&Player::goldPerClick,
     {&Player::staffEquiped, &Player::staffLevel, &Player::staff, &Player::staffStoredValue},
     {{{&Player::lightHelmetEquiped, &Player::lightHelmetLevel, &Player::lightHelmet, &Player::lightHelmetStoredValue},
       {&Player::lightShieldEquiped, &Player::lightShieldLevel, &Player::lightShield, &Player::lightShieldStoredValue},
       {&Player::lightArmorEquiped, &Player::lightArmorLevel, &Player::lightArmor, &Player::lightArmorStoredValue},
       {&Player::lightGlovesEquiped, &Player::lightGlovesLevel, &Player::lightGloves, &Player::lightGlovesStoredValue},
       {&Player::lightBootsEquiped, &Player::lightBootsLevel, &Player::lightBoots, &Player::lightBootsStoredValue},
       {&Player::goldRingEquiped, &Player::goldRingLevel, &Player::goldRing, &Player::goldRingStoredValue},
       {&Player::mortalNecklaceEquiped, &Player::mortalNecklaceLevel, &Player::mortalNeckLace,
        &Player::mortalNeckLaceStoredValue}}},
     &Player::havensWrit, &Player::havensWritLevel},
};
// clang-format on

struct Rank {
    double atLeast;
    std::string_view text;
};

// From the top, the first rank the attack reaches; some names stand for more than one band.
constexpr Rank kRanks[] = {
    {1e64, "HEAVNLY IMMORTAL"},
    {1e62, "HEAVNLY IMMORTAL"},
    {1e60, "HAGEMONIC KING"},
    {1e58, "HAGEMON"},
    {1e52, "ETARNEL EMPEROR"},
    {1e48, "HALF ETARNAL"},
    {1e44, "HEAVNLY IMMORTAL"},
    {1e38, "EARTH IMMORTAL"},
    {1e34, "TRUE IMMORTAL"},
    {1e30, "CELESTIAL"},
    {1e28, "DEMI GOD"},
    {1e24, "TRANCEDER"},
    {1e21, "DRAGON KING"},
    {1e18, "EMPEROR"},
    {1e16, "OBSIDIAN"},
    {1e14, "PLATINUM"},
    {1e13, "DIAMOND 3"},
    {1e12, "DIAMOND 1"},
    {1e11, "DIAMOND 2"},
    {1e10, "DIAMOND 3"},
    {1e9, "GOLD 1"},
    {1e8, "GOLD 2"},
    {1e7, "SILVER 1"},
    {1e6, "SILVER 2"},
    {1e5, "SILVER 3"},
    {1e4, "BRONZE 1"},
    {500, "BRONZE 2"},
    {100, "BRONZE 3"},
};

}  // namespace

void PlayerStats::Update(float) {
    constexpr std::string_view kPrefix = "ATK: ";
    text_.assign(kPrefix);
    CureencyConverter::Instance()->AppendCurrency(text_, player->playerAttack, false, false);
    attackText->SetText(text_);
    infoAttackText->SetText(std::string_view(text_).substr(kPrefix.size()));
    CheckAdventurerRank();
    CheckAttackValue();
    CheckMonsterGoldValue();
    CheckGoldPerClickValue();
}

void PlayerStats::CheckAdventurerRank() {
    for (const Rank& rank : kRanks) {
        if (player->playerAttack >= rank.atLeast) {
            playerAdeventurerRank->SetText(rank.text);
            return;
        }
    }
}

// The mace has no stored value: while it is worn its value is the attack's weapon term in place
// of the sword's, so its purchases last beyond the next frame.
void PlayerStats::CheckAttackValue() { Compute(Attack, player->maceEquiped ? &player->mace : nullptr); }
void PlayerStats::CheckMonsterGoldValue() { Compute(MonsterGold, nullptr); }
void PlayerStats::CheckGoldPerClickValue() { Compute(GoldPerClick, nullptr); }

void PlayerStats::Compute(int statistic, const double* weaponInstead) {
    const Statistic& s = kStatistics[statistic];
    Player& p = *player;
    // The weapon counts while worn, whatever its level.
    p.*s.weapon.stored = p.*s.weapon.equiped ? p.*s.weapon.value : 0.0;
    // An item worn but never bought keeps contributing what it contributed last.
    for (const Piece& piece : s.pieces) {
        if (!(p.*piece.equiped)) {
            p.*piece.stored = 0.0;
        } else if (p.*piece.level > 0) {
            p.*piece.stored = p.*piece.value;
        }
    }
    double sum = weaponInstead != nullptr ? *weaponInstead : p.*s.weapon.stored;
    for (const Piece& piece : s.pieces) sum += p.*piece.stored;
    p.*s.result = p.*s.relicLevel > 0 ? sum * p.*s.relic : sum;
}

void PlayerStats::Describe(Inspector& in) {
    in.Operation("CheckAdventurerRank", [this] { CheckAdventurerRank(); });
}

}  // namespace tf
