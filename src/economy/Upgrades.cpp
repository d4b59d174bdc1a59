#include "economy/Upgrades.h"

#include <array>
#include <cmath>

#include "engine/Elements.h"
#include "base/NumberText.h"
#include "state/CureencyConverter.h"
#include "state/Player.h"

namespace tf {

namespace {

constexpr Color kAffordable{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kTooDear{0.5f, 0.5f, 0.5f, 1.0f};

constexpr double kMinePriceFactor = 2.0;
constexpr double kMineFactor = 1.2;
constexpr double kGearPriceFactor = 1.4;
constexpr double kGearFactor = 1.2;
constexpr double kMacePriceFactor = 1.08;
constexpr double kMaceFactor = 1.09;
constexpr double kRelicPriceFactor = 2.0;
constexpr double kBookOfLifeFactor = 1.7;
constexpr double kRelicStep = 2.0;

// A price is met by an amount at least equal to it. A damaged save can hold amounts that are not
// numbers or infinite prices: those are never met, so a purchase cannot turn the currency into
// something that is not a number.
bool Affords(double amount, double price) { return std::isfinite(price) && amount >= price; }

const Color& Tint(double amount, double price) { return Affords(amount, price) ? kAffordable : kTooDear; }

using Routine = void (Upgrades::*)(double&, bool&, double&, double&, Label&, Label&);

constexpr Routine kAttack = &Upgrades::CheckButtonPressedForAttack;
constexpr Routine kMonsterGold = &Upgrades::CheckButtonPressedForMonsterGold;
constexpr Routine kGoldPerClick = &Upgrades::CheckButtonPressedForGoldPerClick;

enum RowId : int { Weapons, Helmets, Armours, Shields, Gloves, Boots, Rings, Necklaces };

// A piece of equipment by its fields in Player, the routine that buys it (the mace buys by its own
// rules) and the shop row that shows it.
struct Item {
    double Player::*price;
    bool Player::*equiped;
    double Player::*level;
    double Player::*stuff;
    Routine routine;
    RowId row;
};

// clang-format off
enum Gear : int {
    Sword, Bow, Staff, Mace,
    LightHelmet, MediumHelmet, HeavyHelmet,
    LightArmor, MediumArmor, HeavyArmor,
    LightShield, MediumShield, HeavyShield,
    LightGloves, MediumGloves, HeavyGloves,
    LightBoots, MediumBoots, HeavyBoots,
    GoldRing, BloodRing, EarthRing,
    MortalNecklace, DeathNecklace, SeaNecklace,
    kGearCount
};
// clang-format on

constexpr Item kGear[kGearCount] = {
    {&Player::swordPrice, &Player::swordEquiped, &Player::swordLevel, &Player::sword, kAttack, Weapons},
    {&Player::bowPrice, &Player::bowEquiped, &Player::bowLevel, &Player::bow, kMonsterGold, Weapons},
    {&Player::staffPrice, &Player::staffEquiped, &Player::staffLevel, &Player::staff, kGoldPerClick, Weapons},
    {&Player::macePrice, &Player::maceEquiped, &Player::maceLevel, &Player::mace, nullptr, Weapons},
    {&Player::lightHelmetPrice, &Player::lightHelmetEquiped, &Player::lightHelmetLevel, &Player::lightHelmet,
     kGoldPerClick, Helmets},
    {&Player::mediumHelmetPrice, &Player::mediumHelmetEquiped, &Player::mediumHelmetLevel, &Player::mediumHelmet,
     kMonsterGold, Helmets},
    {&Player::heavyHelmetPrice, &Player::heavyHelmetEquiped, &Player::heavyHelmetLevel, &Player::heavyHelmet, kAttack,
     Helmets},
    {&Player::lightArmorPrice, &Player::lightArmorEquiped, &Player::lightArmorLevel, &Player::lightArmor, kGoldPerClick,
     Armours},
    {&Player::mediumArmorPrice, &Player::mediumArmorEquiped, &Player::mediumArmorLevel, &Player::mediumArmor,
     kMonsterGold, Armours},
    {&Player::heavyArmorPrice, &Player::heavyArmorEquiped, &Player::heavyArmorLevel, &Player::heavyArmor, kAttack,
     Armours},
    {&Player::lightShieldPrice, &Player::lightShieldEquiped, &Player::lightShieldLevel, &Player::lightShield,
     kGoldPerClick, Shields},
    {&Player::mediumShieldPrice, &Player::mediumShieldEquiped, &Player::mediumShieldLevel, &Player::mediumShield,
     kMonsterGold, Shields},
    {&Player::heavyShieldPrice, &Player::heavyShieldEquiped, &Player::heavyShieldLevel, &Player::heavyShield, kAttack,
     Shields},
    {&Player::lightGlovesPrice, &Player::lightGlovesEquiped, &Player::lightGlovesLevel, &Player::lightGloves,
     kGoldPerClick, Gloves},
    {&Player::mediumGlovesPrice, &Player::mediumGlovesEquiped, &Player::mediumGlovesLevel, &Player::mediumGloves,
     kMonsterGold, Gloves},
    {&Player::heavyGlovesPrice, &Player::heavyGlovesEquiped, &Player::heavyGlovesLevel, &Player::heavyGloves, kAttack,
     Gloves},
    {&Player::lightBootsPrice, &Player::lightBootsEquiped, &Player::lightBootsLevel, &Player::lightBoots, kGoldPerClick,
     Boots},
    {&Player::mediumBootsPrice, &Player::mediumBootsEquiped, &Player::mediumBootsLevel, &Player::mediumBoots,
     kMonsterGold, Boots},
    {&Player::heavyBootsPrice, &Player::heavyBootsEquiped, &Player::heavyBootsLevel, &Player::heavyBoots, kAttack,
     Boots},
    {&Player::goldRingPrice, &Player::goldRingEquiped, &Player::goldRingLevel, &Player::goldRing, kGoldPerClick, Rings},
    {&Player::bloodRingPrice, &Player::bloodRingEquiped, &Player::bloodRingLevel, &Player::bloodRing, kMonsterGold,
     Rings},
    {&Player::earthRingPrice, &Player::earthRingEquiped, &Player::earthRingLevel, &Player::earthRing, kAttack, Rings},
    {&Player::mortalNecklacePrice, &Player::mortalNecklaceEquiped, &Player::mortalNecklaceLevel,
     &Player::mortalNeckLace, kGoldPerClick, Necklaces},
    {&Player::deathNecklacePrice, &Player::deathNecklaceEquiped, &Player::deathNecklaceLevel, &Player::deathNecklace,
     kMonsterGold, Necklaces},
    {&Player::seaNecklacePrice, &Player::seaNecklaceEquiped, &Player::seaNecklaceLevel, &Player::seaNecklace, kAttack,
     Necklaces},
};

// An equipment row of the shop by its fields in Upgrades; all variants of a kind share one.
struct Row {
    Label* Upgrades::*levelText;
    Label* Upgrades::*priceText;
    Image* Upgrades::*image;
};

constexpr Row kRows[] = {
    {&Upgrades::weponsLevelText, &Upgrades::weponsPriceText, &Upgrades::weponsButtonImage},
    {&Upgrades::helmateLevelText, &Upgrades::helmatePriceText, &Upgrades::helmateButtonImage},
    {&Upgrades::armorsLevelText, &Upgrades::armorsPriceText, &Upgrades::armorsButtonImage},
    {&Upgrades::shieldsLevelText, &Upgrades::shieldsPriceText, &Upgrades::shieldsButtonImage},
    {&Upgrades::glovesLevelText, &Upgrades::glovesPriceText, &Upgrades::glovesButtonImage},
    {&Upgrades::bootsLevelText, &Upgrades::bootsPriceText, &Upgrades::bootsButtonImage},
    {&Upgrades::ringsLevelText, &Upgrades::ringsPriceText, &Upgrades::ringsButtonImage},
    {&Upgrades::necklaceLevelText, &Upgrades::necklacePriceText, &Upgrades::necklaceButtonImage},
};

// A row with the variants it can show, in the order they are tested.
struct Variants {
    RowId row;
    std::array<Gear, 4> gear;
    int count;
};

// The tints test the variants one by one, so the last worn one decides.
constexpr Variants kTintOrder[] = {
    {Weapons, {Sword, Bow, Staff, Mace}, 4},
    {Helmets, {LightHelmet, MediumHelmet, HeavyHelmet}, 3},
    {Armours, {LightArmor, MediumArmor, HeavyArmor}, 3},
    {Shields, {LightShield, MediumShield, HeavyShield}, 3},
    {Gloves, {LightGloves, MediumGloves, HeavyGloves}, 3},
    {Boots, {LightBoots, MediumBoots, HeavyBoots}, 3},
    {Rings, {GoldRing, BloodRing, EarthRing}, 3},
    {Necklaces, {MortalNecklace, DeathNecklace, SeaNecklace}, 3},
};

// The labels show the first worn variant.
constexpr Variants kLabelOrder[] = {
    {Weapons, {Sword, Staff, Bow, Mace}, 4},
    {Helmets, {LightHelmet, MediumHelmet, HeavyHelmet}, 3},
    {Shields, {LightShield, MediumShield, HeavyShield}, 3},
    {Armours, {LightArmor, MediumArmor, HeavyArmor}, 3},
    {Gloves, {LightGloves, MediumGloves, HeavyGloves}, 3},
    {Boots, {LightBoots, MediumBoots, HeavyBoots}, 3},
    {Rings, {GoldRing, BloodRing, EarthRing}, 3},
    {Necklaces, {MortalNecklace, DeathNecklace, SeaNecklace}, 3},
};

// A relic, paid in diamonds. The book of life raises the offline rate; the others their value.
struct Relic {
    double Player::*price;
    double Player::*level;
    double Player::*effect;
    bool multiplies;
    Label* Upgrades::*levelText;
    Label* Upgrades::*priceText;
    Image* Upgrades::*image;
};

enum RelicId : int { BookOfLife, FireGodPill, ScrollOfSins, HavensWrit };

constexpr Relic kRelics[] = {
    {&Player::bookOfLifePrice, &Player::bookOfLifeLevel, &Player::offlineGold, true, &Upgrades::bookOfLifeLevelText,
     &Upgrades::bookOfLifePriceText, &Upgrades::bookOfLifeButtonImage},
    {&Player::fireGodPillPrice, &Player::fireGodPillLevel, &Player::fireGodPill, false, &Upgrades::fireGodPillLevelText,
     &Upgrades::fireGodPillPriceText, &Upgrades::fireGodPilButtonImage},
    {&Player::scrollOfSinsPrice, &Player::scrollOfSinsLevel, &Player::scrollOfSins, false,
     &Upgrades::scrollOfSinsLevelText, &Upgrades::scrollOfSinsPriceText, &Upgrades::scrollsOfSinsButtonImage},
    {&Player::havensWritPrice, &Player::havensWritLevel, &Player::havensWrit, false, &Upgrades::havensWritLevelText,
     &Upgrades::havensWritPriceText, &Upgrades::havensWritButtonImage},
};

// The purchase operations by name, for scripted play.
struct Operation {
    std::string_view name;
    void (Upgrades::*run)();
};

constexpr Operation kOperations[] = {
    {"GoldMineClicked", &Upgrades::GoldMineClicked},
    {"SwordClicked", &Upgrades::SwordClicked},
    {"StaffClicked", &Upgrades::StaffClicked},
    {"BowClicked", &Upgrades::BowClicked},
    {"MaceClicked", &Upgrades::MaceClicked},
    {"LightHelmateClicked", &Upgrades::LightHelmateClicked},
    {"MediumHelmateClicked", &Upgrades::MediumHelmateClicked},
    {"HeavyHelmateClicked", &Upgrades::HeavyHelmateClicked},
    {"LightArmorClicked", &Upgrades::LightArmorClicked},
    {"MediumArmorClicked", &Upgrades::MediumArmorClicked},
    {"HeavyArmorClicked", &Upgrades::HeavyArmorClicked},
    {"LightShieldClicked", &Upgrades::LightShieldClicked},
    {"MediumShieldClicked", &Upgrades::MediumShieldClicked},
    {"HeavyShieldClicked", &Upgrades::HeavyShieldClicked},
    {"LightGlovesClicked", &Upgrades::LightGlovesClicked},
    {"MediumGlovesClicked", &Upgrades::MediumGlovesClicked},
    {"HeavyGlovesClicked", &Upgrades::HeavyGlovesClicked},
    {"LightBootsClicked", &Upgrades::LightBootsClicked},
    {"MediumBootsClicked", &Upgrades::MediumBootsClicked},
    {"HeavyBootsClicked", &Upgrades::HeavyBootsClicked},
    {"GoldRingClicked", &Upgrades::GoldRingClicked},
    {"BloodRingClicked", &Upgrades::BloodRingClicked},
    {"EarthRingClicked", &Upgrades::EarthRingClicked},
    {"MortalNecklaceClicked", &Upgrades::MortalNecklaceClicked},
    {"DeathNecklaceClicked", &Upgrades::DeathNecklaceClicked},
    {"SeaNecklaceClicked", &Upgrades::SeaNecklaceClicked},
    {"BooksOfLifeClicked", &Upgrades::BooksOfLifeClicked},
    {"FireGodPillClicked", &Upgrades::FireGodPillClicked},
    {"ScrollOfSinsClicked", &Upgrades::ScrollOfSinsClicked},
    {"HavensWritClicked", &Upgrades::HavensWritClicked},
};

}  // namespace

void Upgrades::GoldMineClicked() {
    Player& p = *player;
    if (!Affords(p.gold, p.goldMinePrice)) return;
    p.gold -= p.goldMinePrice;
    p.goldMinePrice *= kMinePriceFactor;
    p.goldMineLevel += 1;
    p.goldMine *= kMineFactor;
    p.goldPerSec *= kMineFactor;
    SetLevelText(*goldMineLevelText, p.goldMineLevel);
    SetAmountText(*goldMineText, "GOLD MINE: ", p.goldMine);
    SetAmountText(*goldMinePriceText, "", p.goldMinePrice);
    p.Save();
}

void Upgrades::SwordClicked() { BuyEquipment(Sword); }
void Upgrades::StaffClicked() { BuyEquipment(Staff); }
void Upgrades::BowClicked() { BuyEquipment(Bow); }
void Upgrades::LightHelmateClicked() { BuyEquipment(LightHelmet); }
void Upgrades::MediumHelmateClicked() { BuyEquipment(MediumHelmet); }
void Upgrades::HeavyHelmateClicked() { BuyEquipment(HeavyHelmet); }
void Upgrades::LightArmorClicked() { BuyEquipment(LightArmor); }
void Upgrades::MediumArmorClicked() { BuyEquipment(MediumArmor); }
void Upgrades::HeavyArmorClicked() { BuyEquipment(HeavyArmor); }
void Upgrades::LightShieldClicked() { BuyEquipment(LightShield); }
void Upgrades::MediumShieldClicked() { BuyEquipment(MediumShield); }
void Upgrades::HeavyShieldClicked() { BuyEquipment(HeavyShield); }
void Upgrades::LightGlovesClicked() { BuyEquipment(LightGloves); }
void Upgrades::MediumGlovesClicked() { BuyEquipment(MediumGloves); }
void Upgrades::HeavyGlovesClicked() { BuyEquipment(HeavyGloves); }
void Upgrades::LightBootsClicked() { BuyEquipment(LightBoots); }
void Upgrades::MediumBootsClicked() { BuyEquipment(MediumBoots); }
void Upgrades::HeavyBootsClicked() { BuyEquipment(HeavyBoots); }
void Upgrades::GoldRingClicked() { BuyEquipment(GoldRing); }
void Upgrades::BloodRingClicked() { BuyEquipment(BloodRing); }
void Upgrades::EarthRingClicked() { BuyEquipment(EarthRing); }
void Upgrades::MortalNecklaceClicked() { BuyEquipment(MortalNecklace); }
void Upgrades::DeathNecklaceClicked() { BuyEquipment(DeathNecklace); }
void Upgrades::SeaNecklaceClicked() { BuyEquipment(SeaNecklace); }
void Upgrades::BooksOfLifeClicked() { BuyRelic(BookOfLife); }
void Upgrades::FireGodPillClicked() { BuyRelic(FireGodPill); }
void Upgrades::ScrollOfSinsClicked() { BuyRelic(ScrollOfSins); }
void Upgrades::HavensWritClicked() { BuyRelic(HavensWrit); }

void Upgrades::BuyEquipment(int item) {
    const Item& i = kGear[item];
    const Row& row = kRows[i.row];
    Player& p = *player;
    (this->*i.routine)(p.*i.price, p.*i.equiped, p.*i.level, p.*i.stuff, *(this->*row.levelText),
                       *(this->*row.priceText));
}

bool Upgrades::BuyLevel(double& price, bool itemEquiped, double& level, double& stuff, Label& stuffLevelText,
                        Label& stuffPriceText) {
    if (!Affords(player->gold, price) || !itemEquiped) return false;
    player->gold -= price;
    price *= kGearPriceFactor;
    level += 1;
    stuff *= kGearFactor;
    SetLevelText(stuffLevelText, level);
    SetAmountText(stuffPriceText, "", price);
    return true;
}

void Upgrades::CheckButtonPressedForAttack(double& price, bool& itemEquiped, double& level, double& stuff,
                                           Label& stuffLevelText, Label& stuffPriceText) {
    if (BuyLevel(price, itemEquiped, level, stuff, stuffLevelText, stuffPriceText)) player->Save();
}

void Upgrades::CheckButtonPressedForMonsterGold(double& price, bool& itemEquiped, double& level, double& stuff,
                                                Label& stuffLevelText, Label& stuffPriceText) {
    if (BuyLevel(price, itemEquiped, level, stuff, stuffLevelText, stuffPriceText)) player->Save();
}

void Upgrades::CheckButtonPressedForGoldPerClick(double& price, bool& itemEquiped, double& level, double& stuff,
                                                 Label& stuffLevelText, Label& stuffPriceText) {
    if (!BuyLevel(price, itemEquiped, level, stuff, stuffLevelText, stuffPriceText)) return;
    player->goldPerClick += stuff;
    player->Save();
}

void Upgrades::MaceClicked() {
    Player& p = *player;
    if (!Affords(p.gold, p.macePrice) || !p.maceEquiped) return;
    p.gold -= p.macePrice;
    p.macePrice *= kMacePriceFactor;
    p.maceLevel += 1;
    p.mace *= kMaceFactor;
    SetLevelText(*weponsLevelText, p.maceLevel);
    SetAmountText(*weponsPriceText, "", p.macePrice);
    p.playerAttack += p.mace;
    p.Save();
}

void Upgrades::BuyRelic(int relic) {
    const Relic& r = kRelics[relic];
    Player& p = *player;
    if (!Affords(p.diamond, p.*r.price)) return;
    p.diamond -= p.*r.price;
    p.*r.price *= kRelicPriceFactor;
    p.*r.level += 1;
    if (r.multiplies) {
        p.*r.effect *= kBookOfLifeFactor;
    } else {
        p.*r.effect += kRelicStep;
    }
    SetLevelText(*(this->*r.levelText), p.*r.level);
    if (relic == BookOfLife) SetAmountText(*offlineGoldText, "OFFLINE GOLD: ", p.offlineGold);
    SetAmountText(*(this->*r.priceText), "", p.*r.price);
    p.Save();
}

void Upgrades::Update(float) {
    CheckButtonColor();
    CheckSaveForUi();
}

void Upgrades::CheckButtonColor() {
    const Player& p = *player;
    goldMineButtonImage->SetTint(Tint(p.gold, p.goldMinePrice));
    for (const Variants& row : kTintOrder) {
        Image& image = *(this->*kRows[row.row].image);
        for (int v = 0; v < row.count; ++v) {
            const Item& i = kGear[row.gear[static_cast<std::size_t>(v)]];
            if (p.*i.equiped) image.SetTint(Tint(p.gold, p.*i.price));
        }
    }
    for (const Relic& r : kRelics) {
        (this->*r.image)->SetTint(Tint(p.diamond, p.*r.price));
    }
}

void Upgrades::CheckSaveForUi() {
    const Player& p = *player;
    for (const Variants& row : kLabelOrder) {
        for (int v = 0; v < row.count; ++v) {
            const Item& i = kGear[row.gear[static_cast<std::size_t>(v)]];
            if (!(p.*i.equiped)) continue;
            SetLevelText(*(this->*kRows[row.row].levelText), p.*i.level);
            SetAmountText(*(this->*kRows[row.row].priceText), "", p.*i.price);
            break;
        }
    }
    auto relicLabels = [&](const Relic& r) {
        SetLevelText(*(this->*r.levelText), p.*r.level);
        SetAmountText(*(this->*r.priceText), "", p.*r.price);
    };
    relicLabels(kRelics[BookOfLife]);
    SetAmountText(*offlineGoldText, "OFFLINE GOLD: ", p.offlineGold);
    relicLabels(kRelics[FireGodPill]);
    relicLabels(kRelics[ScrollOfSins]);
    relicLabels(kRelics[HavensWrit]);
    SetLevelText(*goldMineLevelText, p.goldMineLevel);
    SetAmountText(*goldMinePriceText, "", p.goldMinePrice);
    SetAmountText(*goldMineText, "GOLD MINE: ", p.goldMine);
}

void Upgrades::SetLevelText(Label& label, double level) {
    text_.assign("Lv");
    AppendDefault(text_, level);
    label.SetText(text_);
}

void Upgrades::SetAmountText(Label& label, std::string_view prefix, double amount) {
    text_.assign(prefix);
    CureencyConverter::Instance()->AppendCurrency(text_, amount, false, false);
    label.SetText(text_);
}

void Upgrades::Describe(Inspector& in) {
    for (const Operation& op : kOperations) in.Operation(op.name, [this, run = op.run] { (this->*run)(); });
    in.Operation("CheckButtonColor", [this] { CheckButtonColor(); });
}

}  // namespace tf
