#pragma once
// A Painter of our own: draws the canvas letterboxed into an RGBA framebuffer in memory, with
// smooth edges, sprites scaled smoothly and texts from TextMasks. It needs no graphics library,
// so the window, the browser page and the desktop's screenshots share it and agree pixel for
// pixel. What repeats is made once per size in pixels and kept: each sprite scaled to the size
// it is drawn at (a bounded cache, the least recently drawn out), the corners of rounded panels
// and borders, the texts; a frame then is mostly plain premultiplied blends in integers, the
// same on every machine.
#include <cstdint>
#include <list>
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
    // The pixels of scaled sprites kept at most, four bytes each.
    static constexpr std::size_t kSpriteCacheBytes = 48u << 20;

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

    // At most this many bytes of scaled sprites (their pixels and stretches) are kept; a sprite
    // too large for a quarter of them is scaled as it is drawn, every time.
    void SetSpriteCacheBytes(std::size_t bytes);
    std::size_t spriteCacheBytes() const { return scaledBytes_; }
    // How many times a sprite was scaled to a size (into the cache or as drawn).
    std::uint64_t spritesScaled() const { return spritesScaled_; }

    // Does a share of what the sprite needs before it can be drawn at r (a band of its picture's
    // rows, or of its rows scaled to that size), so that the page can make its pictures ahead of
    // drawing them, a little in each frame, and never hold the browser for long. True once it
    // is ready: drawing it then paints and scales nothing. The pictures come out the same. Clips
    // are the caller's to mind: one out of sight need not be prepared.
    bool Prepare(const Sprite& sprite, const Rect& r, const Color& tint);

    void FillRect(const Rect& r, const Color& color) override;
    void FillRoundedRect(const Rect& r, float radius, const Color& color) override;
    void StrokeRoundedRect(const Rect& r, float radius, float width, const Color& color) override;
    void DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint) override;
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style) override;
    float TextWidth(std::string_view text, const TextStyle& style) override;
    Rect TextBounds(std::string_view text, const Rect& box, const TextStyle& style) override;
    void PushClip(const Rect& r) override;
    void PopClip() override;

private:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> premultiplied;  // RGBA bytes in memory order
    };
    // Which source pixels make each target pixel along one axis, and how much of each (in 1/256).
    struct Taps {
        std::vector<int> first;     // by target pixel: the first source pixel
        std::vector<int> offset;    // and where its weights begin
        std::vector<int> count;
        std::vector<int> weights;
        void Make(int source, int target, int from, int to);
    };
    struct ScaledKey {
        const Sprite* sprite;
        int width;
        int height;
        friend bool operator==(const ScaledKey&, const ScaledKey&) = default;
    };
    struct ScaledHash {
        std::size_t operator()(const ScaledKey& k) const;
    };
    // A stretch of a scaled sprite's row that is not clear: copied where opaque, else blended.
    struct Run {
        int x0 = 0;
        int x1 = 0;
        bool opaque = false;
    };
    struct Scaled {
        ScaledKey key;
        std::vector<std::uint32_t> pixels;  // premultiplied, key.width x key.height
        std::vector<Run> runs;              // row by row
        std::vector<std::uint32_t> rowRuns; // where each row's runs begin, and the end
        std::size_t bytes = 0;              // all it holds
    };
    // A rounded corner's coverage, (size + 1) squared, the last row and column the straight
    // edges beyond it; the other three corners are its mirror images.
    struct Corner {
        float radius = 0.0f;
        float width = 0.0f;  // of a border; 0 for a filled panel
        int size = 0;
        std::vector<std::uint8_t> coverage;
        std::vector<std::uint8_t> mirrored;  // each row's first `size` reversed: the corner on the right
    };

    // A picture painted band by band, and a sprite scaled band by band (Prepare).
    struct Painting {
        const Sprite* sprite = nullptr;
        int rows = 0;  // painted so far
        tf::Picture made;
    };
    struct Making {
        ScaledKey key{nullptr, 0, 0};
        int rows = 0;  // scaled so far
        Scaled scaled;
    };
    // About this many pixels in each band that Prepare paints or scales.
    static constexpr int kBandPixels = 16384;
    static constexpr int kFirstBandRows = 16;  // before the picture's width is known

    PixelRect Bounds(float x0, float y0, float x1, float y1) const;  // within the clip
    // Where a sprite drawn at r lies, on whole pixels: the size it is scaled to.
    PixelRect SpriteBox(const Rect& r) const;
    static Picture Premultiplied(const tf::Picture& made);
    // Whether a sprite scaled to that size is kept: no more than a quarter of the cache.
    bool Keepable(int width, int height) const;
    // A sprite of that size to be scaled into, row by row.
    static Scaled Unscaled(const ScaledKey& key);
    void PaintBand(const Sprite& sprite);
    void ScaleBand(const Sprite& sprite, const Picture& picture, int width, int height);
    // Scales the rows [from, to) of `made`, by the taps across_ and down_ made for its size.
    void ScaleRows(const Picture& picture, Scaled& made, int from, int to);
    // Keeps a scaled sprite made whole, as the most recently drawn.
    const Scaled& Keep(Scaled made);
    void Fill(const PixelRect& area, std::uint32_t rgba);
    void RoundedShape(const Rect& r, float radius, float width, const Color& color);
    const Corner& CornerOf(float radius, float width);
    const Picture& PictureOf(const Sprite& sprite);
    // One row of the picture scaled by the taps across_ and the tap `row` of down_.
    void ScaleRow(const Picture& picture, std::size_t row, std::uint32_t* out);
    const Scaled* ScaledOf(const Sprite& sprite, const Picture& picture, int width, int height);
    // Lets the least recently drawn scaled sprites go until no more than `bytes` are kept, or
    // only the `least` most recent.
    void KeepScaled(std::size_t bytes, std::size_t least);
    // Blends a row of premultiplied pixels, tinted by the factors (255 each: untinted).
    void BlendRow(std::uint32_t* row, const std::uint32_t* from, int count, const int factors[4]);
    // Where a text of that extent in units lies in its box.
    static Rect Place(float width, float height, const Rect& box, const TextStyle& style);
    static float Grow(const TextStyle& style);
    float WrapWidth(const Rect& box, const TextStyle& style) const;

    const Assets& assets_;
    TextMasks texts_;
    std::unordered_map<const Sprite*, Picture> pictures_;  // sprites live as long as the engine
    Painting painting_;
    Making making_;
    std::list<Scaled> scaled_;                            // the most recently drawn first
    std::unordered_map<ScaledKey, std::list<Scaled>::iterator, ScaledHash> scaledAt_;
    std::size_t scaledBytes_ = 0;
    std::size_t scaledBudget_ = kSpriteCacheBytes;
    std::uint64_t spritesScaled_ = 0;
    std::vector<Corner> corners_;
    std::vector<std::uint32_t> pixels_;
    std::vector<PixelRect> clips_;
    Taps across_;
    Taps down_;
    std::vector<std::int32_t> sums_;
    std::vector<std::uint32_t> line_;
    std::vector<std::uint32_t> tinted_;
    int width_ = 0;
    int height_ = 0;
    float canvasHeight_ = kCanvasHeight;
    float scale_ = 1.0f;  // pixels per canvas unit
    float left_ = 0.0f;
    float top_ = 0.0f;
};

}  // namespace tf
