// The economy part of the main scene: the shop rows of the upgrade panel (gold in the main tab,
// diamonds in the relics tab), the attack and rank labels of the top bar, the attack line of the
// stats tab, and the reincarnation window.
#include <array>
#include <iterator>
#include <string_view>

#include "economy/PlayerStats.h"
#include "economy/ReincarnationManagement.h"
#include "economy/Upgrades.h"
#include "scenes/Layout.h"
#include "scenes/MainScene.h"
#include "scenes/SceneKit.h"
#include "state/CureencyConverter.h"
#include "state/Player.h"

namespace tf {

namespace {

using namespace layout;

using Op = void (Upgrades::*)();

constexpr float kRowTitleY = 8.0f;
constexpr float kRowLevelY = 34.0f;

// Where the row's texts go: from the icon to the buy button.
Rect BuyPlace(const GameObject& row) {
    return FromRight(row, kPadding / 2, (row.rect().h - kTouch) * 0.5f, kBuyWidth, kTouch);
}
float TextWidth(const GameObject& row) { return BuyPlace(row).x - kRowTextX - kPadding / 2; }
Rect TitlePlace(const GameObject& row) { return {kRowTextX, kRowTitleY, TextWidth(row), 24}; }

// One shop row: its labels and button image in Upgrades, the texts it starts with, and every
// operation its buy button calls (only the worn variant's buys).
struct ShopRow {
    const char* object;
    std::string_view title;
    NamedField<Upgrades, Label*> levelText;
    NamedField<Upgrades, Label*> priceText;
    NamedField<Upgrades, Image*> image;
    double Player::*price;  // the new game's price is the row's first text
    std::array<Op, 4> operations;  // unused entries stay null
};

// The gold rows; the gold mine's title is its own label, goldMineText.
// clang-format off
const ShopRow kGoldRows[] = {
    {"GoldMine", "", TF_FIELD(Upgrades, goldMineLevelText), TF_FIELD(Upgrades, goldMinePriceText),
     TF_FIELD(Upgrades, goldMineButtonImage), &Player::goldMinePrice, {&Upgrades::GoldMineClicked}},
    {"Wepons", "Weapons", TF_FIELD(Upgrades, weponsLevelText), TF_FIELD(Upgrades, weponsPriceText),
     TF_FIELD(Upgrades, weponsButtonImage), &Player::swordPrice,
     {&Upgrades::SwordClicked, &Upgrades::StaffClicked, &Upgrades::BowClicked, &Upgrades::MaceClicked}},
    {"Helmate", "Helmets", TF_FIELD(Upgrades, helmateLevelText), TF_FIELD(Upgrades, helmatePriceText),
     TF_FIELD(Upgrades, helmateButtonImage), &Player::lightHelmetPrice,
     {&Upgrades::LightHelmateClicked, &Upgrades::MediumHelmateClicked, &Upgrades::HeavyHelmateClicked}},
    {"Armors", "Armour", TF_FIELD(Upgrades, armorsLevelText), TF_FIELD(Upgrades, armorsPriceText),
     TF_FIELD(Upgrades, armorsButtonImage), &Player::lightArmorPrice,
     {&Upgrades::LightArmorClicked, &Upgrades::MediumArmorClicked, &Upgrades::HeavyArmorClicked}},
    {"Shields", "Shields", TF_FIELD(Upgrades, shieldsLevelText), TF_FIELD(Upgrades, shieldsPriceText),
     TF_FIELD(Upgrades, shieldsButtonImage), &Player::lightShieldPrice,
     {&Upgrades::LightShieldClicked, &Upgrades::MediumShieldClicked, &Upgrades::HeavyShieldClicked}},
    {"Gloves", "Gloves", TF_FIELD(Upgrades, glovesLevelText), TF_FIELD(Upgrades, glovesPriceText),
     TF_FIELD(Upgrades, glovesButtonImage), &Player::lightGlovesPrice,
     {&Upgrades::LightGlovesClicked, &Upgrades::MediumGlovesClicked, &Upgrades::HeavyGlovesClicked}},
    {"Boots", "Boots", TF_FIELD(Upgrades, bootsLevelText), TF_FIELD(Upgrades, bootsPriceText),
     TF_FIELD(Upgrades, bootsButtonImage), &Player::lightBootsPrice,
     {&Upgrades::LightBootsClicked, &Upgrades::MediumBootsClicked, &Upgrades::HeavyBootsClicked}},
    {"Rings", "Rings", TF_FIELD(Upgrades, ringsLevelText), TF_FIELD(Upgrades, ringsPriceText),
     TF_FIELD(Upgrades, ringsButtonImage), &Player::goldRingPrice,
     {&Upgrades::GoldRingClicked, &Upgrades::BloodRingClicked, &Upgrades::EarthRingClicked}},
    {"Necklace", "Necklaces", TF_FIELD(Upgrades, necklaceLevelText), TF_FIELD(Upgrades, necklacePriceText),
     TF_FIELD(Upgrades, necklaceButtonImage), &Player::mortalNecklacePrice,
     {&Upgrades::MortalNecklaceClicked, &Upgrades::DeathNecklaceClicked, &Upgrades::SeaNecklaceClicked}},
};

// From the helmets on, each row's category is locked until the interface shell unlocks it.
constexpr std::size_t kFirstLockedRow = 2;

const ShopRow kRelicRows[] = {
    {"BookOfLife", "Book of Life", TF_FIELD(Upgrades, bookOfLifeLevelText), TF_FIELD(Upgrades, bookOfLifePriceText),
     TF_FIELD(Upgrades, bookOfLifeButtonImage), &Player::bookOfLifePrice, {&Upgrades::BooksOfLifeClicked}},
    {"FireGodPill", "Fire God Pill", TF_FIELD(Upgrades, fireGodPillLevelText), TF_FIELD(Upgrades, fireGodPillPriceText),
     TF_FIELD(Upgrades, fireGodPilButtonImage), &Player::fireGodPillPrice, {&Upgrades::FireGodPillClicked}},
    {"ScrollOfSins", "Scroll of Sins", TF_FIELD(Upgrades, scrollOfSinsLevelText),
     TF_FIELD(Upgrades, scrollOfSinsPriceText), TF_FIELD(Upgrades, scrollsOfSinsButtonImage), &Player::scrollOfSinsPrice,
     {&Upgrades::ScrollOfSinsClicked}},
    {"HavensWrit", "Haven's Writ", TF_FIELD(Upgrades, havensWritLevelText), TF_FIELD(Upgrades, havensWritPriceText),
     TF_FIELD(Upgrades, havensWritButtonImage), &Player::havensWritPrice, {&Upgrades::HavensWritClicked}},
};
// clang-format on

// A row: icon, the name over the level, and a buy button at the right whose picture is tinted by
// what can be afforded, with the price on it; every text and the button on the row's middle.
// Until the shop tints it, the button is grey: a new player can buy nothing. Returns the row.
GameObject& BuildRow(MainScene& s, GameObject& parent, const ShopRow& row, float y, const Sprite& buy) {
    Engine& e = s.engine;
    Upgrades& u = *s.upgrades;
    const std::string name = row.object;
    const Rect slot = Band(parent, y, kRowHeight);
    GameObject& object = kit::MakeRow(e, parent, name + "Row", RowPlace(slot));
    kit::MakePanel(e, object, name + "IconWell", Middle(object, 8, kRowIcon + 4, kRowIcon + 4), palette::kWell);
    kit::MakeImage(e, object, name + "Icon", Middle(object, 10, kRowIcon, kRowIcon), &e.sprites().Add(name + "Icon"));
    if (!row.title.empty()) {
        kit::MakeLabel(e, object, name + "Title", TitlePlace(object), row.title, kRowSize, palette::kWhite,
                       TextAlign::Left, true);
    }
    Label& level = kit::MakeLabel(e, object, name + "LevelText", {kRowTextX, kRowLevelY, TextWidth(object), 22},
                                  "Lv0", kSmallSize, palette::kMuted, TextAlign::Left, true);

    Image& image = kit::MakeImage(e, object, name + "BuyButton", BuyPlace(object), &buy);
    image.SetTint(palette::kCannotTint);
    GameObject& buyButton = image.gameObject();
    Button& button = buyButton.AddElement<Button>();
    button.clickSound = kit::kClickSound;
    for (Op op : row.operations) {
        if (op != nullptr) button.onClick.push_back([&u, op] { (u.*op)(); });
    }
    // The price on the button's left, "BUY" at its right end.
    const Rect caption = FromRight(buyButton, 6, 0, kBuyCaptionWidth, kTouch);
    const std::string startPrice = s.converter->GetCurrencyIntoString(Player::NewGame().*row.price, false, false);
    Label& price = kit::MakeLabel(e, buyButton, name + "PriceText", {8, 0, caption.x - 10, kTouch}, startPrice,
                                  kRowSize, palette::kSlate, TextAlign::Center, true);
    kit::MakeLabel(e, buyButton, name + "BuyCaption", caption, "BUY", kSmallSize, palette::kSlate, TextAlign::Center,
                   true);

    Wire(u, row.levelText, &level);
    Wire(u, row.priceText, &price);
    Wire(u, row.image, &image);
    return object;
}

void BuildUpgrades(MainScene& s) {
    Engine& e = s.engine;
    Upgrades& u = *s.upgrades;
    GameObject& panel = *s.upgradePanel;

    // The main tab: nine gold rows, taller than the panel, in a scrolling viewport.
    GameObject& mainTab = kit::Object(e, panel, "MainUpgradesTab", Band(panel, kTabsHeight));
    GameObject& viewport = kit::Object(e, mainTab, "GoldRows", Fill(mainTab));
    const float contentHeight = kRowHeight * static_cast<float>(std::size(kGoldRows));
    viewport.AddElement<ScrollView>().contentHeight = contentHeight;
    GameObject& content = kit::Object(e, viewport, "Content", Band(viewport, 0, contentHeight));
    const Sprite& goldBuy = e.sprites().Add("GoldBuyButton");
    // The mine's row comes first; its title is a label of its own.
    float y = 0.0f;
    GameObject* mineRow = nullptr;
    for (std::size_t i = 0; i < std::size(kGoldRows); ++i) {
        const ShopRow& row = kGoldRows[i];
        // A lockable category's row covers the line that says when it unlocks.
        if (i >= kFirstLockedRow) {
            BuildLockLine(s, content, Band(content, y, kRowHeight), row.title, Player::NewGame().*row.price);
        }
        GameObject& built = BuildRow(s, content, row, y, goldBuy);
        if (mineRow == nullptr) mineRow = &built;
        s.goldRows[i] = &built;
        y += kRowHeight;
    }
    Label& mineText = kit::MakeLabel(e, *mineRow, "GoldMineText", TitlePlace(*mineRow), "GOLD MINE: 1", kRowSize,
                                     palette::kGold, TextAlign::Left, true);
    TF_WIRE(u, goldMineText, &mineText);

    // The relics tab, shown by its tab button: the offline rate, then the four relics.
    GameObject& relicsTab = kit::Object(e, panel, "RelicsTab", Band(panel, kTabsHeight), false);
    Label& offline = kit::MakeLabel(e, relicsTab, "OfflineGoldText", Across(relicsTab, 6, 500, 24), "OFFLINE GOLD: 0",
                                    kRowSize, palette::kGold, TextAlign::Left, true);
    TF_WIRE(u, offlineGoldText, &offline);
    const Sprite& diamondBuy = e.sprites().Add("DiamondBuyButton");
    y = 36.0f;
    for (const ShopRow& row : kRelicRows) {
        BuildRow(s, relicsTab, row, y, diamondBuy);
        y += kRowHeight;
    }
    TF_WIRE(u, player, s.player);
    s.mainUpgradesTab = &mainTab;
    s.relicsTab = &relicsTab;
}

void BuildStats(MainScene& s) {
    Engine& e = s.engine;
    PlayerStats& ps = *s.playerStats;
    GameObject& left = *s.topLeft;
    Label& rank = kit::MakeLabel(e, left, "PlayerAdeventurerRank", Band(left, 26, 20), "UNRANKED", kSmallSize,
                                 palette::kGold, TextAlign::Left, true);
    Label& attack = kit::MakeAmount(e, *s.topBar, "AttackChip", Chip(*s.topBar, 0), "AttackText", "ATK: 0",
                                    {kit::icon::kAttack, kChipTextSize, palette::kRed});

    // The stats tab, shown by its tab button; the other statistic lines join it there.
    GameObject& statsTab = kit::Object(e, *s.upgradePanel, "StatsTab", Band(*s.upgradePanel, kTabsHeight), false);
    s.statsTab = &statsTab;
    GameObject& line = kit::MakeRow(e, statsTab, "InfoAttackRow", StatLine(statsTab, kStatTop), palette::kWell);
    kit::MakeLabel(e, line, "InfoAttackCaption", {kPadding, 0, 160, kStatHeight}, "ATTACK", kRowSize, palette::kWhite,
                   TextAlign::Left, true);
    Label& info = kit::MakeLabel(e, line, "InfoAttackText", FromRight(line, kPadding, 0, 300, kStatHeight), "0",
                                 kRowSize, palette::kRed, TextAlign::Right, true);

    TF_WIRE(ps, player, s.player);
    TF_WIRE(ps, attackText, &attack);
    TF_WIRE(ps, infoAttackText, &info);
    TF_WIRE(ps, playerAdeventurerRank, &rank);
}

// What a reincarnation keeps or resets: a card with its title and its list.
void FateCard(Engine& e, GameObject& box, const std::string& name, Rect place, std::string_view title, Color color,
              std::string_view list) {
    Panel& look = kit::MakePanel(e, box, name, place, palette::kWell);
    look.borderColor = color;
    look.borderWidth = 1;
    GameObject& card = look.gameObject();
    kit::MakeLabel(e, card, name + "Title", Band(card, 8, 20), title, kSmallSize, color, TextAlign::Center, true);
    kit::MakeLabel(e, card, name + "List", {kPadding, 30, card.rect().w - 2 * kPadding, card.rect().h - 36}, list,
                   kSmallSize, palette::kWhite, TextAlign::Center)
        .wrap = true;
}

void BuildReincarnationWindow(MainScene& s) {
    Engine& e = s.engine;
    ReincarnationManagement& r = *s.reincarnation;
    constexpr float kTop = kWindowContentTop;
    constexpr float kCardsTop = kTop + 52;
    constexpr float kCardHeight = 112;  // three lines of the list
    constexpr float kRewardTop = kCardsTop + kCardHeight + kPadding;
    constexpr float kButtonTop = kRewardTop + 24 + 60 + kPadding;
    const kit::Window w = kit::MakeWindow(e, *s.windows, "Reincarnation", "Reincarnation",
                                          kButtonTop + 56 + kPadding + kWindowInset,
                                          [&r] { r.CloseReincarnationWindow(); });
    GameObject& box = w.box;
    kit::MakeLabel(e, box, "ReincarnationInfo", Across(box, kTop, box.rect().w - 4 * kPadding, 44),
                   "Start over from level 0 for two diamonds per level.", kRowSize, palette::kWhite, TextAlign::Center)
        .wrap = true;
    const float cardWidth = (box.rect().w - 5 * kPadding) / 2;
    FateCard(e, box, "ReincarnationKept", {2 * kPadding, kCardsTop, cardWidth, kCardHeight}, "KEPT", palette::kGreen,
             "Diamonds, relics and the items you wear");
    FateCard(e, box, "ReincarnationReset", {3 * kPadding + cardWidth, kCardsTop, cardWidth, kCardHeight}, "RESET",
             palette::kRed, "Your level, gold, gold mine and equipment levels");
    kit::MakeLabel(e, box, "RewardCaption", Across(box, kRewardTop, 440, 24), "You receive", kRowSize, palette::kWhite,
                   TextAlign::Center);
    Label& reward = kit::MakeAmount(e, box, "ReincarnationReward", Across(box, kRewardTop + 28, 280, 60),
                                    "DiamondRewardText", "0",
                                    {kit::icon::kDiamond, kAmountSize + 4, palette::kCyan, TextAlign::Center});
    Button& reincarnate = kit::MakeButton(e, box, "ReincarnateButton", Across(box, kButtonTop, 260, 56), "REINCARNATE",
                                          palette::kGreen, kTitleSize);

    reincarnate.onClick.push_back([&r] { r.Reincarnate(); });
    TF_WIRE(r, reincarnationWindow, &w.window);
    TF_WIRE(r, player, s.player);
    TF_WIRE(r, diamondRewardtext, &reward);
}

}  // namespace

void BuildShop(MainScene& s) {
    BuildUpgrades(s);
    BuildStats(s);
    BuildReincarnationWindow(s);
}

}  // namespace tf
