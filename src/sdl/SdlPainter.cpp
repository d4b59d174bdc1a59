/*
 * Translates drawing calls in canvas units into SDL renderer calls in output pixels. FitTo sets
 * the scale and the offsets that ToPixels and its inverses share, so it comes before drawing.
 * BeginFrame or BeginRegion then starts the clip stack, which PushClip and PopClip narrow and
 * restore, and the drawing methods do nothing while its top is empty. Pictures become textures on
 * first use and stay until the painter goes; texts come from the cache at their pixel size. The
 * rounded shapes build their triangles in vectors kept between calls.
 */
#include "sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tf {

namespace {

// Around the canvas, and under it where the scene draws nothing.
constexpr SDL_Color kBlack{0, 0, 0, 255};

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround((!(v > 0.0f) ? 0.0f : std::fmin(v, 1.0f)) * 255.0f)); }

SDL_Color ToSdl(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, const Assets& assets, Log& log)
    : renderer_(renderer), assets_(assets), log_(log), texts_(renderer, log) {}

SdlPainter::~SdlPainter() {
    for (auto& [sprite, texture] : sprites_) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
    }
}

void SdlPainter::FitTo(int outputWidth, int outputHeight) {
    if (outputWidth == outputWidth_ && outputHeight == outputHeight_) return;
    outputWidth_ = std::max(1, outputWidth);
    outputHeight_ = std::max(1, outputHeight);
    // The smaller ratio lets the whole canvas fit. For a 540 x 960 canvas in 600 x 960 pixels the
    // ratios are 1.11 and 1, so scale_ is 1, left_ is 30 and top_ is 0.
    const float scale =
        std::fmin(static_cast<float>(outputWidth_) / kCanvasWidth, static_cast<float>(outputHeight_) / kCanvasHeight);
    if (scale != scale_) texts_.Clear();  // texts are rasterised at their size in pixels
    scale_ = scale;
    // Whole-pixel offsets keep the canvas edge on a pixel border.
    left_ = std::round((static_cast<float>(outputWidth_) - kCanvasWidth * scale_) * 0.5f);
    top_ = std::round((static_cast<float>(outputHeight_) - kCanvasHeight * scale_) * 0.5f);
}

void SdlPainter::ToCanvas(float px, float py, float& x, float& y) const {
    x = (px - left_) / scale_;
    y = (py - top_) / scale_;
}

SDL_FRect SdlPainter::ToPixels(const Rect& r) const {
    return {left_ + r.x * scale_, top_ + r.y * scale_, r.w * scale_, r.h * scale_};
}

void SdlPainter::BeginFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, kBlack.r, kBlack.g, kBlack.b, kBlack.a);
    SDL_RenderClear(renderer_);
    clips_.clear();
    const SDL_FRect canvas = ToPixels({0.0f, 0.0f, kCanvasWidth, kCanvasHeight});
    // The canvas itself is the bottom of the clip stack, so drawing that reaches past it stays out
    // of the bars.
    clips_.push_back({static_cast<int>(std::lround(canvas.x)), static_cast<int>(std::lround(canvas.y)),
                      static_cast<int>(std::lround(canvas.w)), static_cast<int>(std::lround(canvas.h))});
    ApplyClip();
}

SDL_Rect SdlPainter::BeginRegion(const Rect& region) {
    const SDL_FRect p = ToPixels(region);
    // Out to whole pixels, and one more for the soft edges of what lies on the border.
    const int x0 = static_cast<int>(std::floor(p.x)) - 1;
    const int y0 = static_cast<int>(std::floor(p.y)) - 1;
    // With scale 1 and no offset, a region from x 10.4 to 30.4 starts at 10 - 1 = 9 and ends
    // before 31 + 1 = 32, so it is 23 pixels wide.
    const SDL_Rect wanted{x0, y0, static_cast<int>(std::ceil(p.x + p.w)) + 1 - x0,
                          static_cast<int>(std::ceil(p.y + p.h)) + 1 - y0};
    const SDL_FRect canvas = ToPixels({0.0f, 0.0f, kCanvasWidth, kCanvasHeight});
    // Rounded just as in BeginFrame, so a partial redraw covers the same canvas pixels as a full
    // one and leaves the bars alone.
    const SDL_Rect whole{static_cast<int>(std::lround(canvas.x)), static_cast<int>(std::lround(canvas.y)),
                         static_cast<int>(std::lround(canvas.w)), static_cast<int>(std::lround(canvas.h))};
    SDL_Rect clip{0, 0, 0, 0};
    if (!SDL_IntersectRect(&whole, &wanted, &clip)) clip = {0, 0, 0, 0};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Replaces the whole stack, dropping clips left from earlier drawing; the region is now the
    // bottom that PopClip keeps.
    clips_.assign(1, clip);
    ApplyClip();
    if (clip.w > 0 && clip.h > 0) {
        // A fill and not SDL_RenderClear, which ignores the clip and would wipe the rest of the
        // last frame.
        SDL_SetRenderDrawColor(renderer_, kBlack.r, kBlack.g, kBlack.b, kBlack.a);
        SDL_RenderFillRect(renderer_, &clip);
    }
    return clip;
}

