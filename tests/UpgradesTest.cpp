#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "economy/Upgrades.h"
#include "play/NameLookup.h"
#include "state/CurrencyConverter.h"
#include "state/EquipmentTable.h"
#include "state/Player.h"
#include "state/PlayerFields.h"
#include "state/SaveSystem.h"

namespace tf {

// Parameterised tests print a variant by its name.
inline void PrintTo(const EquipmentVariant& v, std::ostream* os) { *os << v.name; }

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// The main scene as the game builds it; purchases are called directly, between frames.
class UpgradesTest : public test::GameTest {
protected:
    void SetUp() override {
        Open();
        u = &Get<Upgrades>("Upgrades");
        p = &Get<Player>("Player");
    }
    bool Saved() const { return std::filesystem::exists(SaveSystem::SavePath(engine)); }
    Upgrades* u = nullptr;
    Player* p = nullptr;
};

struct PurchaseCase {
    const char* name;
    std::function<void(Player&)> setUp;  // wears the variant and gives exactly the price
    Purchase op;
    double Player::*currency;
    double Player::*level;
};

class ExactPriceTest : public UpgradesTest, public ::testing::WithParamInterface<PurchaseCase> {};

// Depends on the real save file: a purchase must leave one behind.
TEST_P(ExactPriceTest, BuysLeavingNoneOfTheCurrencyAndSaves) {
    const PurchaseCase& c = GetParam();
    c.setUp(*p);
    u->Buy(c.op);
    EXPECT_EQ(p->*c.currency, 0);
    EXPECT_EQ(p->*c.level, 1);
    EXPECT_TRUE(Saved());
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, ExactPriceTest,
    ::testing::Values(PurchaseCase{"GoldMine", [](Player& pl) { pl.gold = 10; }, Purchase::GoldMine, &Player::gold,
                                   &Player::goldMineLevel},
                      PurchaseCase{"Sword", [](Player& pl) { pl.swordEquipped = true, pl.gold = 10; },
                                   PurchaseOf(Equipment::Sword), &Player::gold, &Player::swordLevel},
                      PurchaseCase{"MediumHelmet", [](Player& pl) { pl.mediumHelmetEquipped = true, pl.gold = 1000; },
                                   PurchaseOf(Equipment::MediumHelmet), &Player::gold, &Player::mediumHelmetLevel},
                      PurchaseCase{"MortalNecklace",
                                   [](Player& pl) { pl.mortalNecklaceEquipped = true, pl.gold = 1e12; },
                                   PurchaseOf(Equipment::MortalNecklace), &Player::gold, &Player::mortalNecklaceLevel},
                      PurchaseCase{"Mace", [](Player& pl) { pl.maceEquipped = true, pl.gold = 10; },
                                   PurchaseOf(Equipment::Mace), &Player::gold, &Player::maceLevel},
                      PurchaseCase{"HavensWrit", [](Player& pl) { pl.diamond = 7000; }, Purchase::HavensWrit,
                                   &Player::diamond, &Player::havensWritLevel}),
    [](const auto& test) { return std::string(test.param.name); });

struct RefusedCase {
    const char* name;
    std::function<void(Player&)> setUp;
    Purchase op;
};

class RefusedTest : public UpgradesTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTest, ChangesNothingWritesNoLabelAndSavesNothing) {
    const RefusedCase& c = GetParam();
    c.setUp(*p);
    const Player before = *p;
    for (Label* l : {u->goldMineLevelText, u->weaponsLevelText, u->weaponsPriceText, u->helmetLevelText,
                     u->helmetPriceText, u->bookOfLifeLevelText, u->offlineGoldText}) {
        l->SetText("untouched");
    }
    u->Buy(c.op);
    for (const PlayerField& f : PlayerFields()) {
        std::visit([&](auto member) { EXPECT_TRUE(before.*member == p->*member) << f.name; }, f.member);
    }
    for (Label* l : {u->goldMineLevelText, u->weaponsLevelText, u->weaponsPriceText, u->helmetLevelText,
                     u->helmetPriceText, u->bookOfLifeLevelText, u->offlineGoldText}) {
        EXPECT_EQ(l->text(), "untouched");
    }
    EXPECT_FALSE(Saved());
}

