/*
 * Sells upgrades by changing the player's fields in place and shows the outcome. A press on an
 * equipment button goes through BuyEquipment, which finds the variant in the equipment table and
 * hands references to its fields to the routine for its statistic; the mine, the mace and the
 * relics have purchase paths of their own. Each path tests the price, charges it, raises the price
 * and the effect, then saves. Prices and levels live in Player alone, so Update can redraw the
 * rows from it every frame, whatever changed them.
 */
#include "economy/Upgrades.h"

#include <array>
#include <cmath>

#include "engine/Elements.h"
#include "base/NumberText.h"
#include "state/CureencyConverter.h"
#include "state/EquipmentTable.h"
#include "state/Player.h"

namespace tf {

namespace {

constexpr Color kAffordable{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kTooDear{0.5f, 0.5f, 0.5f, 1.0f};

// Each purchase multiplies both the price and the value, so growth compounds. Ordinary gear gets
// dearer faster than it gets better: ten levels multiply its price by about 28.9 and its value by
// about 6.2.
constexpr double kMinePriceFactor = 2.0;
constexpr double kMineFactor = 1.2;
constexpr double kGearPriceFactor = 1.4;
constexpr double kGearFactor = 1.2;
// The mace runs the other way, its value growing slightly faster than its price: ten levels
// multiply the price by about 2.16 and the value by about 2.37.
constexpr double kMacePriceFactor = 1.08;
constexpr double kMaceFactor = 1.09;
constexpr double kRelicPriceFactor = 2.0;
constexpr double kBookOfLifeFactor = 1.7;
constexpr double kRelicStep = 2.0;

// A price is met by an amount at least equal to it. A damaged save can hold amounts that are not
// numbers or infinite prices: those are never met, so a purchase cannot turn the currency into
// something that is not a number.
bool Affords(double amount, double price) { return std::isfinite(price) && amount >= price; }

// Uses the same test as the purchases, so a button's colour and the price check behind it cannot
// disagree. The reference is to a constant of this file and stays valid.
const Color& Tint(double amount, double price) { return Affords(amount, price) ? kAffordable : kTooDear; }

using Routine = void (Upgrades::*)(double&, bool&, double&, double&, Label&, Label&);

// The shared routine that buys a variant, by the statistic its value feeds.
constexpr Routine RoutineFor(Statistic feeds) {
    switch (feeds) {
        case Statistic::Attack: return &Upgrades::CheckButtonPressedForAttack;
        case Statistic::MonsterGold: return &Upgrades::CheckButtonPressedForMonsterGold;
        case Statistic::GoldPerClick: return &Upgrades::CheckButtonPressedForGoldPerClick;
    }
    // Reached only by a statistic without a case above. BuyEquipment calls the result without
    // testing it, so a new statistic needs its own case.
    return nullptr;
}

// Indexed by kind.
constexpr Upgrades::Row kRows[kEquipmentKindCount] = {
    {&Upgrades::weponsLevelText, &Upgrades::weponsPriceText, &Upgrades::weponsButtonImage},
    {&Upgrades::helmateLevelText, &Upgrades::helmatePriceText, &Upgrades::helmateButtonImage},
    {&Upgrades::armorsLevelText, &Upgrades::armorsPriceText, &Upgrades::armorsButtonImage},
    {&Upgrades::shieldsLevelText, &Upgrades::shieldsPriceText, &Upgrades::shieldsButtonImage},
    {&Upgrades::glovesLevelText, &Upgrades::glovesPriceText, &Upgrades::glovesButtonImage},
    {&Upgrades::bootsLevelText, &Upgrades::bootsPriceText, &Upgrades::bootsButtonImage},
    {&Upgrades::ringsLevelText, &Upgrades::ringsPriceText, &Upgrades::ringsButtonImage},
    {&Upgrades::necklaceLevelText, &Upgrades::necklacePriceText, &Upgrades::necklaceButtonImage},
};

// The labels show the first worn variant of a row; the weapons row looks at the staff before
// the bow, every other row in the table's order.
constexpr Equipment kWeaponLabelOrder[] = {Equipment::Sword, Equipment::Staff, Equipment::Bow, Equipment::Mace};

// A relic, paid in diamonds. The book of life raises the offline rate; the others their value.
struct Relic {
    double Player::*price;
    double Player::*level;
    double Player::*effect;
    // True multiplies the effect by kBookOfLifeFactor at each purchase; false adds kRelicStep to
    // it.
    bool multiplies;
    Label* Upgrades::*levelText;
    Label* Upgrades::*priceText;
    Image* Upgrades::*image;
};

// The values are positions in kRelics, so both must keep the same order. The enum is unscoped so
// that its names convert to the int BuyRelic takes.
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

// The forms of the rows' amounts: a price, and the two amounts named in their label.
constexpr Label::NumberForm kPrice = CureencyConverter::AppendAmount;

// A named function, as is the next one, because both the purchase and the per-frame refresh write
// this label and must give it the same form.
void GoldMineAmount(std::string& text, double amount) {
    text += "GOLD MINE: ";
    CureencyConverter::AppendAmount(text, amount);
}

void OfflineGoldAmount(std::string& text, double amount) {
    text += "OFFLINE GOLD: ";
    CureencyConverter::AppendAmount(text, amount);
}

// The purchase operations by name, for scripted play.
struct Operation {
    std::string_view name;
    void (Upgrades::*run)();
};

// The names are plain strings that scripts call by, so renaming a method here does not rename its
// operation, and a new purchase method needs an entry to be reachable by name.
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

// The row holds pointers to members, not labels, so one constant table serves any Upgrades;
// callers apply them to their own instance with `this->*`.
const Upgrades::Row& Upgrades::RowOf(EquipmentKind kind) { return kRows[static_cast<std::size_t>(kind)]; }

// Buys one mine level if the gold covers it, and otherwise changes nothing. With 250 gold and a
// price of 100, the first press leaves 150 gold and a price of 200, so a second press is refused.
void Upgrades::GoldMineClicked() {
    Player& p = *player;
    if (!Affords(p.gold, p.goldMinePrice)) return;
    // The charge must come before the price rises, or the player would pay the next level's price.
    p.gold -= p.goldMinePrice;
    p.goldMinePrice *= kMinePriceFactor;
    p.goldMineLevel += 1;
    p.goldMine *= kMineFactor;
    // The income per second grows by the same factor as the mine's amount, so the two keep their
    // ratio.
    p.goldPerSec *= kMineFactor;
    SetLevelText(*goldMineLevelText, p.goldMineLevel);
    goldMineText->SetNumber(p.goldMine, GoldMineAmount);
    goldMinePriceText->SetNumber(p.goldMinePrice, kPrice);
    p.Save();
}

// These wrappers only fix which item is bought. They take no arguments so that each fits the
// member pointer type in kOperations.
void Upgrades::SwordClicked() { BuyEquipment(Equipment::Sword); }
void Upgrades::StaffClicked() { BuyEquipment(Equipment::Staff); }
void Upgrades::BowClicked() { BuyEquipment(Equipment::Bow); }
void Upgrades::LightHelmateClicked() { BuyEquipment(Equipment::LightHelmet); }
void Upgrades::MediumHelmateClicked() { BuyEquipment(Equipment::MediumHelmet); }
void Upgrades::HeavyHelmateClicked() { BuyEquipment(Equipment::HeavyHelmet); }
void Upgrades::LightArmorClicked() { BuyEquipment(Equipment::LightArmor); }
void Upgrades::MediumArmorClicked() { BuyEquipment(Equipment::MediumArmor); }
void Upgrades::HeavyArmorClicked() { BuyEquipment(Equipment::HeavyArmor); }
void Upgrades::LightShieldClicked() { BuyEquipment(Equipment::LightShield); }
void Upgrades::MediumShieldClicked() { BuyEquipment(Equipment::MediumShield); }
void Upgrades::HeavyShieldClicked() { BuyEquipment(Equipment::HeavyShield); }
void Upgrades::LightGlovesClicked() { BuyEquipment(Equipment::LightGloves); }
void Upgrades::MediumGlovesClicked() { BuyEquipment(Equipment::MediumGloves); }
void Upgrades::HeavyGlovesClicked() { BuyEquipment(Equipment::HeavyGloves); }
void Upgrades::LightBootsClicked() { BuyEquipment(Equipment::LightBoots); }
void Upgrades::MediumBootsClicked() { BuyEquipment(Equipment::MediumBoots); }
void Upgrades::HeavyBootsClicked() { BuyEquipment(Equipment::HeavyBoots); }
void Upgrades::GoldRingClicked() { BuyEquipment(Equipment::GoldRing); }
void Upgrades::BloodRingClicked() { BuyEquipment(Equipment::BloodRing); }
void Upgrades::EarthRingClicked() { BuyEquipment(Equipment::EarthRing); }
void Upgrades::MortalNecklaceClicked() { BuyEquipment(Equipment::MortalNecklace); }
void Upgrades::DeathNecklaceClicked() { BuyEquipment(Equipment::DeathNecklace); }
void Upgrades::SeaNecklaceClicked() { BuyEquipment(Equipment::SeaNecklace); }
void Upgrades::BooksOfLifeClicked() { BuyRelic(BookOfLife); }
void Upgrades::FireGodPillClicked() { BuyRelic(FireGodPill); }
void Upgrades::ScrollOfSinsClicked() { BuyRelic(ScrollOfSins); }
void Upgrades::HavensWritClicked() { BuyRelic(HavensWrit); }

// The member pointers in the table are applied to the player here, so the routine gets references
// and writes straight into the player's fields. The mace does not come this way: MaceClicked
// applies its own factors.
void Upgrades::BuyEquipment(Equipment item) {
    const EquipmentVariant& v = Variant(item);
    const Row& row = RowOf(v.kind);
    Player& p = *player;
    (this->*RoutineFor(v.feeds))(p.*v.price, p.*v.equiped, p.*v.level, p.*v.value, *(this->*row.levelText),
                                 *(this->*row.priceText));
}

// Charges for one level and raises price, level and value together; a refusal leaves them all
// untouched. With 250 gold, price 100 and value 10, a purchase leaves 150 gold, price 140 and
// value 12; the next leaves 10 gold, price 196 and value 14.4. Saving is left to the caller, which
// may still have a statistic to adjust.
bool Upgrades::BuyLevel(double& price, bool itemEquiped, double& level, double& stuff, Label& stuffLevelText,
                        Label& stuffPriceText) {
    if (!Affords(player->gold, price) || !itemEquiped) return false;
    player->gold -= price;
    price *= kGearPriceFactor;
    level += 1;
    stuff *= kGearFactor;
    SetLevelText(stuffLevelText, level);
    stuffPriceText.SetNumber(price, kPrice);
    return true;
}

// Raises only the item's own value. playerAttack is not touched here: PlayerStats sums it again
// from the worn items in its Update.
void Upgrades::CheckButtonPressedForAttack(double& price, bool& itemEquiped, double& level, double& stuff,
                                           Label& stuffLevelText, Label& stuffPriceText) {
    if (BuyLevel(price, itemEquiped, level, stuff, stuffLevelText, stuffPriceText)) player->Save();
}

// As with the attack, the extra gold per kill follows when PlayerStats next sums the worn items.
void Upgrades::CheckButtonPressedForMonsterGold(double& price, bool& itemEquiped, double& level, double& stuff,
                                                Label& stuffLevelText, Label& stuffPriceText) {
    if (BuyLevel(price, itemEquiped, level, stuff, stuffLevelText, stuffPriceText)) player->Save();
}

void Upgrades::CheckButtonPressedForGoldPerClick(double& price, bool& itemEquiped, double& level, double& stuff,
                                                 Label& stuffLevelText, Label& stuffPriceText) {
    if (!BuyLevel(price, itemEquiped, level, stuff, stuffLevelText, stuffPriceText)) return;
    // `stuff` already holds the raised value, and all of it is added, not just the gain. If an
    // item giving 10 of 50 per click rises to 12, this shows 62 until PlayerStats sums the items
    // again and, with no relic, arrives at 52.
    player->goldPerClick += stuff;
    player->Save();
}

// Follows the same steps as BuyLevel with the mace's factors, so a price of 1000 and a value of
// 100 become 1080 and 109. It writes to the weapons row, whose labels the other weapons share,
// which is one reason it must refuse while the mace is not worn.
void Upgrades::MaceClicked() {
    Player& p = *player;
    if (!Affords(p.gold, p.macePrice) || !p.maceEquiped) return;
    p.gold -= p.macePrice;
    p.macePrice *= kMacePriceFactor;
    p.maceLevel += 1;
    p.mace *= kMaceFactor;
    SetLevelText(*weponsLevelText, p.maceLevel);
    weponsPriceText->SetNumber(p.macePrice, kPrice);
    // A stopgap until PlayerStats recomputes the attack, where the mace's value is counted once as
    // the weapon term.
    p.playerAttack += p.mace;
    p.Save();
}

// `relic` indexes kRelics unchecked, so pass a RelicId. Relics have no worn state; the price in
// diamonds is the only condition. With 35 diamonds and a price of 10, two presses leave 25 and
// then 5, and the third, at 40, is refused.
void Upgrades::BuyRelic(int relic) {
    const Relic& r = kRelics[relic];
    Player& p = *player;
    if (!Affords(p.diamond, p.*r.price)) return;
    p.diamond -= p.*r.price;
    p.*r.price *= kRelicPriceFactor;
    p.*r.level += 1;
    // The book of life compounds: an offline rate of 100 becomes 170, then 289. The others climb
    // in even steps, 2 to 4 to 6, and PlayerStats multiplies its sum by that effect once the
    // relic's level is above 0.
    if (r.multiplies) {
        p.*r.effect *= kBookOfLifeFactor;
    } else {
        p.*r.effect += kRelicStep;
    }
    SetLevelText(*(this->*r.levelText), p.*r.level);
    // Only the book of life has an effect label in the shop; the other relics show just level and
    // price.
    if (relic == BookOfLife) offlineGoldText->SetNumber(p.offlineGold, OfflineGoldAmount);
    (this->*r.priceText)->SetNumber(p.*r.price, kPrice);
    p.Save();
}

// Both steps only read the player, so their order does not matter. Polling each frame means gold
// earned elsewhere shows up without anyone notifying the shop.
void Upgrades::Update(float) {
    CheckButtonColor();
    CheckSaveForUi();
}

void Upgrades::CheckButtonColor() {
    const Player& p = *player;
    goldMineButtonImage->SetTint(Tint(p.gold, p.goldMinePrice));
    // Each variant is tested on its own, so the last worn one of a row decides.
    for (const EquipmentVariant& v : EquipmentTable()) {
        // A row with nothing worn is skipped and keeps the tint it had.
        if (p.*v.equiped) (this->*RowOf(v.kind).image)->SetTint(Tint(p.gold, p.*v.price));
    }
    // Relics are measured against diamonds, not gold, and are tinted whether or not they have been
    // bought.
    for (const Relic& r : kRelics) {
        (this->*r.image)->SetTint(Tint(p.diamond, p.*r.price));
    }
}

// Rewrites the labels from the player's fields, so they are right after a load or a change of
// equipment and not only after a purchase.
void Upgrades::CheckSaveForUi() {
    const Player& p = *player;
    // Returns whether the variant was shown, which lets the loops below stop at the first worn
    // one. If no variant of a row is worn, its labels keep their last text.
    auto showIfWorn = [&](const EquipmentVariant& v) {
        if (!(p.*v.equiped)) return false;
        SetLevelText(*(this->*RowOf(v.kind).levelText), p.*v.level);
        (this->*RowOf(v.kind).priceText)->SetNumber(p.*v.price, kPrice);
        return true;
    };
    for (Equipment id : kWeaponLabelOrder) {
        if (showIfWorn(Variant(id))) break;
    }
    // Starts at 1 because kind 0 is the weapons, already handled above in their own order.
    for (std::size_t kind = 1; kind < kEquipmentKindCount; ++kind) {
        for (const EquipmentVariant& v : VariantsOf(static_cast<EquipmentKind>(kind))) {
            if (showIfWorn(v)) break;
        }
    }
    auto relicLabels = [&](const Relic& r) {
        SetLevelText(*(this->*r.levelText), p.*r.level);
        (this->*r.priceText)->SetNumber(p.*r.price, kPrice);
    };
    relicLabels(kRelics[BookOfLife]);
    offlineGoldText->SetNumber(p.offlineGold, OfflineGoldAmount);
    relicLabels(kRelics[FireGodPill]);
    relicLabels(kRelics[ScrollOfSins]);
    relicLabels(kRelics[HavensWrit]);
    SetLevelText(*goldMineLevelText, p.goldMineLevel);
    goldMinePriceText->SetNumber(p.goldMinePrice, kPrice);
    goldMineText->SetNumber(p.goldMine, GoldMineAmount);
}

// Levels take the default number form after "Lv", unlike prices, which go through AppendAmount.
void Upgrades::SetLevelText(Label& label, double level) {
    label.SetNumber(level, [](std::string& text, double value) {
        text += "Lv";
        AppendDefault(text, value);
    });
}

void Upgrades::Describe(Inspector& in) {
    // `run` is copied into the lambda, so it does not depend on the loop variable. `this` is
    // captured as a bare pointer, so the operations may be run only while this component exists.
    for (const Operation& op : kOperations) in.Operation(op.name, [this, run = op.run] { (this->*run)(); });
    in.Operation("CheckButtonColor", [this] { CheckButtonColor(); });
}

}  // namespace tf
