#pragma once
// The 25 equipment variants, once: their kind, the Player fields of their price, level, value,
// stored value and worn flag, and the statistic their value feeds. Purchases, the shop, the
// derived statistics, reincarnation, the equipment windows and the rewards all index this table.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "state/Player.h"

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
    bool Player::*equiped;
    Statistic feeds;
};

namespace equipment_detail {
using E = Equipment;
using K = EquipmentKind;
using S = Statistic;
using P = Player;
// clang-format off
inline constexpr std::array<EquipmentVariant, kEquipmentCount> kTable = {{
    {E::Sword, K::Weapons, "sword", "sword", &P::swordPrice, &P::swordLevel, &P::sword, &P::swordStoredValue,
     &P::swordEquiped, S::Attack},
    {E::Bow, K::Weapons, "bow", "bow", &P::bowPrice, &P::bowLevel, &P::bow, &P::bowStoredValue, &P::bowEquiped,
     S::MonsterGold},
    {E::Staff, K::Weapons, "staff", "staff", &P::staffPrice, &P::staffLevel, &P::staff, &P::staffStoredValue,
     &P::staffEquiped, S::GoldPerClick},
    {E::Mace, K::Weapons, "mace", "mace", &P::macePrice, &P::maceLevel, &P::mace, nullptr, &P::maceEquiped,
     S::Attack},
    {E::LightHelmet, K::Helmets, "lightHelmet", "lightHelmet", &P::lightHelmetPrice, &P::lightHelmetLevel,
     &P::lightHelmet, &P::lightHelmetStoredValue, &P::lightHelmetEquiped, S::GoldPerClick},
    {E::MediumHelmet, K::Helmets, "mediumHelmet", "mediumHelmet", &P::mediumHelmetPrice, &P::mediumHelmetLevel,
     &P::mediumHelmet, &P::mediumHelmetStoredValue, &P::mediumHelmetEquiped, S::MonsterGold},
    {E::HeavyHelmet, K::Helmets, "heavyHelmet", "heavyHelmet", &P::heavyHelmetPrice, &P::heavyHelmetLevel,
     &P::heavyHelmet, &P::heavyHelmetStoredValue, &P::heavyHelmetEquiped, S::Attack},
    {E::LightArmor, K::Armours, "lightArmor", "lightArmor", &P::lightArmorPrice, &P::lightArmorLevel,
     &P::lightArmor, &P::lightArmorStoredValue, &P::lightArmorEquiped, S::GoldPerClick},
    {E::MediumArmor, K::Armours, "mediumArmor", "mediumArmor", &P::mediumArmorPrice, &P::mediumArmorLevel,
     &P::mediumArmor, &P::mediumArmorStoredValue, &P::mediumArmorEquiped, S::MonsterGold},
    {E::HeavyArmor, K::Armours, "heavyArmor", "heavyArmor", &P::heavyArmorPrice, &P::heavyArmorLevel,
     &P::heavyArmor, &P::heavyArmorStoredValue, &P::heavyArmorEquiped, S::Attack},
    {E::LightShield, K::Shields, "lightShield", "lightShield", &P::lightShieldPrice, &P::lightShieldLevel,
     &P::lightShield, &P::lightShieldStoredValue, &P::lightShieldEquiped, S::GoldPerClick},
    {E::MediumShield, K::Shields, "mediumShield", "mediumShield", &P::mediumShieldPrice, &P::mediumShieldLevel,
     &P::mediumShield, &P::mediumShieldStoredValue, &P::mediumShieldEquiped, S::MonsterGold},
    {E::HeavyShield, K::Shields, "heavyShield", "heavyShield", &P::heavyShieldPrice, &P::heavyShieldLevel,
     &P::heavyShield, &P::heavyShieldStoredValue, &P::heavyShieldEquiped, S::Attack},
    {E::LightGloves, K::Gloves, "lightGloves", "lightGloves", &P::lightGlovesPrice, &P::lightGlovesLevel,
     &P::lightGloves, &P::lightGlovesStoredValue, &P::lightGlovesEquiped, S::GoldPerClick},
    {E::MediumGloves, K::Gloves, "mediumGloves", "mediumGloves", &P::mediumGlovesPrice, &P::mediumGlovesLevel,
     &P::mediumGloves, &P::mediumGlovesStoredValue, &P::mediumGlovesEquiped, S::MonsterGold},
    {E::HeavyGloves, K::Gloves, "heavyGloves", "heavyGloves", &P::heavyGlovesPrice, &P::heavyGlovesLevel,
     &P::heavyGloves, &P::heavyGlovesStoredValue, &P::heavyGlovesEquiped, S::Attack},
    {E::LightBoots, K::Boots, "lightBoots", "lightBoots", &P::lightBootsPrice, &P::lightBootsLevel,
     &P::lightBoots, &P::lightBootsStoredValue, &P::lightBootsEquiped, S::GoldPerClick},
    {E::MediumBoots, K::Boots, "mediumBoots", "mediumBoots", &P::mediumBootsPrice, &P::mediumBootsLevel,
     &P::mediumBoots, &P::mediumBootsStoredValue, &P::mediumBootsEquiped, S::MonsterGold},
    {E::HeavyBoots, K::Boots, "heavyBoots", "heavyBoots", &P::heavyBootsPrice, &P::heavyBootsLevel,
     &P::heavyBoots, &P::heavyBootsStoredValue, &P::heavyBootsEquiped, S::Attack},
    {E::GoldRing, K::Rings, "goldRing", "goldRing", &P::goldRingPrice, &P::goldRingLevel, &P::goldRing,
     &P::goldRingStoredValue, &P::goldRingEquiped, S::GoldPerClick},
    {E::BloodRing, K::Rings, "bloodRing", "bloodRing", &P::bloodRingPrice, &P::bloodRingLevel, &P::bloodRing,
     &P::bloodRingStoredValue, &P::bloodRingEquiped, S::MonsterGold},
    {E::EarthRing, K::Rings, "earthRing", "earthRing", &P::earthRingPrice, &P::earthRingLevel, &P::earthRing,
     &P::earthRingStoredValue, &P::earthRingEquiped, S::Attack},
    {E::MortalNecklace, K::Necklaces, "mortalNecklace", "mortalNeckLace", &P::mortalNecklacePrice,
     &P::mortalNecklaceLevel, &P::mortalNeckLace, &P::mortalNeckLaceStoredValue, &P::mortalNecklaceEquiped,
     S::GoldPerClick},
    {E::DeathNecklace, K::Necklaces, "deathNecklace", "deathNecklace", &P::deathNecklacePrice,
     &P::deathNecklaceLevel, &P::deathNecklace, &P::deathNecklaceStoredValue, &P::deathNecklaceEquiped,
     S::MonsterGold},
    {E::SeaNecklace, K::Necklaces, "seaNecklace", "seaNecklace", &P::seaNecklacePrice, &P::seaNecklaceLevel,
     &P::seaNecklace, &P::seaNecklaceStoredValue, &P::seaNecklaceEquiped, S::Attack},
}};
// clang-format on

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
