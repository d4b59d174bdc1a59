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
#include "base/Files.h"
#include "economy/Upgrades.h"
#include "ui/UIManager.h"
#include "play/NameLookup.h"
#include "state/CurrencyConverter.h"
#include "state/EquipmentTable.h"
#include "state/Player.h"
#include "state/PlayerData.h"
#include "state/PlayerFields.h"
#include "state/SaveSystem.h"

namespace tf {

// Parameterised tests print a variant by its name.
inline void PrintTo(const EquipmentVariant& v, std::ostream* os) { *os << v.name; }

namespace {

// The tint of a button whose price is met; kGrey is the tint of one whose price is not.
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

// Joins the scene fixture with a parameter; the parameter interface alone is added because the
// fixture already derives from a test class.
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

// Takes a row of the equipment table as its parameter and reads the expected fields from it.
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

// One test per entry of the equipment table, so a variant added there is covered without a change
// here.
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
    // Below the cheapest relic, so all four stay grey however much gold there is. With 2000 the
    // book and the scroll can be paid for, while Haven's Writ at 7000 cannot.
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

// --- the buy buttons as a player presses them

// The sounds the scene plays, as the window would.
class HeardSounds final : public AudioOutput {
public:
    void Play(std::string_view clip) override { played.emplace_back(clip); }
    std::vector<std::string> played;
};

class BuyButtonTest : public UpgradesTest {
protected:
    BuyButtonTest() { engine.SetAudioOutput(&heard); }
    ~BuyButtonTest() override { engine.SetAudioOutput(nullptr); }
    static Button& ButtonOf(Image* image) { return *image->gameObject().GetElement<Button>(); }
    // The text of the last thing the press left on the buy button's row: the floating gain.
    static std::string Floated(Image* image) {
        const GameObject& row = *image->gameObject().parent();
        const Label* label = row.children().back()->GetElement<Label>();
        return label != nullptr ? label->text() : "";
    }
    bool Heard(std::string_view sound) const {
        return std::find(heard.played.begin(), heard.played.end(), sound) != heard.played.end();
    }
    HeardSounds heard;
};

// With nothing of its kind worn (a new player has nothing), an unlocked row's button says
// "CHOOSE" over its price, which keeps its text, and a press opens the kind's equipment window
// and buys nothing, however much gold there is. Once a variant is worn it says "BUY" again.
TEST_F(BuyButtonTest, WithNothingWornTheButtonSaysChooseAndOpensTheKindsWindow) {
    UIManager& ui = Get<UIManager>("UIManager");
    GameObject* UIManager::*const windows[] = {&UIManager::weaponWindow, &UIManager::helmetWindow,
                                               &UIManager::armorWindow,  &UIManager::shieldWindow,
                                               &UIManager::glovesWindow, &UIManager::bootsWindow,
                                               &UIManager::ringsWindow,  &UIManager::necklaceWindow};
    p->gold = 1e30;  // every category unlocks
    Frame();
    Frame();
    for (std::size_t k = 0; k < kEquipmentKindCount; ++k) {
        const auto kind = static_cast<EquipmentKind>(k);
        const Upgrades::Row& row = Upgrades::RowAt(RowOf(kind));
        SCOPED_TRACE(VariantsOf(kind).front().name);
        Label& price = *(u->*row.priceText.member);
        Label& buy = *(u->*row.buyCaption.member);
        Label& choose = *(u->*row.chooseCaption.member);
        const std::string startPrice = price.text();
        const float priceEnd = price.gameObject().rect().x + price.gameObject().rect().w;
        EXPECT_TRUE(choose.gameObject().activeInHierarchy());
        EXPECT_FALSE(buy.gameObject().activeInHierarchy());
        EXPECT_EQ(choose.text(), "CHOOSE");
        EXPECT_LE(priceEnd, choose.gameObject().rect().x) << "the price gives the caption room";

        EXPECT_TRUE(ButtonOf(u->*row.image.member).Press());
        EXPECT_TRUE((ui.*windows[k])->activeInHierarchy());
        EXPECT_EQ(p->gold, 1e30);
        EXPECT_EQ(price.text(), startPrice);
        EXPECT_FALSE(Heard(Upgrades::kBuySound));
        (ui.*windows[k])->SetActive(false);

        p->*VariantsOf(kind).front().equipped = true;
        Frame();
        EXPECT_TRUE(buy.gameObject().activeInHierarchy());
        EXPECT_FALSE(choose.gameObject().activeInHierarchy());
        EXPECT_GT(price.gameObject().rect().x + price.gameObject().rect().w, priceEnd);
    }
}

struct GainCase {
    const char* what;
    std::function<void(Player&)> wear;
    ShopRow row;
    std::string floated;
};

class GainTest : public BuyButtonTest, public ::testing::WithParamInterface<GainCase> {};

// A buy floats from its row what it raised as the next frame counts it, with its own sound: a
// heavy helmet worn but never bought counted 1, so its first level (value 12) adds 11, and a
// relic multiplies the whole statistic. The game's own labels keep their texts.
TEST_P(GainTest, ABuyFloatsItsGainWithItsSound) {
    const GainCase& c = GetParam();
    c.wear(*p);
    p->gold = 1e6;
    p->diamond = 1e6;
    Frame();
    Frame();
    Image* image = u->*Upgrades::RowAt(c.row).image.member;
    u->Press(c.row);  // as its button does, shown or not
    EXPECT_EQ(Floated(image), c.floated);
    EXPECT_TRUE(Heard(Upgrades::kBuySound));
    EXPECT_FALSE(Heard("click"));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GainTest,
    ::testing::Values(GainCase{"Sword", [](Player& p) { p.swordEquipped = true; }, ShopRow::Weapons, "+0.2 ATK"},
                      GainCase{"Staff", [](Player& p) { p.staffEquipped = true; }, ShopRow::Weapons, "+0.2 GOLD PER TAP"},
                      GainCase{"Bow", [](Player& p) { p.bowEquipped = true; }, ShopRow::Weapons, "+0.2 GOLD PER KILL"},
                      GainCase{"GoldMine", [](Player&) {}, ShopRow::GoldMine, "+0.2 GOLD PER SEC"},
                      GainCase{"HeavyHelmetFirstLevel", [](Player& p) { p.heavyHelmetEquipped = true; },
                               ShopRow::Helmets, "+11 ATK"},
                      GainCase{"FireGodPill", [](Player& p) { p.swordEquipped = true; }, ShopRow::FireGodPill,
                               "+2 ATK"},
                      GainCase{"LargeGain", [](Player& p) { p.swordEquipped = true; p.sword = 1e6; p.swordLevel = 9; },
                               ShopRow::Weapons, "+200.00K ATK"}),
    [](const ::testing::TestParamInfo<GainCase>& c) { return std::string(c.param.what); });

// A press without the gold buys nothing, floats nothing and saves nothing: the button shakes with
// the dull sound, never the buy's.
TEST_F(BuyButtonTest, APressWithoutTheGoldShakesTheButtonWithADullSound) {
    p->swordEquipped = true;
    p->gold = 9;
    Frame();
    Image* image = u->weaponsButtonImage;
    const std::size_t children = image->gameObject().parent()->children().size();
    EXPECT_TRUE(ButtonOf(image).Press());
    Frame();
    EXPECT_EQ(p->swordLevel, 0);
    EXPECT_EQ(p->gold, 9);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(image->gameObject().parent()->children().size(), children);
    const AnimationClip* shaking = image->gameObject().GetElement<Animator>()->playing();
    ASSERT_NE(shaking, nullptr);
    EXPECT_EQ(shaking->motion, Motion::Shake);
    EXPECT_EQ(heard.played, (std::vector<std::string>{std::string(Upgrades::kRefusedSound)}));
}

// The gold for exactly n sword levels from a new game's price, paid one after another.
double GoldForSwordLevels(int n) {
    double gold = 0;
    double price = 10;
    for (int i = 0; i < n; ++i) {
        gold += price;
        price *= 1.4;
    }
    return gold;
}

// The sword's level in the save that the last save replaced.
double PreviousSwordLevel(const Engine& engine) {
    const std::optional<std::string> bytes = ReadWholeFile(SaveSystem::PreviousPath(engine), 1 << 20);
    if (!bytes) return -1;
    std::string error;
    const std::optional<PlayerData> data = SaveSystem::Decode(*bytes, error);
    if (!data) return -1;
    for (std::size_t i = 0; i < SavedPlayerFields().size(); ++i) {
        if (SavedPlayerFields()[i]->name == "swordLevel") return std::get<double>(data->values[i]);
    }
    return -1;
}

// x10 with the gold for seven levels buys those seven, one after another at the rising prices,
// and saves once; MAX buys every level the gold meets. Each shows the total of what it would buy
// now, or the next level's price when the gold meets none.
TEST_F(BuyButtonTest, BulkBuysLevelsOneAfterAnotherUntilTheGoldRunsOutAndSavesOnce) {
    p->swordEquipped = true;
    p->Save();  // at level 0: the save a single save of the press replaces
    EXPECT_EQ(u->bulkBuy(), BulkBuy::One);
    EXPECT_EQ(u->bulkBuyText->text(), "BUY \u00d71");
    u->ChangeBulkBuy();
    EXPECT_EQ(u->bulkBuyText->text(), "BUY \u00d710");
    p->gold = GoldForSwordLevels(7) + 1;
    Frame();
    EXPECT_EQ(u->weaponsPriceText->text(), "239") << "the seven levels it buys: 10 + 14 + ... + 75.29";
    EXPECT_TRUE(ButtonOf(u->weaponsButtonImage).Press());
    EXPECT_EQ(p->swordLevel, 7);
    EXPECT_NEAR(p->gold, 1, 1e-9);
    EXPECT_EQ(PreviousSwordLevel(engine), 0) << "saved once, over the save before the press";
    EXPECT_EQ(Floated(u->weaponsButtonImage), "+2.58 ATK");  // 1.2^7 - 1
    Frame();
    EXPECT_EQ(u->weaponsPriceText->text(), "105") << "none met: the next level's price";

    u->ChangeBulkBuy();
    u->ChangeBulkBuy();
    EXPECT_EQ(u->bulkBuy(), BulkBuy::Most);
    EXPECT_EQ(u->bulkBuyText->text(), "BUY MAX");
    p->gold = 200;  // the next prices: 105.41, 147.57
    Frame();
    EXPECT_EQ(u->weaponsPriceText->text(), "105") << "what MAX buys: one level";
    p->gold = 1e9;
    Frame();
    EXPECT_TRUE(ButtonOf(u->weaponsButtonImage).Press());
    EXPECT_GT(p->swordLevel, 30);
    EXPECT_LT(p->gold, p->swordPrice) << "nothing more the gold meets";
    EXPECT_EQ(PreviousSwordLevel(engine), 7);
    u->ChangeBulkBuy();
    EXPECT_EQ(u->bulkBuy(), BulkBuy::One);
}

// A price of 0 (a damaged save) is always met: MAX stops at its bound instead of for ever.
TEST_F(BuyButtonTest, MaxStopsAtItsBoundOnAPriceOfZero) {
    p->swordEquipped = true;
    p->swordPrice = 0;
    for (int i = 0; i < 3; ++i) u->ChangeBulkBuy();
    EXPECT_TRUE(ButtonOf(u->weaponsButtonImage).Press());
    EXPECT_EQ(p->swordLevel, Upgrades::kMostLevels);
    Frame();
    EXPECT_EQ(u->weaponsPriceText->text(), "0");
}

// The switch's choice is kept in the preferences for the next start; a value the game never
// writes reads as x1.
TEST_F(BuyButtonTest, TheBulkChoiceIsKeptInThePreferences) {
    u->ChangeBulkBuy();
    u->ChangeBulkBuy();
    EXPECT_EQ(engine.preferences().GetInt(Upgrades::kBulkBuyKey), 2);
    for (const std::int32_t kept : {2, 4, -1}) {
        engine.preferences().SetInt(Upgrades::kBulkBuyKey, kept);
        engine.LoadScene(2);
        engine.ApplySceneLoad();
        Frame();
        Upgrades& again = Get<Upgrades>("Upgrades");
        EXPECT_EQ(again.bulkBuy(), kept == 2 ? BulkBuy::Hundred : BulkBuy::One) << kept;
    }
}

}  // namespace
}  // namespace tf