INSTANTIATE_TEST_SUITE_P(
    Purchases, RefusedTest,
    ::testing::Values(RefusedCase{"MineOneShort", [](Player& pl) { pl.gold = 9; }, Purchase::GoldMine},
                      RefusedCase{"SwordOneShort", [](Player& pl) { pl.swordEquipped = true, pl.gold = 9; },
                                  PurchaseOf(Equipment::Sword)},
                      RefusedCase{"HelmetNotWorn", [](Player& pl) { pl.lightHelmetEquipped = true, pl.gold = 1e9; },
                                  PurchaseOf(Equipment::HeavyHelmet)},
                      RefusedCase{"MaceNotWorn", [](Player& pl) { pl.swordEquipped = true, pl.gold = 1e9; },
                                  PurchaseOf(Equipment::Mace)},
                      RefusedCase{"MaceOneShort", [](Player& pl) { pl.maceEquipped = true, pl.gold = 9; },
                                  PurchaseOf(Equipment::Mace)},
                      RefusedCase{"RelicOneDiamondShort", [](Player& pl) { pl.diamond = 99, pl.gold = 1e9; },
                                  Purchase::BookOfLife}),
    [](const auto& test) { return std::string(test.param.name); });

// Scripts buy by the operations' names, the save file's spellings: each name buys one level of
// its own item and of nothing else.
TEST_F(UpgradesTest, EachOperationNameBuysItsOwnItem) {
    const std::pair<std::string_view, std::string_view> named[] = {
        {"GoldMineClicked", "goldMineLevel"},
        {"SwordClicked", "swordLevel"},
        {"StaffClicked", "staffLevel"},
        {"BowClicked", "bowLevel"},
        {"MaceClicked", "maceLevel"},
        {"LightHelmateClicked", "lightHelmetLevel"},
        {"MediumHelmateClicked", "mediumHelmetLevel"},
        {"HeavyHelmateClicked", "heavyHelmetLevel"},
        {"LightArmorClicked", "lightArmorLevel"},
        {"MediumArmorClicked", "mediumArmorLevel"},
        {"HeavyArmorClicked", "heavyArmorLevel"},
        {"LightShieldClicked", "lightShieldLevel"},
        {"MediumShieldClicked", "mediumShieldLevel"},
        {"HeavyShieldClicked", "heavyShieldLevel"},
        {"LightGlovesClicked", "lightGlovesLevel"},
        {"MediumGlovesClicked", "mediumGlovesLevel"},
        {"HeavyGlovesClicked", "heavyGlovesLevel"},
        {"LightBootsClicked", "lightBootsLevel"},
        {"MediumBootsClicked", "mediumBootsLevel"},
        {"HeavyBootsClicked", "heavyBootsLevel"},
        {"GoldRingClicked", "goldRingLevel"},
        {"BloodRingClicked", "bloodRingLevel"},
        {"EarthRingClicked", "earthRingLevel"},
        {"MortalNecklaceClicked", "mortalNecklaceLevel"},
        {"DeathNecklaceClicked", "deathNecklaceLevel"},
        {"SeaNecklaceClicked", "seaNecklaceLevel"},
        {"BooksOfLifeClicked", "bookOfLifeLevel"},
        {"FireGodPillClicked", "fireGodPillLevel"},
        {"ScrollOfSinsClicked", "scrollOfSinsLevel"},
        {"HavensWritClicked", "havensWritLevel"},
    };
    for (const EquipmentVariant& v : EquipmentTable()) p->*v.equipped = true;
    p->gold = 1e300;
    p->diamond = 1e300;
    for (const auto& [operation, level] : named) {
        const Player before = *p;
        std::string error;
        ASSERT_TRUE(CallOperation(engine, "Upgrades." + std::string(operation), error)) << error;
        for (const PlayerField& f : PlayerFields()) {
            if (!f.name.ends_with("Level")) continue;
            const auto member = std::get<double Player::*>(f.member);
            EXPECT_EQ(p->*member - before.*member, f.name == level ? 1 : 0) << operation << " " << f.name;
        }
    }
}

