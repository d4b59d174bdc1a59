// The first run's tutorial, drawn over everything: a dialogue box at the bottom, a circle on the
// weapons row with a pointer at it, a hint over the weapons window, and the tap and level-up
// hints under the monster. Hints are plain text where the player must tap through them.
#include "equipment/WeponManager.h"
#include "scenes/MainScene.h"
#include "scenes/SceneKit.h"
#include "ui/Tutorail.h"

namespace tf {

namespace {

using namespace layout;

constexpr float kCircle = 56.0f;
constexpr float kIconInset = 10.0f;  // of a shop row's icon from the row's left
constexpr float kDialogTop = 800.0f;
constexpr float kDialogHeight = 140.0f;
constexpr float kHintTop = 96.0f;      // over the weapons window, clear of its box
constexpr float kTapHintTop = 494.0f;  // under the monster, above the upgrade panel

// Where an object lies on the canvas, from its parents' places (a scrolled list aside).
Rect OnCanvas(const GameObject& object) {
    Rect r = object.rect();
    for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
        r.x += p->rect().x;
        r.y += p->rect().y;
    }
    return r;
}

Label& Hint(Engine& e, GameObject& parent, std::string name, Rect place, std::string_view text, Color color,
            bool active = true) {
    Label& label = kit::MakeLabel(e, parent, std::move(name), place, text, kRowSize, color, TextAlign::Center, true);
    label.wrap = true;
    label.gameObject().SetActive(active);
    return label;
}

}  // namespace

void BuildTutorial(MainScene& s) {
    Engine& e = s.engine;
    Tutorail& t = *s.tutorial;
    GameObject& root = t.gameObject();

    // The circle on the weapons row's icon starts it; the pointer shows it from below.
    const Rect row = OnCanvas(*s.goldRows[1]);
    const Rect icon = {row.x + kIconInset, row.y + (row.h - kTouch) * 0.5f, kTouch, kTouch};
    GameObject& pick = kit::Object(e, root, "PickEquipmentTutorial", Fill(root));
    Button& circle = kit::MakeButton(e, pick, "TutorialCircle", CentredOn(icon, kCircle, kCircle), "TAP",
                                     palette::kGold, kSmallSize);
    circle.gameObject().GetElement<Panel>()->radius = kCircle * 0.5f;
    circle.onClick.push_back([&t] { t.ClickOnCircle(); });
    Image& pointer = kit::MakeImage(e, root, "TutorialCursor", From(icon, 2, kCircle + 2, 40, 40),
                                    &e.sprites().Add("TutorialPointer"));

    Panel& dialog = kit::MakePanel(
        e, root, "DialogBox", Across(root, kDialogTop, root.rect().w - 2 * kRowInsetX, kDialogHeight), palette::kSlate);
    dialog.borderColor = palette::kGold;
    dialog.borderWidth = 2;
    GameObject& box = dialog.gameObject();
    const Rect text = Inset(box, kPadding, kPadding);
    Label& welcome = Hint(e, box, "WelcomeTextInfo", text,
                          "Welcome, hero! Monsters roam these lands. Tap the circle on the weapons row to choose "
                          "your first weapon.",
                          palette::kWhite);
    Label& equipment = Hint(e, box, "EquipmentInfo", text,
                            "Equipment makes you stronger: the sword strikes the monsters for you. Tap the sword "
                            "to wear it.",
                            palette::kWhite, false);

    Panel& overlay = kit::MakePanel(e, root, "WeaponsWindowTutorial", Across(root, kHintTop, kWindowWidth, 56),
                                    palette::kGold, kRadius, false);
    Hint(e, overlay.gameObject(), "WeaponsWindowTutorialText", Fill(overlay.gameObject()), "Tap the SWORD to wear it",
         palette::kSlate);

    kit::AddAppear(overlay.gameObject(), Motion::Appear);
    GameObject& tapping = kit::Object(e, root, "TapTutorialWindow", Fill(root), false);
    kit::AddAppear(tapping, Motion::FadeIn);
    const Rect hint = Across(tapping, kTapHintTop, kWindowWidth, 30);
    Label& tap = Hint(e, tapping, "TapIndicator", hint, "Tap the monster: every kill pays gold!", palette::kGold);
    Label& levelUp = Hint(e, tapping, "LevelUpIndicator", hint, "Now buy a sword level: tap BUY on the weapons row",
                          palette::kGold, false);

    TF_WIRE(t, tutorailUi, &root);
    TF_WIRE(t, pickEquipmentTutorial, &pick);
    TF_WIRE(t, dialogBox, &box);
    TF_WIRE(t, tutorailCorsor, &pointer.gameObject());
    TF_WIRE(t, weaponsWindow, s.weponManager->weponsWindow);
    TF_WIRE(t, weaponsWindowTutorial, &overlay.gameObject());
    TF_WIRE(t, tapTutorialWindow, &tapping);
    TF_WIRE(t, tapIndicator, &tap.gameObject());
    TF_WIRE(t, levelUpIndicator, &levelUp.gameObject());
    TF_WIRE(t, welcomeTextInfo, &welcome.gameObject());
    TF_WIRE(t, equipmentInfo, &equipment.gameObject());
    TF_WIRE(t, player, s.player);
}

}  // namespace tf
