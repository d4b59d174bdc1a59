#include "render/SoftPainter.h"

#include <algorithm>
#include <cmath>

namespace tf {

namespace {

constexpr std::uint32_t kLetterbox = 0xff000000u;  // memory order R, G, B, A
constexpr std::uint32_t kCanvasBack = 0xff241a16u;

int Channel(float v) { return static_cast<int>(std::lround((!(v > 0.0f) ? 0.0f : std::fmin(v, 1.0f)) * 255.0f)); }

std::uint32_t PackRgb(const Color& c) {
    return static_cast<std::uint32_t>(Channel(c.r)) | static_cast<std::uint32_t>(Channel(c.g)) << 8 |
           static_cast<std::uint32_t>(Channel(c.b)) << 16;
}

int Byte(std::uint32_t v, int shift) { return static_cast<int>((v >> shift) & 0xffu); }

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// How much of the pixel row or column [p, p + 1) lies within [lo, hi).
float Overlap(int p, float lo, float hi) {
    const auto f = static_cast<float>(p);
    return Clamp01(std::fmin(f + 1.0f, hi) - std::fmax(f, lo));
}

// A whole number of pixels from lo to hi; NaN is lo.
int WithinInt(float v, int lo, int hi) {
    return !(v > static_cast<float>(lo)) ? lo : (v >= static_cast<float>(hi) ? hi : static_cast<int>(v));
}

int CoverageByte(float coverage) { return static_cast<int>(coverage * 255.0f + 0.5f); }

// Bilinear weights of the source pixels for a span of target pixels, in 1/256.
template <class Out>
void Sample(float start, float targetSize, int sourceSize, int from, int to, Out&& out) {
    const float step = static_cast<float>(sourceSize) / targetSize;
    for (int t = from; t < to; ++t) {
        float u = (static_cast<float>(t) + 0.5f - start) * step - 0.5f;
        u = std::fmax(0.0f, std::fmin(u, static_cast<float>(sourceSize - 1)));
        const int i = std::min(static_cast<int>(u), sourceSize - 1);
        const int w = i + 1 < sourceSize ? static_cast<int>(std::lround((u - static_cast<float>(i)) * 256.0f)) : 0;
        out(t, i, w);
    }
}

}  // namespace

SoftPainter::SoftPainter(Log& log, const Assets& assets) : assets_(assets), texts_(log) {}

void SoftPainter::FitTo(int width, int height, float canvasHeight) {
    canvasHeight_ = std::isfinite(canvasHeight) ? std::clamp(canvasHeight, kCanvasHeight, kCanvasMaxHeight) : kCanvasHeight;
    width = std::max(1, width);
    height = std::max(1, height);
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kLetterbox);
    }
    scale_ = std::fmin(static_cast<float>(width_) / kCanvasWidth, static_cast<float>(height_) / canvasHeight_);
    left_ = std::round((static_cast<float>(width_) - kCanvasWidth * scale_) * 0.5f);
    top_ = std::round((static_cast<float>(height_) - canvasHeight_ * scale_) * 0.5f);
    clips_.assign(1, {0, 0, width_, height_});
}

void SoftPainter::ToCanvas(float px, float py, float& x, float& y) const {
    x = (px - left_) / scale_;
    y = (py - top_) / scale_;
}

Rect SoftPainter::ToPixels(const Rect& r) const { return {left_ + r.x * scale_, top_ + r.y * scale_, r.w * scale_, r.h * scale_}; }

PixelRect SoftPainter::Bounds(float x0, float y0, float x1, float y1) const {
    const PixelRect& clip = clips_.back();
    // NaN and huge values end up at the clip's edges, as nothing.
    return {WithinInt(std::floor(x0), clip.x0, clip.x1), WithinInt(std::floor(y0), clip.y0, clip.y1),
            WithinInt(std::ceil(x1), clip.x0, clip.x1), WithinInt(std::ceil(y1), clip.y0, clip.y1)};
}

void SoftPainter::Fill(const PixelRect& area, std::uint32_t rgba) {
    for (int y = area.y0; y < area.y1; ++y) {
        std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        std::fill(row + area.x0, row + area.x1, rgba);
    }
}

void SoftPainter::BeginFrame() {
    clips_.assign(1, {0, 0, width_, height_});
    Fill(clips_.back(), kLetterbox);
    const Rect canvas = ToPixels({0.0f, 0.0f, kCanvasWidth, canvasHeight_});
    clips_.assign(1, Bounds(canvas.x, canvas.y, canvas.x + canvas.w, canvas.y + canvas.h));
    Fill(clips_.back(), kCanvasBack);
}