TEST_F(UpgradesTest, SwordLevelsCostTenFourteenAndNineteenPointSix) {
    p->swordEquipped = true;
    p->gold = 1000;
    const double expectedCost[] = {10, 14, 19.6};
    for (double cost : expectedCost) {
        const double gold = p->gold;
        u->Buy(PurchaseOf(Equipment::Sword));
        EXPECT_NEAR(gold - p->gold, cost, 1e-9);
    }
    EXPECT_NEAR(p->sword, 1.728, 1e-12);
    EXPECT_NEAR(p->swordPrice, 27.44, 1e-12);
    EXPECT_EQ(p->swordLevel, 3);
    EXPECT_EQ(u->weaponsLevelText->text(), "Lv3");
    EXPECT_EQ(u->weaponsPriceText->text(), "27");
}

TEST_F(UpgradesTest, GoldMineLevelsDoubleThePriceAndRaiseTheIncome) {
    p->gold = 70;
    const double expectedCost[] = {10, 20, 40};
    const double expectedIncome[] = {1.2, 1.44, 1.728};
    for (int i = 0; i < 3; ++i) {
        const double gold = p->gold;
        u->Buy(Purchase::GoldMine);
        EXPECT_EQ(gold - p->gold, expectedCost[i]);
        EXPECT_NEAR(p->goldPerSec, expectedIncome[i], 1e-12);
    }
    EXPECT_EQ(p->gold, 0);
    EXPECT_NEAR(p->goldMine, 1.728, 1e-12);
    EXPECT_EQ(u->goldMineLevelText->text(), "Lv3");
    EXPECT_EQ(u->goldMineText->text(), "GOLD MINE: 2");
    EXPECT_EQ(u->goldMinePriceText->text(), "80");
}

TEST_F(UpgradesTest, OnlyGoldPerClickItemsAddTheirNewValueToTheTapAtOnce) {
    p->gold = 1e6;
    p->staffEquipped = true;
    u->Buy(PurchaseOf(Equipment::Staff));
    EXPECT_NEAR(p->goldPerClick, 2.2, 1e-12);  // 1 + the staff's new 1.2
    p->mediumArmorEquipped = p->heavyArmorEquipped = true;
    u->Buy(PurchaseOf(Equipment::MediumArmor));
    u->Buy(PurchaseOf(Equipment::HeavyArmor));
    EXPECT_NEAR(p->goldPerClick, 2.2, 1e-12);
    EXPECT_EQ(p->mediumArmor, 120);
    EXPECT_EQ(p->heavyArmor, 120);
    EXPECT_EQ(u->armorsLevelText->text(), "Lv1");
}

TEST_F(UpgradesTest, RelicValuesRiseByTwoWhilePricesDouble) {
    struct Relic {
        Purchase op;
        double Player::*price;
        double Player::*value;
        Label* Upgrades::*levelText;
    };
    const Relic relics[] = {
        {Purchase::FireGodPill, &Player::fireGodPillPrice, &Player::fireGodPill, &Upgrades::fireGodPillLevelText},
        {Purchase::ScrollOfSins, &Player::scrollOfSinsPrice, &Player::scrollOfSins, &Upgrades::scrollOfSinsLevelText},
        {Purchase::HavensWrit, &Player::havensWritPrice, &Player::havensWrit, &Upgrades::havensWritLevelText},
    };
    for (const Relic& r : relics) {
        const double start = p->*r.price;
        p->diamond = start * 7;  // exactly three purchases: 1 + 2 + 4 times the price
        for (double value : {3.0, 5.0, 7.0}) {
            u->Buy(r.op);
            EXPECT_EQ(p->*r.value, value);
        }
        EXPECT_EQ(p->diamond, 0);
        EXPECT_EQ(p->*r.price, start * 8);
        EXPECT_EQ((u->*r.levelText)->text(), "Lv3");
    }
    EXPECT_EQ(p->gold, 0);
}

