#include "economy/Upgrades.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "base/NumberText.h"
#include "economy/PlayerStats.h"
#include "engine/Elements.h"
#include "engine/Engine.h"
#include "state/CurrencyConverter.h"
#include "state/EquipmentTable.h"
#include "state/Player.h"

namespace tf {

namespace {

using P = Purchase;
using E = Equipment;
constexpr Purchase Of(Equipment item) { return PurchaseOf(item); }

// The purchases' operations as scripts know them, with the spellings the save file's game gave
// them (the class's other names are Upgrades::Names). Listed as the shop lists them.
namespace names {

struct Operation {
    std::string_view name;
    Purchase purchase;
};

constexpr Operation kPurchases[] = {
    {"GoldMineClicked", P::GoldMine},
    {"SwordClicked", Of(E::Sword)},
    {"StaffClicked", Of(E::Staff)},
    {"BowClicked", Of(E::Bow)},
    {"MaceClicked", Of(E::Mace)},
    {"LightHelmateClicked", Of(E::LightHelmet)},
    {"MediumHelmateClicked", Of(E::MediumHelmet)},
    {"HeavyHelmateClicked", Of(E::HeavyHelmet)},
    {"LightArmorClicked", Of(E::LightArmor)},
    {"MediumArmorClicked", Of(E::MediumArmor)},
    {"HeavyArmorClicked", Of(E::HeavyArmor)},
    {"LightShieldClicked", Of(E::LightShield)},
    {"MediumShieldClicked", Of(E::MediumShield)},
    {"HeavyShieldClicked", Of(E::HeavyShield)},
    {"LightGlovesClicked", Of(E::LightGloves)},
    {"MediumGlovesClicked", Of(E::MediumGloves)},
    {"HeavyGlovesClicked", Of(E::HeavyGloves)},
    {"LightBootsClicked", Of(E::LightBoots)},
    {"MediumBootsClicked", Of(E::MediumBoots)},
    {"HeavyBootsClicked", Of(E::HeavyBoots)},
    {"GoldRingClicked", Of(E::GoldRing)},
    {"BloodRingClicked", Of(E::BloodRing)},
    {"EarthRingClicked", Of(E::EarthRing)},
    {"MortalNecklaceClicked", Of(E::MortalNecklace)},
    {"DeathNecklaceClicked", Of(E::DeathNecklace)},
    {"SeaNecklaceClicked", Of(E::SeaNecklace)},
    {"BooksOfLifeClicked", P::BookOfLife},
    {"FireGodPillClicked", P::FireGodPill},
    {"ScrollOfSinsClicked", P::ScrollOfSins},
    {"HavensWritClicked", P::HavensWrit},
};
static_assert(std::size(kPurchases) == kPurchaseCount);
}  // namespace names

constexpr Color kAffordable{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kTooDear{0.5f, 0.5f, 0.5f, 1.0f};

// A price is met by an amount at least equal to it. A damaged save can hold amounts that are not
// numbers or infinite prices: those are never met, so a purchase cannot turn the currency into
// something that is not a number.
bool Affords(double amount, double price) { return std::isfinite(price) && amount >= price; }


// The forms of the rows' texts: a level, a price, and the two amounts named in their label.
void LevelAmount(std::string& text, double level) {
    text += "Lv";
    AppendDefault(text, level);
}

constexpr Label::NumberForm kPrice = CurrencyConverter::AppendAmount;

void GoldMineAmount(std::string& text, double amount) {
    text += "GOLD MINE: ";
    CurrencyConverter::AppendAmount(text, amount);
}

void OfflineGoldAmount(std::string& text, double amount) {
    text += "OFFLINE GOLD: ";
    CurrencyConverter::AppendAmount(text, amount);
}

// The purchases in the order of each row's button and labels: the table's, except that the
// weapons row looks at the staff before the bow.
constexpr std::array<Purchase, kPurchaseCount> kShopOrder = [] {
    std::array<Purchase, kPurchaseCount> order{};
    for (std::size_t i = 0; i < kPurchaseCount; ++i) order[i] = static_cast<Purchase>(i);
    std::swap(order[static_cast<std::size_t>(Of(E::Bow))], order[static_cast<std::size_t>(Of(E::Staff))]);
    return order;
}();

constexpr std::span<const Purchase> Alone(Purchase purchase) {
    return std::span<const Purchase>(kShopOrder).subspan(static_cast<std::size_t>(purchase), 1);
}

constexpr std::span<const Purchase> OfKind(EquipmentKind kind) {
    const std::span<const EquipmentVariant> variants = VariantsOf(kind);
    return std::span<const Purchase>(kShopOrder)
        .subspan(static_cast<std::size_t>(Of(variants.front().id)), variants.size());
}

using U = Upgrades;
constexpr NamedField<U, Label*> kNoLabel{"", nullptr};

// Indexed by ShopRow.
// clang-format off
constexpr Upgrades::Row kRows[kShopRowCount] = {
    {TF_FIELD(U, goldMineLevelText), TF_FIELD(U, goldMinePriceText), TF_FIELD(U, goldMineButtonImage),
     TF_FIELD(U, goldMineText), GoldMineAmount, Alone(P::GoldMine), kNoLabel, kNoLabel},
    {TF_FIELD(U, weaponsLevelText), TF_FIELD(U, weaponsPriceText), TF_FIELD(U, weaponsButtonImage), kNoLabel, nullptr,
     OfKind(EquipmentKind::Weapons), TF_FIELD(U, weaponsBuyCaption),
     TF_FIELD(U, weaponsChooseCaption)},
    {TF_FIELD(U, helmetLevelText), TF_FIELD(U, helmetPriceText), TF_FIELD(U, helmetButtonImage), kNoLabel, nullptr,
     OfKind(EquipmentKind::Helmets), TF_FIELD(U, helmetBuyCaption),
     TF_FIELD(U, helmetChooseCaption)},
    {TF_FIELD(U, armorsLevelText), TF_FIELD(U, armorsPriceText), TF_FIELD(U, armorsButtonImage), kNoLabel, nullptr,
     OfKind(EquipmentKind::Armours), TF_FIELD(U, armorsBuyCaption),
     TF_FIELD(U, armorsChooseCaption)},
    {TF_FIELD(U, shieldsLevelText), TF_FIELD(U, shieldsPriceText), TF_FIELD(U, shieldsButtonImage), kNoLabel, nullptr,
     OfKind(EquipmentKind::Shields), TF_FIELD(U, shieldsBuyCaption),
     TF_FIELD(U, shieldsChooseCaption)},
    {TF_FIELD(U, glovesLevelText), TF_FIELD(U, glovesPriceText), TF_FIELD(U, glovesButtonImage), kNoLabel, nullptr,
     OfKind(EquipmentKind::Gloves), TF_FIELD(U, glovesBuyCaption),
     TF_FIELD(U, glovesChooseCaption)},
    {TF_FIELD(U, bootsLevelText), TF_FIELD(U, bootsPriceText), TF_FIELD(U, bootsButtonImage), kNoLabel, nullptr,
     OfKind(EquipmentKind::Boots), TF_FIELD(U, bootsBuyCaption),
     TF_FIELD(U, bootsChooseCaption)},
    {TF_FIELD(U, ringsLevelText), TF_FIELD(U, ringsPriceText), TF_FIELD(U, ringsButtonImage), kNoLabel, nullptr,
     OfKind(EquipmentKind::Rings), TF_FIELD(U, ringsBuyCaption),
     TF_FIELD(U, ringsChooseCaption)},
    {TF_FIELD(U, necklaceLevelText), TF_FIELD(U, necklacePriceText), TF_FIELD(U, necklaceButtonImage), kNoLabel,
     nullptr, OfKind(EquipmentKind::Necklaces), TF_FIELD(U, necklaceBuyCaption),
     TF_FIELD(U, necklaceChooseCaption)},
    {TF_FIELD(U, bookOfLifeLevelText), TF_FIELD(U, bookOfLifePriceText), TF_FIELD(U, bookOfLifeButtonImage),
     TF_FIELD(U, offlineGoldText), OfflineGoldAmount, Alone(P::BookOfLife), kNoLabel, kNoLabel},
    {TF_FIELD(U, fireGodPillLevelText), TF_FIELD(U, fireGodPillPriceText), TF_FIELD(U, fireGodPilButtonImage),
     kNoLabel, nullptr, Alone(P::FireGodPill), kNoLabel, kNoLabel},
    {TF_FIELD(U, scrollOfSinsLevelText), TF_FIELD(U, scrollOfSinsPriceText), TF_FIELD(U, scrollsOfSinsButtonImage),
     kNoLabel, nullptr, Alone(P::ScrollOfSins), kNoLabel, kNoLabel},
    {TF_FIELD(U, havensWritLevelText), TF_FIELD(U, havensWritPriceText), TF_FIELD(U, havensWritButtonImage),
     kNoLabel, nullptr, Alone(P::HavensWrit), kNoLabel, kNoLabel},
};
// clang-format on

}  // namespace

// How a purchase raises its value: multiplied by a factor, or stepped up by an amount.
enum class Upgrades::Growth : std::uint8_t { Multiplied, Stepped };

namespace {
// What a purchase's gain is counted in as it floats up: one of the three statistics (as
// Statistic numbers them), the mine's income, or the offline rate.
enum class Gain : std::uint8_t { Attack, MonsterGold, GoldPerClick, Income, OfflineRate };
static_assert(static_cast<int>(Gain::GoldPerClick) == static_cast<int>(Statistic::GoldPerClick));
}  // namespace

// How one purchase changes Player: what it costs in which currency, whether it needs its variant
// worn, and the factors it raises its price and value by.
struct Upgrades::Rule {
    ShopRow row;
    double Player::*currency;
    double Player::*price;
    bool Player::*worn = nullptr;  // null where nothing needs to be worn
    double Player::*level;
    double Player::*value;  // what the purchase raises: the book of life raises the offline rate
    double priceFactor;
    Growth growth;
    double by;
    double Player::*raisedAlike = nullptr;  // by the value's factor: the mine's income follows its output
    double Player::*takesValue = nullptr;   // gains the new value at once
    Gain gain = Gain::Income;               // what the player sees it raise
};

namespace {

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

// Indexed by Purchase.
constexpr std::array<Upgrades::Rule, kPurchaseCount> kRules = [] {
    using R = Upgrades::Rule;
    using G = Upgrades::Growth;
    std::array<R, kPurchaseCount> rules{};
    auto at = [&rules](Purchase purchase) -> R& { return rules[static_cast<std::size_t>(purchase)]; };
    at(P::GoldMine) = R{.row = ShopRow::GoldMine,
                        .currency = &Player::gold,
                        .price = &Player::goldMinePrice,
                        .level = &Player::goldMineLevel,
                        .value = &Player::goldMine,
                        .priceFactor = kMinePriceFactor,
                        .growth = G::Multiplied,
                        .by = kMineFactor,
                        .raisedAlike = &Player::goldPerSec,
                        .gain = Gain::Income};
    for (const EquipmentVariant& v : EquipmentTable()) {
        // The mace has its own factors and buys its attack directly; the gold-per-click variants
        // add their new value to the tap until the derived statistics are next worked out.
        const bool mace = v.id == Equipment::Mace;
        double Player::*takesValue = nullptr;
        if (mace) takesValue = &Player::playerAttack;
        if (v.feeds == Statistic::GoldPerClick) takesValue = &Player::goldPerClick;
        at(PurchaseOf(v.id)) = R{.row = RowOf(v.kind),
                                 .currency = &Player::gold,
                                 .price = v.price,
                                 .worn = v.equipped,
                                 .level = v.level,
                                 .value = v.value,
                                 .priceFactor = mace ? kMacePriceFactor : kGearPriceFactor,
                                 .growth = G::Multiplied,
                                 .by = mace ? kMaceFactor : kGearFactor,
                                 .takesValue = takesValue,
                                 .gain = static_cast<Gain>(v.feeds)};
    }
    auto relic = [&at](Purchase purchase, ShopRow row, double Player::*price, double Player::*level,
                       double Player::*value, G growth, double by, Gain gain) {
        at(purchase) = R{.row = row,
                         .currency = &Player::diamond,
                         .price = price,
                         .level = level,
                         .value = value,
                         .priceFactor = kRelicPriceFactor,
                         .growth = growth,
                         .by = by,
                         .gain = gain};
    };
    // The book of life multiplies the offline rate; the others add to their own value, which
    // multiplies a statistic.
    relic(P::BookOfLife, ShopRow::BookOfLife, &Player::bookOfLifePrice, &Player::bookOfLifeLevel, &Player::offlineGold,
          G::Multiplied, kBookOfLifeFactor, Gain::OfflineRate);
    relic(P::FireGodPill, ShopRow::FireGodPill, &Player::fireGodPillPrice, &Player::fireGodPillLevel,
          &Player::fireGodPill, G::Stepped, kRelicStep, Gain::Attack);
    relic(P::ScrollOfSins, ShopRow::ScrollOfSins, &Player::scrollOfSinsPrice, &Player::scrollOfSinsLevel,
          &Player::scrollOfSins, G::Stepped, kRelicStep, Gain::MonsterGold);
    relic(P::HavensWrit, ShopRow::HavensWrit, &Player::havensWritPrice, &Player::havensWritLevel, &Player::havensWrit,
          G::Stepped, kRelicStep, Gain::GoldPerClick);
    return rules;
}();

constexpr const Upgrades::Rule& RuleOf(Purchase purchase) { return kRules[static_cast<std::size_t>(purchase)]; }

constexpr const Upgrades::Row& RowFor(const Upgrades::Rule& rule) { return kRows[static_cast<std::size_t>(rule.row)]; }

// Every row's purchases follow it in the rules, and every purchase is some row's.
constexpr bool RowsAgree() {
    std::size_t listed = 0;
    for (std::size_t row = 0; row < kShopRowCount; ++row) {
        for (Purchase purchase : kRows[row].purchases) {
            if (static_cast<std::size_t>(RuleOf(purchase).row) != row || RuleOf(purchase).price == nullptr) {
                return false;
            }
            ++listed;
        }
    }
    return listed == kPurchaseCount;
}
static_assert(RowsAgree(), "each purchase belongs to the row that lists it, and to one row");

constexpr float kShakeSeconds = 0.3f;
constexpr int kBulkLevels[kBulkBuyCount] = {1, 10, 100, Upgrades::kMostLevels};
constexpr std::string_view kBulkCaptions[kBulkBuyCount] = {"BUY \u00d71", "BUY \u00d710", "BUY \u00d7100", "BUY MAX"};
// Indexed by ShopRow: each row's title.
constexpr std::string_view kRowTitles[kShopRowCount] = {
    "Gold mine", "Weapons", "Helmets", "Armour", "Shields", "Gloves", "Boots", "Rings", "Necklaces",
    "Book of Life", "Fire God Pill", "Scroll of Sins", "Haven's Writ"};
// Indexed by Gain: what the floating gain says it raised.
constexpr std::string_view kGainUnits[] = {"ATK", "GOLD PER KILL", "GOLD PER TAP", "GOLD PER SEC", "OFFLINE GOLD"};

// What the levels a press would buy now cost together: as many of the switch's levels as the
// currency meets, one after another at their rising prices; the next one's price when it meets
// none.
double BillOf(const Player& p, const Upgrades::Rule& r, BulkBuy bulk) {
    double price = p.*r.price;
    double left = p.*r.currency;
    double total = 0.0;
    int levels = 0;
    for (; levels < kBulkLevels[static_cast<std::size_t>(bulk)] && Affords(left, price); ++levels) {
        total += price;
        left -= price;
        price *= r.priceFactor;
    }
    return levels == 0 ? p.*r.price : total;
}

// The row's labels from the purchase it shows: its level, and the price of what a press buys (of
// one level but for a bulk switch past x1).
template <bool kBulk = false>
[[gnu::always_inline]] inline void Show(Upgrades& u, const Player& p, const Upgrades::Row& row,
                                        const Upgrades::Rule& r, BulkBuy bulk = BulkBuy::One) {
    (u.*row.levelText.member)->SetNumber(p.*r.level, LevelAmount);
    (u.*row.priceText.member)->SetNumber(kBulk ? BillOf(p, r, bulk) : p.*r.price, kPrice);
    if (row.valueText.member != nullptr) (u.*row.valueText.member)->SetNumber(p.*r.value, row.valueForm);
}

// Equipment is on sale only while its variant is worn.
[[gnu::always_inline]] inline bool OnSale(const Player& p, const Upgrades::Rule& r) {
    return r.worn == nullptr || p.*r.worn;
}

// The row's purchase its button shows and a press buys first: its first one on sale, in its
// button's order; null while nothing of the kind is worn.
const Upgrades::Rule* FirstOnSale(const Player& p, const Upgrades::Row& row) {
    for (Purchase purchase : row.purchases) {
        if (OnSale(p, RuleOf(purchase))) return &RuleOf(purchase);
    }
    return nullptr;
}

// What the player sees the purchase raise, as the next frame will have it.
double Measure(const Player& p, Gain gain) {
    switch (gain) {
        case Gain::Income: return p.goldPerSec;
        case Gain::OfflineRate: return p.offlineGold;
        default: return PlayerStats::Projected(p, static_cast<Statistic>(gain));
    }
}

// "+0.2 ATK": below 1000 to two decimals without trailing zeros, the short form from there on.
void AppendGain(std::string& text, double gain, Gain what) {
    text += '+';
    if (gain < 1000.0) {
        AppendFixed(text, gain, 2);
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    } else {
        CurrencyConverter::AppendAmount(text, gain);
    }
    text += ' ';
    text += kGainUnits[static_cast<std::size_t>(what)];
}

// "BUY", or "CHOOSE" while nothing of the kind is worn; the price ends a little short of the
// caption that shows.
inline void ShowCaption(Label& buy, Label& choose, Label& price, bool onSale) {
    buy.gameObject().SetActive(onSale);
    choose.gameObject().SetActive(!onSale);
    constexpr float kGap = 2.0f;
    GameObject& box = price.gameObject();
    const float end = (onSale ? buy : choose).gameObject().rect().x - kGap;
    if (box.rect().x + box.rect().w != end) {
        Rect r = box.rect();
        r.w = end - r.x;
        box.SetRect(r);
    }
}

// Every frame walks the tables as the compiler unrolls them, so each step reads its fields and
// elements at fixed places, as code written out row by row would.
template <std::size_t... I>
void TintEach(Upgrades& u, const Player& p, std::index_sequence<I...>) {
    // Each purchase on sale tints its row on its own, in the rules' order, so of two worn
    // variants of a kind the later one decides.
    // Each colour is written as a constant of its own, so the comparison with the tint shown is
    // one with fixed bits.
    auto tint = [&](const Upgrades::Rule& r) {
        if (!OnSale(p, r)) return;
        Image& image = *(u.*RowFor(r).image.member);
        if (Affords(p.*r.currency, p.*r.price)) {
            image.SetTint(kAffordable);
        } else {
            image.SetTint(kTooDear);
        }
    };
    (tint(kRules[I]), ...);
}

// The first purchase on sale of the row, in its button's order, gives its labels. Returns the
// row's bit when it has one on sale.
template <bool kBulk, std::size_t R, std::size_t... C>
std::uint32_t ShowFirstOnSale(Upgrades& u, const Player& p, BulkBuy bulk, std::index_sequence<C...>) {
    auto show = [&](const Upgrades::Rule& r) {
        if (!OnSale(p, r)) return false;
        Show<kBulk>(u, p, kRows[R], r, bulk);
        return true;
    };
    return static_cast<std::uint32_t>((show(RuleOf(kRows[R].purchases[C])) || ...)) << R;
}

// The rows with something on sale, a bit each.
template <bool kBulk, std::size_t... R>
std::uint32_t ShowEach(Upgrades& u, const Player& p, BulkBuy bulk, std::index_sequence<R...>) {
    return (ShowFirstOnSale<kBulk, R>(u, p, bulk, std::make_index_sequence<kRows[R].purchases.size()>{}) | ...);
}

}  // namespace

std::string_view Upgrades::ClassName() const { return Names::kClass; }

const Upgrades::Row& Upgrades::RowAt(ShopRow row) { return kRows[static_cast<std::size_t>(row)]; }

std::string_view Upgrades::Title(ShopRow row) { return kRowTitles[static_cast<std::size_t>(row)]; }

double Upgrades::StartingPrice(ShopRow row) { return Player::NewGame().*RuleOf(RowAt(row).purchases.front()).price; }

void Upgrades::Buy(Purchase purchase) {
    if (BuyLevel(purchase)) player->Save();
}

bool Upgrades::BuyLevel(Purchase purchase) {
    const Rule& r = RuleOf(purchase);
    Player& p = *player;
    if (!Affords(p.*r.currency, p.*r.price) || !OnSale(p, r)) return false;
    p.*r.currency -= p.*r.price;
    p.*r.price *= r.priceFactor;
    p.*r.level += 1;
    if (r.growth == Growth::Stepped) {
        p.*r.value += r.by;
    } else {
        p.*r.value *= r.by;
    }
    if (r.raisedAlike != nullptr) p.*r.raisedAlike *= r.by;
    Show(*this, p, RowFor(r), r);
    if (r.takesValue != nullptr) p.*r.takesValue += p.*r.value;
    return true;
}

void Upgrades::Press(ShopRow row) { Press(row, (this->*RowAt(row).image.member)->gameObject()); }

void Upgrades::Press(ShopRow row, GameObject& button) {
    const Row& shop = RowAt(row);
    Player& p = *player;
    AudioOutput* audio = engine().audioOutput();
    const Rule* shown = FirstOnSale(p, shop);
    if (shown == nullptr) {
        // Nothing of the kind is worn: the press is the row's own, which opens its window.
        if (audio != nullptr) audio->Play(kChooseSound);
        GameObject* line = button.parent();
        if (Button* open = line != nullptr ? line->GetElement<Button>() : nullptr) open->Press();
        return;
    }
    const double before = Measure(p, shown->gain);
    const double held = p.*shown->currency;
    // Each level tries the row's purchases in its button's order, as a single press always has.
    int bought = 0;
    while (bought < kBulkLevels[static_cast<std::size_t>(bulk_)]) {
        bool any = false;
        for (Purchase purchase : shop.purchases) any = BuyLevel(purchase) || any;
        if (!any) break;
        ++bought;
    }
    if (bought == 0) {
        Refuse(button);
        return;
    }
    if (bulk_ != BulkBuy::One) Show<true>(*this, p, shop, *shown, bulk_);
    p.Save();
    Announce(row, *shown, bought, held - p.*shown->currency);
    if (audio != nullptr) audio->Play(kBuySound);
    if (gainText == nullptr || button.parent() == nullptr) return;
    const double gain = Measure(p, shown->gain) - before;
    std::string text;
    if (std::isfinite(gain) && gain > 0.0) {
        AppendGain(text, gain, shown->gain);
    } else {
        text += '+';
        AppendDefault(text, static_cast<double>(bought));
        text += " Lv";
    }
    GameObject& flying = engine().Instantiate(*gainText, *button.parent());
    if (Label* label = flying.GetElement<Label>()) label->SetText(text);
}

// "Bought 10 levels of Weapons for 1.2K gold, now level 15", for a listener.
void Upgrades::Announce(ShopRow row, const Rule& rule, int levels, double paid) {
    const Player& p = *player;
    engine().announcer().Say(Announcer::Topic::Purchase, engine().time(), [&](std::string& text) {
        text += "Bought ";
        AppendDefault(text, static_cast<double>(levels));
        text += levels == 1 ? " level" : " levels";
        text += " of ";
        text += Title(row);
        text += " for ";
        CurrencyConverter::AppendAmount(text, paid);
        text += rule.currency == &Player::diamond ? " diamonds, now level " : " gold, now level ";
        AppendDefault(text, p.*rule.level);
    });
}

// The button's shake is made at its first refusal: an animator more in the scene costs every
// frame a little, and most buttons are never refused.
void Upgrades::Refuse(GameObject& button) {
    Animator* shake = button.GetElement<Animator>();
    if (shake == nullptr) {
        shake = &button.AddElement<Animator>();
        shake->AddClip({std::string(kRefusedTrigger), kShakeSeconds, Motion::Shake, {}, 0.0f, 0.0f,
                        std::string(kRefusedSound)});
    }
    shake->SetTrigger(kRefusedTrigger);
}

void Upgrades::ChangeBulkBuy() {
    bulk_ = static_cast<BulkBuy>((static_cast<std::size_t>(bulk_) + 1) % kBulkBuyCount);
    engine().preferences().SetInt(kBulkBuyKey, static_cast<std::int32_t>(bulk_));
    ShowBulkBuy();
}

// A setting the preferences file does not hold (a damaged or hand-edited file) is x1.
void Upgrades::Start() {
    const std::int32_t kept = engine().preferences().GetInt(kBulkBuyKey);
    bulk_ = kept > 0 && static_cast<std::size_t>(kept) < kBulkBuyCount ? static_cast<BulkBuy>(kept) : BulkBuy::One;
    ShowBulkBuy();
    // A listener on a buy button hears its row, its price and whether the gold meets it.
    for (std::size_t i = 0; i < kShopRowCount; ++i) {
        const Row& row = kRows[i];
        const Image* image = this->*row.image.member;
        if (image == nullptr) continue;
        engine().announcer().AddButtonWords(
            {&image->gameObject(), kRowTitles[i], this->*row.priceText.member, &Upgrades::SpokenState, this, i});
    }
}

std::string_view Upgrades::SpokenState(const void* owner, std::size_t row) {
    const Player& p = *static_cast<const Upgrades*>(owner)->player;
    const Rule* shown = FirstOnSale(p, kRows[row]);
    if (shown == nullptr) return "choose one to buy";
    return Affords(p.*shown->currency, p.*shown->price) ? "can be bought" : "not enough to buy";
}

void Upgrades::ShowBulkBuy() {
    if (bulkBuyText != nullptr) bulkBuyText->SetLastingText(kBulkCaptions[static_cast<std::size_t>(bulk_)]);
}

// Both steps only read the player, so their order does not matter. Polling each frame means gold
// earned elsewhere shows up without anyone notifying the shop.
void Upgrades::Update(float) {
    CheckButtonColor();
    CheckSaveForUi();
}

void Upgrades::CheckButtonColor() { TintEach(*this, *player, std::make_index_sequence<kPurchaseCount>{}); }

void Upgrades::CheckSaveForUi() {
    constexpr auto kEach = std::make_index_sequence<kShopRowCount>{};
    const std::uint32_t onSale = bulk_ == BulkBuy::One ? ShowEach<false>(*this, *player, bulk_, kEach)
                                                       : ShowEach<true>(*this, *player, bulk_, kEach);
    if (onSale != rowsOnSale_) ShowCaptions(onSale);
}

// An equipment row with nothing on sale says "CHOOSE" on its button.
void Upgrades::ShowCaptions(std::uint32_t onSale) {
    rowsOnSale_ = onSale;
    for (std::size_t i = 0; i < kShopRowCount; ++i) {
        const Row& row = kRows[i];
        if (row.buyCaption.member == nullptr) continue;
        ShowCaption(*(this->*row.buyCaption.member), *(this->*row.chooseCaption.member), *(this->*row.priceText.member),
                    ((onSale >> i) & 1u) != 0);
    }
}

void Upgrades::Describe(Inspector& in) {
    for (const names::Operation& op : names::kPurchases) {
        in.Operation(op.name, [this, purchase = op.purchase] { Buy(purchase); });
    }
    in.Operation(Names::CheckButtonColor, [this] { CheckButtonColor(); });
    in.Operation(Names::ChangeBulkBuy, [this] { ChangeBulkBuy(); });
}

}  // namespace tf