PixelRect SoftPainter::BeginRegion(const Rect& region) {
    const Rect canvas = ToPixels({0.0f, 0.0f, kCanvasWidth, canvasHeight_});
    clips_.assign(1, {0, 0, width_, height_});
    clips_.assign(1, Bounds(canvas.x, canvas.y, canvas.x + canvas.w, canvas.y + canvas.h));
    const Rect p = ToPixels(region);
    // Out to whole pixels, and one more for the soft edges of what lies on the border.
    const PixelRect area = Bounds(std::floor(p.x) - 1.0f, std::floor(p.y) - 1.0f, std::ceil(p.x + p.w) + 1.0f,
                                  std::ceil(p.y + p.h) + 1.0f);
    clips_.assign(1, area.empty() ? PixelRect{} : area);
    Fill(clips_.back(), kCanvasBack);
    return clips_.back();
}

void SoftPainter::PushClip(const Rect& r) {
    const Rect p = ToPixels(r);
    const PixelRect clip = Bounds(p.x, p.y, p.x + p.w, p.y + p.h);
    clips_.push_back(clip.empty() ? PixelRect{} : clip);
}

void SoftPainter::PopClip() {
    if (clips_.size() > 1) clips_.pop_back();
}

void SoftPainter::Blend(std::uint32_t& pixel, std::uint32_t rgb, int alpha) const {
    if (alpha >= 255) {
        pixel = rgb | 0xff000000u;
        return;
    }
    const int keep = 255 - alpha;
    std::uint32_t out = 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const int v = (Byte(rgb, shift) * alpha + Byte(pixel, shift) * keep + 127) / 255;
        out |= static_cast<std::uint32_t>(v) << shift;
    }
    pixel = out;
}

float SoftPainter::Shape::Coverage(int x, int y) const {
    float c = Overlap(x, x0, x1) * Overlap(y, y0, y1);
    if (radius > 0.0f && c > 0.0f) {
        const float px = static_cast<float>(x) + 0.5f;
        const float py = static_cast<float>(y) + 0.5f;
        const float cx = px < x0 + radius ? x0 + radius : (px > x1 - radius ? x1 - radius : px);
        const float cy = py < y0 + radius ? y0 + radius : (py > y1 - radius ? y1 - radius : py);
        if (cx != px && cy != py) {  // in a corner
            const float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
            c = std::fmin(c, Clamp01(radius - d + 0.5f));
        }
    }
    return c;
}

void SoftPainter::FillShape(const Shape& outer, const Shape* inner, const Color& color) {
    const int alpha = Channel(color.a);
    if (alpha == 0) return;
    const PixelRect area = Bounds(outer.x0, outer.y0, outer.x1, outer.y1);
    if (area.empty()) return;
    const std::uint32_t rgb = PackRgb(color);
    // Pixels whose columns lie wholly between a shape's corners: their coverage is the row's.
    auto middle = [&area](const Shape& s, int& a, int& b) {
        a = WithinInt(std::ceil(s.x0 + s.radius), area.x0, area.x1);
        b = WithinInt(std::floor(s.x1 - s.radius), area.x0, area.x1);
    };
    int oa = 0, ob = 0, ia = 0, ib = 0;
    middle(outer, oa, ob);
    if (inner != nullptr) middle(*inner, ia, ib);
    for (int y = area.y0; y < area.y1; ++y) {
        std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        const float outerRow = Overlap(y, outer.y0, outer.y1);
        const float innerRow = inner != nullptr ? Overlap(y, inner->y0, inner->y1) : 0.0f;
        int a = oa;
        int b = ob;
        if (innerRow > 0.0f) {
            a = std::max(a, ia);
            b = std::min(b, ib);
        }
        b = std::max(a, b);
        const int steady = CoverageByte(outerRow - innerRow) * alpha / 255;
        for (int x = area.x0; x < area.x1; ++x) {
            if (x == a && b > a) {
                if (steady > 0)
                    for (; x < b; ++x) Blend(row[x], rgb, steady);
                x = b - 1;
                continue;
            }
            float c = outer.Coverage(x, y);
            if (inner != nullptr && c > 0.0f) c -= inner->Coverage(x, y);
            const int coverage = CoverageByte(c) * alpha / 255;
            if (coverage > 0) Blend(row[x], rgb, coverage);
        }
    }
}

void SoftPainter::FillRect(const Rect& r, const Color& color) {
    const Rect p = ToPixels(r);
    if (!(p.w > 0.0f) || !(p.h > 0.0f)) return;
    FillShape({p.x, p.y, p.x + p.w, p.y + p.h, 0.0f}, nullptr, color);
}

void SoftPainter::FillRoundedRect(const Rect& r, float radius, const Color& color) {
    const Rect p = ToPixels(r);
    if (!(p.w > 0.0f) || !(p.h > 0.0f)) return;
    const float rad = std::fmin(radius * scale_, std::fmin(p.w, p.h) * 0.5f);
    if (!(rad >= 0.75f)) return FillRect(r, color);
    FillShape({p.x, p.y, p.x + p.w, p.y + p.h, rad}, nullptr, color);
}