TEST_F(UpgradesTest, BookOfLifeMultipliesTheOfflineRateNotItsValue) {
    p->diamond = 300;
    p->offlineGold = 0;
    u->Buy(Purchase::BookOfLife);
    EXPECT_EQ(p->offlineGold, 0);  // nothing to multiply
    EXPECT_EQ(u->offlineGoldText->text(), "OFFLINE GOLD: 0");
    p->offlineGold = 1000;
    u->Buy(Purchase::BookOfLife);
    EXPECT_NEAR(p->offlineGold, 1700, 1e-9);
    EXPECT_EQ(p->bookOfLife, 1);
    EXPECT_EQ(p->bookOfLifePrice, 400);
    EXPECT_EQ(u->offlineGoldText->text(), "OFFLINE GOLD: 1.70K");
    EXPECT_EQ(u->bookOfLifePriceText->text(), "400");
}

TEST_F(UpgradesTest, MaceHasItsOwnFactorsAndAddsToTheAttack) {
    p->maceEquipped = true;
    p->gold = 100;
    p->playerAttack = 5;
    u->Buy(PurchaseOf(Equipment::Mace));
    EXPECT_EQ(p->gold, 90);
    EXPECT_NEAR(p->macePrice, 10.8, 1e-12);
    EXPECT_NEAR(p->mace, 1.09, 1e-12);
    EXPECT_NEAR(p->playerAttack, 6.09, 1e-12);
    EXPECT_EQ(u->weaponsLevelText->text(), "Lv1");
    EXPECT_EQ(u->weaponsPriceText->text(), "11");
}

// The scene binds every variant's operation to the row's one button; only the worn one buys.
TEST_F(UpgradesTest, ARowButtonBuysTheWornVariantOnly) {
    Button& weapons = *u->weaponsButtonImage->gameObject().GetElement<Button>();
    p->gold = 1000;
    EXPECT_TRUE(weapons.Press());
    EXPECT_EQ(p->gold, 1000);
    p->staffEquipped = true;
    EXPECT_TRUE(weapons.Press());
    EXPECT_EQ(p->gold, 990);
    EXPECT_EQ(p->staffLevel, 1);
    EXPECT_EQ(p->swordLevel + p->bowLevel + p->maceLevel, 0);
}

class RowButtonTest : public UpgradesTest, public ::testing::WithParamInterface<EquipmentVariant> {};

// The row follows the worn variant every frame, and the scene binds all of the row's operations
// to its one button: the worn variant's buys, with its own fields and routine, and no other
// variant changes. The mace buys by its own factors and adds its new value to the attack; the
// gold-per-click variants add theirs to the tap.
TEST_P(RowButtonTest, BuysTheWornVariantWithItsRoutine) {
    const EquipmentVariant& v = GetParam();
    const Upgrades::Row& row = Upgrades::RowAt(RowOf(v.kind));
    const bool mace = v.id == Equipment::Mace;
    const double priceFactor = mace ? 1.08 : 1.4;
    const double valueFactor = mace ? 1.09 : 1.2;
    double Player::*addsTo = nullptr;
    if (mace) addsTo = &Player::playerAttack;
    if (v.feeds == Statistic::GoldPerClick) addsTo = &Player::goldPerClick;
    p->*v.equipped = true;
    const double price = p->*v.price;
    const double value = p->*v.value;
    EXPECT_EQ(price, DefaultPrice(v));
    EXPECT_EQ(value, DefaultValue(v));
    const std::string priceText = CurrencyConverter::Instance()->GetCurrencyIntoString(price, false, false);

    // The row shows the worn variant and its tint follows that variant's price.
    (u->*row.levelText.member)->SetText("scene text");
    (u->*row.priceText.member)->SetText("scene text");
    p->gold = price / 2;
    Frame();
    EXPECT_EQ((u->*row.image.member)->tint(), kGrey);
    EXPECT_EQ((u->*row.levelText.member)->text(), "Lv0");
    EXPECT_EQ((u->*row.priceText.member)->text(), priceText);
    p->gold = 3 * price;
    Frame();
    EXPECT_EQ((u->*row.image.member)->tint(), kWhite);

    p->goldPerClick = 5;
    p->playerAttack = 7;
    const double before = addsTo != nullptr ? p->*addsTo : 0;

    EXPECT_TRUE((u->*row.image.member)->gameObject().GetElement<Button>()->Press());

    EXPECT_EQ(p->gold, 2 * price);
    EXPECT_EQ(p->*v.price, price * priceFactor);
    EXPECT_EQ(p->*v.value, value * valueFactor);
    double levels = 0;  // every level in Player, the mine's and the relics' included
    for (const PlayerField& f : PlayerFields()) {
        if (f.name.ends_with("Level")) levels += p->*std::get<double Player::*>(f.member);
    }
    EXPECT_EQ(levels, 1);
    EXPECT_EQ(p->*v.level, 1);
    EXPECT_EQ((u->*row.levelText.member)->text(), "Lv1");
    EXPECT_EQ((u->*row.priceText.member)->text(),
              CurrencyConverter::Instance()->GetCurrencyIntoString(price * priceFactor, false, false));
    EXPECT_EQ(p->goldPerClick, addsTo == &Player::goldPerClick ? before + value * valueFactor : 5);
    EXPECT_EQ(p->playerAttack, addsTo == &Player::playerAttack ? before + value * valueFactor : 7);
    EXPECT_TRUE(Saved());
}

