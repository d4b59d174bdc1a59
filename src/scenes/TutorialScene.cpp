// The first run's tutorial, drawn over the screen and the weapons window but hidden while any
// other window is open: the screen dimmed but for a ring pulsing on the
// weapons row's icon with a pointer at it and the guide's dialogue at the bottom, a hint over the
// weapons window pointing at the sword, then the tap hint under the monster and the level-up hint
// pointing at the weapons row's buy button; what points at the weapons row goes with it as the
// shop's list scrolls. Hints are plain text where the player must tap through them.
#include "equipment/EquipmentWindow.h"
#include "scenes/MainScene.h"
#include "scenes/SceneKit.h"
#include "ui/Tutorial.h"

namespace tf {

namespace {

using namespace layout;

constexpr float kRing = 64.0f;
constexpr float kPointer = 44.0f;
constexpr float kPulseTime = 0.9f;
constexpr float kDialogTop = 796.0f;
constexpr float kDialogHeight = 148.0f;
constexpr float kGuideSize = 64.0f;
constexpr float kHintHeight = 52.0f;
constexpr float kHintWidth = 340.0f;
constexpr float kLevelUpWidth = 236.0f;  // under the weapons row's buy button, clear of the row below's text
constexpr float kLevelUpHeight = 72.0f;  // three lines
constexpr float kTapHintTop = kTopBarHeight + 376.0f;  // under the monster's health bar, on the battle area's foot

Label& Hint(Engine& e, GameObject& parent, std::string name, Rect place, std::string_view text, Color color,
            bool active = true) {
    Label& label = kit::MakeLabel(e, parent, std::move(name), place, text, kRowSize, color, TextAlign::Center, true);
    label.wrap = true;
    label.gameObject().SetActive(active);
    return label;
}

// A hint in a bubble: the label's own object is the bubble, so showing the hint shows all of it.
Label& Bubble(Engine& e, GameObject& parent, std::string name, Rect place, std::string_view text, bool active = true) {
    GameObject& o = kit::Object(e, parent, std::move(name), place, active);
    Panel& back = o.AddElement<Panel>();
    back.color = palette::kGold;
    back.radius = kRadius;
    Label& label = o.AddElement<Label>();
    label.SetText(text);
    label.fontSize = kRowSize;
    label.bold = true;
    label.color = palette::kSlate;
    label.align = TextAlign::Center;
    label.wrap = true;
    return label;
}

// Under the rect, pointing up at it.
Rect Below(const Rect& r) { return {r.x + (r.w - kPointer) * 0.5f, r.y + r.h + 4, kPointer, kPointer}; }

// Grows and shrinks back for as long as it is shown.
void Pulse(GameObject& object) {
    Animator& animator = object.AddElement<Animator>();
    animator.AddClip({std::string(kAppearTrigger), kPulseTime, Motion::Pulse,
                      {{.time = kPulseTime, .call = [&animator] { animator.SetTrigger(kAppearTrigger); }, .quiet = true}}});
}

// A pointer picture at `at`, pulsing.
Image& Pointer(Engine& e, GameObject& parent, std::string name, Rect at) {
    Image& pointer = kit::MakeImage(e, parent, std::move(name), at, &e.sprites().Add(kit::icon::kPointer));
    pointer.touchable = false;
    Pulse(pointer.gameObject());
    return pointer;
}

// What follows the pointed row as the shop's list scrolls: a layer over all of `parent`.
GameObject& RowMark(Engine& e, GameObject& parent, std::string name) {
    GameObject& mark = kit::Object(e, parent, std::move(name), Fill(parent));
    mark.SetAnchor(Anchor::Stretch);
    return mark;
}

}  // namespace

void BuildTutorial(MainScene& s) {
    Engine& e = s.engine;
    Tutorial& t = *s.tutorial;
    // The component's own object stays shown for as long as the tutorial runs; what it draws
    // lies in a layer of its own, which hides while a window covers the tutorial.
    GameObject& root = kit::Object(e, t.gameObject(), "TutorialLayer", Fill(t.gameObject()));
    root.SetAnchor(Anchor::Stretch);

    // The ring on the weapons row's icon starts it, over a dimmed screen; the pointer shows it
    // from below.
    const Rect row = PlaceOnCanvas(*s.goldRows[1]);
    const Rect icon = {row.x + 10, row.y + (row.h - kRowIcon) * 0.5f, kRowIcon, kRowIcon};
    GameObject& pick = kit::Object(e, root, "PickEquipmentTutorial", Fill(root));
    // The shade only darkens: the monster can still be tapped through it, and a window under
    // the tutorial (the offline pop-up) still be closed.
    kit::MakePanel(e, pick, "TutorialDim", Fill(pick), palette::kDim, 0.0f).touchable = false;
    GameObject& ringMark = RowMark(e, pick, "TutorialCircleMark");
    Button& ring = kit::MakeButton(e, ringMark, "TutorialCircle", CentredOn(icon, kRing, kRing), "", Rgba(0xf5c54233));
    Panel& ringLook = *ring.gameObject().GetElement<Panel>();
    ringLook.radius = kRing * 0.5f;
    ringLook.borderColor = palette::kGold;
    ringLook.borderWidth = 4;
    // The icon again inside the ring, bright over the dimmed row.
    kit::MakeImage(e, ring.gameObject(), "TutorialCircleIcon", CentredOn(Fill(ring.gameObject()), kRowIcon, kRowIcon),
                   &e.sprites().Add("WeaponsIcon"));
    ring.onClick.push_back([&t] { t.ClickOnCircle(); });
    Pulse(ring.gameObject());
    GameObject& cursorMark = RowMark(e, root, "TutorialCursorMark");
    Image& pointer = Pointer(e, cursorMark, "TutorialCursor", Below(CentredOn(icon, kRing, kRing)));
    // On a taller screen the dim covers it all, and what points at the upgrade panel, at the
    // monster or at a window keeps to it.
    pick.SetAnchor(Anchor::Stretch);
    pick.children().front()->SetAnchor(Anchor::Stretch);
    ring.gameObject().SetAnchor(Anchor::Bottom);
    pointer.gameObject().SetAnchor(Anchor::Bottom);

    // The guide speaks from the bottom of the screen.
    Panel& dialog = kit::MakePanel(e, root, "DialogBox",
                                   Across(root, kDialogTop, root.rect().w - 2 * kRowInsetX, kDialogHeight),
                                   palette::kSlate, kRadius * 1.6f);
    dialog.borderColor = palette::kGold;
    dialog.borderWidth = 2;
    GameObject& box = dialog.gameObject();
    box.SetAnchor(Anchor::Bottom);
    kit::MakePanel(e, box, "GuideWell", Middle(box, kPadding, kGuideSize + 8, kGuideSize + 8), palette::kWell,
                   (kGuideSize + 8) * 0.5f);
    kit::MakeImage(e, box, "GuidePicture", Middle(box, kPadding + 4, kGuideSize, kGuideSize),
                   &e.sprites().Add(kit::icon::kAttack));
    const float textX = kPadding + kGuideSize + 8 + kPadding;
    const Rect text{textX, kPadding, box.rect().w - textX - kPadding, box.rect().h - 2 * kPadding};
    Label& welcome = Hint(e, box, "WelcomeTextInfo", text,
                          "Welcome, hero! Monsters roam these lands. Tap the circle on the weapons row to choose "
                          "your first weapon.",
                          palette::kWhite);
    Label& equipment = Hint(e, box, "EquipmentInfo", text,
                            "Equipment makes you stronger: the sword strikes the monsters for you. Tap the sword "
                            "to wear it.",
                            palette::kWhite, false);

    // Over the weapons window, clear of its box, pointing at the sword.
    const EquipmentWindow& weaponsComponent = *s.equipmentWindows[static_cast<std::size_t>(EquipmentKind::Weapons)];
    const GameObject& weapons = *weaponsComponent.window;
    const Rect windowBox = PlaceOnCanvas(*weapons.children().front());
    GameObject& overlay = kit::Object(e, root, "WeaponsWindowTutorial", Fill(root), false);
    Bubble(e, overlay, "WeaponsWindowTutorialText",
           Across(overlay, windowBox.y - kHintHeight - kPadding, kHintWidth, kHintHeight), "Tap the SWORD to wear it");
    const Rect sword = PlaceOnCanvas(weaponsComponent.slot(0).listImage->gameObject());
    // A finger on the sword's picture, clear of its name under it.
    Pointer(e, overlay, "WeaponsWindowPointer", From(sword, sword.w - kPointer * 0.75f, sword.h * 0.5f - 4, kPointer, kPointer));
    kit::AddAppear(overlay, Motion::FadeIn);
    overlay.SetAnchor(Anchor::Stretch);
    for (const auto& child : overlay.children()) child->SetAnchor(Anchor::Centre);

    // While the player taps: the hint under the monster, then the one at the weapons row's buy
    // button, pointing at it.
    GameObject& tapping = kit::Object(e, root, "TapTutorialWindow", Fill(root), false);
    kit::AddAppear(tapping, Motion::FadeIn);
    Label& tap = Bubble(e, tapping, "TapIndicator", Across(tapping, kTapHintTop, kHintWidth, kHintHeight),
                        "Tap the monster: every kill pays gold!");
    const Rect buy = {row.x + row.w - kPadding / 2 - kBuyWidth, row.y + (row.h - kTouch) * 0.5f, kBuyWidth, kTouch};
    const Rect under = Below(buy);
    const Rect bubble{buy.x + buy.w - kLevelUpWidth, under.y + under.h + 4, kLevelUpWidth, kLevelUpHeight};
    GameObject& levelUpMark = RowMark(e, tapping, "LevelUpMark");
    Label& levelUp = Bubble(e, levelUpMark, "LevelUpIndicator", bubble, "Now buy a sword level: tap BUY on the weapons row",
                            false);
    Pointer(e, levelUp.gameObject(), "LevelUpPointer", {under.x - bubble.x, under.y - bubble.y, under.w, under.h});
    tapping.SetAnchor(Anchor::Stretch);
    tap.gameObject().SetAnchor(Anchor::Centre);
    levelUp.gameObject().SetAnchor(Anchor::Bottom);

    TF_WIRE(t, tutorialUi, &t.gameObject());
    TF_WIRE(t, pickEquipmentTutorial, &pick);
    TF_WIRE(t, dialogBox, &box);
    TF_WIRE(t, tutorialCursor, &pointer.gameObject());
    TF_WIRE(t, weaponsWindow, weaponsComponent.window);
    TF_WIRE(t, weaponsWindowTutorial, &overlay);
    TF_WIRE(t, tapTutorialWindow, &tapping);
    TF_WIRE(t, tapIndicator, &tap.gameObject());
    TF_WIRE(t, levelUpIndicator, &levelUp.gameObject());
    TF_WIRE(t, welcomeTextInfo, &welcome.gameObject());
    TF_WIRE(t, equipmentInfo, &equipment.gameObject());
    TF_WIRE(t, player, s.player);
    t.windows = s.windows;
    t.content = &root;
    // The weapons row lies in the main tab's scrolling list: its viewport holds the content that
    // holds the row.
    t.shopList = s.goldRows[1]->parent()->parent()->GetElement<ScrollView>();
    t.pointedRow = s.goldRows[1];
    t.rowMarks = {&ringMark, &cursorMark, &levelUpMark};
}

}  // namespace tf
