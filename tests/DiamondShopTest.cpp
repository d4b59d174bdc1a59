// The diamond shop in the main scene as the game builds it: it sells the four relics as the
// relics tab does, its rows follow the purchases wherever they were made, and every relic price
// carries the diamond.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "TestSupport.h"
#include "economy/Upgrades.h"
#include "engine/Elements.h"
#include "state/Player.h"
#include "ui/UIManager.h"

namespace tf {
namespace {

class DiamondShopTest : public test::GameTest {
protected:
    void SetUp() override {
        Open();
        p = &Get<Player>("Player");
        p->allTutorial = true;
        Frame();
    }
    std::string Text(std::string_view name) { return Object(name).GetElement<Label>()->text(); }
    bool White(std::string_view name) { return Object(name).GetElement<Image>()->tint().b == 1.0f; }
    bool Press(std::string_view name) { return Object(name).GetElement<Button>()->Press(); }

    Player* p = nullptr;
};

TEST_F(DiamondShopTest, TheShopSellsTheRelicsAsTheRelicsTabDoes) {
    p->diamond = 2100;
    Get<UIManager>("UIManager").OpenDiamondShop();
    Frame();
    ASSERT_TRUE(Object("ShopFireGodPillBuyButton").activeInHierarchy());
    EXPECT_TRUE(White("ShopFireGodPillBuyButton"));
    EXPECT_FALSE(White("ShopHavensWritBuyButton"));  // 7000 diamonds

    const std::size_t before = Object("ShopFireGodPillRow").children().size();
    EXPECT_TRUE(Press("ShopFireGodPillBuyButton"));
    EXPECT_EQ(p->fireGodPillLevel, 1);
    // The gain floats up from the shop's own row, where the player pressed.
    EXPECT_EQ(Object("ShopFireGodPillRow").children().size(), before + 1);
    EXPECT_EQ(p->fireGodPill, 3);
    EXPECT_EQ(p->diamond, 100);
    Frame();
    EXPECT_EQ(Text("ShopFireGodPillLevelText"), "Lv1");
    EXPECT_EQ(Text("ShopFireGodPillPriceText"), "4.00K");
    EXPECT_EQ(Text("DiamondShopOwnedText"), "100");  // the diamonds left, as the top bar says
    EXPECT_FALSE(White("ShopFireGodPillBuyButton"));
    EXPECT_TRUE(White("ShopBookOfLifeBuyButton"));  // 100 diamonds left, its price

    // A purchase in the tab (hidden under the shop here) shows in the shop, and too little
    // changes nothing.
    Get<Upgrades>("Upgrades").Buy(Purchase::BookOfLife);
    EXPECT_TRUE(Press("ShopScrollOfSinsBuyButton"));
    Frame();
    EXPECT_EQ(p->diamond, 0);
    EXPECT_EQ(p->scrollOfSinsLevel, 0);
    EXPECT_EQ(Text("ShopBookOfLifeLevelText"), "Lv1");
    EXPECT_EQ(Text("ShopBookOfLifePriceText"), Text("BookOfLifePriceText"));
    EXPECT_EQ(Text("ShopBookOfLifePriceText"), "200");
}

TEST_F(DiamondShopTest, EveryRelicRowSaysWhatItDoesAndPricesInDiamonds) {
    for (std::string_view relic : {"BookOfLife", "FireGodPill", "ScrollOfSins", "HavensWrit"}) {
        for (std::string_view place : {"", "Shop"}) {
            const std::string name = std::string(place) + std::string(relic);
            SCOPED_TRACE(name);
            EXPECT_FALSE(Text(name + "Effect").empty());
            const Image* diamond = Object(name + "PriceDiamond").GetElement<Image>();
            ASSERT_NE(diamond, nullptr);
            EXPECT_EQ(diamond->sprite()->name, "Diamond");
            EXPECT_EQ(Object(name + "PriceDiamond").parent(), &Object(name + "BuyButton"));
        }
    }
    EXPECT_EQ(Text("FireGodPillEffect"), "Attack ×3, ×5, ×7…");
}

}  // namespace
}  // namespace tf
