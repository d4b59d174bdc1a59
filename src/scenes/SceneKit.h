#pragma once
// Small builders the scene data uses to lay out objects with their elements, in the palette's
// colours and the layout's sizes. Sprites are asked for by the names of the art's registry
// (art/SpriteLooks.h): engine.sprites().Add("Diamond").
#include <functional>
#include <string>
#include <string_view>

#include "art/Palette.h"
#include "engine/Engine.h"
#include "scenes/Layout.h"

namespace tf::kit {

GameObject& Object(Engine& engine, GameObject& parent, std::string name, Rect rect, bool active = true);

Panel& MakePanel(Engine& engine, GameObject& parent, std::string name, Rect rect, Color color,
                 float radius = layout::kRadius, bool active = true);

// A row of a list: a rounded panel with a thin rim.
GameObject& MakeRow(Engine& engine, GameObject& parent, std::string name, Rect rect,
                    Color color = palette::kSlateLight);

Label& MakeLabel(Engine& engine, GameObject& parent, std::string name, Rect rect, std::string_view text,
                 float size = layout::kRowSize, Color color = palette::kWhite, TextAlign align = TextAlign::Left,
                 bool bold = false);

Image& MakeImage(Engine& engine, GameObject& parent, std::string name, Rect rect, const Sprite* sprite);

// A button with a rounded background and a caption (empty for none); it clicks as it is pressed.
Button& MakeButton(Engine& engine, GameObject& parent, std::string name, Rect rect, std::string_view caption,
                   Color color = palette::kSlateLight, float textSize = layout::kRowSize);

// The pictures that say what an amount is.
namespace icon {
inline constexpr std::string_view kGold = "GoldIcon";
inline constexpr std::string_view kDiamond = "Diamond";
inline constexpr std::string_view kAttack = "AttackIcon";
inline constexpr std::string_view kPerTap = "GoldPerTapIcon";
inline constexpr std::string_view kIncome = "IncomeIcon";
inline constexpr std::string_view kPip = "MonsterPip";
inline constexpr std::string_view kCrown = "BossPip";
inline constexpr std::string_view kSettings = "SettingsIcon";
inline constexpr std::string_view kRewards = "RewardsIcon";
inline constexpr std::string_view kAdvert = "AdvertIcon";
inline constexpr std::string_view kRebirth = "ReincarnationIcon";
inline constexpr std::string_view kLock = "LockIcon";
inline constexpr std::string_view kSoundOn = "SoundOn";
inline constexpr std::string_view kSoundOff = "SoundOff";
inline constexpr std::string_view kPointer = "TutorialPointer";
inline constexpr std::string_view kObjective = "ObjectiveIcon";
inline constexpr std::string_view kOffline = "OfflineIcon";
inline constexpr std::string_view kShop = "DiamondShopIcon";
inline constexpr std::string_view kStats = "StatsIcon";
inline constexpr std::string_view kBoss = "BossMark";
inline constexpr std::string_view kClose = "CloseIcon";
inline constexpr std::string_view kStar = "StarIcon";
}  // namespace icon

// An amount in a rounded well: its icon at the left, then the label, with a caption (none when
// empty) in small print above it, and a unit (none when empty) in small print after it.
struct AmountLook {
    std::string_view icon;
    float size = layout::kRowSize;
    Color color = palette::kWhite;
    TextAlign align = TextAlign::Right;
    std::string_view unit = {};
    std::string_view caption = {};
    Color well = palette::kWell;
};
// The well is named `name`, its icon `name` + "Icon"; the label `labelName`.
Label& MakeAmount(Engine& engine, GameObject& parent, const std::string& name, Rect rect, std::string labelName,
                  std::string_view text, const AmountLook& look);

// On a taller screen the object grows, and so does each of its children that fills it, while
// everything else in them keeps to their middle: a title screen's layout.
void KeepToMiddle(GameObject& canvas);

Bar& MakeBar(Engine& engine, GameObject& parent, std::string name, Rect rect, Color fill);

// The sounds of the interface: a button's press, and a claim or an unlock.
inline constexpr std::string_view kClickSound = "click";
inline constexpr std::string_view kChimeSound = "chime";

// How long a window, pop-up or notice takes to appear.
inline constexpr float kAppearTime = 0.18f;
// Gives the object a transition each time it is shown (or comes into view as what holds it is):
// the motion, and the sound (none when empty) as it starts.
void AddAppear(GameObject& object, Motion motion, std::string_view sound = {});

// A modal window, hidden until its component shows it: a dim backdrop over the whole parent that
// keeps taps from what lies behind, and a box centred on it with the title and a close button in
// its top right corner; it fades in as it opens. The box's contents are placed in the box's
// coordinates.
struct Window {
    GameObject& window;  // the backdrop with everything in it: what is shown and hidden
    GameObject& box;
    Button& close;
};
// Objects are named after the stem: "ReincarnationWindow", "ReincarnationBox", "ReincarnationTitle",
// "CloseReincarnationButton". The close button runs `close`.
Window MakeWindow(Engine& engine, GameObject& parent, std::string_view stem, std::string_view title, float height,
                  std::function<void()> close, float width = layout::kWindowWidth);

}  // namespace tf::kit
