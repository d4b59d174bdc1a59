#pragma once
// The shop: gold buys the gold mine and levels of the worn equipment, diamonds buy the relics;
// every purchase saves at once. Every frame it tints the buy buttons by what can be afforded
// and writes each row's level and price.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "state/EquipmentTable.h"

namespace tf {

class Label;
class Image;
class GameObject;

// What the shop sells: the gold mine, a level of each equipment variant (PurchaseOf, in the
// equipment table's order) and the four relics.
enum class Purchase : std::uint8_t {
    GoldMine,
    BookOfLife = 1 + kEquipmentCount,
    FireGodPill,
    ScrollOfSins,
    HavensWrit,
};
inline constexpr std::size_t kPurchaseCount = 30;
static_assert(static_cast<std::size_t>(Purchase::HavensWrit) + 1 == kPurchaseCount);

constexpr Purchase PurchaseOf(Equipment item) { return static_cast<Purchase>(static_cast<std::size_t>(item) + 1); }

// The shop's rows, in the order of the panel: the gold mine, one row per equipment kind (in the
// kinds' order), then the relics.
// clang-format off
enum class ShopRow : std::uint8_t {
    GoldMine,
    Weapons, Helmets, Armours, Shields, Gloves, Boots, Rings, Necklaces,
    BookOfLife, FireGodPill, ScrollOfSins, HavensWrit,
};
// clang-format on
inline constexpr std::size_t kShopRowCount = 13;

// How many levels a press of a buy button buys: one, ten, a hundred, or as many as the currency
// meets (up to Upgrades::kMostLevels).
enum class BulkBuy : std::uint8_t { One, Ten, Hundred, Most };
inline constexpr std::size_t kBulkBuyCount = 4;

constexpr ShopRow RowOf(EquipmentKind kind) { return static_cast<ShopRow>(static_cast<std::size_t>(kind) + 1); }

class Upgrades : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    // The purchases' operations are the table kPurchases of Upgrades.cpp.
    struct Names {
        static constexpr std::string_view kClass = "Upgrades";
        static constexpr std::string_view CheckButtonColor = "CheckButtonColor";
        static constexpr std::string_view offlineGoldText = "offlineGoldText";
        static constexpr std::string_view goldMinePriceText = "goldMinePriceText";
        static constexpr std::string_view goldMineLevelText = "goldMineLevelText";
        static constexpr std::string_view goldMineText = "goldMineText";
        static constexpr std::string_view goldMineButtonImage = "goldMineButtonImage";
        static constexpr std::string_view weaponsPriceText = "weponsPriceText";
        static constexpr std::string_view weaponsLevelText = "weponsLevelText";
        static constexpr std::string_view weaponsButtonImage = "weponsButtonImage";
        static constexpr std::string_view helmetPriceText = "helmatePriceText";
        static constexpr std::string_view helmetLevelText = "helmateLevelText";
        static constexpr std::string_view helmetButtonImage = "helmateButtonImage";
        static constexpr std::string_view armorsPriceText = "armorsPriceText";
        static constexpr std::string_view armorsLevelText = "armorsLevelText";
        static constexpr std::string_view armorsButtonImage = "armorsButtonImage";
        static constexpr std::string_view shieldsPriceText = "shieldsPriceText";
        static constexpr std::string_view shieldsLevelText = "shieldsLevelText";
        static constexpr std::string_view shieldsButtonImage = "shieldsButtonImage";
        static constexpr std::string_view glovesPriceText = "glovesPriceText";
        static constexpr std::string_view glovesLevelText = "glovesLevelText";
        static constexpr std::string_view glovesButtonImage = "glovesButtonImage";
        static constexpr std::string_view bootsPriceText = "bootsPriceText";
        static constexpr std::string_view bootsLevelText = "bootsLevelText";
        static constexpr std::string_view bootsButtonImage = "bootsButtonImage";
        static constexpr std::string_view ringsPriceText = "ringsPriceText";
        static constexpr std::string_view ringsLevelText = "ringsLevelText";
        static constexpr std::string_view ringsButtonImage = "ringsButtonImage";
        static constexpr std::string_view necklacePriceText = "necklacePriceText";
        static constexpr std::string_view necklaceLevelText = "necklaceLevelText";
        static constexpr std::string_view necklaceButtonImage = "necklaceButtonImage";
        static constexpr std::string_view bookOfLifePriceText = "bookOfLifePriceText";
        static constexpr std::string_view bookOfLifeLevelText = "bookOfLifeLevelText";
        static constexpr std::string_view bookOfLifeButtonImage = "bookOfLifeButtonImage";
        static constexpr std::string_view fireGodPillPriceText = "fireGodPillPriceText";
        static constexpr std::string_view fireGodPillLevelText = "fireGodPillLevelText";
        static constexpr std::string_view fireGodPilButtonImage = "fireGodPilButtonImage";
        static constexpr std::string_view scrollOfSinsPriceText = "scrollOfSinsPriceText";
        static constexpr std::string_view scrollOfSinsLevelText = "scrollOfSinsLevelText";
        static constexpr std::string_view scrollsOfSinsButtonImage = "scrollsOfSinsButtonImage";
        static constexpr std::string_view havensWritPriceText = "havensWritPriceText";
        static constexpr std::string_view havensWritLevelText = "havensWritLevelText";
        static constexpr std::string_view havensWritButtonImage = "havensWritButtonImage";
        static constexpr std::string_view player = "player";
        static constexpr std::string_view weaponsBuyCaption = "weponsBuyCaption";
        static constexpr std::string_view weaponsChooseCaption = "weponsChooseCaption";
        static constexpr std::string_view helmetBuyCaption = "helmateBuyCaption";
        static constexpr std::string_view helmetChooseCaption = "helmateChooseCaption";
        static constexpr std::string_view armorsBuyCaption = "armorsBuyCaption";
        static constexpr std::string_view armorsChooseCaption = "armorsChooseCaption";
        static constexpr std::string_view shieldsBuyCaption = "shieldsBuyCaption";
        static constexpr std::string_view shieldsChooseCaption = "shieldsChooseCaption";
        static constexpr std::string_view glovesBuyCaption = "glovesBuyCaption";
        static constexpr std::string_view glovesChooseCaption = "glovesChooseCaption";
        static constexpr std::string_view bootsBuyCaption = "bootsBuyCaption";
        static constexpr std::string_view bootsChooseCaption = "bootsChooseCaption";
        static constexpr std::string_view ringsBuyCaption = "ringsBuyCaption";
        static constexpr std::string_view ringsChooseCaption = "ringsChooseCaption";
        static constexpr std::string_view necklaceBuyCaption = "necklaceBuyCaption";
        static constexpr std::string_view necklaceChooseCaption = "necklaceChooseCaption";
        static constexpr std::string_view bulkBuyText = "bulkBuyText";
        static constexpr std::string_view gainText = "gainText";
        static constexpr std::string_view ChangeBulkBuy = "ChangeBulkBuy";
    };

