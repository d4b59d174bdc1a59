// The equipment part of the main scene: the eight equipment windows (the worn item's picture and
// name, one button per variant with its present picture, the back button), every variant's level
// pictures, the rewards window with its 25 rows in a scrolling list, and the rewards notification.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "art/EquipmentLooks.h"
#include "economy/Upgrades.h"
#include "equipment/EquipmentWindow.h"
#include "equipment/Rewards.h"
#include "scenes/Layout.h"
#include "scenes/MainScene.h"
#include "scenes/SceneKit.h"

namespace tf {

namespace {

using namespace layout;

// --- pictures

// Picture 1 of a variant is its first, picture k + 2 that of band k (art/EquipmentLooks.h).
const Sprite& ItemPicture(Engine& e, const EquipmentVariant& v, int number) {
    return e.sprites().Add(EquipmentPictureName(v.name, number));
}

// "lightArmor" as "Light Armor".
std::string Title(std::string_view name) {
    std::string title;
    for (char c : name) {
        if (std::isupper(static_cast<unsigned char>(c)) != 0) title += ' ';
        title += c;
    }
    title[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[0])));
    return title;
}

// "uiLightArmorImage" as "UiLightArmorImage": objects are named after the fields they fill.
std::string ObjectName(std::string_view field) {
    std::string name(field);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// --- the equipment windows

constexpr float kEquipmentWindowHeight = 530.0f;
constexpr float kWornSize = 150.0f;
constexpr float kVariantHeight = 222.0f;
constexpr float kCaptionHeight = 42.0f;  // two lines: "MORTAL NECKLACE" in a card of four
constexpr float kVariantPicture = 80.0f;
constexpr float kCardLine = 22.0f;  // a line of small print on a card
constexpr float kCardIcon = 18.0f;
constexpr float kBadgeWidth = 72.0f;

// The icon of what a variant's value makes up.
std::string_view FeedIcon(Statistic statistic) {
    switch (statistic) {
        case Statistic::Attack: return kit::icon::kAttack;
        case Statistic::MonsterGold: return kit::icon::kGold;
        case Statistic::GoldPerClick: return kit::icon::kPerTap;
    }
    return kit::icon::kAttack;
}

// Under the picture and the name: what the value feeds, the value with its icon, the level; a
// badge over the picture's corner while the variant is worn.
void BuildCardTexts(Engine& e, EquipmentWindow& w, std::size_t variant, GameObject& card) {
    const EquipmentVariant& item = w.items()[variant];
    const std::string& stem = card.name();
    const float width = card.rect().w;
    float y = kPadding / 2 + kVariantPicture + 2 + kCaptionHeight;
    kit::MakeLabel(e, card, stem + "Feeds", Band(card, y, kCardLine), FeedName(item.feeds), kSmallSize, palette::kMuted,
                   TextAlign::Center);
    y += kCardLine;
    // The icon and the value together keep to the card's middle.
    const float valueWidth = width - kPadding / 2 - kCardIcon - 4;
    kit::MakeImage(e, card, stem + "FeedsIcon", {kPadding / 4, y + (kCardLine - kCardIcon) / 2, kCardIcon, kCardIcon},
                   &e.sprites().Add(FeedIcon(item.feeds)));
    Label& value = kit::MakeLabel(e, card, stem + "Value", {kPadding / 4 + kCardIcon + 4, y, valueWidth, kCardLine},
                                  "0.00", kSmallSize, palette::kWhite, TextAlign::Center, true);
    y += kCardLine;
    Label& level = kit::MakeLabel(e, card, stem + "Level", Band(card, y, kCardLine), "Lv0", kSmallSize, palette::kGold,
                                  TextAlign::Center, true);
    Panel& badge = kit::MakePanel(e, card, stem + "WornBadge", {width - kBadgeWidth - 3, 3, kBadgeWidth, kCardLine},
                                  palette::kGold, kCardLine / 2, false);
    badge.touchable = false;  // a tap on the badge is a tap on the picture under it
    kit::MakeLabel(e, badge.gameObject(), stem + "WornCaption", Fill(badge.gameObject()), "WORN", kSmallSize,
                   palette::kSlate, TextAlign::Center, true);
    w.WireCard(variant, &value, &level, &badge.gameObject());
}
constexpr Color kNothingWorn{0.3f, 0.3f, 0.3f, 1.0f};

// One window from its kind's names: every variant's pictures made and wired, its button in the
// row below the worn picture, the back button closing the window.
void BuildWindow(MainScene& s, EquipmentWindow& w, std::string_view title) {
    Engine& e = s.engine;
    const WindowKind& names = w.names();
    std::string stem = ObjectName(names.window);
    stem.erase(stem.size() - std::string_view("Window").size());
    const kit::Window window =
        kit::MakeWindow(e, *s.windows, stem, title, kEquipmentWindowHeight, [&w] { w.GoBack(); });
    GameObject& box = window.box;

    // The worn item, large; until one is worn it shows the first variant, dimmed.
    const float wornY = kWindowContentTop;
    Image& current =
        kit::MakeImage(e, box, ObjectName(names.current), Across(box, wornY, kWornSize, kWornSize), nullptr);
    current.SetTint(kNothingWorn);
    Label& name = kit::MakeLabel(e, box, ObjectName(names.wornText),
                                 Across(box, wornY + kWornSize + 6, box.rect().w - 2 * kPadding, 28), "NOTHING WORN",
                                 kTitleSize, palette::kGold, TextAlign::Center, true);

    const auto items = w.items();
    const float rowY = box.rect().h - kPadding - kVariantHeight;
    const float width =
        (box.rect().w - kPadding * static_cast<float>(items.size() + 1)) / static_cast<float>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const WindowVariantKind& v = names.variants[i];
        const EquipmentVariant& item = items[i];
        const Sprite& first = ItemPicture(e, item, 1);
        if (i == 0) current.SetSprite(&first);
        w.WirePresent(i, &first);
        std::vector<const Sprite*> pictures;
        for (int band = 0; band < v.bands; ++band) pictures.push_back(&ItemPicture(e, item, band + 2));
        w.WirePictures(i, std::move(pictures));

        // A card per variant: its picture is the button, so a script clicks it by its field.
        const Rect place{kPadding + static_cast<float>(i) * (width + kPadding), rowY, width, kVariantHeight};
        GameObject& card =
            kit::MakePanel(e, box, ObjectName(item.name) + "Card", place, palette::kSlateLight).gameObject();
        Image& picture = kit::MakeImage(e, card, ObjectName(v.listImage),
                                        Across(card, kPadding / 2, kVariantPicture, kVariantPicture), &first);
        Button& button = picture.gameObject().AddElement<Button>();
        button.clickSound = kit::kClickSound;
        button.onClick.push_back([&w, i] { w.Press(i); });
        w.WireListImage(i, &picture);
        kit::MakeLabel(e, card, card.name() + "Caption", Band(card, kPadding / 2 + kVariantPicture + 2, kCaptionHeight),
                       v.label, kSmallSize, palette::kWhite, TextAlign::Center, true)
            .wrap = true;
        BuildCardTexts(e, w, i, card);
    }

    w.WireCurrent(&current);
    w.WireWornText(&name);
    w.WireWindow(&window.window);
    w.WirePlayer(s.player);
}

