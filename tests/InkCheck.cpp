/*
 * Draws each text on a freshly cleared strip of a private canvas and scans the strip for pixels
 * that differ from the background. DrawText files the result in the public lists; FillRect takes
 * texts off onTop again, so calls must come in the painter's real drawing order. Both read the
 * current clip from the back of the stack PushClip keeps. Describe and Overlaps only turn the
 * collected lists into text.
 */
#include "InkCheck.h"

#include <algorithm>
#include <cmath>

#include "render/TextFit.h"

namespace tf::test {

namespace {

// A fill this opaque hides the texts drawn before it under it.
constexpr float kCovering = 0.5f;

std::string Box(const Rect& r) {
    return "{" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
           std::to_string(static_cast<int>(r.w)) + ", " + std::to_string(static_cast<int>(r.h)) + "}";
}

std::string Quoted(const std::string& text) { return "\"" + text.substr(0, 60) + "\""; }

// Rects that don't meet give a zero size, not a negative one: {0, 0, 10, 10} and {20, 0, 10, 10}
// give {20, 0, 0, 10}.
Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The pixels a rect of the canvas covers, partly covered ones too.
PixelRect Covering(const Rect& p) {
    // The far edges are exclusive: x 10.2 with width 5 covers pixels 10 to 15, stored as 10 and
    // 16.
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)), static_cast<int>(std::ceil(p.x + p.w)),
            static_cast<int>(std::ceil(p.y + p.h))};
}

}  // namespace

InkCheck::InkCheck(Log& log, const Assets& art) : canvas_(log, art) { canvas_.FitTo(540, 960); }

// Ink already in onTop keeps the pixels of the earlier fit, so fit before drawing.
void InkCheck::FitTo(int width, int height, float canvasHeight) { canvas_.FitTo(width, height, canvasHeight); }

void InkCheck::FillRect(const Rect& r, const Color& color) {
    if (color.a < kCovering) return;
    // What the fill hides, within the clip it is drawn in, is no longer on top.
    Rect covered = r;
    if (!clips_.empty()) covered = Intersection(covered, clips_.back());
    // In whole pixels, as the ink's bounds are clipped.
    const PixelRect c = Covering(canvas_.ToPixels(covered));
    // Only ink that lies wholly under the fill goes; a text covered in part stays with its full
    // bounds.
    const auto hidden = [&c](const Ink& ink) {
        const PixelRect& b = ink.bounds;
        return b.x0 >= c.x0 && b.y0 >= c.y0 && b.x1 <= c.x1 && b.y1 <= c.y1;
    };
    onTop.erase(std::remove_if(onTop.begin(), onTop.end(), hidden), onTop.end());
}

// Each entry is already narrowed by those outside it, so the last one alone is the clip in force.
void InkCheck::PushClip(const Rect& r) { clips_.push_back(clips_.empty() ? r : Intersection(clips_.back(), r)); }

float InkCheck::TextWidth(std::string_view text, const TextStyle& style) {
    ++measured;
    return canvas_.TextWidth(text, style);
}

Rect InkCheck::TextBounds(std::string_view text, const Rect& box, const TextStyle& style) {
    ++measured;
    return canvas_.TextBounds(text, box, style);
}

void InkCheck::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
    ++drawn;
    if (style.size < kLeastTextSize - 0.01f) small.push_back(Quoted(std::string(text)) + " at " + std::to_string(style.size));
    // Every row a text could reach, across the whole canvas, cleared.
    const PixelRect area = canvas_.BeginRegion({0, box.y - 80, kCanvasWidth, box.h + 280});
    if (area.empty()) return;
    TextStyle opaque = style;
    // Full opacity, whatever the style asks, so that a faded text still shows its ink.
    opaque.color = Rgba(0xffffffff);
    const int width = canvas_.width();
    const std::uint8_t* px = canvas_.pixels();
    const auto at = [px, width](int x, int y) {
        return px + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
    };
    const std::uint8_t* bare = at(area.x0, area.y0);
    // Copied out before the text is drawn, since the drawing may change that very pixel.
    const std::uint8_t back[3] = {bare[0], bare[1], bare[2]};
    canvas_.DrawText(text, box, opaque);
    // A pixel of the box's edge may be partly covered.
    const PixelRect inside = Covering(canvas_.ToPixels(box));
    const PixelRect clip = clips_.empty() ? PixelRect{0, 0, width, canvas_.height()} : Covering(canvas_.ToPixels(clips_.back()));
    // Starts inside out so the first pixel sets every edge: one at 12, 7 gives {12, 7, 13, 8}.
    Ink ink{std::string(text), {width, canvas_.height(), 0, 0}};
    bool overflowed = false;
    bool inked = false;
    for (int y = area.y0; y < area.y1; ++y) {
        for (int x = area.x0; x < area.x1; ++x) {
            const std::uint8_t* p = at(x, y);
            if (p[0] == back[0] && p[1] == back[1] && p[2] == back[2]) continue;
            inked = true;
            // Tested before the clip, so ink the clip would hide still counts as overflow; only
            // the first such pixel is kept for each text.
            if (!overflowed && (x < inside.x0 || x >= inside.x1 || y < inside.y0 || y >= inside.y1)) {
                overflows.push_back({std::string(text), box, x, y});
                overflowed = true;
            }
            if (x < clip.x0 || x >= clip.x1 || y < clip.y0 || y >= clip.y1) continue;
            ink.bounds = {std::min(ink.bounds.x0, x), std::min(ink.bounds.y0, y), std::max(ink.bounds.x1, x + 1),
                          std::max(ink.bounds.y1, y + 1)};
        }
    }
    // A text wholly clipped away has ink, so it is not listed here, yet it doesn't reach onTop
    // either.
    if (!inked) inkless.push_back(Quoted(std::string(text)) + " in " + Box(box));
    if (!ink.bounds.empty()) onTop.push_back(std::move(ink));
}

std::string InkCheck::Describe() const {
    std::string out;
    for (const Overflow& o : overflows) {
        // The box is in canvas units but the pixel is in the fitted surface's, so the two can
        // differ in scale.
        out += Quoted(o.text) + " in " + Box(o.box) + " has a pixel at " + std::to_string(o.x) + ", " +
               std::to_string(o.y) + "\n";
    }
    return out;
}

std::string InkCheck::Overlaps() const {
    std::string out;
    for (std::size_t i = 0; i < onTop.size(); ++i) {
        for (std::size_t j = i + 1; j < onTop.size(); ++j) {
            const PixelRect& a = onTop[i].bounds;
            const PixelRect& b = onTop[j].bounds;
            // Compares bounding boxes, not single pixels. Boxes that merely touch, one ending at
            // 20 and the other starting at 20, don't overlap.
            if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) {
                out += Quoted(onTop[i].text) + " and " + Quoted(onTop[j].text) + " overlap\n";
            }
        }
    }
    return out;
}

}  // namespace tf::test