    Upgrades() {
        UpdateOnChangeOnly();
        ReportsRecordWrites();  // only the purchases, presses, write it
    }
    std::string_view ClassName() const override;
    // Takes the bulk switch's setting from the preferences.
    void Start() override;
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // One level of the purchase, paid when the currency meets its price and, for equipment, only
    // while its variant is worn; otherwise nothing at all happens. Scripts call each purchase by
    // its own operation name.
    void Buy(Purchase purchase);

    // White for each buy button the player can afford, grey for the others.
    void CheckButtonColor();

    // A row's buy button. While nothing of the row's kind is worn it says "CHOOSE" and opens the
    // kind's equipment window, as a tap on the row does. Otherwise it buys as many levels as the
    // bulk switch says, one after another under the purchases' own rules, stopping when the
    // currency runs out, and saves once: the gain floats up from the row with the buy's sound,
    // and a press that buys nothing shakes the button with a dull sound.
    void Press(ShopRow row);
    // The same press from a second place that shows the row again (the diamond shop's relic
    // rows): the button that shakes and the row the gain floats from are that place's.
    void Press(ShopRow row, GameObject& button);
    // The bulk switch: x1, x10, x100, MAX, and round again; each row's price label then shows what
    // the levels a press would buy now cost together. The choice is kept in the preferences.
    void ChangeBulkBuy();
    BulkBuy bulkBuy() const { return bulk_; }
    // The preferences key of the bulk switch, and the most levels MAX buys in one press (so that a
    // damaged save's price of 0 cannot hold a press for ever).
    static constexpr std::string_view kBulkBuyKey = "shopBulkBuy";
    static constexpr int kMostLevels = 1000;
    // The sounds of a press: a buy's, a refusal's (played as the button's "refused" shake starts)
    // and the click of opening an equipment window.
    static constexpr std::string_view kBuySound = "buy";
    static constexpr std::string_view kRefusedSound = "dull";
    static constexpr std::string_view kRefusedTrigger = "refused";
    static constexpr std::string_view kChooseSound = "click";