INSTANTIATE_TEST_SUITE_P(AllVariants, RowButtonTest,
                         ::testing::ValuesIn(EquipmentTable().begin(), EquipmentTable().end()),
                         [](const auto& test) { return std::string(test.param.name); });

// Factors act on the stored doubles at every purchase: after many levels the price is the
// repeated product, which a power formula does not reproduce bit for bit.
TEST_F(UpgradesTest, FactorsApplyAtEveryPurchase) {
    p->staffEquipped = true;
    p->gold = 1e300;
    double price = 10;
    double staff = 1;
    double income = 1;
    for (int i = 0; i < 60; ++i) {
        u->Buy(PurchaseOf(Equipment::Staff));
        u->Buy(Purchase::GoldMine);
        price *= 1.4;
        staff *= 1.2;
        income *= 1.2;
    }
    EXPECT_EQ(p->staffPrice, price);
    EXPECT_EQ(p->staff, staff);
    EXPECT_EQ(p->goldPerSec, income);
    EXPECT_EQ(u->weaponsLevelText->text(), "Lv60");
}

// A damaged save may hold amounts that are not numbers: they never meet a price, so nothing is
// bought (the currency would become not-a-number for good) and the button stays grey.
TEST_F(UpgradesTest, AnAmountOrPriceThatIsNotANumberNeverBuys) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    p->swordEquipped = true;
    p->gold = nan;
    p->diamond = inf;
    p->fireGodPillPrice = inf;
    p->havensWritPrice = nan;
    u->Buy(PurchaseOf(Equipment::Sword));
    u->Buy(Purchase::GoldMine);
    u->Buy(Purchase::FireGodPill);
    u->Buy(Purchase::HavensWrit);
    EXPECT_EQ(p->swordLevel + p->goldMineLevel + p->fireGodPillLevel + p->havensWritLevel, 0);
    EXPECT_EQ(p->diamond, inf);
    EXPECT_FALSE(Saved());
    Frame();
    EXPECT_EQ(u->weaponsButtonImage->tint(), kGrey);
    EXPECT_EQ(u->fireGodPilButtonImage->tint(), kGrey);
    EXPECT_EQ(u->havensWritButtonImage->tint(), kGrey);
    EXPECT_EQ(u->bookOfLifeButtonImage->tint(), kWhite);  // an infinite amount meets a finite price
}

// --- the panel display, every frame

TEST_F(UpgradesTest, TintsAreWhiteFromAnExactlyMetPriceOn) {
    p->swordEquipped = true;
    p->mediumHelmetEquipped = true;
    p->gold = 10;
    Frame();
    EXPECT_EQ(u->goldMineButtonImage->tint(), kWhite);
    EXPECT_EQ(u->weaponsButtonImage->tint(), kWhite);
    EXPECT_EQ(u->helmetButtonImage->tint(), kGrey);
    p->gold = 9.5;
    Frame();
    EXPECT_EQ(u->goldMineButtonImage->tint(), kGrey);
    EXPECT_EQ(u->weaponsButtonImage->tint(), kGrey);
}

