#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "state/EquipmentTable.h"
#include "state/PlayerFields.h"

namespace tf {
namespace {

template <class T>
T Player::*Member(const std::string& name) {
    const PlayerField* field = FindPlayerField(name);
    if (field == nullptr) return nullptr;
    const auto* member = std::get_if<T Player::*>(&field->member);
    return member != nullptr ? *member : nullptr;
}

// Every variant's members are the Player fields its names say, so a row copied from its
// neighbour and not fully renamed shows up here.
TEST(EquipmentTableTest, MembersAreTheFieldsOfTheirNames) {
    for (const EquipmentVariant& v : EquipmentTable()) {
        const std::string name(v.name);
        const std::string value(v.valueName);
        EXPECT_EQ(v.price, Member<double>(name + "Price")) << name;
        EXPECT_EQ(v.level, Member<double>(name + "Level")) << name;
        EXPECT_EQ(v.value, Member<double>(value)) << name;
        EXPECT_EQ(v.storedValue, Member<double>(value + "StoredValue")) << name;
        EXPECT_EQ(v.equiped, Member<bool>(name + "Equiped")) << name;
    }
}

// Each kind has one variant per statistic; the weapons add the mace, which has no share.
TEST(EquipmentTableTest, EveryKindFeedsEveryStatisticOnce) {
    for (std::size_t k = 0; k < kEquipmentKindCount; ++k) {
        const auto kind = static_cast<EquipmentKind>(k);
        const auto variants = VariantsOf(kind);
        EXPECT_EQ(variants.size(), kind == EquipmentKind::Weapons ? 4u : 3u);
        for (Statistic s : {Statistic::Attack, Statistic::MonsterGold, Statistic::GoldPerClick}) {
            int shares = 0;
            for (const EquipmentVariant& v : variants) shares += v.feeds == s && v.storedValue != nullptr;
            EXPECT_EQ(shares, 1);
            EXPECT_EQ(ShareOf(kind, s).kind, kind);
            EXPECT_EQ(ShareOf(kind, s).feeds, s);
        }
    }
    EXPECT_EQ(ShareOf(EquipmentKind::Weapons, Statistic::Attack).id, Equipment::Sword);
}

}  // namespace
}  // namespace tf