    // A shop row's labels and button image, which all the variants of a kind share, and what its
    // button buys.
    struct Row {
        NamedField<Upgrades, Label*> levelText;
        NamedField<Upgrades, Label*> priceText;
        NamedField<Upgrades, Image*> image;
        // The gold mine's output and the offline rate, each shown beside its row; null elsewhere.
        NamedField<Upgrades, Label*> valueText;
        void (*valueForm)(std::string& text, double value);
        // The purchases the button tries, in this order; the labels show the first worn one.
        std::span<const Purchase> purchases;
        // The button's two captions, of which one shows: "BUY", or "CHOOSE" while nothing of the
        // kind is worn, its price then ending where the wider caption begins. Equipment rows only.
        NamedField<Upgrades, Label*> buyCaption;
        NamedField<Upgrades, Label*> chooseCaption;
    };
    static const Row& RowAt(ShopRow row);
    // The row's title as the panel shows it and its listener hears it: "Weapons", "Book of Life".
    static std::string_view Title(ShopRow row);
    // What the row's button costs in a new game.
    static double StartingPrice(ShopRow row);

    Label* offlineGoldText = nullptr;
    Label* goldMinePriceText = nullptr;
    Label* goldMineLevelText = nullptr;
    Label* goldMineText = nullptr;
    Image* goldMineButtonImage = nullptr;
    Label* weaponsPriceText = nullptr;
    Label* weaponsLevelText = nullptr;
    Image* weaponsButtonImage = nullptr;
    Label* helmetPriceText = nullptr;
    Label* helmetLevelText = nullptr;
    Image* helmetButtonImage = nullptr;
    Label* armorsPriceText = nullptr;
    Label* armorsLevelText = nullptr;
    Image* armorsButtonImage = nullptr;
    Label* shieldsPriceText = nullptr;
    Label* shieldsLevelText = nullptr;
    Image* shieldsButtonImage = nullptr;
    Label* glovesPriceText = nullptr;
    Label* glovesLevelText = nullptr;
    Image* glovesButtonImage = nullptr;
    Label* bootsPriceText = nullptr;
    Label* bootsLevelText = nullptr;
    Image* bootsButtonImage = nullptr;
    Label* ringsPriceText = nullptr;
    Label* ringsLevelText = nullptr;
    Image* ringsButtonImage = nullptr;
    Label* necklacePriceText = nullptr;
    Label* necklaceLevelText = nullptr;
    Image* necklaceButtonImage = nullptr;
    Label* bookOfLifePriceText = nullptr;
    Label* bookOfLifeLevelText = nullptr;
    Image* bookOfLifeButtonImage = nullptr;
    Label* fireGodPillPriceText = nullptr;
    Label* fireGodPillLevelText = nullptr;
    Image* fireGodPilButtonImage = nullptr;
    Label* scrollOfSinsPriceText = nullptr;
    Label* scrollOfSinsLevelText = nullptr;
    Image* scrollsOfSinsButtonImage = nullptr;
    Label* havensWritPriceText = nullptr;
    Label* havensWritLevelText = nullptr;
    Image* havensWritButtonImage = nullptr;
    Player* player = nullptr;
    Label* weaponsBuyCaption = nullptr;
    Label* weaponsChooseCaption = nullptr;
    Label* helmetBuyCaption = nullptr;
    Label* helmetChooseCaption = nullptr;
    Label* armorsBuyCaption = nullptr;
    Label* armorsChooseCaption = nullptr;
    Label* shieldsBuyCaption = nullptr;
    Label* shieldsChooseCaption = nullptr;
    Label* glovesBuyCaption = nullptr;
    Label* glovesChooseCaption = nullptr;
    Label* bootsBuyCaption = nullptr;
    Label* bootsChooseCaption = nullptr;
    Label* ringsBuyCaption = nullptr;
    Label* ringsChooseCaption = nullptr;
    Label* necklaceBuyCaption = nullptr;
    Label* necklaceChooseCaption = nullptr;
    Label* bulkBuyText = nullptr;      // the bulk switch's caption
    GameObject* gainText = nullptr;    // the floating gain a buy clones under its row

    // How one purchase changes Player, and how its value grows.
    struct Rule;
    enum class Growth : std::uint8_t;

private:
    // The labels of every row, rewritten every frame.
    void CheckSaveForUi();
    // One level of the purchase, as Buy, but not saved; whether it was bought.
    bool BuyLevel(Purchase purchase);
    void ShowBulkBuy();
    // What a press of the row's button does now, in a listener's words.
    static std::string_view SpokenState(const void* owner, std::size_t row);
    // Tells a listener what a press bought and what it cost.
    void Announce(ShopRow row, const Rule& rule, int levels, double paid);
    // Shakes the buy button with the dull sound.
    void Refuse(GameObject& button);
    // The rows' captions for the rows with something on sale (a bit each, by ShopRow).
    void ShowCaptions(std::uint32_t onSale);

    BulkBuy bulk_ = BulkBuy::One;
    // As the scene makes them, every button says "BUY".
    std::uint32_t rowsOnSale_ = (1u << kShopRowCount) - 1;
};

}  // namespace tf
