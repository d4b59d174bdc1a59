#pragma once
// Where things go, by name: the sizes the interface is built from and the regions of the main
// scene, in canvas units. A child is placed from its parent's size, in the parent's coordinates,
// so a region can move or grow without what it holds being rewritten.
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace tf::layout {

// --- sizes
inline constexpr float kCanvasWidth = Engine::kCanvasWidth;
inline constexpr float kCanvasHeight = Engine::kLaidOutHeight;  // laid out for it, fitted to taller
inline constexpr float kPadding = 12.0f;  // between a box's edge and what it holds
inline constexpr float kRadius = 10.0f;   // of panels and buttons
inline constexpr float kTouch = 44.0f;    // the least drawn size of a button; its touch area is larger
// Texts: none smaller than 12 CSS px on a 390-px-wide phone (16.6 units).
inline constexpr float kAmountSize = 28.0f;
inline constexpr float kTitleSize = 22.0f;
inline constexpr float kRowSize = 18.0f;
inline constexpr float kSmallSize = 17.0f;
inline constexpr float kLeastSize = 17.0f;  // captions: the least a text is drawn at

// --- the main scene, top to bottom: the top bar, the battle area, the upgrade panel below them
// The top bar: the name and rank, the gold and the settings button along its first line; under
// them four chips in two rows, each an icon and an amount: attack and gold per tap, income per
// second and diamonds (in one row they would be cut at a readable size).
inline constexpr float kTopLineY = 6.0f;
inline constexpr float kTopLineHeight = 46.0f;
inline constexpr float kTopSideWidth = 196.0f;  // room for the highest rank, "HEAVNLY IMMORTAL"
inline constexpr float kChipY = 56.0f;
inline constexpr float kChipHeight = 34.0f;
inline constexpr float kChipGap = 6.0f;
inline constexpr float kTopBarHeight = kChipY + 2.0f * kChipHeight + kChipGap + 6.0f;
inline constexpr float kBattleHeight = 440.0f;
inline constexpr float kChipTextSize = 17.0f;
// The battle area: the level line, the row's five pips and the name above the monster, its
// health bar below; the round buttons in a column on the left, the objectives card and what a
// tap and a kill pay in a column on the right; the notices across its foot.
inline constexpr float kMonsterSize = 240.0f;
inline constexpr float kMonsterTop = 92.0f;
inline constexpr float kLineWidth = 312.0f;  // the plate over the monster: names of 31 letters
inline constexpr float kHealthWidth = 200.0f;  // clear of the column beside it
inline constexpr float kPipSize = 14.0f;
inline constexpr float kCrownSize = 20.0f;
inline constexpr float kHealthHeight = 26.0f;
inline constexpr float kSideColumnWidth = 154.0f;  // the right-hand column
inline constexpr float kBadgeHeight = 52.0f;       // a caption over an amount
// The upgrade panel: its tab buttons along the top, then the shown tab's rows.
inline constexpr float kTabsHeight = 52.0f;
inline constexpr float kBulkSwitchWidth = 104.0f;  // the bulk buy switch at the tabs' right, "BUY ×100"
inline constexpr float kRowHeight = 72.0f;
inline constexpr float kRowInsetX = 8.0f;
inline constexpr float kRowInsetY = 4.0f;
inline constexpr float kRowIcon = 48.0f;
inline constexpr float kRowTextX = 68.0f;  // the row's name and level, right of its icon
inline constexpr float kBuyWidth = 180.0f;  // room for the longest price, "999.99Qivg"
inline constexpr float kBuyCaptionWidth = 40.0f;  // "BUY" at the button's right end
// The stats tab: a line a row, the attack's first.
inline constexpr float kStatTop = 8.0f;
inline constexpr float kStatStep = 36.0f;
inline constexpr float kStatHeight = 32.0f;
// Windows: centred over a dim backdrop, a title and a close button along the top.
inline constexpr float kWindowWidth = 480.0f;
inline constexpr float kWindowInset = 8.0f;         // the header's from the box's edges
inline constexpr float kWindowTitleHeight = 56.0f;  // the header: the title and the close button
inline constexpr float kWindowContentTop = kWindowInset + kWindowTitleHeight + kPadding;

// --- places within a parent
inline Rect Fill(const GameObject& parent) { return {0.0f, 0.0f, parent.rect().w, parent.rect().h}; }
// The full width, from y down for h (to the bottom when h is left out).
inline Rect Band(const GameObject& parent, float y, float h = -1.0f) {
    return {0.0f, y, parent.rect().w, h < 0.0f ? parent.rect().h - y : h};
}
// Centred across, at y.
inline Rect Across(const GameObject& parent, float y, float w, float h) {
    return {(parent.rect().w - w) * 0.5f, y, w, h};
}
inline Rect Centre(const GameObject& parent, float w, float h) {
    return {(parent.rect().w - w) * 0.5f, (parent.rect().h - h) * 0.5f, w, h};
}
// Centred from top to bottom, at x.
inline Rect Middle(const GameObject& parent, float x, float w, float h) {
    return {x, (parent.rect().h - h) * 0.5f, w, h};
}
// Its right edge `margin` short of the parent's.
inline Rect FromRight(const GameObject& parent, float margin, float y, float w, float h) {
    return {parent.rect().w - margin - w, y, w, h};
}
// Chip `index` (0 to 3) of the top bar, two to a row: attack and gold per tap, then income and
// diamonds.
inline Rect Chip(const GameObject& bar, int index) {
    const float w = (bar.rect().w - 2.0f * kPadding - kChipGap) * 0.5f;
    const float column = static_cast<float>(index % 2);
    const float row = static_cast<float>(index / 2);
    return {kPadding + column * (w + kChipGap), kChipY + row * (kChipHeight + kChipGap), w, kChipHeight};
}
// A list's row inside its slot of kRowHeight.
inline Rect RowPlace(const Rect& slot) {
    return {slot.x + kRowInsetX, slot.y + kRowInsetY, slot.w - 2.0f * kRowInsetX, slot.h - 2.0f * kRowInsetY};
}
// A line of the stats tab, from the top of the tab.
inline Rect StatLine(const GameObject& tab, float y) {
    return {kRowInsetX, y, tab.rect().w - 2.0f * kRowInsetX, kStatHeight};
}
// Inside the parent, `x` in from both sides and `y` from top and bottom.
inline Rect Inset(const GameObject& parent, float x, float y) {
    return {x, y, parent.rect().w - 2.0f * x, parent.rect().h - 2.0f * y};
}
// A rect of the parent moved by (dx, dy) and given a size: a place beside a sibling.
inline Rect From(const Rect& r, float dx, float dy, float w, float h) { return {r.x + dx, r.y + dy, w, h}; }
inline Rect CentredOn(const Rect& r, float w, float h) {
    return {r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
}

}  // namespace tf::layout