void SoftPainter::StrokeRoundedRect(const Rect& r, float radius, float width, const Color& color) {
    const Rect p = ToPixels(r);
    const float w = width * scale_;
    if (!(p.w > 0.0f) || !(p.h > 0.0f) || !(w > 0.0f)) return;
    if (w * 2.0f >= std::fmin(p.w, p.h)) return FillRoundedRect(r, radius, color);
    const float rad = std::fmax(0.0f, std::fmin(radius * scale_, std::fmin(p.w, p.h) * 0.5f));
    const Shape outer{p.x, p.y, p.x + p.w, p.y + p.h, rad};
    const Shape inner{p.x + w, p.y + w, p.x + p.w - w, p.y + p.h - w, std::fmax(rad - w, 0.0f)};
    FillShape(outer, &inner, color);
}

const SoftPainter::Picture& SoftPainter::PictureOf(const Sprite& sprite) {
    if (auto it = pictures_.find(&sprite); it != pictures_.end()) return it->second;
    const tf::Picture made = assets_.PaintSprite(sprite.name, 0, 0);
    const std::size_t count = static_cast<std::size_t>(std::max(made.width, 0)) * static_cast<std::size_t>(std::max(made.height, 0));
    Picture picture;
    if (count > 0 && made.rgba.size() == count * 4) {
        picture.width = made.width;
        picture.height = made.height;
        picture.premultiplied.reserve(count);
        // Premultiplied, so smooth scaling does not darken the edges.
        for (std::size_t i = 0; i < made.rgba.size(); i += 4) {
            const int a = made.rgba[i + 3];
            const auto times = [a](int c) { return static_cast<std::uint32_t>((c * a + 127) / 255); };
            picture.premultiplied.push_back(times(made.rgba[i]) | times(made.rgba[i + 1]) << 8 |
                                            times(made.rgba[i + 2]) << 16 | static_cast<std::uint32_t>(a) << 24);
        }
    }
    return pictures_.emplace(&sprite, std::move(picture)).first->second;
}

void SoftPainter::DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint) {
    const int ta = Channel(tint.a);
    const Rect p = ToPixels(r);
    if (ta == 0 || !(p.w > 0.0f) || !(p.h > 0.0f)) return;
    // The pixels whose centres lie in the rect.
    const PixelRect area = Bounds(std::ceil(p.x - 0.5f), std::ceil(p.y - 0.5f), std::ceil(p.x + p.w - 0.5f),
                                  std::ceil(p.y + p.h - 0.5f));
    if (area.empty()) return;
    const Picture& picture = PictureOf(sprite);
    if (picture.width == 0) return;
    const int tr = Channel(tint.r), tg = Channel(tint.g), tb = Channel(tint.b);
    columns_.resize(static_cast<std::size_t>(area.x1 - area.x0));
    Sample(p.x, p.w, picture.width, area.x0, area.x1,
           [this, &area](int t, int i, int w) { columns_[static_cast<std::size_t>(t - area.x0)] = {i, w}; });
    Sample(p.y, p.h, picture.height, area.y0, area.y1, [&](int y, int sy, int wy) {
        const std::uint32_t* top = picture.premultiplied.data() + static_cast<std::size_t>(sy) * static_cast<std::size_t>(picture.width);
        const std::uint32_t* bottom = wy > 0 ? top + picture.width : top;
        std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = area.x0; x < area.x1; ++x) {
            const Column& c = columns_[static_cast<std::size_t>(x - area.x0)];
            const int c1 = c.weight > 0 ? c.index + 1 : c.index;
            int s[4];
            for (int k = 0; k < 4; ++k) {
                const int shift = 8 * k;
                const int up = Byte(top[c.index], shift) * (256 - c.weight) + Byte(top[c1], shift) * c.weight;
                const int down = Byte(bottom[c.index], shift) * (256 - c.weight) + Byte(bottom[c1], shift) * c.weight;
                s[k] = (up * (256 - wy) + down * wy + 32768) >> 16;
            }
            const int a = s[3] * ta / 255;
            if (a == 0) continue;
            const int tints[3] = {tr, tg, tb};
            std::uint32_t out = 0xff000000u;
            for (int k = 0; k < 3; ++k) {
                const int shift = 8 * k;
                const int colour = s[k] * tints[k] / 255 * ta / 255;
                const int v = std::min(255, (colour * 255 + Byte(row[x], shift) * (255 - a) + 127) / 255);
                out |= static_cast<std::uint32_t>(v) << shift;
            }
            row[x] = out;
        }
    });
}

