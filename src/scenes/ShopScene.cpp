// The economy part of the main scene: the shop rows of the upgrade panel (gold in the main tab,
// diamonds in the relics tab), the attack and rank labels of the top bar, the attack line of the
// stats tab, and the reincarnation window.
#include <iterator>
#include <string_view>

#include "battle/Destroy.h"
#include "economy/PlayerStats.h"
#include "economy/ReincarnationManagement.h"
#include "economy/Upgrades.h"
#include "scenes/FloatingText.h"
#include "scenes/Layout.h"
#include "scenes/MainScene.h"
#include "scenes/SceneKit.h"
#include "state/CurrencyConverter.h"
#include "state/Player.h"

namespace tf {

namespace {

using namespace layout;

constexpr float kRowTitleY = 8.0f;
constexpr float kRowLevelY = 34.0f;
constexpr float kChooseCaptionWidth = 84.0f;  // "CHOOSE" at the buy button's right end
constexpr float kGainRise = -56.0f;

// Where the row's texts go: from the icon to the buy button.
Rect BuyPlace(const GameObject& row) {
    return FromRight(row, kPadding / 2, (row.rect().h - kTouch) * 0.5f, kBuyWidth, kTouch);
}
float TextWidth(const GameObject& row) { return BuyPlace(row).x - kRowTextX - kPadding / 2; }
Rect TitlePlace(const GameObject& row) { return {kRowTextX, kRowTitleY, TextWidth(row), 24}; }

// One shop row as the panel shows it: its object's name (scripts know the row's objects by it)
// and its icon's sprite; its title, labels, button image and purchases are Upgrades' own row.
struct ShopRowLook {
    const char* object;
    const char* icon;
    ShopRow row;
};

// The gold rows; the gold mine's title is its own label, goldMineText.
constexpr ShopRowLook kGoldRows[] = {
    {"GoldMine", "GoldMineIcon", ShopRow::GoldMine},
    {"Wepons", "WeaponsIcon", ShopRow::Weapons},
    {"Helmate", "HelmetIcon", ShopRow::Helmets},
    {"Armors", "ArmorsIcon", ShopRow::Armours},
    {"Shields", "ShieldsIcon", ShopRow::Shields},
    {"Gloves", "GlovesIcon", ShopRow::Gloves},
    {"Boots", "BootsIcon", ShopRow::Boots},
    {"Rings", "RingsIcon", ShopRow::Rings},
    {"Necklace", "NecklaceIcon", ShopRow::Necklaces},
};

// From the helmets on, each row's category is locked until the interface shell unlocks it.
constexpr std::size_t kFirstLockedRow = 2;

// The relics, each with a line of what it does: the book multiplies the offline rate at each
// level, the others multiply their statistic by 1 + 2 per level.
struct RelicLook {
    ShopRowLook look;
    std::string_view effect;
};
constexpr RelicLook kRelicRows[kRelicCount] = {
    {{"BookOfLife", "BookOfLifeIcon", ShopRow::BookOfLife}, "Offline gold ×1.7 a level"},
    {{"FireGodPill", "FireGodPillIcon", ShopRow::FireGodPill}, "Attack ×3, ×5, ×7…"},
    {{"ScrollOfSins", "ScrollOfSinsIcon", ShopRow::ScrollOfSins}, "Kill gold bonus ×3, ×5, ×7…"},
    {{"HavensWrit", "HavensWritIcon", ShopRow::HavensWrit}, "Gold per tap ×3, ×5, ×7…"},
};
constexpr float kRelicLevelWidth = 64.0f;  // "Lv999" at the end of the name's line
constexpr float kRelicEffectY = 32.0f;
constexpr float kPriceIcon = 22.0f;  // the diamond before a price in diamonds

// A row: icon, the name over the level, and a buy button at the right whose picture is tinted by
// what can be afforded, with the price on it; every text and the button on the row's middle.
// Until the shop tints it, the button is grey: a new player can buy nothing. Returns the row.
GameObject& BuildRow(MainScene& s, GameObject& parent, const ShopRowLook& look, float y, const Sprite& buy) {
    Engine& e = s.engine;
    Upgrades& u = *s.upgrades;
    const Upgrades::Row& row = Upgrades::RowAt(look.row);
    const std::string name = look.object;
    const Rect slot = Band(parent, y, kRowHeight);
    GameObject& object = kit::MakeRow(e, parent, name + "Row", RowPlace(slot));
    kit::MakePanel(e, object, name + "IconWell", Middle(object, 8, kRowIcon + 4, kRowIcon + 4), palette::kWell);
    kit::MakeImage(e, object, name + "Icon", Middle(object, 10, kRowIcon, kRowIcon), &e.sprites().Add(look.icon));
    if (look.row != ShopRow::GoldMine) {
        kit::MakeLabel(e, object, name + "Title", TitlePlace(object), Upgrades::Title(look.row), kRowSize,
                       palette::kWhite, TextAlign::Left, true);
    }
    Label& level = kit::MakeLabel(e, object, name + "LevelText", {kRowTextX, kRowLevelY, TextWidth(object), 22},
                                  "Lv0", kSmallSize, palette::kMuted, TextAlign::Left, true);

    Image& image = kit::MakeImage(e, object, name + "BuyButton", BuyPlace(object), &buy);
    image.SetTint(palette::kCannotTint);
    GameObject& buyButton = image.gameObject();
    // The press makes its own sound: a buy's, or a refusal's as the button shakes.
    buyButton.AddElement<Button>().onClick.push_back([&u, shown = look.row] { u.Press(shown); });
    // The price on the button's left, "BUY" at its right end.
    const Rect caption = FromRight(buyButton, 6, 0, kBuyCaptionWidth, kTouch);
    const std::string startPrice = s.converter->GetCurrencyIntoString(Upgrades::StartingPrice(look.row), false, false);
    Label& price = kit::MakeLabel(e, buyButton, name + "PriceText", {8, 0, caption.x - 10, kTouch}, startPrice,
                                  kRowSize, palette::kSlate, TextAlign::Center, true);
    Label& buyCaption = kit::MakeLabel(e, buyButton, name + "BuyCaption", caption, "BUY", kSmallSize, palette::kSlate,
                                       TextAlign::Center, true);
    if (row.buyCaption.member != nullptr) {
        // Shown in place of "BUY" while nothing of the kind is worn; the price then gives it room.
        Label& choose = kit::MakeLabel(e, buyButton, name + "ChooseCaption",
                                       FromRight(buyButton, 6, 0, kChooseCaptionWidth, kTouch), "CHOOSE", kSmallSize,
                                       palette::kSlate, TextAlign::Center, true);
        choose.gameObject().SetActive(false);
        Wire(u, row.buyCaption, &buyCaption);
        Wire(u, row.chooseCaption, &choose);
    }

    Wire(u, row.levelText, &level);
    Wire(u, row.priceText, &price);
    Wire(u, row.image, &image);
    return object;
}

// The gain a buy floats up from its row: cloned under the row, it rises from the tap (from the
// row's middle for a press without a pointer) and removes itself once it has faded.
GameObject& BuildGainText(Engine& e) {
    GameObject& gain = e.CreateTemplate("GainText");
    gain.SetRect({0, 0, 300, 30});
    Label& label = gain.AddElement<Label>();
    label.SetText("+0");
    label.fontSize = kTitleSize;
    label.bold = true;
    label.color = palette::kGreen;
    label.align = TextAlign::Center;
    Animator& rise = gain.AddElement<Animator>();
    rise.AddClip({"rise", 0.6f, Motion::Float, {}, 0.0f, kGainRise});
    rise.SetTrigger("rise");  // every clone rises from its start
    gain.AddComponent<FloatingText>();
    gain.AddComponent<Destroy>();
    return gain;
}

// The bulk switch at the right end of the panel's header, beside the tab buttons: how many levels
// a buy button buys.
void BuildBulkSwitch(MainScene& s) {
    Engine& e = s.engine;
    Upgrades& u = *s.upgrades;
    GameObject& panel = *s.upgradePanel;
    Button& button = kit::MakeButton(e, panel, "BulkBuyButton",
                                     FromRight(panel, kRowInsetX, 2, kBulkSwitchWidth, kTouch), "", palette::kGoldDark);
    GameObject& object = button.gameObject();
    button.onClick.push_back([&u] { u.ChangeBulkBuy(); });
    Label& caption = kit::MakeLabel(e, object, "BulkBuyText", Fill(object), "BUY \u00d71", kSmallSize,
                                    palette::kWhite, TextAlign::Center, true);
    TF_WIRE(u, bulkBuyText, &caption);
}

void BuildUpgrades(MainScene& s) {
    Engine& e = s.engine;
    Upgrades& u = *s.upgrades;
    GameObject& panel = *s.upgradePanel;
    TF_WIRE(u, gainText, &BuildGainText(e));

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
        const ShopRowLook& row = kGoldRows[i];
        // A lockable category's row covers the line that says when it unlocks.
        if (i >= kFirstLockedRow) {
            BuildLockLine(s, content, Band(content, y, kRowHeight), Upgrades::Title(row.row),
                          Upgrades::StartingPrice(row.row));
        }
        GameObject& built = BuildRow(s, content, row, y, goldBuy);
        if (mineRow == nullptr) mineRow = &built;
        s.goldRows[i] = &built;
        y += kRowHeight;
    }
    Label& mineText = kit::MakeLabel(e, *mineRow, "GoldMineText", TitlePlace(*mineRow), "GOLD MINE: 1", kRowSize,
                                     palette::kGold, TextAlign::Left, true);
    Wire(u, Upgrades::RowAt(ShopRow::GoldMine).valueText, &mineText);

