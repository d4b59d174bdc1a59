#pragma once
// The 25 equipment variants, once: their kind, the Player fields of their price, level, value,
// stored value and worn flag (bound through the field table by the fields' names), and the
// statistic their value feeds. Purchases, the shop, the derived statistics, reincarnation, the
// equipment windows and the rewards all index this table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "state/PlayerFields.h"

namespace tf {

// In the order of Player's fields.
enum class EquipmentKind : std::uint8_t { Weapons, Helmets, Armours, Shields, Gloves, Boots, Rings, Necklaces };
inline constexpr std::size_t kEquipmentKindCount = 8;

// The derived statistic an item's value makes up.
enum class Statistic : std::uint8_t { Attack, MonsterGold, GoldPerClick };

// The variants, in the order of Player's fields.
// clang-format off
enum class Equipment : std::uint8_t {
    Sword, Bow, Staff, Mace,
    LightHelmet, MediumHelmet, HeavyHelmet,
    LightArmor, MediumArmor, HeavyArmor,
    LightShield, MediumShield, HeavyShield,
    LightGloves, MediumGloves, HeavyGloves,
    LightBoots, MediumBoots, HeavyBoots,
    GoldRing, BloodRing, EarthRing,
    MortalNecklace, DeathNecklace, SeaNecklace,
};
// clang-format on
inline constexpr std::size_t kEquipmentCount = 25;

struct EquipmentVariant {
    Equipment id;
    EquipmentKind kind;
    std::string_view name;       // the prefix of its price, level and worn flag: "mortalNecklace"
    std::string_view valueName;  // its value, the prefix of its stored value: "mortalNeckLace"
    double Player::*price;
    double Player::*level;
    double Player::*value;
    double Player::*storedValue;  // null for the mace, which buys its attack directly
    bool Player::*equipped;
    Statistic feeds;
};

namespace equipment_detail {
using E = Equipment;
using K = EquipmentKind;
using S = Statistic;

// A variant bound to the Player fields of its names.
constexpr EquipmentVariant Row(Equipment id, EquipmentKind kind, std::string_view name, std::string_view valueName,
                               Statistic feeds) {
    return {id,
            kind,
            name,
            valueName,
            FieldNamed<double>(name, "Price"),
            FieldNamed<double>(name, "Level"),
            FieldNamed<double>(valueName),
            FieldNamed<double>(valueName, "StoredValue"),
            FieldNamed<bool>(name, "Equiped"),
            feeds};
}

// clang-format off
inline constexpr std::array<EquipmentVariant, kEquipmentCount> kTable = {{
    Row(E::Sword, K::Weapons, "sword", "sword", S::Attack),
    Row(E::Bow, K::Weapons, "bow", "bow", S::MonsterGold),
    Row(E::Staff, K::Weapons, "staff", "staff", S::GoldPerClick),
    Row(E::Mace, K::Weapons, "mace", "mace", S::Attack),
    Row(E::LightHelmet, K::Helmets, "lightHelmet", "lightHelmet", S::GoldPerClick),
    Row(E::MediumHelmet, K::Helmets, "mediumHelmet", "mediumHelmet", S::MonsterGold),
    Row(E::HeavyHelmet, K::Helmets, "heavyHelmet", "heavyHelmet", S::Attack),
    Row(E::LightArmor, K::Armours, "lightArmor", "lightArmor", S::GoldPerClick),
    Row(E::MediumArmor, K::Armours, "mediumArmor", "mediumArmor", S::MonsterGold),
    Row(E::HeavyArmor, K::Armours, "heavyArmor", "heavyArmor", S::Attack),
    Row(E::LightShield, K::Shields, "lightShield", "lightShield", S::GoldPerClick),
    Row(E::MediumShield, K::Shields, "mediumShield", "mediumShield", S::MonsterGold),
    Row(E::HeavyShield, K::Shields, "heavyShield", "heavyShield", S::Attack),
    Row(E::LightGloves, K::Gloves, "lightGloves", "lightGloves", S::GoldPerClick),
    Row(E::MediumGloves, K::Gloves, "mediumGloves", "mediumGloves", S::MonsterGold),
    Row(E::HeavyGloves, K::Gloves, "heavyGloves", "heavyGloves", S::Attack),
    Row(E::LightBoots, K::Boots, "lightBoots", "lightBoots", S::GoldPerClick),
    Row(E::MediumBoots, K::Boots, "mediumBoots", "mediumBoots", S::MonsterGold),
    Row(E::HeavyBoots, K::Boots, "heavyBoots", "heavyBoots", S::Attack),
    Row(E::GoldRing, K::Rings, "goldRing", "goldRing", S::GoldPerClick),
    Row(E::BloodRing, K::Rings, "bloodRing", "bloodRing", S::MonsterGold),
    Row(E::EarthRing, K::Rings, "earthRing", "earthRing", S::Attack),
    Row(E::MortalNecklace, K::Necklaces, "mortalNecklace", "mortalNeckLace", S::GoldPerClick),
    Row(E::DeathNecklace, K::Necklaces, "deathNecklace", "deathNecklace", S::MonsterGold),
    Row(E::SeaNecklace, K::Necklaces, "seaNecklace", "seaNecklace", S::Attack),
}};
// clang-format on

// Every name binds a field, but the mace has no stored value: a misspelt name fails here.
constexpr bool Bound() {
    for (const EquipmentVariant& v : kTable) {
        if (v.price == nullptr || v.level == nullptr || v.value == nullptr || v.equipped == nullptr) return false;
        if ((v.storedValue == nullptr) != (v.id == E::Mace)) return false;
    }
    return true;
}
static_assert(Bound(), "every variant's names are fields of Player");

constexpr bool InOrder() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (static_cast<std::size_t>(kTable[i].id) != i) return false;
        if (i > 0 && kTable[i].kind < kTable[i - 1].kind) return false;
    }
    return true;
}
static_assert(InOrder(), "the table is indexed by Equipment and holds each kind's variants together");
}  // namespace equipment_detail

