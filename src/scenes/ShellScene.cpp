// The interface shell of the main scene: the name and the settings button in the top bar, the
// upgrade panel's tab buttons and statistic lines, the column of round buttons in the battle area
// with the reincarnation icon, the windows the shell opens and closes, the locked shop rows with
// their lines, the unlock notices and the objectives card; then the tutorial.
#include <array>
#include <cctype>
#include <functional>
#include <string>

#include "battle/Clicks.h"
#include "economy/ReincarnationManagement.h"
#include "economy/Upgrades.h"
#include "equipment/EquipmentWindow.h"
#include "equipment/Rewards.h"
#include "scenes/MainScene.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "state/CurrencyConverter.h"
#include "state/Player.h"
#include "ui/LockedCategories.h"
#include "ui/PlayerSettings.h"
#include "ui/SceneManager.h"
#include "ui/ShopMirror.h"
#include "ui/SoundManager.h"
#include "ui/UIManager.h"

namespace tf {

namespace {

using namespace layout;
using Op = void (UIManager::*)();

constexpr float kColumnTop = kPadding;  // the battle area's column of round buttons, at its top left
constexpr float kColumnX = 32.0f;  // its captions, wider than the buttons, clear of the canvas edge
constexpr float kRoundButton = 48.0f;
constexpr float kCaptionHeight = 20.0f;
constexpr float kColumnStep = kRoundButton + kCaptionHeight + 2.0f;  // a caption under each
constexpr float kCardTop = 280.0f;  // the objectives card, beside the monster, under what it pays
constexpr float kCardHeight = 92.0f;
constexpr float kNoticeTop = 376.0f;  // the unlock banner, under the health bar
constexpr float kNoticeWidth = 440.0f;
constexpr float kNoticeHeight = 48.0f;
constexpr float kWideButton = 300.0f;
constexpr float kTallButton = 56.0f;

std::function<void()> Run(UIManager& ui, Op op) {
    return [&ui, op] { (ui.*op)(); };
}

// A round button showing a picture, with a caption (none when empty) under it.
Button& IconButton(Engine& e, GameObject& parent, const std::string& name, Rect rect, std::string_view sprite,
                   std::string_view caption = {}) {
    Button& button = kit::MakeButton(e, parent, name, rect, "", palette::kSlate);
    GameObject& o = button.gameObject();
    Panel& look = *o.GetElement<Panel>();
    look.radius = rect.w * 0.5f;
    look.borderColor = palette::kGoldDark;
    look.borderWidth = 2;
    kit::MakeImage(e, o, name + "Image", Inset(o, 8, 8), &e.sprites().Add(sprite));
    if (!caption.empty()) {
        kit::MakeLabel(e, o, name + "Label", {-kColumnX, rect.h, rect.w + 2 * kColumnX, kCaptionHeight}, caption, kLeastSize, palette::kWhite,
                       TextAlign::Center, true);
    }
    return button;
}

// A line of text across a window's box, wrapped.
Label& BoxText(Engine& e, GameObject& box, std::string name, float y, float h, std::string_view text) {
    Label& label = kit::MakeLabel(e, box, std::move(name), Across(box, y, box.rect().w - 4 * kPadding, h), text,
                                  kRowSize, palette::kWhite, TextAlign::Center);
    label.wrap = true;
    return label;
}

void BuildTopBar(MainScene& s) {
    Engine& e = s.engine;
    UIManager& ui = *s.uiManager;
    Label& name = kit::MakeLabel(e, *s.topLeft, "PlayerNameText", Band(*s.topLeft, 0, 24), "Name:", kRowSize,
                                 palette::kWhite, TextAlign::Left, true);
    const Rect place = FromRight(*s.topBar, kPadding, kTopLineY + (kTopLineHeight - kTouch) * 0.5f, kTouch, kTouch);
    IconButton(e, *s.topBar, "SettingsButton", place, kit::icon::kSettings)
        .onClick.push_back(Run(ui, &UIManager::PressSettingsButton));
    TF_WIRE(ui, playerNameText, &name);
}

void BuildTabs(MainScene& s) {
    Engine& e = s.engine;
    SceneManager& tabs = *s.sceneManager;
    GameObject& panel = *s.upgradePanel;
    struct Tab {
        const char* name;
        const char* caption;
        void (SceneManager::*press)();
    };
    // The relics' button is the one the game calls its weapons button.
    constexpr Tab kTabs[] = {{"MainTabButton", "MAIN", &SceneManager::MainPressed},
                             {"RelicsTabButton", "RELICS", &SceneManager::WeaponsPressed},
                             {"StatsTabButton", "STATS", &SceneManager::StatsPressed}};
    // Each tab's content holds a gold bar under its own button: the shown tab's is lit.
    GameObject* const contents[] = {s.mainUpgradesTab, s.relicsTab, s.statsTab};
    // The shop's bulk switch takes the header's right end.
    const float width = (panel.rect().w - kBulkSwitchWidth - 4 * kRowInsetX - kRowInsetX) / 3;
    float x = kRowInsetX;
    for (std::size_t i = 0; i < std::size(kTabs); ++i) {
        const Tab& tab = kTabs[i];
        const Rect place{x, 2, width, kTouch};
        kit::MakeButton(e, panel, tab.name, place, tab.caption, palette::kSlateLight)
            .onClick.push_back([&tabs, press = tab.press] { (tabs.*press)(); });
        GameObject& content = *contents[i];
        kit::MakePanel(e, content, std::string(tab.name) + "Marker",
                       {place.x + 6, place.y + place.h + 1 - content.rect().y, place.w - 12, 4}, palette::kGold, 2);
        x += width + kRowInsetX;
    }
    TF_WIRE(tabs, mainUpgradesTab, s.mainUpgradesTab);
    TF_WIRE(tabs, relicsTab, s.relicsTab);
    TF_WIRE(tabs, statsTab, s.statsTab);
}

void BuildStatLines(MainScene& s) {
    Engine& e = s.engine;
    UIManager& ui = *s.uiManager;
    GameObject& tab = *s.statsTab;
    // In the panel's order; the wisdom line keeps its first text until a necklace is worn.
    const std::pair<NamedField<UIManager, Label*>, std::string_view> kLines[] = {
        {TF_FIELD(UIManager, strengthText), "STRENGTH: 0.00"},
        {TF_FIELD(UIManager, intelligenceText), "INTELLIGENCE: 0.00"},
        {TF_FIELD(UIManager, agilityText), "AGILITY: 0.00"},
        {TF_FIELD(UIManager, swordArtText), "SWORD ART: 0.00"},
        {TF_FIELD(UIManager, magicArtText), "MAGIC ART: 0.00"},
        {TF_FIELD(UIManager, goldPerClickText), "GOLD PER CLICK: 0.00"},
        {TF_FIELD(UIManager, goldPerSecText), "GOLD PER SEC: 0.00"},
        {TF_FIELD(UIManager, wisdomText), "WISDOM: 0.00"},
    };
    float y = kStatTop + kStatStep;  // under the attack's line
    for (const auto& [field, text] : kLines) {
        std::string name(field.name);
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        GameObject& row = kit::MakeRow(e, tab, name + "Row", StatLine(tab, y));
        Label& line = kit::MakeLabel(e, row, std::move(name), Inset(row, kPadding, 0), text, kRowSize, palette::kWhite,
                                     TextAlign::Left, true);
        Wire(ui, field, &line);
        y += kStatStep;
    }
}

// The round buttons on the battle area's left: rewards, adverts, the diamond shop, and the
// reincarnation icon, hidden until level 200.
void BuildColumn(MainScene& s, GameObject& layer) {
    Engine& e = s.engine;
    UIManager& ui = *s.uiManager;
    Rect place = {kColumnX, kColumnTop, kRoundButton, kRoundButton};
    const auto next = [&place] {
        const Rect here = place;
        place.y += kColumnStep;
        return here;
    };
    // The rewards' notification is a dot on this button's corner.
    IconButton(e, layer, "RewardsButton", next(), kit::icon::kRewards, "REWARDS")
        .onClick.push_back(Run(ui, &UIManager::GoToRewardsWindow));
    IconButton(e, layer, "WatchAdsButton", next(), kit::icon::kAdvert, "FREE")
        .onClick.push_back(Run(ui, &UIManager::OpenWatchAdsWindow));
    IconButton(e, layer, "DiamondShopButton", next(), kit::icon::kDiamond, "SHOP")
        .onClick.push_back(Run(ui, &UIManager::OpenDiamondShop));
    Button& reincarnation = IconButton(e, layer, "ReincarnationIcon", next(), kit::icon::kRebirth, "REBORN");
    reincarnation.onClick.push_back(Run(ui, &UIManager::OpenReincarnationWindow));
    reincarnation.gameObject().SetActive(false);
    TF_WIRE(ui, reincarnationIcon, &reincarnation.gameObject());
}

// An offer of the free-diamond video: the adverts' part binds its button and gives it its caption,
// which says whether a video is ready.
Button& FreeDiamondsOffer(Engine& e, GameObject& box, const std::string& stem, float y) {
    constexpr float kIcon = 56.0f;
    kit::MakeImage(e, box, stem + "DiamondIcon", Across(box, y, kIcon, kIcon), &e.sprites().Add(kit::icon::kDiamond));
    BoxText(e, box, stem + "OfferText", y + kIcon + 6, 44, "Watch a short video and get 20 diamonds for free.");
    return kit::MakeButton(e, box, stem + "FreeDiamondsButton", Across(box, y + kIcon + 58, kWideButton, kTallButton),
                           "", palette::kGreen, kTitleSize);
}

constexpr float kOfferHeight = 56.0f + 58.0f + kTallButton;  // a free-diamond offer's

// The box's height that ends `bottom` units down with the window's padding under it.
constexpr float Ending(float bottom) { return bottom + kPadding + kWindowInset; }

constexpr float kSwitchRow = 64.0f;  // a settings row: its caption at the left, its switch at the right

// A settings row whose switch is a button with a word on it; returns the word's label.
Label& SettingRow(Engine& e, GameObject& box, const std::string& stem, float top, std::string_view caption,
                  std::function<void()> press) {
    constexpr float kSwitchWidth = 132.0f;
    constexpr float kSwitchHeight = 48.0f;
    GameObject& row = kit::MakeRow(e, box, stem + "Row", {2 * kPadding, top, box.rect().w - 4 * kPadding, kSwitchRow});
    kit::MakeLabel(e, row, stem + "Caption", {kPadding, 0, 200, kSwitchRow}, caption, kTitleSize, palette::kWhite,
                   TextAlign::Left, true);
    Button& button = kit::MakeButton(e, row, stem + "Button",
                                     FromRight(row, 8, (kSwitchRow - kSwitchHeight) * 0.5f, kSwitchWidth, kSwitchHeight),
                                     " ", palette::kSlate, kTitleSize);
    button.onClick.push_back(std::move(press));
    return *button.gameObject().children().back()->GetElement<Label>();
}

// The number notation and the vibration, under the sound switch.
void BuildSettingRows(MainScene& s, GameObject& box, float top) {
    Engine& e = s.engine;
    PlayerSettings& choices = *s.playerSettings;
    TF_WIRE(choices, notationText,
            &SettingRow(e, box, "Notation", top, "Numbers", [&choices] { choices.NotationPressed(); }));
    TF_WIRE(choices, vibrationText, &SettingRow(e, box, "Vibration", top + kSwitchRow + kPadding, "Vibration",
                                                [&choices] { choices.VibrationPressed(); }));
}

// The diamond shop: the relics tab's four rows again, buying as they do, over the free-diamond
// offer. Its rows' levels, prices and tints follow the tab's, which the shop writes.
void BuildDiamondShop(MainScene& s) {
    Engine& e = s.engine;
    UIManager& ui = *s.uiManager;
    constexpr float kTop = kWindowContentTop;
    constexpr float kIntro = 40.0f;  // what relics do, beside the diamonds owned
    constexpr float kRelicsTop = kTop + kIntro + 6;
    constexpr float kOfferTop = kRelicsTop + kRowHeight * static_cast<float>(kRelicCount) + kPadding;
    constexpr float kOffer = kOfferHeight;
    constexpr float kShopWidth = kCanvasWidth - 2 * kPadding;  // the relic rows' texts and prices need it
    const kit::Window shop = kit::MakeWindow(e, *s.windows, "DiamondShop", "Diamond Shop", Ending(kOfferTop + kOffer),
                                             Run(ui, &UIManager::CloseDiamondShop), kShopWidth);
    GameObject& box = shop.box;
    // What relics do, and the diamonds there are to spend, as the top bar shows them.
    constexpr float kOwnedWidth = 150.0f;
    const float introWidth = box.rect().w - 4 * kPadding - kOwnedWidth - kPadding;
    kit::MakeLabel(e, box, "DiamondShopText", {2 * kPadding, kTop, introWidth, kIntro},
                   "Relics make you stronger.", kRowSize, palette::kWhite, TextAlign::Left)
        .wrap = true;
    Label& owned = kit::MakeAmount(e, box, "DiamondShopOwned", FromRight(box, 2 * kPadding, kTop, kOwnedWidth, kIntro),
                                   "DiamondShopOwnedText", "0", {kit::icon::kDiamond, kRowSize, palette::kCyan});
    ShopMirror& mirror = shop.window.AddComponent<ShopMirror>();
    mirror.Copy(*s.clicks->diamondDisplay, owned);
    const Upgrades& upgrades = *s.upgrades;
    for (std::size_t i = 0; i < kRelicCount; ++i) {
        const RelicRow row =
            BuildRelicRow(s, box, i, {0, kRelicsTop + kRowHeight * static_cast<float>(i), box.rect().w, kRowHeight}, "Shop");
        const Upgrades::Row& tab = Upgrades::RowAt(static_cast<ShopRow>(static_cast<std::size_t>(ShopRow::BookOfLife) + i));
        mirror.Copy(*(upgrades.*tab.levelText.member), row.level);
        mirror.Copy(*(upgrades.*tab.priceText.member), row.price);
        mirror.Copy(*(upgrades.*tab.image.member), row.button);
    }
    s.shopFreeDiamondsButton = &FreeDiamondsOffer(e, box, "DiamondShop", kOfferTop);
    TF_WIRE(ui, diamondShopWindow, &shop.window);
}

void BuildWindows(MainScene& s) {
    Engine& e = s.engine;
    UIManager& ui = *s.uiManager;
    SoundManager& sound = *s.soundManager;
    const auto window = [&](std::string_view stem, std::string_view title, float height, Op close) {
        return kit::MakeWindow(e, *s.windows, stem, title, height, Run(ui, close));
    };
    constexpr float kTop = kWindowContentTop;
    constexpr float kOffer = kOfferHeight;

    // Settings: the sound switch on a row of its own, the number notation and the vibration on
    // theirs, and the way to the credits.
    constexpr float kRows = 3 * (kSwitchRow + kPadding);
    const kit::Window settings =
        window("Settings", "Settings", Ending(kTop + kRows + kTallButton), &UIManager::SettingsWindowClose);
    GameObject& box = settings.box;
    GameObject& row = kit::MakeRow(e, box, "SoundRow", {2 * kPadding, kTop, box.rect().w - 4 * kPadding, kSwitchRow});
    kit::MakeLabel(e, row, "SoundCaption", {kPadding, 0, 200, kSwitchRow}, "Sound", kTitleSize, palette::kWhite,
                   TextAlign::Left, true);
    const Sprite& on = e.sprites().Add(kit::icon::kSoundOn);
    Button& soundButton = kit::MakeButton(e, row, "SoundButton",
                                          FromRight(row, 8, (kSwitchRow - kRoundButton) * 0.5f, kRoundButton, kRoundButton),
                                          "", palette::kSlate);
    soundButton.gameObject().GetElement<Panel>()->radius = kRoundButton * 0.5f;
    Image& soundImage =
        kit::MakeImage(e, soundButton.gameObject(), "SoundImage", Inset(soundButton.gameObject(), 8, 8), &on);
    soundButton.onClick.push_back([&sound] { sound.SoundButtonPressed(); });
    BuildSettingRows(s, box, kTop + kSwitchRow + kPadding);
    kit::MakeButton(e, box, "CreditsButton", Across(box, kTop + kRows, kWideButton, kTallButton),
                    "CREDITS", palette::kSlateLight, kTitleSize)
        .onClick.push_back(Run(ui, &UIManager::OpenCreditsWindow));

    BuildDiamondShop(s);

    const kit::Window ads = window("WatchAds", "Free Diamonds", Ending(kTop + kOffer), &UIManager::CloseWatchAdsWindow);
    s.advertFreeDiamondsButton = &FreeDiamondsOffer(e, ads.box, "WatchAds", kTop);

    const kit::Window credits = window("Creadits", "Credits", Ending(kTop + 48 + 120), &UIManager::CloseCreditsWindow);
    kit::MakeLabel(e, credits.box, "CreaditsGame", Across(credits.box, kTop, 300, 44), kGameTitle, kAmountSize + 4,
                   palette::kGold, TextAlign::Center, true);
    BoxText(e, credits.box, "CreaditsText", kTop + 48, 120,
            "Design, code, pictures and sounds by the tapforge team.\n\nThank you for playing!");

    TF_WIRE(ui, settingsWindow, &settings.window);
    TF_WIRE(ui, watchAdsWindow, &ads.window);
    TF_WIRE(ui, creditsWindow, &credits.window);
    TF_WIRE(ui, reincarnationWindow, s.reincarnation->reincarnationWindow);
    TF_WIRE(sound, player, s.player);
    TF_WIRE(sound, audioMixer, &e.mixer());
    TF_WIRE(sound, soundOn, &on);
    TF_WIRE(sound, soundOff, &e.sprites().Add(kit::icon::kSoundOff));
    TF_WIRE(sound, soundImage, &soundImage);
}

// The equipment windows open from their shop rows: a tap anywhere on a row but its buy button.
void BuildEquipmentWindows(MainScene& s) {
    UIManager& ui = *s.uiManager;
    const std::pair<NamedField<UIManager, GameObject*>, Op> kWindows[] = {
        {TF_FIELD(UIManager, weaponWindow), &UIManager::OpenWeaponWindow},
        {TF_FIELD(UIManager, helmetWindow), &UIManager::OpenHelmetWindow},
        {TF_FIELD(UIManager, armorWindow), &UIManager::OpenArmorWindow},
        {TF_FIELD(UIManager, shieldWindow), &UIManager::OpenShieldWindow},
        {TF_FIELD(UIManager, glovesWindow), &UIManager::OpenGlovesWindow},
        {TF_FIELD(UIManager, bootsWindow), &UIManager::OpenBootsWindow},
        {TF_FIELD(UIManager, ringsWindow), &UIManager::OpenRingstWindow},
        {TF_FIELD(UIManager, necklaceWindow), &UIManager::OpenNecklaceWindow},
    };
    for (std::size_t i = 0; i < std::size(kWindows); ++i) {
        const auto& [field, open] = kWindows[i];
        Wire(ui, field, s.equipmentWindows[i]->window);
        s.goldRows[i + 1]->AddElement<Button>().onClick.push_back(Run(ui, open));
    }
    TF_WIRE(ui, rewardsWindow, s.rewards->rewardWindow);
}

// Shop entries hidden, the notices as banners under the monster, the objectives card beside it.
void BuildUnlocking(MainScene& s, GameObject& layer) {
    Engine& e = s.engine;
    UIManager& ui = *s.uiManager;
    // The words of each category, in the order of LockedCategories().
    struct Words {
        std::string_view stem;  // of the objects' names
        std::string_view name;  // within a sentence
        std::string_view notice;
    };
    constexpr std::array<Words, UIManager::kCategoryCount> kWords = {{
        {"Helmets", "helmets", "HELMETS UNLOCKED!"},
        {"Armour", "armour", "ARMOUR UNLOCKED!"},
        {"Shields", "shields", "SHIELDS UNLOCKED!"},
        {"Gloves", "gloves", "GLOVES UNLOCKED!"},
        {"Boots", "boots", "BOOTS UNLOCKED!"},
        {"Rings", "rings", "RINGS UNLOCKED!"},
        {"Necklaces", "necklaces", "NECKLACES UNLOCKED!"},
    }};
    Panel& cardLook = kit::MakePanel(e, layer, "ObjectiveTab", From(s.beside, 0, kCardTop, s.beside.w, kCardHeight),
                                     palette::kShade);
    cardLook.borderColor = palette::kGoldDark;
    cardLook.borderWidth = 1;
    GameObject& card = cardLook.gameObject();
    card.SetAnchor(Anchor::Centre);  // beside the monster, as what it pays
    kit::MakeLabel(e, card, "ObjectiveTitle", {10, 4, card.rect().w - 20, 20}, "OBJECTIVE", kLeastSize, palette::kGold,
                   TextAlign::Left, true);
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        const LockedCategory& c = LockedCategories()[i];
        const Words& words = kWords[i];
        GameObject& entry = *s.goldRows[i + 2];
        entry.SetActive(false);
        Wire(ui, c.entry, &entry);

        Panel& banner =
            kit::MakePanel(e, layer, std::string(words.stem) + "Notice",
                           Across(layer, kNoticeTop, kNoticeWidth, kNoticeHeight), palette::kSlate, kRadius, false);
        banner.borderColor = palette::kGold;
        banner.borderWidth = 2;
        GameObject& notice = banner.gameObject();
        notice.SetAnchor(Anchor::Centre);  // under the monster's health bar
        // The banner grows into place with the unlock's chime.
        kit::AddAppear(notice, Motion::Appear, kit::kChimeSound);
        kit::MakeLabel(e, notice, std::string(words.stem) + "NoticeText", Fill(notice), words.notice, kTitleSize,
                       palette::kGold, TextAlign::Center, true);
        Wire(ui, c.notice, &notice);

        Label& objective = kit::MakeLabel(e, card, std::string(words.stem) + "Objective",
                                          {10, 24, card.rect().w - 20, card.rect().h - 28}, "", kSmallSize);
        s.playerSettings->ShowAmount(objective, "Gather ", UnlockGold(c), " gold to unlock " + std::string(words.name));
        objective.wrap = true;
        objective.gameObject().SetActive(false);
        Wire(ui, c.objective, &objective.gameObject());
    }
    TF_WIRE(ui, objectiveTab, &card);
}

}  // namespace

