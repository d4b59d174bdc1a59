#pragma once
// Small builders the scene data uses to lay out objects with their elements.
#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace tf::kit {

// The look of the interface.
inline constexpr Color kSlate = Rgba(0x1d2230ff);
inline constexpr Color kSlateLight = Rgba(0x2a3142ff);
inline constexpr Color kGold = Rgba(0xf5c542ff);
inline constexpr Color kCyan = Rgba(0x5ad1e8ff);
inline constexpr Color kRed = Rgba(0xe5484dff);
inline constexpr Color kGreen = Rgba(0x4cc38aff);
inline constexpr Color kWhite = Rgba(0xffffffff);
inline constexpr Color kDim = Rgba(0x00000099);

inline constexpr float kTitleSize = 20.0f;
inline constexpr float kRowSize = 16.0f;
inline constexpr float kSmallSize = 13.0f;
inline constexpr float kAmountSize = 28.0f;

GameObject& Object(Engine& engine, GameObject& parent, std::string name, Rect rect, bool active = true);

Panel& MakePanel(Engine& engine, GameObject& parent, std::string name, Rect rect, Color color, float radius = 10.0f,
                 bool active = true);

Label& MakeLabel(Engine& engine, GameObject& parent, std::string name, Rect rect, std::string_view text,
                 float size = kRowSize, Color color = kWhite, TextAlign align = TextAlign::Left, bool bold = false);

Image& MakeImage(Engine& engine, GameObject& parent, std::string name, Rect rect, const Sprite* sprite);

// A button with a rounded background and a caption (empty for none).
Button& MakeButton(Engine& engine, GameObject& parent, std::string name, Rect rect, std::string_view caption,
                   Color color = kSlateLight, float textSize = kRowSize);

Bar& MakeBar(Engine& engine, GameObject& parent, std::string name, Rect rect, Color fill);

// A sprite of the atlas, made with this look the first time.
const Sprite& MakeSprite(Engine& engine, std::string name, SpriteShape shape, std::uint32_t primary,
                         std::uint32_t secondary, std::uint32_t pattern = 0);

}  // namespace tf::kit
