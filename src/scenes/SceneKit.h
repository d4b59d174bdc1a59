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

Label& MakeLabel(Engine& engine, GameObject& parent, std::string name, Rect rect, std::string_view text,
                 float size = layout::kRowSize, Color color = palette::kWhite, TextAlign align = TextAlign::Left,
                 bool bold = false);

Image& MakeImage(Engine& engine, GameObject& parent, std::string name, Rect rect, const Sprite* sprite);

// A button with a rounded background and a caption (empty for none).
Button& MakeButton(Engine& engine, GameObject& parent, std::string name, Rect rect, std::string_view caption,
                   Color color = palette::kSlateLight, float textSize = layout::kRowSize);

// The pictures that say what an amount is.
namespace icon {
inline constexpr std::string_view kGold = "GoldMineIcon";
inline constexpr std::string_view kDiamond = "Diamond";
inline constexpr std::string_view kAttack = "WeponsIcon";
inline constexpr std::string_view kPerTap = "Coins";
inline constexpr std::string_view kIncome = "GoldMineIcon";
inline constexpr std::string_view kPip = "Coins";
inline constexpr std::string_view kCrown = "GoldMineIcon";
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

Bar& MakeBar(Engine& engine, GameObject& parent, std::string name, Rect rect, Color fill);

// A modal window, hidden until its component shows it: a dim backdrop over the whole parent that
// keeps taps from what lies behind, and a box centred on it with the title and a close button in
// its top right corner. The box's contents are placed in the box's coordinates.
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
