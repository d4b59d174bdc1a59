#pragma once
// Fitting a label's drawing into its box: the label keeps its whole text, and its drawing takes
// the largest size up to the label's own at which the text fits the box, down to
// kLeastTextSize; past that it is cut in the middle with "…" at that size. Measured through the
// painter in canvas units, which are the same at every scale (so a text that fits at one scale
// fits, in the same lines, at all), and only when the text, its style or its box changed.
#include "engine/Elements.h"
#include "render/Painter.h"

namespace tf {

// The smallest size a text shrinks to before it is cut: still readable on a phone.
inline constexpr float kLeastTextSize = 12.0f * 540.0f / 390.0f;  // 12 CSS px on a 390-px-wide phone
// The line of the game's font (its ascent and descent) in font sizes.
inline constexpr float kLineHeight = 1.17f;

// The label's text fitted into a box of that size in layout units; an empty fitted text (elided
// to nothing) draws nothing.
const FittedText& FitText(const Label& label, float width, float height, Painter& painter);

}  // namespace tf