TEST_F(UpgradesTest, RelicTintsFollowDiamondsNotGold) {
    p->gold = 1e30;
    p->diamond = 10;
    Frame();
    for (const Image* relic :
         {u->bookOfLifeButtonImage, u->fireGodPilButtonImage, u->scrollsOfSinsButtonImage, u->havensWritButtonImage}) {
        EXPECT_EQ(relic->tint(), kGrey);
    }
    p->diamond = 2000;
    Frame();
    EXPECT_EQ(u->bookOfLifeButtonImage->tint(), kWhite);
    EXPECT_EQ(u->scrollsOfSinsButtonImage->tint(), kWhite);
    EXPECT_EQ(u->havensWritButtonImage->tint(), kGrey);
}

TEST_F(UpgradesTest, TheWeaponsRowFollowsTheWornWeapon) {
    p->swordEquipped = true;
    p->swordLevel = 4;
    p->swordPrice = 38.416;
    p->gold = 20;
    Frame();
    EXPECT_EQ(u->weaponsLevelText->text(), "Lv4");
    EXPECT_EQ(u->weaponsPriceText->text(), "38");
    EXPECT_EQ(u->weaponsButtonImage->tint(), kGrey);
    p->swordEquipped = false;
    p->staffEquipped = true;
    Frame();
    EXPECT_EQ(u->weaponsLevelText->text(), "Lv0");
    EXPECT_EQ(u->weaponsPriceText->text(), "10");
    EXPECT_EQ(u->weaponsButtonImage->tint(), kWhite);
}

TEST_F(UpgradesTest, ARowWithNothingWornKeepsWhatItShowed) {
    p->lightHelmetLevel = 5;  // not worn: must not show
    p->goldMineLevel = 2;
    const Color dim{0.25f, 0.25f, 0.25f, 1};
    u->helmetButtonImage->SetTint(dim);
    Frame();
    EXPECT_EQ(u->helmetLevelText->text(), "Lv0");
    EXPECT_EQ(u->helmetPriceText->text(), "1.00K");
    EXPECT_EQ(u->helmetButtonImage->tint(), dim);
    EXPECT_EQ(u->goldMineLevelText->text(), "Lv2");
    EXPECT_EQ(u->bookOfLifeLevelText->text(), "Lv0");
}

// A damaged save may wear two variants of a kind: the tint is decided by the last worn one in
// its order, the labels by the first worn one in theirs.
TEST_F(UpgradesTest, TwoWornVariantsSplitBetweenTintAndLabels) {
    p->bowEquipped = p->maceEquipped = true;  // tints: sword, bow, staff, mace; labels: sword, staff, bow, mace
    p->bowLevel = 2;
    p->macePrice = 1e9;
    p->lightBootsEquipped = p->heavyBootsEquipped = true;
    p->lightBootsLevel = 7;
    p->heavyBootsPrice = 1;
    p->gold = 100;
    Frame();
    EXPECT_EQ(u->weaponsLevelText->text(), "Lv2");
    EXPECT_EQ(u->weaponsButtonImage->tint(), kGrey);
    EXPECT_EQ(u->bootsLevelText->text(), "Lv7");
    EXPECT_EQ(u->bootsPriceText->text(), "100.00M");
    EXPECT_EQ(u->bootsButtonImage->tint(), kWhite);
}

// The staff comes before the bow for the weapons row's labels and button, after it for the tint.
TEST_F(UpgradesTest, TheStaffAndTheBowWornTogetherKeepTheirOrders) {
    p->staffEquipped = p->bowEquipped = true;
    p->staffLevel = 3;
    p->bowLevel = 5;
    p->staffPrice = 1e9;
    p->bowPrice = 1;
    p->gold = 100;
    Frame();
    EXPECT_EQ(u->weaponsLevelText->text(), "Lv3");
    EXPECT_EQ(u->weaponsButtonImage->tint(), kGrey);

    p->staffPrice = p->bowPrice = 10;
    p->gold = 10;  // enough for one of them: the staff, tried first
    EXPECT_TRUE(u->weaponsButtonImage->gameObject().GetElement<Button>()->Press());
    EXPECT_EQ(p->staffLevel, 4);
    EXPECT_EQ(p->bowLevel, 5);
}

}  // namespace
}  // namespace tf
