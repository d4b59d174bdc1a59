#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "state/EquipmentTable.h"
#include "state/PlayerFields.h"

namespace tf {
namespace {

// A row copied from its neighbour and not fully renamed would share its neighbour's fields:
// every binding of the table is a field of its own.
TEST(EquipmentTableTest, EveryVariantHasFieldsOfItsOwn) {
    std::vector<PlayerMember> bound;
    for (const EquipmentVariant& v : EquipmentTable()) {
        for (PlayerMember member : {PlayerMember(v.price), PlayerMember(v.level), PlayerMember(v.value),
                                    PlayerMember(v.storedValue), PlayerMember(v.equipped)}) {
            if (member == PlayerMember(static_cast<double Player::*>(nullptr))) continue;  // the mace's
            EXPECT_EQ(std::count(bound.begin(), bound.end(), member), 0) << v.name << " shares a field";
            bound.push_back(member);
        }
    }
    EXPECT_EQ(bound.size(), 5 * kEquipmentCount - 1);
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
