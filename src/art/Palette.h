#pragma once
// The game's colours: a dark fantasy look of slate panels, gold for gold, cyan for diamonds, red
// for health and damage, green for what can be claimed. The interface and the pictures share them.
#include "engine/Elements.h"

namespace tf::palette {

inline constexpr Color kSlate = Rgba(0x1d2230ff);       // panels and bars
inline constexpr Color kSlateLight = Rgba(0x2a3142ff);  // rows and buttons on them
inline constexpr Color kGold = Rgba(0xf5c542ff);
inline constexpr Color kGoldDark = Rgba(0xb8891fff);  // rims of gold pictures
inline constexpr Color kCyan = Rgba(0x5ad1e8ff);
inline constexpr Color kCyanDark = Rgba(0x2a8fa8ff);  // rims of diamond pictures
inline constexpr Color kRed = Rgba(0xe5484dff);
inline constexpr Color kGreen = Rgba(0x4cc38aff);
inline constexpr Color kGreenDark = Rgba(0x2f8a5fff);  // rims of claim buttons
inline constexpr Color kWhite = Rgba(0xffffffff);
inline constexpr Color kDim = Rgba(0x00000099);     // behind windows, and under bars
inline constexpr Color kWell = Rgba(0x12161fff);    // sunk into panels: amounts, chips, bars
inline constexpr Color kEdge = Rgba(0x3a4358ff);    // the rims of wells and cards
inline constexpr Color kMuted = Rgba(0x9aa3b5ff);   // captions and small print
inline constexpr Color kShade = Rgba(0x0b0e16b3);   // what lies over the battle art
// The tints of what can and cannot be bought or claimed, multiplied onto a button's picture.
inline constexpr Color kCanTint{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kCannotTint{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace tf::palette