void BuildLockLine(MainScene& s, GameObject& parent, Rect slot, std::string_view category, double price) {
    Engine& e = s.engine;
    const std::string stem(category);
    GameObject& line = kit::MakeRow(e, parent, stem + "LockLine", RowPlace(slot), palette::kSlate);
    kit::MakePanel(e, line, stem + "LockWell", Middle(line, 8, kRowIcon + 4, kRowIcon + 4), palette::kWell);
    kit::MakeImage(e, line, stem + "LockIcon", Middle(line, 18, 32, 32), &e.sprites().Add(kit::icon::kLock));
    kit::MakeLabel(e, line, stem + "LockTitle", {kRowTextX, 8, line.rect().w - kRowTextX - kPadding, 24}, category,
                   kRowSize, palette::kMuted, TextAlign::Left, true);
    Label& text = kit::MakeLabel(e, line, stem + "LockText", {kRowTextX, 34, line.rect().w - kRowTextX - kPadding, 22},
                                 "", kSmallSize, palette::kGold, TextAlign::Left, true);
    s.playerSettings->ShowAmount(text, "Unlocks at ", price, " gold");
}

void BuildShell(MainScene& s) {
    BuildTopBar(s);
    BuildTabs(s);
    BuildStatLines(s);
    GameObject& layer = *s.battleShell;
    BuildColumn(s, layer);
    BuildWindows(s);
    BuildEquipmentWindows(s);
    BuildUnlocking(s, layer);
    BuildTutorial(s);
}

}  // namespace tf