// All 25 variants, in the order of Player's fields.
constexpr std::span<const EquipmentVariant, kEquipmentCount> EquipmentTable() { return equipment_detail::kTable; }

constexpr const EquipmentVariant& Variant(Equipment id) {
    return equipment_detail::kTable[static_cast<std::size_t>(id)];
}

namespace equipment_detail {
// Where each kind's variants begin in the table, and where the last kind's end.
inline constexpr std::array<std::size_t, kEquipmentKindCount + 1> kKindStarts = [] {
    std::array<std::size_t, kEquipmentKindCount + 1> starts{};
    for (std::size_t i = kEquipmentCount; i-- > 0;) starts[static_cast<std::size_t>(kTable[i].kind)] = i;
    starts[kEquipmentKindCount] = kEquipmentCount;
    return starts;
}();
}  // namespace equipment_detail

// The variants of one kind, in the order every window and the shop treat them. The shop asks it
// for every kind in every frame: a lookup, not a search.
constexpr std::span<const EquipmentVariant> VariantsOf(EquipmentKind kind) {
    const auto k = static_cast<std::size_t>(kind);
    const std::size_t first = equipment_detail::kKindStarts[k];
    return std::span<const EquipmentVariant>(equipment_detail::kTable)
        .subspan(first, equipment_detail::kKindStarts[k + 1] - first);
}

// The variant of a kind whose worn share makes up the statistic (the mace has no share).
constexpr const EquipmentVariant& ShareOf(EquipmentKind kind, Statistic statistic) {
    for (const EquipmentVariant& v : VariantsOf(kind)) {
        if (v.feeds == statistic && v.storedValue != nullptr) return v;
    }
    return equipment_detail::kTable[0];  // not reached: every kind feeds every statistic
}

// What a new game starts with, the values reincarnation returns to.
double DefaultPrice(const EquipmentVariant& variant);
double DefaultValue(const EquipmentVariant& variant);

}  // namespace tf
