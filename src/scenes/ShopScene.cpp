// The economy part of the main scene: the shop rows of the upgrade panel (gold in the main tab,
// diamonds in the relics tab), the attack and rank labels of the top bar, the attack line of the
// stats tab, and the reincarnation window.
#include <array>
#include <iterator>
#include <string_view>

#include "economy/PlayerStats.h"
#include "economy/ReincarnationManagement.h"
#include "economy/Upgrades.h"
#include "scenes/MainScene.h"
#include "scenes/SceneKit.h"
#include "state/CureencyConverter.h"
#include "state/Player.h"

namespace tf {

namespace {

constexpr float kTabsHeight = 48.0f;  // the tab buttons along the panel's top
constexpr float kRowHeight = 72.0f;
// Patterns of the icon pictures.
constexpr std::uint32_t kCoinIcon = 1;
constexpr std::uint32_t kStarIcon = 5;

using Op = void (Upgrades::*)();

// One shop row: its labels and button image in Upgrades, the texts it starts with, and every
// operation its buy button calls (only the worn variant's buys).
struct ShopRow {
    const char* object;
    std::string_view title;
    std::string_view levelField;
    Label* Upgrades::*levelText;
    std::string_view priceField;
    Label* Upgrades::*priceText;
    std::string_view imageField;
    Image* Upgrades::*image;
    double Player::*price;         // the new game's price is the row's first text
    std::array<Op, 4> operations;  // unused entries stay null
};

// The gold rows; the gold mine's title is its own label, goldMineText.
// clang-format off
const ShopRow kGoldRows[] = {
    {"GoldMine", "", "goldMineLevelText", &Upgrades::goldMineLevelText, "goldMinePriceText",
     &Upgrades::goldMinePriceText, "goldMineButtonImage", &Upgrades::goldMineButtonImage, &Player::goldMinePrice,
     {&Upgrades::GoldMineClicked}},
    {"Wepons", "Weapons", "weponsLevelText", &Upgrades::weponsLevelText, "weponsPriceText",
     &Upgrades::weponsPriceText, "weponsButtonImage", &Upgrades::weponsButtonImage, &Player::swordPrice,
     {&Upgrades::SwordClicked, &Upgrades::StaffClicked, &Upgrades::BowClicked, &Upgrades::MaceClicked}},
    {"Helmate", "Helmets", "helmateLevelText", &Upgrades::helmateLevelText, "helmatePriceText",
     &Upgrades::helmatePriceText, "helmateButtonImage", &Upgrades::helmateButtonImage, &Player::lightHelmetPrice,
     {&Upgrades::LightHelmateClicked, &Upgrades::MediumHelmateClicked, &Upgrades::HeavyHelmateClicked}},
    {"Armors", "Armour", "armorsLevelText", &Upgrades::armorsLevelText, "armorsPriceText", &Upgrades::armorsPriceText,
     "armorsButtonImage", &Upgrades::armorsButtonImage, &Player::lightArmorPrice,
     {&Upgrades::LightArmorClicked, &Upgrades::MediumArmorClicked, &Upgrades::HeavyArmorClicked}},
    {"Shields", "Shields", "shieldsLevelText", &Upgrades::shieldsLevelText, "shieldsPriceText",
     &Upgrades::shieldsPriceText, "shieldsButtonImage", &Upgrades::shieldsButtonImage, &Player::lightShieldPrice,
     {&Upgrades::LightShieldClicked, &Upgrades::MediumShieldClicked, &Upgrades::HeavyShieldClicked}},
    {"Gloves", "Gloves", "glovesLevelText", &Upgrades::glovesLevelText, "glovesPriceText", &Upgrades::glovesPriceText,
     "glovesButtonImage", &Upgrades::glovesButtonImage, &Player::lightGlovesPrice,
     {&Upgrades::LightGlovesClicked, &Upgrades::MediumGlovesClicked, &Upgrades::HeavyGlovesClicked}},
    {"Boots", "Boots", "bootsLevelText", &Upgrades::bootsLevelText, "bootsPriceText", &Upgrades::bootsPriceText,
     "bootsButtonImage", &Upgrades::bootsButtonImage, &Player::lightBootsPrice,
     {&Upgrades::LightBootsClicked, &Upgrades::MediumBootsClicked, &Upgrades::HeavyBootsClicked}},
    {"Rings", "Rings", "ringsLevelText", &Upgrades::ringsLevelText, "ringsPriceText", &Upgrades::ringsPriceText,
     "ringsButtonImage", &Upgrades::ringsButtonImage, &Player::goldRingPrice,
     {&Upgrades::GoldRingClicked, &Upgrades::BloodRingClicked, &Upgrades::EarthRingClicked}},
    {"Necklace", "Necklaces", "necklaceLevelText", &Upgrades::necklaceLevelText, "necklacePriceText",
     &Upgrades::necklacePriceText, "necklaceButtonImage", &Upgrades::necklaceButtonImage,
     &Player::mortalNecklacePrice,
     {&Upgrades::MortalNecklaceClicked, &Upgrades::DeathNecklaceClicked, &Upgrades::SeaNecklaceClicked}},
};

const ShopRow kRelicRows[] = {
    {"BookOfLife", "Book of Life", "bookOfLifeLevelText", &Upgrades::bookOfLifeLevelText, "bookOfLifePriceText",
     &Upgrades::bookOfLifePriceText, "bookOfLifeButtonImage", &Upgrades::bookOfLifeButtonImage,
     &Player::bookOfLifePrice, {&Upgrades::BooksOfLifeClicked}},
    {"FireGodPill", "Fire God Pill", "fireGodPillLevelText", &Upgrades::fireGodPillLevelText, "fireGodPillPriceText",
     &Upgrades::fireGodPillPriceText, "fireGodPilButtonImage", &Upgrades::fireGodPilButtonImage,
     &Player::fireGodPillPrice, {&Upgrades::FireGodPillClicked}},
    {"ScrollOfSins", "Scroll of Sins", "scrollOfSinsLevelText", &Upgrades::scrollOfSinsLevelText,
     "scrollOfSinsPriceText", &Upgrades::scrollOfSinsPriceText, "scrollsOfSinsButtonImage",
     &Upgrades::scrollsOfSinsButtonImage, &Player::scrollOfSinsPrice, {&Upgrades::ScrollOfSinsClicked}},
    {"HavensWrit", "Haven's Writ", "havensWritLevelText", &Upgrades::havensWritLevelText, "havensWritPriceText",
     &Upgrades::havensWritPriceText, "havensWritButtonImage", &Upgrades::havensWritButtonImage,
     &Player::havensWritPrice, {&Upgrades::HavensWritClicked}},
};
// clang-format on

// A row: icon, title, level label, and a buy button whose picture is tinted by what can be
// afforded, with the price on it. Returns the row's object.
GameObject& BuildRow(MainScene& s, GameObject& parent, const ShopRow& row, float y, SpriteShape iconShape,
                     std::uint32_t iconPattern, const Sprite& buy, Color priceColor) {
    Engine& e = s.engine;
    Upgrades& u = *s.upgrades;
    const std::string name = row.object;
    GameObject& object =
        kit::MakePanel(e, parent, name + "Row", {8, y + 4, 524, kRowHeight - 8}, kit::kSlateLight).gameObject();
    kit::MakeImage(e, object, name + "Icon", {10, 10, 44, 44},
                   &kit::MakeSprite(e, name + "Icon", iconShape, 0xf5c542ff, 0x2a3142ff, iconPattern));
    if (!row.title.empty()) kit::MakeLabel(e, object, name + "Title", {64, 8, 200, 24}, row.title, kit::kRowSize);
    Label& level = kit::MakeLabel(e, object, name + "LevelText", {270, 20, 80, 24}, "Lv0", kit::kRowSize);

    Image& image = kit::MakeImage(e, object, name + "BuyButton", {372, 10, 140, 44}, &buy);
    Button& button = image.gameObject().AddElement<Button>();
    for (Op op : row.operations) {
        if (op != nullptr) button.onClick.push_back([&u, op] { (u.*op)(); });
    }
    const std::string startPrice = s.converter->GetCurrencyIntoString(Player::NewGame().*row.price, false, false);
    Label& price = kit::MakeLabel(e, image.gameObject(), name + "PriceText", {6, 0, 86, 44}, startPrice, kit::kRowSize,
                                  priceColor, TextAlign::Center, true);
    kit::MakeLabel(e, image.gameObject(), name + "BuyCaption", {92, 0, 44, 44}, "BUY", kit::kSmallSize, kit::kSlate,
                   TextAlign::Center, true);

    Wire(u, row.levelField, u.*row.levelText, &level);
    Wire(u, row.priceField, u.*row.priceText, &price);
    Wire(u, row.imageField, u.*row.image, &image);
    return object;
}

void BuildUpgrades(MainScene& s) {
    Engine& e = s.engine;
    Upgrades& u = *s.upgrades;
    GameObject& panel = *s.upgradePanel;
    const float tabHeight = panel.rect().h - kTabsHeight;

    // The main tab: nine gold rows, taller than the panel, in a scrolling viewport.
    GameObject& mainTab = kit::Object(e, panel, "MainUpgradesTab", {0, kTabsHeight, 540, tabHeight});
    GameObject& viewport = kit::Object(e, mainTab, "GoldRows", {0, 0, 540, tabHeight});
    const float contentHeight = kRowHeight * static_cast<float>(std::size(kGoldRows));
    viewport.AddElement<ScrollView>().contentHeight = contentHeight;
    GameObject& content = kit::Object(e, viewport, "Content", {0, 0, 540, contentHeight});
    const Sprite& goldBuy = kit::MakeSprite(e, "GoldBuyButton", SpriteShape::Box, 0xf5c542ff, 0xb8891fff);
    // The mine shows a coin; the equipment rows show their item, sword to necklace.
    float y = 0.0f;
    GameObject* mineRow = nullptr;
    for (std::uint32_t i = 0; i < std::size(kGoldRows); ++i) {
        GameObject& built =
            i == 0 ? BuildRow(s, content, kGoldRows[i], y, SpriteShape::Icon, kCoinIcon, goldBuy, kit::kSlate)
                   : BuildRow(s, content, kGoldRows[i], y, SpriteShape::Item, i - 1, goldBuy, kit::kSlate);
        if (mineRow == nullptr) mineRow = &built;
        y += kRowHeight;
    }
    Label& mineText = kit::MakeLabel(e, *mineRow, "GoldMineText", {64, 8, 200, 24}, "GOLD MINE: 1", kit::kRowSize,
                                     kit::kGold, TextAlign::Left, true);
    Wire(u, "goldMineText", u.goldMineText, &mineText);

    // The relics tab, shown by its tab button: the offline rate, then the four relics.
    GameObject& relicsTab = kit::Object(e, panel, "RelicsTab", {0, kTabsHeight, 540, tabHeight}, false);
    Label& offline = kit::MakeLabel(e, relicsTab, "OfflineGoldText", {20, 6, 500, 24}, "OFFLINE GOLD: 0", kit::kRowSize,
                                    kit::kGold, TextAlign::Left, true);
    Wire(u, "offlineGoldText", u.offlineGoldText, &offline);
    const Sprite& diamondBuy = kit::MakeSprite(e, "DiamondBuyButton", SpriteShape::Box, 0x5ad1e8ff, 0x2a8fa8ff);
    y = 36.0f;
    for (const ShopRow& row : kRelicRows) {
        BuildRow(s, relicsTab, row, y, SpriteShape::Icon, kStarIcon, diamondBuy, kit::kSlate);
        y += kRowHeight;
    }
    Wire(u, "player", u.player, s.player);
}

void BuildStats(MainScene& s) {
    Engine& e = s.engine;
    PlayerStats& ps = *s.playerStats;
    Label& rank = kit::MakeLabel(e, *s.topBar, "PlayerAdeventurerRank", {12, 38, 176, 20}, "UNRANKED", kit::kSmallSize,
                                 kit::kGold, TextAlign::Left, true);
    Label& attack = kit::MakeLabel(e, *s.topBar, "AttackText", {12, 60, 176, 20}, "ATK: 0", kit::kSmallSize, kit::kRed,
                                   TextAlign::Left, true);

    // The stats tab, shown by its tab button; the other statistic lines join it there.
    const float tabHeight = s.upgradePanel->rect().h - kTabsHeight;
    GameObject& statsTab = kit::Object(e, *s.upgradePanel, "StatsTab", {0, kTabsHeight, 540, tabHeight}, false);
    kit::MakeLabel(e, statsTab, "InfoAttackCaption", {20, 8, 240, 24}, "Attack", kit::kRowSize);
    Label& info = kit::MakeLabel(e, statsTab, "InfoAttackText", {280, 8, 240, 24}, "0", kit::kRowSize, kit::kRed,
                                 TextAlign::Right, true);

    Wire(ps, "player", ps.player, s.player);
    Wire(ps, "attackText", ps.attackText, &attack);
    Wire(ps, "infoAttackText", ps.infoAttackText, &info);
    Wire(ps, "playerAdeventurerRank", ps.playerAdeventurerRank, &rank);
}

void BuildReincarnationWindow(MainScene& s) {
    Engine& e = s.engine;
    ReincarnationManagement& r = *s.reincarnation;
    GameObject& window =
        kit::MakePanel(e, *s.windows, "ReincarnationWindow", {0, 0, 540, 960}, kit::kDim, 0.0f, false).gameObject();
    GameObject& box = kit::MakePanel(e, window, "ReincarnationBox", {30, 250, 480, 420}, kit::kSlate).gameObject();
    kit::MakeLabel(e, box, "ReincarnationTitle", {12, 12, 400, 32}, "Reincarnation", kit::kTitleSize, kit::kWhite,
                   TextAlign::Left, true);
    Button& close = kit::MakeButton(e, box, "CloseReincarnationButton", {424, 8, 44, 44}, "X");
    Label& info = kit::MakeLabel(e, box, "ReincarnationInfo", {20, 60, 440, 110},
                                 "Start over from level 0 for two diamonds per level. Your level, gold, gold mine "
                                 "and equipment levels are reset; diamonds, relics and worn items are kept.",
                                 kit::kSmallSize);
    info.wrap = true;
    kit::MakeLabel(e, box, "RewardCaption", {20, 180, 440, 24}, "You receive", kit::kRowSize, kit::kWhite,
                   TextAlign::Center);
    kit::MakeImage(e, box, "RewardDiamondIcon", {170, 216, 36, 36},
                   &kit::MakeSprite(e, "Diamond", SpriteShape::Icon, 0x5ad1e8ff, 0x2a8fa8ff));
    Label& reward = kit::MakeLabel(e, box, "DiamondRewardText", {212, 210, 140, 48}, "0", kit::kAmountSize, kit::kCyan,
                                   TextAlign::Left, true);
    Button& reincarnate =
        kit::MakeButton(e, box, "ReincarnateButton", {120, 320, 240, 56}, "REINCARNATE", kit::kGreen, kit::kTitleSize);

    reincarnate.onClick.push_back([&r] { r.Reincarnate(); });
    close.onClick.push_back([&r] { r.CloseReincarnationWindow(); });
    Wire(r, "reincarnationWindow", r.reincarnationWindow, &window);
    Wire(r, "player", r.player, s.player);
    Wire(r, "diamondRewardtext", r.diamondRewardtext, &reward);
}

}  // namespace

void BuildShop(MainScene& s) {
    BuildUpgrades(s);
    BuildStats(s);
    BuildReincarnationWindow(s);
}

}  // namespace tf