// The inverse of ToPixels. Given the rectangle from BeginRegion, it can be larger than the region
// asked for, because that was widened to whole pixels; items touching the extra pixels need
// drawing again too.
Rect SdlPainter::CanvasArea(const SDL_Rect& pixels) const {
    return {(static_cast<float>(pixels.x) - left_) / scale_, (static_cast<float>(pixels.y) - top_) / scale_,
            static_cast<float>(pixels.w) / scale_, static_cast<float>(pixels.h) / scale_};
}

void SdlPainter::ApplyClip() {
    // The library reads an empty clip as "no clip", so an empty one is kept here and drawing skipped.
    const SDL_Rect& top = clips_.back();
    // Needs a clip on the stack. With an empty one the renderer keeps its previous clip, so a new
    // drawing method must test clips_.back() first, as the others do.
    if (top.w > 0 && top.h > 0) SDL_RenderSetClipRect(renderer_, &top);
}

// Rounds outward so that partly covered pixels stay visible, then intersects with the current
// clip, so a nested clip can shrink the area but not widen it.
void SdlPainter::PushClip(const Rect& r) {
    const SDL_FRect p = ToPixels(r);
    const int x0 = static_cast<int>(std::floor(p.x));
    const int y0 = static_cast<int>(std::floor(p.y));
    const SDL_Rect wanted{x0, y0, static_cast<int>(std::ceil(p.x + p.w)) - x0,
                          static_cast<int>(std::ceil(p.y + p.h)) - y0};
    SDL_Rect clip{0, 0, 0, 0};
    if (clips_.empty() || !SDL_IntersectRect(&clips_.back(), &wanted, &clip)) clip = {0, 0, 0, 0};
    // Pushed even when empty, so that the matching PopClip removes this entry and not its parent.
    clips_.push_back(clip);
    ApplyClip();
}

void SdlPainter::PopClip() {
    // The bottom clip stays, so one PopClip too many cannot open up the bars.
    if (clips_.size() > 1) clips_.pop_back();
    ApplyClip();
}

void SdlPainter::FillRect(const Rect& r, const Color& color) {
    if (clips_.empty() || clips_.back().w <= 0) return;
    const SDL_Color c = ToSdl(color);
    const SDL_FRect p = ToPixels(r);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &p);
}

// Segments per corner, from the radius in pixels: 3 gives 1, raised to 2; 20 gives 10; 32 and more
// give 16.
int SdlPainter::StepsFor(float radius) const { return std::clamp(static_cast<int>(radius * 0.5f), 2, 16); }

// Walks the four corners clockwise on the screen, starting at the left end of the top left one.
// Each corner adds steps + 1 points, so 2 steps give 12 in all, and the straight sides arise where
// the caller joins one corner's last point to the next corner's first.
void SdlPainter::Outline(const SDL_FRect& r, float radius, int steps, std::vector<SDL_FPoint>& out) const {
    out.clear();
    constexpr float pi = std::numbers::pi_v<float>;
    const SDL_FPoint centres[4] = {{r.x + radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + radius},
                                   {r.x + r.w - radius, r.y + r.h - radius},
                                   {r.x + radius, r.y + r.h - radius}};
    const float starts[4] = {pi, pi * 1.5f, 0.0f, pi * 0.5f};
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= steps; ++i) {
            const float a = starts[corner] + (pi * 0.5f) * static_cast<float>(i) / static_cast<float>(steps);
            out.push_back({centres[corner].x + std::cos(a) * radius, centres[corner].y + std::sin(a) * radius});
        }
    }
}