int SoftPainter::PixelSize(const TextStyle& style) const {
    return static_cast<int>(std::lround(std::fmin(style.size, 400.0f) * scale_));
}

SoftPainter::Placed SoftPainter::PlaceText(std::string_view text, const Rect& box, const TextStyle& style) {
    Placed placed;
    if (text.empty()) return placed;
    const float grow = style.scale > 0.0f ? style.scale : 1.0f;
    const int wrap = style.wrap ? std::max(1, static_cast<int>(std::lround(box.w / grow * scale_))) : 0;
    placed.mask = texts_.Get(text, PixelSize(style), style.bold, style.align, wrap);
    if (placed.mask == nullptr) return placed;
    const Rect b = ToPixels(box);
    const float w = static_cast<float>(placed.mask->width) * grow;
    const float h = static_cast<float>(placed.mask->height) * grow;
    placed.x = style.align == TextAlign::Center ? b.x + (b.w - w) * 0.5f
                                                : (style.align == TextAlign::Right ? b.x + b.w - w : b.x);
    placed.y = b.y + (b.h - h) * 0.5f;
    placed.grow = grow;
    // Whole pixels at the drawn size keep glyphs sharp.
    if (grow == 1.0f) {
        placed.x = std::round(placed.x);
        placed.y = std::round(placed.y);
    }
    return placed;
}

Rect SoftPainter::TextBounds(std::string_view text, const Rect& box, const TextStyle& style) {
    const Placed placed = PlaceText(text, box, style);
    if (placed.mask == nullptr) return {box.x, box.y, 0.0f, 0.0f};
    return {(placed.x - left_) / scale_, (placed.y - top_) / scale_,
            static_cast<float>(placed.mask->width) * placed.grow / scale_,
            static_cast<float>(placed.mask->height) * placed.grow / scale_};
}

void SoftPainter::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
    const int alpha = Channel(style.color.a);
    if (alpha == 0 || clips_.back().empty()) return;
    const Placed placed = PlaceText(text, box, style);
    const TextMasks::Mask* mask = placed.mask;
    if (mask == nullptr) return;
    const std::uint32_t rgb = PackRgb(style.color);
    const std::uint8_t* coverage = mask->coverage.data();
    if (placed.grow == 1.0f) {
        const PixelRect area = Bounds(placed.x, placed.y, placed.x + static_cast<float>(mask->width),
                                      placed.y + static_cast<float>(mask->height));
        if (area.empty()) return;
        // Placed on whole pixels, and (the area being on the canvas) within the int range.
        const int left = static_cast<int>(placed.x);
        const int top = static_cast<int>(placed.y);
        for (int y = area.y0; y < area.y1; ++y) {
            std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
            const std::uint8_t* line = coverage + static_cast<std::size_t>(y - top) * static_cast<std::size_t>(mask->width);
            for (int x = area.x0; x < area.x1; ++x) {
                const int a = line[x - left] * alpha / 255;
                if (a > 0) Blend(row[x], rgb, a);
            }
        }
        return;
    }
    // A pulsing text: the mask scaled smoothly.
    const float w = static_cast<float>(mask->width) * placed.grow;
    const float h = static_cast<float>(mask->height) * placed.grow;
    const PixelRect area = Bounds(std::ceil(placed.x - 0.5f), std::ceil(placed.y - 0.5f), std::ceil(placed.x + w - 0.5f),
                                  std::ceil(placed.y + h - 0.5f));
    if (area.empty()) return;
    columns_.resize(static_cast<std::size_t>(area.x1 - area.x0));
    Sample(placed.x, w, mask->width, area.x0, area.x1,
           [this, &area](int t, int i, int wx) { columns_[static_cast<std::size_t>(t - area.x0)] = {i, wx}; });
    Sample(placed.y, h, mask->height, area.y0, area.y1, [&](int y, int sy, int wy) {
        const std::uint8_t* up = coverage + static_cast<std::size_t>(sy) * static_cast<std::size_t>(mask->width);
        const std::uint8_t* down = wy > 0 ? up + mask->width : up;
        std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = area.x0; x < area.x1; ++x) {
            const Column& c = columns_[static_cast<std::size_t>(x - area.x0)];
            const int c1 = c.weight > 0 ? c.index + 1 : c.index;
            const int top = up[c.index] * (256 - c.weight) + up[c1] * c.weight;
            const int bottom = down[c.index] * (256 - c.weight) + down[c1] * c.weight;
            const int a = ((top * (256 - wy) + bottom * wy + 32768) >> 16) * alpha / 255;
            if (a > 0) Blend(row[x], rgb, a);
        }
    });
}

float SoftPainter::TextWidth(std::string_view text, const TextStyle& style) {
    return static_cast<float>(texts_.Width(text, PixelSize(style), style.bold)) / scale_;
}

}  // namespace tf
