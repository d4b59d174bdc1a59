#pragma once
// A Painter of our own: draws the canvas letterboxed into an RGBA framebuffer in memory, with
// smooth edges, sprites scaled smoothly and texts from TextMasks. It needs no graphics library,
// so the browser page and the desktop's screenshots share it and agree pixel for pixel.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "engine/Assets.h"
#include "render/Painter.h"
#include "render/TextMasks.h"

namespace tf {

// Whole pixels of the framebuffer: [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

class SoftPainter final : public Painter {
public:
    // Sprites' pictures come from the art, asked once per sprite.
    SoftPainter(Log& log, const Assets& assets);

    // Makes the framebuffer that many pixels and fits a canvas of 540 units by canvasHeight into
    // it, centred, bars around.
    void FitTo(int width, int height, float canvasHeight = kCanvasHeight);
    float canvasHeight() const { return canvasHeight_; }
    void ToCanvas(float px, float py, float& x, float& y) const;
    Rect ToPixels(const Rect& r) const;

    // Clears the framebuffer to the letterbox colour and clips drawing to the canvas.
    void BeginFrame();
    // Begins drawing over only this part of the last frame: clears it and clips to it. Returns
    // the pixels it covers (empty outside the canvas).
    PixelRect BeginRegion(const Rect& region);
    void EndFrame() { texts_.EndFrame(); }

    int width() const { return width_; }
    int height() const { return height_; }
    // Rows top to bottom, four bytes a pixel in the order red, green, blue, alpha (always opaque).
    const std::uint8_t* pixels() const { return reinterpret_cast<const std::uint8_t*>(pixels_.data()); }
    TextMasks& texts() { return texts_; }

    void FillRect(const Rect& r, const Color& color) override;
    void FillRoundedRect(const Rect& r, float radius, const Color& color) override;
    void StrokeRoundedRect(const Rect& r, float radius, float width, const Color& color) override;
    void DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint) override;
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style) override;
    float TextWidth(std::string_view text, const TextStyle& style) override;
    Rect TextBounds(std::string_view text, const Rect& box, const TextStyle& style) override;
    float MeasureScale() const override { return scale_; }
    void PushClip(const Rect& r) override;
    void PopClip() override;

private:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> premultiplied;  // RGBA bytes in memory order
    };
    // A rounded rectangle in pixels, for coverage tests.
    struct Shape {
        float x0, y0, x1, y1, radius;
        float Coverage(int x, int y) const;
    };
    struct Column {
        int index;   // the left source pixel
        int weight;  // of the right one, 0 to 256
    };

    struct Placed {
        const TextMasks::Mask* mask = nullptr;
        float x = 0.0f;  // in pixels
        float y = 0.0f;
        float grow = 1.0f;
    };

    PixelRect Bounds(float x0, float y0, float x1, float y1) const;  // within the clip
    void FillShape(const Shape& outer, const Shape* inner, const Color& color);
    const Picture& PictureOf(const Sprite& sprite);
    Placed PlaceText(std::string_view text, const Rect& box, const TextStyle& style);
    int PixelSize(const TextStyle& style) const;
    void Blend(std::uint32_t& pixel, std::uint32_t rgb, int alpha) const;
    void Fill(const PixelRect& area, std::uint32_t rgba);

    const Assets& assets_;
    TextMasks texts_;
    std::unordered_map<const Sprite*, Picture> pictures_;  // sprites live as long as the engine
    std::vector<std::uint32_t> pixels_;
    std::vector<PixelRect> clips_;
    std::vector<Column> columns_;
    int width_ = 0;
    int height_ = 0;
    float canvasHeight_ = kCanvasHeight;
    float scale_ = 1.0f;  // pixels per canvas unit
    float left_ = 0.0f;
    float top_ = 0.0f;
};

}  // namespace tf