void SdlPainter::FillRoundedRect(const Rect& r, float radius, const Color& color) {
    if (clips_.empty() || clips_.back().w <= 0) return;
    const SDL_FRect p = ToPixels(r);
    if (!(p.w > 0.0f) || !(p.h > 0.0f)) return;
    // Half the shorter side is the largest radius that fits: a 100 x 20 pixel box asked for 30
    // gets 10, and its ends become half circles.
    const float rad = std::fmin(radius * scale_, std::fmin(p.w, p.h) * 0.5f);
    // Below three quarters of a pixel the rounding would hardly show, so a plain rectangle does; a
    // NaN radius fails the test as well.
    if (!(rad >= 0.75f)) return FillRect(r, color);
    Outline(p, rad, StepsFor(rad), outer_);
    const SDL_Color c = ToSdl(color);
    vertices_.clear();
    indices_.clear();
    vertices_.push_back({{p.x + p.w * 0.5f, p.y + p.h * 0.5f}, c, {0.0f, 0.0f}});
    for (const SDL_FPoint& q : outer_) vertices_.push_back({q, c, {0.0f, 0.0f}});
    const int n = static_cast<int>(outer_.size());
    // A fan around the centre, vertex 0, which works because the shape is convex. The remainder
    // closes it: with 12 outline points the last triangle is 0, 12, 1.
    for (int i = 0; i < n; ++i) indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % n});
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

void SdlPainter::StrokeRoundedRect(const Rect& r, float radius, float width, const Color& color) {
    if (clips_.empty() || clips_.back().w <= 0) return;
    const SDL_FRect p = ToPixels(r);
    const float w = width * scale_;
    if (!(p.w > 0.0f) || !(p.h > 0.0f) || !(w > 0.0f)) return;
    // Once the two borders meet there is no hole left. Filling here also guarantees that the inner
    // rectangle below has a positive size.
    if (w * 2.0f >= std::fmin(p.w, p.h)) return FillRoundedRect(r, radius, color);
    const float rad = std::fmin(radius * scale_, std::fmin(p.w, p.h) * 0.5f);
    // Both outlines use the same step count, so point i of one lies opposite point i of the other
    // and the two can be joined by index.
    const int steps = StepsFor(std::fmax(rad, 1.0f));
    Outline(p, std::fmax(rad, 0.0f), steps, outer_);
    // Taking the width off the radius keeps the corner centres in place and the ring evenly wide:
    // radius 8 and width 2 give 6. A border wider than the radius gets square inner corners.
    Outline({p.x + w, p.y + w, p.w - 2.0f * w, p.h - 2.0f * w}, std::fmax(rad - w, 0.0f), steps, inner_);
    const SDL_Color c = ToSdl(color);
    vertices_.clear();
    indices_.clear();
    const int n = static_cast<int>(outer_.size());
    for (int i = 0; i < n; ++i) {
        vertices_.push_back({outer_[static_cast<std::size_t>(i)], c, {0.0f, 0.0f}});
        vertices_.push_back({inner_[static_cast<std::size_t>(i)], c, {0.0f, 0.0f}});
    }
    for (int i = 0; i < n; ++i) {
        // Outer points have even indices and inner ones odd. Two triangles span each gap between
        // neighbours, and the last pair joins the first: with 12 points, i = 11 gives 22, 23, 0
        // and 1.
        const int o0 = 2 * i, i0 = 2 * i + 1, o1 = 2 * ((i + 1) % n), i1 = o1 + 1;
        indices_.insert(indices_.end(), {o0, o1, i0, i0, o1, i1});
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

SDL_Texture* SdlPainter::SpriteTexture(const Sprite& sprite) {
    // Keyed by the sprite's address, so a Sprite must stay where it is while the painter lives. A
    // null found here is a remembered failure.
    if (auto it = sprites_.find(&sprite); it != sprites_.end()) return it->second;
    const Picture picture = assets_.PaintSprite(sprite.name, 0, 0);
    const std::size_t bytes = static_cast<std::size_t>(std::max(0, picture.width)) *
                              static_cast<std::size_t>(std::max(0, picture.height)) * 4;
    SDL_Texture* texture = nullptr;
    // The renderer's own pixel format, which its software path draws fastest.
    std::vector<std::uint8_t> argb(bytes);
    // The size check comes first because the conversion reads height rows of width * 4 bytes from
    // the picture.
    if (bytes > 0 && picture.rgba.size() == bytes &&
        SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), picture.width * 4,
                          SDL_PIXELFORMAT_ARGB8888, argb.data(), picture.width * 4) == 0) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, picture.width,
                                    picture.height);
    } else {
        log_.Debug("There is no picture \"" + sprite.name + "\"; nothing is drawn for it");
    }
    if (texture != nullptr) {
        SDL_UpdateTexture(texture, nullptr, argb.data(), picture.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    sprites_.emplace(&sprite, texture);  // a missing picture is not asked for again
    return texture;
}

void SdlPainter::DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint) {
    if (clips_.empty() || clips_.back().w <= 0) return;
    // A picture not seen yet (fading in from nothing) is not painted yet.
    const SDL_Color c = ToSdl(tint);
    if (c.a == 0) return;
    SDL_Texture* texture = SpriteTexture(sprite);
    if (texture == nullptr) return;
    // The texture is shared by whatever draws this sprite and keeps its last tint, so colour and
    // alpha are set before each copy.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    const SDL_FRect p = ToPixels(r);
    SDL_RenderCopyF(renderer_, texture, nullptr, &p);
}

