#include "economy/PlayerStats.h"

#include <array>
#include <bit>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "engine/Elements.h"
#include "state/CurrencyConverter.h"
#include "state/EquipmentTable.h"
#include "state/Player.h"

namespace tf {

namespace {

// The kinds in the order their shares are added, from the weapon on.
constexpr EquipmentKind kSumOrder[kEquipmentKindCount] = {
    EquipmentKind::Weapons, EquipmentKind::Helmets, EquipmentKind::Shields, EquipmentKind::Armours,
    EquipmentKind::Gloves,  EquipmentKind::Boots,   EquipmentKind::Rings,   EquipmentKind::Necklaces,
};

// One statistic: where it goes, the variant of each kind that makes it up (the weapon first), and
// its relic.
struct Sum {
    double Player::*result;
    std::array<const EquipmentVariant*, kEquipmentKindCount> shares;
    double Player::*relic;
    double Player::*relicLevel;
};

constexpr Sum MakeSum(double Player::*result, Statistic statistic, double Player::*relic, double Player::*relicLevel) {
    Sum sum{result, {}, relic, relicLevel};
    for (std::size_t i = 0; i < kEquipmentKindCount; ++i) sum.shares[i] = &ShareOf(kSumOrder[i], statistic);
    return sum;
}

constexpr Sum kSums[] = {
    MakeSum(&Player::playerAttack, Statistic::Attack, &Player::fireGodPill, &Player::fireGodPillLevel),
    MakeSum(&Player::addedRewardCoins, Statistic::MonsterGold, &Player::scrollOfSins, &Player::scrollOfSinsLevel),
    MakeSum(&Player::goldPerClick, Statistic::GoldPerClick, &Player::havensWrit, &Player::havensWritLevel),
};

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

// The rank an attack reaches, or none (below the first, or not a number).
const std::string_view* RankOf(double attack) {
    for (const Rank& rank : kRanks) {
        if (attack >= rank.atLeast) return &rank.text;
    }
    return nullptr;
}

}  // namespace

void PlayerStats::Update(float) {
    attackText->SetNumber(player->playerAttack, [](std::string& text, double attack) {
        text += "ATK: ";
        CurrencyConverter::AppendAmount(text, attack);
    });
    infoAttackText->SetNumber(player->playerAttack, CurrencyConverter::AppendAmount);
    CheckAdventurerRank();
    CheckAttackValue();
    CheckMonsterGoldValue();
    CheckGoldPerClickValue();
}

// The rank is looked up again only for another attack (its bits).
void PlayerStats::CheckAdventurerRank() {
    const auto bits = std::bit_cast<std::uint64_t>(player->playerAttack);
    if (bits != rankedAttack_) {
        rankedAttack_ = bits;
        rank_ = RankOf(player->playerAttack);
    }
    if (rank_ != nullptr) playerAdventurerRank->SetLastingText(*rank_);
}

// The mace has no stored value: while it is worn its value is the attack's weapon term in place
// of the sword's, so its purchases last beyond the next frame.
void PlayerStats::CheckAttackValue() { Compute(Statistic::Attack, player->maceEquipped ? &player->mace : nullptr); }
void PlayerStats::CheckMonsterGoldValue() { Compute(Statistic::MonsterGold, nullptr); }
void PlayerStats::CheckGoldPerClickValue() { Compute(Statistic::GoldPerClick, nullptr); }

namespace {

// Brings a piece's stored value up to date and returns it. An item worn but never bought keeps
// contributing what it contributed last.
[[gnu::always_inline]] inline double SettlePiece(Player& p, const EquipmentVariant& piece) {
    if (!(p.*piece.equipped)) {
        p.*piece.storedValue = 0.0;
    } else if (p.*piece.level > 0) {
        p.*piece.storedValue = p.*piece.value;
    }
    return p.*piece.storedValue;
}

// Brings the statistic's stored values up to date and returns the statistic, its shares added
// from the weapon on. The shares are unrolled, so each is read at its fixed place in the record.
template <std::size_t S, std::size_t... I>
double SettleEach(Player& p, const double* weaponInstead, std::index_sequence<I...>) {
    constexpr const Sum& s = kSums[S];
    // The weapon counts while worn, whatever its level.
    const EquipmentVariant& weapon = *s.shares[0];
    p.*weapon.storedValue = p.*weapon.equipped ? p.*weapon.value : 0.0;
    double sum = weaponInstead != nullptr ? *weaponInstead : p.*weapon.storedValue;
    ((sum += SettlePiece(p, *s.shares[I + 1])), ...);
    return p.*s.relicLevel > 0 ? sum * p.*s.relic : sum;
}

template <std::size_t S>
double SettleOne(Player& p, const double* weaponInstead) {
    return SettleEach<S>(p, weaponInstead, std::make_index_sequence<kEquipmentKindCount - 1>{});
}

double Settle(Player& p, Statistic statistic, const double* weaponInstead) {
    switch (statistic) {
        case Statistic::Attack: return SettleOne<static_cast<std::size_t>(Statistic::Attack)>(p, weaponInstead);
        case Statistic::MonsterGold: return SettleOne<static_cast<std::size_t>(Statistic::MonsterGold)>(p, weaponInstead);
        case Statistic::GoldPerClick:
            return SettleOne<static_cast<std::size_t>(Statistic::GoldPerClick)>(p, weaponInstead);
    }
    return 0.0;
}

}  // namespace

void PlayerStats::Compute(Statistic statistic, const double* weaponInstead) {
    player->*kSums[static_cast<std::size_t>(statistic)].result = Settle(*player, statistic, weaponInstead);
}

// Worked out on a copy, as the next frame will on the record.
double PlayerStats::Projected(const Player& player, Statistic statistic) {
    Player settled = player;
    const bool mace = statistic == Statistic::Attack && settled.maceEquipped;
    return Settle(settled, statistic, mace ? &settled.mace : nullptr);
}

void PlayerStats::Describe(Inspector& in) {
    in.Operation(Names::CheckAdventurerRank, [this] { CheckAdventurerRank(); });
}

}  // namespace tf