    // The relics tab, shown by its tab button: the offline rate, then the four relics.
    GameObject& relicsTab = kit::Object(e, panel, "RelicsTab", Band(panel, kTabsHeight), false);
    Label& offline = kit::MakeLabel(e, relicsTab, "OfflineGoldText", Across(relicsTab, 6, 500, 24), "OFFLINE GOLD: 0",
                                    kRowSize, palette::kGold, TextAlign::Left, true);
    Wire(u, Upgrades::RowAt(ShopRow::BookOfLife).valueText, &offline);
    y = 36.0f;
    for (std::size_t i = 0; i < kRelicCount; ++i) {
        const Upgrades::Row& row = Upgrades::RowAt(kRelicRows[i].look.row);
        const RelicRow built = BuildRelicRow(s, relicsTab, i, Band(relicsTab, y, kRowHeight), "");
        Wire(u, row.levelText, &built.level);
        Wire(u, row.priceText, &built.price);
        Wire(u, row.image, &built.button);
        y += kRowHeight;
    }
    TF_WIRE(u, player, s.player);
    // Over the rows' touch margins that reach up into the header.
    BuildBulkSwitch(s);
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
    TF_WIRE(ps, playerAdventurerRank, &rank);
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

RelicRow BuildRelicRow(MainScene& s, GameObject& parent, std::size_t relic, Rect slot, std::string_view prefix) {
    Engine& e = s.engine;
    Upgrades& u = *s.upgrades;
    const RelicLook& relicLook = kRelicRows[relic < kRelicCount ? relic : 0];
    const ShopRowLook& look = relicLook.look;
    const std::string name = std::string(prefix) + look.object;
    GameObject& object = kit::MakeRow(e, parent, name + "Row", RowPlace(slot));
    kit::MakePanel(e, object, name + "IconWell", Middle(object, 8, kRowIcon + 4, kRowIcon + 4), palette::kWell);
    kit::MakeImage(e, object, name + "Icon", Middle(object, 10, kRowIcon, kRowIcon), &e.sprites().Add(look.icon));
    const float width = TextWidth(object);
    kit::MakeLabel(e, object, name + "Title", {kRowTextX, kRowTitleY, width - kRelicLevelWidth, 24},
                   Upgrades::Title(look.row), kRowSize, palette::kWhite, TextAlign::Left, true);
    Label& level = kit::MakeLabel(e, object, name + "LevelText",
                                  {kRowTextX + width - kRelicLevelWidth, kRowTitleY, kRelicLevelWidth, 24}, "Lv0",
                                  kSmallSize, palette::kMuted, TextAlign::Right, true);
    kit::MakeLabel(e, object, name + "Effect", {kRowTextX, kRelicEffectY, width, 22}, relicLook.effect, kSmallSize,
                   palette::kCyan, TextAlign::Left);

    // The diamond, the price and "BUY" on the button, grey until the shop tints it.
    Image& image = kit::MakeImage(e, object, name + "BuyButton", BuyPlace(object), &e.sprites().Add("DiamondBuyButton"));
    image.SetTint(palette::kCannotTint);
    GameObject& buyButton = image.gameObject();
    // The press makes its own sound, as the gold rows' do, and shakes or floats its gain here.
    buyButton.AddElement<Button>().onClick.push_back([&u, shown = look.row, &buyButton] { u.Press(shown, buyButton); });
    kit::MakeImage(e, buyButton, name + "PriceDiamond", Middle(buyButton, 10, kPriceIcon, kPriceIcon),
                   &e.sprites().Add(kit::icon::kDiamond))
        .touchable = false;
    const Rect caption = FromRight(buyButton, 6, 0, kBuyCaptionWidth, kTouch);
    const float priceX = 10 + kPriceIcon + 4;
    const std::string startPrice = s.converter->GetCurrencyIntoString(Upgrades::StartingPrice(look.row), false, false);
    Label& price = kit::MakeLabel(e, buyButton, name + "PriceText", {priceX, 0, caption.x - priceX - 2, kTouch},
                                  startPrice, kRowSize, palette::kSlate, TextAlign::Center, true);
    kit::MakeLabel(e, buyButton, name + "BuyCaption", caption, "BUY", kSmallSize, palette::kSlate, TextAlign::Center,
                   true);
    return {object, level, price, image};
}

void BuildShop(MainScene& s) {
    BuildUpgrades(s);
    BuildStats(s);
    BuildReincarnationWindow(s);
}

}  // namespace tf