// Finds the text's texture and the pixels it goes to, for both DrawText and TextBounds, so that
// measuring and drawing agree. The text is rasterised without style.scale and the result stretched
// by it, so an animated scale can reuse one texture. The returned pointer holds until the cache is
// cleared or its EndFrame drops the entry.
const TextCache::Text* SdlPainter::PlaceText(std::string_view text, const Rect& box, const TextStyle& style,
                                             SDL_FRect& dst) {
    if (text.empty()) return nullptr;
    const float grow = style.scale > 0.0f ? style.scale : 1.0f;
    const int size = static_cast<int>(std::lround(std::fmin(style.size, 400.0f) * scale_));
    // Wraps at the width before stretching: a 200-unit box at scale_ 1 and grow 2 wraps at 100
    // pixels, which fill 200 once drawn. At least 1, because 0 means no wrapping to the cache.
    const int wrap = style.wrap ? std::max(1, static_cast<int>(std::lround(box.w / grow * scale_))) : 0;
    const TextCache::Text* t = texts_.Get(text, size, style.bold, style.align, wrap);
    if (t == nullptr) return nullptr;
    const SDL_FRect b = ToPixels(box);
    const float w = static_cast<float>(t->width) * grow;
    const float h = static_cast<float>(t->height) * grow;
    float x = b.x;
    if (style.align == TextAlign::Center) x = b.x + (b.w - w) * 0.5f;
    if (style.align == TextAlign::Right) x = b.x + b.w - w;
    // Centred vertically whatever the alignment; a text taller than its box sticks out equally
    // above and below.
    float y = b.y + (b.h - h) * 0.5f;
    // Whole pixels at the drawn size keep glyphs sharp.
    if (grow == 1.0f) {
        x = std::round(x);
        y = std::round(y);
    }
    dst = {x, y, w, h};
    return t;
}

// Can rasterise the text as a side effect, and counts as a use of it in the cache.
Rect SdlPainter::TextBounds(std::string_view text, const Rect& box, const TextStyle& style) {
    SDL_FRect dst{0.0f, 0.0f, 0.0f, 0.0f};
    if (PlaceText(text, box, style, dst) == nullptr) return {box.x, box.y, 0.0f, 0.0f};
    return {(dst.x - left_) / scale_, (dst.y - top_) / scale_, dst.w / scale_, dst.h / scale_};
}

void SdlPainter::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
    if (clips_.empty() || clips_.back().w <= 0) return;
    const SDL_Color c = ToSdl(style.color);
    SDL_FRect dst{0.0f, 0.0f, 0.0f, 0.0f};
    // A fully transparent text is not even looked up, which saves rasterising it.
    const TextCache::Text* t = c.a == 0 ? nullptr : PlaceText(text, box, style, dst);
    if (t == nullptr) return;
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    SDL_RenderCopyF(renderer_, t->texture, nullptr, &dst);
}

// Measures at the same capped pixel size that PlaceText uses, then converts back to canvas units;
// style.scale and wrapping are not applied.
float SdlPainter::TextWidth(std::string_view text, const TextStyle& style) {
    const int size = static_cast<int>(std::lround(std::fmin(style.size, 400.0f) * scale_));
    return static_cast<float>(texts_.Width(text, size, style.bold)) / scale_;
}

}  // namespace tf
