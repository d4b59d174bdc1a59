#pragma once
// The drawing surface a front end offers, in canvas units (540 x 960, origin top left). The
// scene renderer draws the element tree through it only, so a new front end (a browser canvas)
// implements these calls and nothing else.
#include <string_view>

#include "engine/Elements.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace tf {

inline constexpr float kCanvasWidth = Engine::kCanvasWidth;
inline constexpr float kCanvasHeight = Engine::kLaidOutHeight;  // the canvas's height on a 9:16 screen, and its least
// On a taller screen the canvas keeps its width and grows taller, up to 9:21.
inline constexpr float kCanvasMaxHeight = Engine::kTallestHeight;

// The canvas's height for a surface of that many pixels: its shape, from 9:16 to 9:21.
inline float CanvasHeightFor(int pixelWidth, int pixelHeight) {
    if (pixelWidth <= 0 || pixelHeight <= 0) return kCanvasHeight;
    const float h = kCanvasWidth * static_cast<float>(pixelHeight) / static_cast<float>(pixelWidth);
    return h < kCanvasHeight ? kCanvasHeight : (h > kCanvasMaxHeight ? kCanvasMaxHeight : h);
}

struct TextStyle {
    float size = 16.0f;  // font size in canvas units
    bool bold = false;
    Color color;
    TextAlign align = TextAlign::Left;
    bool wrap = false;   // wrapped at the box's width; otherwise one line
    float scale = 1.0f;  // a pulse grows drawn text without asking for a new font size
};

class Painter {
public:
    virtual ~Painter() = default;

    virtual void FillRect(const Rect& r, const Color& color) = 0;
    virtual void FillRoundedRect(const Rect& r, float radius, const Color& color) = 0;
    // A border of the given width laid inside the rectangle's edge.
    virtual void StrokeRoundedRect(const Rect& r, float radius, float width, const Color& color) = 0;
    // The picture stretched into r, each channel multiplied by the tint's (0 to 1).
    virtual void DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint) = 0;
    // The text in the box: aligned across, centred from top to bottom.
    virtual void DrawText(std::string_view text, const Rect& box, const TextStyle& style) = 0;
    // The width of a one-line text in canvas units (at style.scale 1), the same at every scale.
    virtual float TextWidth(std::string_view text, const TextStyle& style) = 0;
    // Where DrawText lays the text out, in canvas units at every scale; the whole box unless the
    // front end knows better.
    virtual Rect TextBounds(std::string_view /*text*/, const Rect& box, const TextStyle& /*style*/) { return box; }
    // Nothing outside r is drawn until the matching PopClip; clips nest.
    virtual void PushClip(const Rect& r) = 0;
    virtual void PopClip() = 0;
};

}  // namespace tf