// --- the rewards window

constexpr float kRewardsWindowHeight = 760.0f;
constexpr float kRewardRowHeight = 84.0f;  // the name, what it asks and pays, and how far the item is
constexpr float kClaimWidth = 110.0f;
constexpr float kRewardIcon = 44.0f;

// The picture of a reward's item: the gold mine's icon, or the variant's first picture.
const Sprite& RewardPicture(Engine& e, const Rewards::Row& row) {
    for (const EquipmentVariant& v : EquipmentTable()) {
        if (v.name == row.item) return ItemPicture(e, v, 1);
    }
    return e.sprites().Add("GoldMineIcon");
}

void BuildRewards(MainScene& s) {
    Engine& e = s.engine;
    Rewards& r = *s.rewards;
    const kit::Window window =
        kit::MakeWindow(e, *s.windows, "Reward", "Level rewards", kRewardsWindowHeight, [&r] { r.Back(); });
    GameObject& box = window.box;
    const float listY = kWindowContentTop;
    GameObject& viewport = kit::Object(e, box, "RewardRows", {0, listY, box.rect().w, box.rect().h - listY - kPadding});
    const float contentHeight = kRewardRowHeight * static_cast<float>(Rewards::Rows().size());
    viewport.AddElement<ScrollView>().contentHeight = contentHeight;
    // On a taller screen the list grows with the window, showing more rows.
    box.SetAnchor(Anchor::Stretch);
    viewport.SetAnchor(Anchor::Stretch);
    GameObject& content = kit::Object(e, viewport, "Content", Band(viewport, 0, contentHeight));

    const Sprite& claim = e.sprites().Add("ClaimButton");
    const Sprite& diamond = e.sprites().Add("Diamond");
    float y = 0.0f;
    std::size_t index = 0;
    for (const Rewards::Row& row : Rewards::Rows()) {
        const std::string name = ObjectName(row.item);
        GameObject& object = kit::MakeRow(e, content, name + "Reward",
                                          {kPadding, y + 4, content.rect().w - 2 * kPadding, kRewardRowHeight - 8});
        kit::MakePanel(e, object, name + "RewardWell", Middle(object, 6, kRewardIcon + 4, kRewardIcon + 4),
                       palette::kWell);
        kit::MakeImage(e, object, name + "RewardIcon", Middle(object, 8, kRewardIcon, kRewardIcon), &RewardPicture(e, row));
        // The item's name over what it asks and what it pays, then how far the item is: the
        // level against the requirement beside a thin bar.
        constexpr float kTextX = kRewardIcon + 18;
        const float textWidth = object.rect().w - kPadding / 2 - kClaimWidth - kPadding - kTextX;
        kit::MakeLabel(e, object, name + "RewardTitle", {kTextX, 4, textWidth, 24}, Title(row.item), kRowSize,
                       palette::kWhite, TextAlign::Left, true);
        Label& requirement = kit::MakeLabel(e, object, ObjectName(row.text.name), {kTextX, 28, 64, 22}, "Lv 50",
                                            kSmallSize, palette::kGold, TextAlign::Left, true);
        kit::MakeImage(e, object, name + "RewardDiamond", {kTextX + 68, 31, 16, 16}, &diamond);
        kit::MakeLabel(e, object, name + "RewardAmount", {kTextX + 88, 28, 40, 22}, "20", kSmallSize, palette::kCyan,
                       TextAlign::Left, true);
        constexpr float kProgressX = kTextX + 132;
        Label& progress = kit::MakeLabel(e, object, name + "RewardProgress", {kProgressX, 28, kTextX + textWidth - kProgressX, 22},
                                         "0 / 50", kSmallSize, palette::kWhite, TextAlign::Right, true);
        Bar& bar = kit::MakeBar(e, object, name + "RewardBar", {kTextX, 56, textWidth, 8}, palette::kGreen);
        bar.backColor = palette::kWell;
        Image& image = kit::MakeImage(
            e, object, ObjectName(row.buttonImage.name),
            FromRight(object, kPadding / 2, (object.rect().h - kTouch) / 2, kClaimWidth, kTouch), &claim);
        // It can be pressed only while the reward can be claimed, so its chime is a claim's.
        Button& button = image.gameObject().AddElement<Button>();
        button.clickSound = kit::kChimeSound;
        button.onClick.push_back([&r, op = row.claim] { (r.*op)(); });
        kit::MakeLabel(e, image.gameObject(), name + "ClaimCaption", Fill(image.gameObject()), "CLAIM", kRowSize,
                       palette::kSlate, TextAlign::Center, true);

        Wire(r, row.text, &requirement);
        Wire(r, row.buttonImage, &image);
        Wire(r, row.button, &button);
        r.WireProgress(index++, &bar, &progress);
        y += kRewardRowHeight;
    }

    // A dot where the rewards button stands, at the top of the battle area's left column; shown
    // while any reward can be claimed.
    Panel& dot = kit::MakePanel(e, *s.battleArea, "RewardNotification", {kPadding + kTouch - 12, kPadding - 4, 16, 16},
                                palette::kRed, 8.0f, false);
    dot.touchable = false;  // a tap on the dot is a tap on the button
    TF_WIRE(r, rewardWindow, &window.window);
    TF_WIRE(r, rewardNotification, &dot.gameObject());
    TF_WIRE(r, player, s.player);
}

}  // namespace

void BuildEquipment(MainScene& s) {
    // Each window is titled as the shop's row that opens it.
    for (std::size_t k = 0; k < kEquipmentKindCount; ++k) {
        BuildWindow(s, *s.equipmentWindows[k], Upgrades::Title(RowOf(static_cast<EquipmentKind>(k))));
    }
    BuildRewards(s);
}

}  // namespace tf
