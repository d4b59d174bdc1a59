/*
 * Draws rectangles, rounded panels, sprites and text in software into a framebuffer of 32-bit
 * pixels, fitting a canvas of fixed width and bounded height between letterbox bars. FitTo comes
 * first, since it sets the scale and offsets the drawing methods use; then BeginFrame or
 * BeginRegion clears what is to be redrawn and sets the bottom clip. Shapes go from canvas units
 * to pixels, are cut to the clip on top of the stack, and end in the integer blends at the top.
 * Sprites pass through two caches, the premultiplied picture and its scaled copies, which Prepare
 * can fill a band at a time ahead of DrawSprite. The sampling tables and row buffers are shared
 * scratch, so a painter serves one drawing call at a time.
 */
#include "render/SoftPainter.h"

#include <algorithm>
#include <cmath>

namespace tf {

namespace {

constexpr std::uint32_t kLetterbox = 0xff000000u;  // memory order R, G, B, A
// Read from the low byte up: red 0x16, green 0x1a, blue 0x24, with alpha 0xff on top.
constexpr std::uint32_t kCanvasBack = 0xff241a16u;
// Or-ed onto PackRgb's result. With the source's alpha byte at 255, blending over an opaque pixel
// leaves that pixel's alpha at 255 too.
constexpr std::uint32_t kOpaque = 0xff000000u;
// Pixel places beyond this lie far outside any framebuffer; shapes there are kept there.
constexpr float kFar = 16777216.0f;
// Corners and borders wider than this many pixels are drawn this wide.
constexpr float kMostCorner = 1024.0f;
// How many corner tiles CornerOf holds before it drops the one made longest ago.
constexpr std::size_t kKeepCorners = 64;

// The negated comparison sends NaN to 0 along with the negatives, and values above 1 stop at 255.
// 0.5 becomes 127.5 and rounds to 128.
int Channel(float v) { return static_cast<int>(std::lround((!(v > 0.0f) ? 0.0f : std::fmin(v, 1.0f)) * 255.0f)); }

// The alpha byte is left at 0, so callers add kOpaque and pass the alpha to the blends separately.
std::uint32_t PackRgb(const Color& c) {
    return static_cast<std::uint32_t>(Channel(c.r)) | static_cast<std::uint32_t>(Channel(c.g)) << 8 |
           static_cast<std::uint32_t>(Channel(c.b)) << 16;
}

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// How much of the pixel row or column [p, p + 1) lies within [lo, hi).
float Overlap(int p, float lo, float hi) {
    // For pixel 10 and the span 10.25 to 20 this is 11 - 10.25 = 0.75. A pixel outside the span
    // gives a negative difference, which the clamp turns into 0.
    const auto f = static_cast<float>(p);
    return Clamp01(std::fmin(f + 1.0f, hi) - std::fmax(f, lo));
}

// A whole number of pixels from lo to hi; NaN is lo.
int WithinInt(float v, int lo, int hi) {
    // The comparisons come before the cast because casting a float that does not fit an int is
    // undefined. The cast itself truncates, so callers floor or ceil first.
    return !(v > static_cast<float>(lo)) ? lo : (v >= static_cast<float>(hi) ? hi : static_cast<int>(v));
}

// What lies in both; empty when they do not meet.
PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    // When the two do not meet, the edges may come out crossed, so callers test empty() before
    // they walk the result.
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The nearest pixel edge; NaN and huge values far away.
int Snap(float v) { return static_cast<int>(std::lround(!(v > -kFar) ? -kFar : (v > kFar ? kFar : v))); }

// Takes 0 to 1 and rounds to the nearest byte, 0.5 giving 128. The argument must not be negative,
// as the cast is to an unsigned type.
std::uint32_t CoverageByte(float coverage) { return static_cast<std::uint32_t>(coverage * 255.0f + 0.5f); }

// x / 255 rounded, for x up to 255 * 255.
constexpr std::uint32_t Div255(std::uint32_t x) { return (x + 128u + ((x + 128u) >> 8)) >> 8; }

// The blends below keep two channels in each half of a word (red and blue, green and alpha),
// whose sums stay below 2^16: two channels an operation even where nothing is vectorised (the
// page), and compilers vectorise the loops over rows. Integers only, so every machine gets the
// same bytes.
constexpr std::uint32_t kLow = 0x00ff00ffu;

// Each half's (x + 128) / 255 of a two-channel sum, rounded: back to two bytes.
constexpr std::uint32_t Halves(std::uint32_t x) { return ((x + ((x >> 8) & kLow)) >> 8) & kLow; }

// (c * a + d * (255 - a)) / 255 in every channel: an opaque colour over a pixel at a, the
// colour's channels given as times a already (lit: red and blue, green and alpha).
constexpr std::uint32_t Lerp(std::uint32_t under, std::uint32_t litRb, std::uint32_t litGa, std::uint32_t keep) {
    // With lit = c * a and keep = 255 - a, a half holds at most 255 * 255 + 128 = 65153, so
    // nothing carries into the channel beside it. Passing a lit and a keep that belong to
    // different values of a would break this.
    const std::uint32_t rb = (under & kLow) * keep + litRb + 0x00800080u;
    const std::uint32_t ga = ((under >> 8) & kLow) * keep + litGa + 0x00800080u;
    return Halves(rb) | Halves(ga) << 8;
}

// A premultiplied pixel over another. No channel passes 255: each is at most its alpha.
constexpr std::uint32_t Over(std::uint32_t under, std::uint32_t pixel) {
    // The plain addition at the end needs no clamp: a premultiplied channel is at most its alpha,
    // and what is kept of the pixel below is at most 255 minus that alpha.
    const std::uint32_t keep = 255u - (pixel >> 24);
    const std::uint32_t rb = (under & kLow) * keep + 0x00800080u;
    const std::uint32_t ga = ((under >> 8) & kLow) * keep + 0x00800080u;
    return pixel + (Halves(rb) | Halves(ga) << 8);
}

// Reading words through a byte type is allowed by the aliasing rules. On a little-endian machine
// the bytes come out as R, G, B, A, which is the order the byte loops below count on.
std::uint8_t* Bytes(std::uint32_t* pixels) { return reinterpret_cast<std::uint8_t*>(pixels); }
const std::uint8_t* Bytes(const std::uint32_t* pixels) { return reinterpret_cast<const std::uint8_t*>(pixels); }

// An opaque colour over a pixel at a (0 to 255).
void Mix(std::uint32_t& pixel, std::uint32_t colour, std::uint32_t a) {
    // At a = 0 the pixel comes back unchanged and at a = 255 it becomes the colour, so callers
    // need no special case for either end.
    pixel = Lerp(pixel, (colour & kLow) * a, ((colour >> 8) & kLow) * a, 255u - a);
}

#if defined(__wasm__)
// The page: clang vectorises the words (and, without vectors, each operation still does two
// channels).

// An opaque colour over a row at a.
void MixSpan(std::uint32_t* row, int count, std::uint32_t colour, std::uint32_t a) {
    if (a == 0 || count <= 0) return;
    // Blending at 255 would give exactly the colour, so a fill does the same for less work.
    if (a >= 255u) {
        std::fill(row, row + count, colour);
        return;
    }
    // The colour's share is the same along the whole span, so it is multiplied once here and not
    // again for each pixel.
    const std::uint32_t litRb = (colour & kLow) * a;
    const std::uint32_t litGa = ((colour >> 8) & kLow) * a;
    const std::uint32_t keep = 255u - a;
    for (int x = 0; x < count; ++x) row[x] = Lerp(row[x], litRb, litGa, keep);
}

// An opaque colour through a row of coverage, times alpha.
void MixCover(std::uint32_t* row, const std::uint8_t* coverage, int count, std::uint32_t colour, std::uint32_t alpha) {
    const std::uint32_t rb = colour & kLow;
    const std::uint32_t ga = (colour >> 8) & kLow;
    for (int x = 0; x < count; ++x) {
        // Coverage and alpha combine into one blend amount: 128 and 128 give 16384 / 255, rounded
        // to 64.
        const std::uint32_t a = Div255(coverage[x] * alpha);
        row[x] = Lerp(row[x], rb * a, ga * a, 255u - a);
    }
}

// Premultiplied pixels over a row.
void OverRow(std::uint32_t* row, const std::uint32_t* from, int count) {
    for (int x = 0; x < count; ++x) row[x] = Over(row[x], from[x]);
}

#else
// The desktop: the same sums on bytes, which g++ vectorises sixteen bits a lane (a word's lanes
// would need multiplies the common x86 lacks).
using U16 = std::uint16_t;

// Takes up to 255 * 255 = 65025. Adding 128 makes 65153, and the shifted part adds at most 254
// more, so all of it fits sixteen bits.
inline std::uint8_t Div255Byte(U16 x) {
    const auto t = static_cast<U16>(x + 128u);
    return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

void MixSpan(std::uint32_t* row, int count, std::uint32_t colour, std::uint32_t a) {
    if (a == 0 || count <= 0) return;
    if (a >= 255u) {
        std::fill(row, row + count, colour);
        return;
    }
    // The colour is read as bytes in memory order, so its channel ch lines up with byte ch of a
    // pixel in the row.
    const std::uint8_t* c = Bytes(&colour);
    const U16 lit[4] = {static_cast<U16>(c[0] * a), static_cast<U16>(c[1] * a), static_cast<U16>(c[2] * a),
                        static_cast<U16>(c[3] * a)};
    const auto keep = static_cast<U16>(255u - a);
    std::uint8_t* d = Bytes(row);
    for (int i = 0; i < count * 4; i += 4) {
        // lit + d * keep is at most 255 * a + 255 * (255 - a) = 65025, so the casts to sixteen
        // bits lose nothing; they tell the compiler it can work in narrow lanes.
        for (int ch = 0; ch < 4; ++ch) d[i + ch] = Div255Byte(static_cast<U16>(lit[ch] + static_cast<U16>(d[i + ch] * keep)));
    }
}

void MixCover(std::uint32_t* row, const std::uint8_t* coverage, int count, std::uint32_t colour, std::uint32_t alpha) {
    const std::uint8_t* c = Bytes(&colour);
    std::uint8_t* d = Bytes(row);
    const auto al = static_cast<U16>(alpha);
    for (int x = 0; x < count; ++x) {
        const U16 a = Div255Byte(static_cast<U16>(coverage[x] * al));
        const auto keep = static_cast<U16>(255u - a);
        for (int ch = 0; ch < 4; ++ch) {
            // The same weighted sum as in MixSpan, but a and keep change with the coverage, so
            // neither product can be worked out before the loop.
            d[x * 4 + ch] = Div255Byte(static_cast<U16>(static_cast<U16>(c[ch] * a) + static_cast<U16>(d[x * 4 + ch] * keep)));
        }
    }
}

void OverRow(std::uint32_t* row, const std::uint32_t* from, int count) {
    std::uint8_t* d = Bytes(row);
    const std::uint8_t* s = Bytes(from);
    for (int x = 0; x < count; ++x) {
        // Byte 3 of a source pixel is its alpha; the source's colours already carry it, so just
        // the pixel below is scaled.
        const auto keep = static_cast<U16>(255u - s[x * 4 + 3]);
        for (int ch = 0; ch < 4; ++ch) {
            d[x * 4 + ch] = static_cast<std::uint8_t>(s[x * 4 + ch] + Div255Byte(static_cast<U16>(d[x * 4 + ch] * keep)));
        }
    }
}
#endif

// Bilinear weights of the source pixels for a span of target pixels, in 1/256.
template <class Out>
void Sample(float start, float targetSize, int sourceSize, int from, int to, Out&& out) {
    // Maps pixel centres to pixel centres, hence the halves added and taken away. Growing 10
    // source pixels to 20 gives a step of 0.5, and the fourth target pixel lands on 3.5 * 0.5 -
    // 0.5 = 1.25: pixel 1 with weight 64 towards pixel 2.
    const float step = static_cast<float>(sourceSize) / targetSize;
    for (int t = from; t < to; ++t) {
        float u = (static_cast<float>(t) + 0.5f - start) * step - 0.5f;
        u = std::fmax(0.0f, std::fmin(u, static_cast<float>(sourceSize - 1)));
        const int i = std::min(static_cast<int>(u), sourceSize - 1);
        // The last source pixel has no neighbour and gets weight 0. Callers read the next pixel
        // just when the weight is above 0, which keeps them inside the source.
        const int w = i + 1 < sourceSize ? static_cast<int>(std::lround((u - static_cast<float>(i)) * 256.0f)) : 0;
        out(t, i, w);
    }
}

}  // namespace

SoftPainter::SoftPainter(Log& log, const Assets& assets) : assets_(assets), texts_(log) {}

// Call it before drawing and whenever the target or the canvas height changes. A new size refills
// the pixels with the letterbox colour; with the same size the old picture stays until something
// draws over it.
void SoftPainter::FitTo(int width, int height, float canvasHeight) {
    canvasHeight_ = std::isfinite(canvasHeight) ? std::clamp(canvasHeight, kCanvasHeight, kCanvasMaxHeight) : kCanvasHeight;
    width = std::max(1, width);
    height = std::max(1, height);
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kLetterbox);
    }
    // The smaller of the two ratios, so the whole canvas fits and the spare room is left on one
    // axis.
    scale_ = std::fmin(static_cast<float>(width_) / kCanvasWidth, static_cast<float>(height_) / canvasHeight_);
    // Rounded so that the canvas starts on a whole pixel: 5 spare pixels give 2.5, which becomes
    // 3.
    left_ = std::round((static_cast<float>(width_) - kCanvasWidth * scale_) * 0.5f);
    top_ = std::round((static_cast<float>(height_) - canvasHeight_ * scale_) * 0.5f);
    // Any clips still pushed are dropped, as they were measured in the old scale.
    clips_.assign(1, {0, 0, width_, height_});
}

// The inverse of ToPixels. A point on the letterbox bars gives a place outside the canvas, which
// is not clamped here. The division relies on FitTo having set a scale above 0.
void SoftPainter::ToCanvas(float px, float py, float& x, float& y) const {
    x = (px - left_) / scale_;
    y = (py - top_) / scale_;
}

Rect SoftPainter::ToPixels(const Rect& r) const { return {left_ + r.x * scale_, top_ + r.y * scale_, r.w * scale_, r.h * scale_}; }

// The pixels a shape touches, rounded outwards and cut to the current clip: 10.2 to 12.5 gives
// columns 10 up to 13, three of them. Because the result lies inside the clip, callers can index
// the framebuffer with it directly.
PixelRect SoftPainter::Bounds(float x0, float y0, float x1, float y1) const {
    const PixelRect& clip = clips_.back();
    // NaN and huge values end up at the clip's edges, as nothing.
    return {WithinInt(std::floor(x0), clip.x0, clip.x1), WithinInt(std::floor(y0), clip.y0, clip.y1),
            WithinInt(std::ceil(x1), clip.x0, clip.x1), WithinInt(std::ceil(y1), clip.y0, clip.y1)};
}

// Overwrites without blending and does no clipping, so the area must already lie inside the
// framebuffer.
void SoftPainter::Fill(const PixelRect& area, std::uint32_t rgba) {
    for (int y = area.y0; y < area.y1; ++y) {
        std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        std::fill(row + area.x0, row + area.x1, rgba);
    }
}

void SoftPainter::BeginFrame() {
    // Bounds cuts to the clip on top, so the clip has to be the whole framebuffer while the canvas
    // is measured; a clip left from the last frame would shrink it.
    clips_.assign(1, {0, 0, width_, height_});
    const Rect canvas = ToPixels({0.0f, 0.0f, kCanvasWidth, canvasHeight_});
    const PixelRect c = Bounds(canvas.x, canvas.y, canvas.x + canvas.w, canvas.y + canvas.h);
    // Each pixel written once: the bars around the canvas, then the canvas.
    Fill({0, 0, width_, c.y0}, kLetterbox);
    Fill({0, c.y1, width_, height_}, kLetterbox);
    Fill({0, c.y0, c.x0, c.y1}, kLetterbox);
    Fill({c.x1, c.y0, width_, c.y1}, kLetterbox);
    // From here the canvas is the bottom clip, which keeps shapes off the bars. PopClip does not
    // remove it.
    clips_.assign(1, c);
    Fill(c, kCanvasBack);
}

// Clears one part of the canvas for redrawing and leaves the other pixels as they were. The
// returned area can be larger than the region asked for, so whatever touches the returned area has
// to be drawn again.
PixelRect SoftPainter::BeginRegion(const Rect& region) {
    const Rect canvas = ToPixels({0.0f, 0.0f, kCanvasWidth, canvasHeight_});
    // Two steps for the same reason as in BeginFrame: the canvas is measured against the whole
    // framebuffer, then the region against the canvas.
    clips_.assign(1, {0, 0, width_, height_});
    clips_.assign(1, Bounds(canvas.x, canvas.y, canvas.x + canvas.w, canvas.y + canvas.h));
    const Rect p = ToPixels(region);
    // Out to whole pixels, and one more for the soft edges of what lies on the border.
    const PixelRect area = Bounds(std::floor(p.x) - 1.0f, std::floor(p.y) - 1.0f, std::ceil(p.x + p.w) + 1.0f,
                                  std::ceil(p.y + p.h) + 1.0f);
    // A region of negative or NaN size can leave crossed edges; replacing them with a plain empty
    // rectangle keeps them out of later clamping.
    clips_.assign(1, area.empty() ? PixelRect{} : area);
    Fill(clips_.back(), kCanvasBack);
    return clips_.back();
}

// Since Bounds cuts to the clip on top, a nested clip can narrow the drawing area but not widen
// it. An empty clip is pushed as well, so that each PushClip still has its own PopClip.
void SoftPainter::PushClip(const Rect& r) {
    const Rect p = ToPixels(r);
    const PixelRect clip = Bounds(p.x, p.y, p.x + p.w, p.y + p.h);
    clips_.push_back(clip.empty() ? PixelRect{} : clip);
}

void SoftPainter::PopClip() {
    // The bottom clip stays even after one pop too many, so clips_.back() remains valid.
    if (clips_.size() > 1) clips_.pop_back();
}

// Edges may fall between pixels, and a partly covered pixel gets a matching share of the alpha.
// From x = 10.25 to 20.5, columns 11 to 19 are full, column 10 takes 0.75 and column 20 takes 0.5,
// each times the row's own coverage.
void SoftPainter::FillRect(const Rect& r, const Color& color) {
    const auto alpha = static_cast<std::uint32_t>(Channel(color.a));
    const Rect p = ToPixels(r);
    // Written as not greater than 0 so that a NaN size is turned away too.
    if (alpha == 0 || !(p.w > 0.0f) || !(p.h > 0.0f)) return;
    const float x0 = p.x, y0 = p.y, x1 = p.x + p.w, y1 = p.y + p.h;
    const PixelRect area = Bounds(x0, y0, x1, y1);
    if (area.empty()) return;
    const std::uint32_t colour = PackRgb(color) | kOpaque;
    // The columns wholly inside take the row's coverage; the one or two at the ends their share.
    const int inA = WithinInt(std::ceil(x0), area.x0, area.x1);
    // A rectangle inside one column, say 10.2 to 10.8, has its ceil at 11 and its floor at 10.
    // Without the max, column 10 would be visited by both edge loops and blended twice.
    const int inB = std::max(inA, WithinInt(std::floor(x1), area.x0, area.x1));
    for (int y = area.y0; y < area.y1; ++y) {
        std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        const float rowCover = Overlap(y, y0, y1);
        MixSpan(row + inA, inB - inA, colour, Div255(CoverageByte(rowCover) * alpha));
        for (int x = area.x0; x < inA; ++x) Mix(row[x], colour, Div255(CoverageByte(Overlap(x, x0, x1) * rowCover) * alpha));
        for (int x = inB; x < area.x1; ++x) Mix(row[x], colour, Div255(CoverageByte(Overlap(x, x0, x1) * rowCover) * alpha));
    }
}

// Returns the coverage tile of a top-left corner, in pixels; a width of 0 means a filled shape.
// Use the reference before the next call, which may erase or move tiles.
const SoftPainter::Corner& SoftPainter::CornerOf(float radius, float width) {
    for (const Corner& c : corners_) {
        if (c.radius == radius && c.width == width) return c;
    }
    if (corners_.size() >= kKeepCorners) corners_.erase(corners_.begin());
    Corner& c = corners_.emplace_back();
    c.radius = radius;
    c.width = width;
    c.size = static_cast<int>(std::ceil(std::fmax(radius, width)));
    // One row and one column more than the corner itself: they hold the straight edge beyond the
    // curve, which RoundedShape repeats along the sides. With a border of 2, the last column is
    // 255 in rows 0 and 1 and 0 below.
    const int side = c.size + 1;
    c.coverage.resize(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
    // The border's inside edge: its corners round about the same centres, or are square.
    const float centre = std::fmax(radius, width);
    // At 0 the border is at least as wide as the radius, and the inside edge keeps square corners.
    const float inner = centre - width;
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            const float px = static_cast<float>(i) + 0.5f;
            const float py = static_cast<float>(j) + 0.5f;
            float outside = 1.0f;
            if (px < radius && py < radius) {
                // The distance from the pixel's centre to the arc, shifted by half a pixel: a
                // centre right on the arc gets half coverage, and half a pixel further in it is
                // full.
                outside = Clamp01(radius - std::sqrt((px - radius) * (px - radius) + (py - radius) * (py - radius)) + 0.5f);
            }
            float inside = 0.0f;
            if (width > 0.0f) {
                // How far the pixel lies past the border in both directions. For a border of 1.5,
                // pixel 1 gives 2 - 1.5 = 0.5, so half of it still belongs to the border.
                inside = Clamp01(static_cast<float>(i) + 1.0f - width) * Clamp01(static_cast<float>(j) + 1.0f - width);
                if (inner > 0.0f && px < centre && py < centre) {
                    inside = std::fmin(inside, Clamp01(inner - std::sqrt((px - centre) * (px - centre) +
                                                                         (py - centre) * (py - centre)) + 0.5f));
                }
            }
            // The ring is the outer shape minus the inner one. For a fill, inside stays 0 and the
            // outer shape is left whole.
            c.coverage[static_cast<std::size_t>(j * side + i)] = static_cast<std::uint8_t>(CoverageByte(std::fmax(0.0f, outside - inside)));
        }
    }
    // The first size columns in reverse, so right-hand corners can be read forwards by the same
    // MixCover. The extra straight column is not copied, and RoundedShape does not read that far.
    c.mirrored.resize(c.coverage.size());
    for (int j = 0; j < side; ++j) {
        const std::uint8_t* from = c.coverage.data() + static_cast<std::size_t>(j * side);
        std::uint8_t* to = c.mirrored.data() + static_cast<std::size_t>(j * side);
        for (int i = 0; i < c.size; ++i) to[i] = from[c.size - 1 - i];
    }
    return c;
}

// Draws both fills and outlines from one corner tile, the difference being whether width is 0. All
// three parts of a row are found from the unclipped shape and then cut, so a clipped panel keeps
// its corners where they belong.
void SoftPainter::RoundedShape(const Rect& r, float radius, float width, const Color& color) {
    const auto alpha = static_cast<std::uint32_t>(Channel(color.a));
    const Rect p = ToPixels(r);
    if (alpha == 0 || !(p.w > 0.0f) || !(p.h > 0.0f)) return;
    // Panels lie on whole pixels, so their four corners mirror one another.
    const int X0 = Snap(p.x), Y0 = Snap(p.y), X1 = Snap(p.x + p.w), Y1 = Snap(p.y + p.h);
    const int w = X1 - X0;
    const int h = Y1 - Y0;
    if (w <= 0 || h <= 0) return;
    // The radius is held to half the shorter side so that opposite corners cannot overlap. Below
    // 0.75 of a pixel a curve would not show, and the corner is made square.
    const float least = static_cast<float>(std::min(w, h));
    float rad = std::fmin(radius * scale_, least * 0.5f);
    rad = rad >= 0.75f ? std::fmin(rad, kMostCorner) : 0.0f;
    float border = width * scale_;
    if (!(border > 0.0f) || border * 2.0f >= least) border = 0.0f;  // a border wider than half of it fills it
    border = std::fmin(border, kMostCorner);
    const PixelRect area = Intersection({X0, Y0, X1, Y1}, clips_.back());
    if (area.empty()) return;
    const Corner& corner = CornerOf(rad, border);
    const int T = corner.size;
    const int side = T + 1;
    const std::uint32_t colour = PackRgb(color) | kOpaque;
    // Columns [0, L) read the corner, [L, M) its straight edge, [M, w) the corner mirrored.
    const int L = std::min(T, (w + 1) / 2);
    // For w = 100 and T = 8 the corner ends at 8 and the mirror starts at 92. In a narrow shape, w
    // = 5 and T = 3, both are 3: columns 0 to 2 read the corner, 3 and 4 the mirror, and there is
    // no middle.
    const int M = std::max(L, w - T);
    const int leftEnd = std::min(area.x1, X0 + L), middleEnd = std::min(area.x1, X0 + M);
    for (int y = area.y0; y < area.y1; ++y) {
        const int j = y - Y0;
        // The distance to the nearer of the top and bottom edges, held to T. With h = 100 and T =
        // 8, row 97 reads tile row 2, and row 50 reads row 8, the straight side.
        const int tr = std::min(std::min(j, h - 1 - j), T);
        const std::uint8_t* tile = corner.coverage.data() + static_cast<std::size_t>(tr * side);
        const std::uint8_t* mirrored = corner.mirrored.data() + static_cast<std::size_t>(tr * side);
        std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        int x = area.x0;
        if (x < leftEnd) {
            MixCover(row + x, tile + (x - X0), leftEnd - x, colour, alpha);
            x = leftEnd;
        }
        if (x < middleEnd) {
            // One coverage value serves the whole middle. Inside an outline it is 0, and MixSpan
            // returns at once.
            MixSpan(row + x, middleEnd - x, colour, Div255(tile[T] * alpha));
            x = middleEnd;
        }
        // The shape's last column, w - 1, falls on mirrored[T - 1], which is the corner's
        // outermost column.
        if (x < area.x1) MixCover(row + x, mirrored + (T - w + (x - X0)), area.x1 - x, colour, alpha);
    }
}

void SoftPainter::FillRoundedRect(const Rect& r, float radius, const Color& color) { RoundedShape(r, radius, 0.0f, color); }

void SoftPainter::StrokeRoundedRect(const Rect& r, float radius, float width, const Color& color) {
    // RoundedShape takes a width of 0 as a fill, so an outline without width has to stop here.
    if (!(width > 0.0f)) return;
    RoundedShape(r, radius, width, color);
}

SoftPainter::Picture SoftPainter::Premultiplied(const tf::Picture& made) {
    const std::size_t count = static_cast<std::size_t>(std::max(made.width, 0)) * static_cast<std::size_t>(std::max(made.height, 0));
    Picture picture;
    // If the byte count does not match the size, the picture is returned without pixels, and the
    // sprite methods draw nothing for it.
    if (count > 0 && made.rgba.size() == count * 4) {
        picture.width = made.width;
        picture.height = made.height;
        picture.premultiplied.reserve(count);
        // Premultiplied, so smooth scaling does not darken the edges.
        for (std::size_t i = 0; i < made.rgba.size(); i += 4) {
            // Red 200 at alpha 128 is stored as 200 * 128 / 255, rounded to 100. No channel can
            // then pass its alpha, which Over and OverRow depend on.
            const std::uint32_t a = made.rgba[i + 3];
            const auto times = [a](std::uint32_t c) { return Div255(c * a); };
            picture.premultiplied.push_back(times(made.rgba[i]) | times(made.rgba[i + 1]) << 8 |
                                            times(made.rgba[i + 2]) << 16 | a << 24);
        }
    }
    return picture;
}

// Pictures are kept by the sprite's address, so a sprite must stay where it is while its picture
// is in use.
const SoftPainter::Picture& SoftPainter::PictureOf(const Sprite& sprite) {
    if (auto it = pictures_.find(&sprite); it != pictures_.end()) return it->second;
    // The whole picture is painted now, so rows that PaintBand has gathered for this sprite are no
    // longer needed.
    if (painting_.sprite == &sprite) painting_ = {};
    return pictures_.emplace(&sprite, Premultiplied(assets_.PaintSprite(sprite.name, 0, 0))).first->second;
}

// Paints the next rows of a picture, spreading the cost over several calls. One sprite is in
// progress at a time, and asking for another discards the rows gathered so far.
void SoftPainter::PaintBand(const Sprite& sprite) {
    if (painting_.sprite != &sprite) painting_ = {&sprite, 0, {}};
    const int from = painting_.rows;
    // The width is not known until the first band returns, so that band has a fixed number of
    // rows. Later bands take as many rows as fit in kBandPixels, and at least one, so that the
    // work moves forward.
    const int rows = from > 0 ? std::max(1, kBandPixels / std::max(painting_.made.width, 1)) : kFirstBandRows;
    tf::Picture band = assets_.PaintSpriteRows(sprite.name, from, from + rows);
    tf::Picture& made = painting_.made;
    if (from == 0) {
        made = std::move(band);
    } else if (band.width == made.width && band.height == made.height && band.rgba.size() == made.rgba.size()) {
        const std::size_t row = static_cast<std::size_t>(made.width) * 4;
        // A band comes at the full size of the picture, so its rows sit at the same byte offsets
        // in both and just the new ones are copied.
        const auto begin = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(from) * row);
        const auto end = static_cast<std::ptrdiff_t>(static_cast<std::size_t>(std::min(from + rows, made.height)) * row);
        std::copy(band.rgba.begin() + begin, band.rgba.begin() + end, made.rgba.begin() + begin);
    } else {
        made = assets_.PaintSprite(sprite.name, 0, 0);  // bands that do not fit: the picture whole
        painting_.rows = made.height;
    }
    painting_.rows = std::max(painting_.rows, from + rows);
    // A sprite with no picture is stored as well, so the next Prepare finds it and does not try to
    // paint it again.
    if (made.width <= 0 || painting_.rows >= made.height) {
        pictures_.emplace(&sprite, Premultiplied(made));
        painting_ = {};
    }
}

// The edges are snapped one by one, not a corner and a size, so two sprites that share an edge in
// canvas units also share it in pixels, with no gap between them.
PixelRect SoftPainter::SpriteBox(const Rect& r) const {
    const Rect p = ToPixels(r);
    if (!(p.w > 0.0f) || !(p.h > 0.0f)) return {};
    return {Snap(p.x), Snap(p.y), Snap(p.x + p.w), Snap(p.y + p.h)};
}

// Does at most one band of work a call and returns true once nothing is left to prepare. Painting
// comes first and scaling after it, so the caller repeats the call until it is true; drawing
// earlier still works, but does the rest in one go.
bool SoftPainter::Prepare(const Sprite& sprite, const Rect& r, const Color& tint) {
    // What DrawSprite would draw, and nothing else (the caller leaves out what its clips hide).
    const PixelRect box = SpriteBox(r);
    const int w = box.x1 - box.x0;
    const int h = box.y1 - box.y0;
    const PixelRect area = Intersection(box, {0, 0, width_, height_});
    if (Channel(tint.a) == 0 || w <= 0 || h <= 0 || area.empty()) return true;
    auto it = pictures_.find(&sprite);
    if (it == pictures_.end()) {
        PaintBand(sprite);
        return false;  // and then it is scaled
    }
    const Picture& picture = it->second;
    // Also true for an empty picture and for one too large to keep, which DrawSprite scales as it
    // draws.
    if (picture.width == 0 || !Keepable(w, h) || scaledAt_.count({&sprite, w, h}) > 0) return true;
    ScaleBand(sprite, picture, w, h);
    return scaledAt_.count({&sprite, w, h}) > 0;
}

bool SoftPainter::Keepable(int width, int height) const {
    // In 64 bits: on the page a size_t has 32.
    const std::uint64_t wanted = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4u;
    // One copy may take up to a quarter of the budget, so it cannot push out everything else by
    // itself. A budget of 64 MiB would allow 2048 by 2048 pixels at four bytes each.
    return wanted <= scaledBudget_ / 4;
}

SoftPainter::Scaled SoftPainter::Unscaled(const ScaledKey& key) {
    Scaled made{key, std::vector<std::uint32_t>(static_cast<std::size_t>(key.width) * static_cast<std::size_t>(key.height)), {}, {}, 0};
    // Room for one more entry than there are rows: Keep adds the closing one.
    made.rowRuns.reserve(static_cast<std::size_t>(key.height) + 1);
    return made;
}

void SoftPainter::ScaleBand(const Sprite& sprite, const Picture& picture, int width, int height) {
    const ScaledKey key{&sprite, width, height};
    // A different sprite or size starts again from row 0, and the unfinished copy is lost.
    if (!(making_.key == key)) {
        making_ = {key, 0, Unscaled(key)};
    }
    // The tables are made again for each band because a DrawSprite or DrawText between two bands
    // writes other values into them.
    across_.Make(picture.width, width, 0, width);
    down_.Make(picture.height, height, 0, height);
    const int to = std::min(height, making_.rows + std::max(1, kBandPixels / width));
    ScaleRows(picture, making_.scaled, making_.rows, to);
    making_.rows = to;
    if (to < height) return;
    // The finished copy is moved into the cache before making_ is reset, so the next band starts
    // with nothing in progress.
    Keep(std::move(making_.scaled));
    making_ = {};
}

// Lists for each target pixel which source pixels it reads and with what weights, in 1/256. The
// weights of one target pixel add up to exactly 256, so a flat colour comes through scaling
// unchanged.
void SoftPainter::Taps::Make(int source, int target, int from, int to) {
    first.clear();
    offset.clear();
    count.clear();
    weights.clear();
    const double step = static_cast<double>(source) / static_cast<double>(target);
    for (int t = from; t < to; ++t) {
        offset.push_back(static_cast<int>(weights.size()));
        if (step <= 1.0) {
            // Growing: the two nearest source pixels, weighted by nearness.
            const double u = std::clamp((static_cast<double>(t) + 0.5) * step - 0.5, 0.0, static_cast<double>(source - 1));
            int i = static_cast<int>(u);
            int w = i + 1 < source ? static_cast<int>(std::lround((u - static_cast<double>(i)) * 256.0)) : 0;
            // A weight that rounds up to 256 means the next pixel alone, so it moves there and no
            // zero weight is stored.
            if (w >= 256) {
                ++i;
                w = 0;
            }
            first.push_back(i);
            weights.push_back(256 - w);
            if (w > 0) weights.push_back(w);
        } else {
            // Shrinking: the average of the source pixels the target pixel covers, by how much.
            const double lo = static_cast<double>(t) * step;
            const double hi = std::fmin(static_cast<double>(t + 1) * step, static_cast<double>(source));
            const int i0 = std::min(static_cast<int>(lo), source - 1);
            const int i1 = std::max(i0 + 1, std::min(source, static_cast<int>(std::ceil(hi))));
            first.push_back(i0);
            // Running totals are rounded rather than single shares, so that rounding errors do not
            // add up. Five pixels shrunk to two give a step of 2.5; the first target pixel has
            // totals 102, 205 and 256, and so weights 102, 103 and 51.
            int before = 0;
            for (int i = i0; i < i1; ++i) {
                const double end = i + 1 < i1 ? static_cast<double>(i + 1) : hi;
                const int upTo = i + 1 < i1 ? static_cast<int>(std::lround((end - lo) / step * 256.0)) : 256;
                weights.push_back(upTo - before);
                before = upTo;
            }
        }
        count.push_back(static_cast<int>(weights.size()) - offset.back());
    }
}

std::size_t SoftPainter::ScaledHash::operator()(const ScaledKey& k) const {
    const auto h = std::hash<const void*>{}(k.sprite);
    return h ^ (static_cast<std::size_t>(static_cast<unsigned>(k.width)) * 0x9e3779b1u) ^
           (static_cast<std::size_t>(static_cast<unsigned>(k.height)) << 16);
}

// Here row counts entries of down_, not rows of the picture: DrawSprite makes the table for just
// the visible rows and starts at 0. across_ and down_ must both have been made for this picture
// beforehand.
void SoftPainter::ScaleRow(const Picture& picture, std::size_t row, std::uint32_t* out) {
    const std::size_t n = across_.first.size();
    sums_.assign(n * 4, 0);
    const int ys = down_.offset[row];
    for (int k = 0; k < down_.count[row]; ++k) {
        const int wy = down_.weights[static_cast<std::size_t>(ys + k)];
        if (wy == 0) continue;
        const std::uint32_t* source = picture.premultiplied.data() +
                                      static_cast<std::size_t>(down_.first[row] + k) * static_cast<std::size_t>(picture.width);
        for (std::size_t x = 0; x < n; ++x) {
            const std::uint32_t* from = source + across_.first[x];
            const int* wx = across_.weights.data() + across_.offset[x];
            std::int32_t c[4] = {0, 0, 0, 0};
            for (int i = 0; i < across_.count[x]; ++i) {
                const auto s = from[i];
                c[0] += static_cast<std::int32_t>(s & 0xffu) * wx[i];
                c[1] += static_cast<std::int32_t>((s >> 8) & 0xffu) * wx[i];
                c[2] += static_cast<std::int32_t>((s >> 16) & 0xffu) * wx[i];
                c[3] += static_cast<std::int32_t>(s >> 24) * wx[i];
            }
            // Both sets of weights add up to 256, so a sum is at most 255 * 65536 = 16711680, well
            // within 32 bits.
            for (int ch = 0; ch < 4; ++ch) sums_[x * 4 + static_cast<std::size_t>(ch)] += c[ch] * wy;
        }
    }
    for (std::size_t x = 0; x < n; ++x) {
        std::uint32_t v = 0;
        // Divides by 65536, with half of it added first to round. All four channels use the same
        // weights, so colours stay at or below their alpha.
        for (std::size_t ch = 0; ch < 4; ++ch) v |= static_cast<std::uint32_t>((sums_[x * 4 + ch] + 32768) >> 16) << (8 * ch);
        out[x] = v;
    }
}

// Finds or makes the copy at this size, or returns null when it is too large to keep. The pointer
// holds until the copy is dropped from the cache.
const SoftPainter::Scaled* SoftPainter::ScaledOf(const Sprite& sprite, const Picture& picture, int width, int height) {
    const ScaledKey key{&sprite, width, height};
    if (auto it = scaledAt_.find(key); it != scaledAt_.end()) {
        // Moves the copy to the front as the latest used. Splicing a list leaves its iterators
        // valid, so scaledAt_ needs no change.
        scaled_.splice(scaled_.begin(), scaled_, it->second);
        return &*it->second;
    }
    if (!Keepable(width, height)) return nullptr;
    // The copy is made whole below, so the part ScaleBand has finished is dropped.
    if (making_.key == key) making_ = {};
    Scaled made = Unscaled(key);
    across_.Make(picture.width, width, 0, width);
    down_.Make(picture.height, height, 0, height);
    ScaleRows(picture, made, 0, height);
    return &Keep(std::move(made));
}

// Rows must come in order and without gaps, across calls too: each one appends its start to
// rowRuns, and that position is how DrawSprite finds it.
void SoftPainter::ScaleRows(const Picture& picture, Scaled& made, int from, int to) {
    const int width = made.key.width;
    for (int y = from; y < to; ++y) {
        std::uint32_t* row = made.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        ScaleRow(picture, static_cast<std::size_t>(y), row);
        // Clear pixels are skipped and opaque ones copied: blending them would give the same.
        made.rowRuns.push_back(static_cast<std::uint32_t>(made.runs.size()));
        // Splits the row where pixels change between clear, partly clear and opaque. Alphas 0, 0,
        // 255, 255, 128 give two runs: 2 to 4 opaque and 4 to 5 blended.
        for (int x = 0; x < width;) {
            const std::uint32_t a = row[x] >> 24;
            int end = x + 1;
            while (end < width && (row[end] >> 24 == 0) == (a == 0) && (row[end] >> 24 == 255u) == (a == 255u)) ++end;
            if (a != 0) made.runs.push_back({x, end, a == 255u});
            x = end;
        }
    }
}

const SoftPainter::Scaled& SoftPainter::Keep(Scaled made) {
    // The closing entry: row y has the runs from rowRuns[y] up to rowRuns[y + 1], and this gives
    // the last row its end.
    made.rowRuns.push_back(static_cast<std::uint32_t>(made.runs.size()));
    made.bytes = made.pixels.size() * sizeof(std::uint32_t) + made.runs.size() * sizeof(Run) +
                 made.rowRuns.size() * sizeof(std::uint32_t);
    ++spritesScaled_;
    scaledBytes_ += made.bytes;
    scaled_.push_front(std::move(made));
    scaledAt_.emplace(scaled_.front().key, scaled_.begin());
    // The least of 1 protects the copy just added at the front, so the reference returned below is
    // valid even if that copy alone is over the budget.
    KeepScaled(scaledBudget_, 1);  // the older ones make room for it
    return scaled_.front();
}

// Drops copies from the back, the ones unused for longest, until the total fits or just `least`
// are left.
void SoftPainter::KeepScaled(std::size_t bytes, std::size_t least) {
    while (scaled_.size() > least && scaledBytes_ > bytes) {
        scaledBytes_ -= scaled_.back().bytes;
        // The index entry goes first, since its key is read from the list element that the next
        // line destroys.
        scaledAt_.erase(scaled_.back().key);
        scaled_.pop_back();
    }
}

void SoftPainter::SetSpriteCacheBytes(std::size_t bytes) {
    scaledBudget_ = bytes;
    // With a least of 0 even the latest copy may go, so pointers from ScaledOf must not be held
    // across this call.
    KeepScaled(bytes, 0);
}

void SoftPainter::BlendRow(std::uint32_t* row, const std::uint32_t* from, int count, const int factors[4]) {
    if (factors[0] == 255 && factors[1] == 255 && factors[2] == 255 && factors[3] == 255) return OverRow(row, from, count);
    // Tinted: each byte by its channel's factor, then blended.
    tinted_.resize(static_cast<std::size_t>(count));
    const std::uint8_t* in = Bytes(from);
    std::uint8_t* out = Bytes(tinted_.data());
    const std::uint32_t k[4] = {static_cast<std::uint32_t>(factors[0]), static_cast<std::uint32_t>(factors[1]),
                                static_cast<std::uint32_t>(factors[2]), static_cast<std::uint32_t>(factors[3])};
    for (int i = 0; i < count * 4; i += 4) {
        for (int ch = 0; ch < 4; ++ch) out[i + ch] = static_cast<std::uint8_t>(Div255(in[i + ch] * k[ch]));
    }
    OverRow(row, tinted_.data(), count);
}

// Draws the parts of a sprite that lie inside the clip. Whatever Prepare has not finished, the
// picture or its scaled copy, is made here in full.
void SoftPainter::DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint) {
    const int ta = Channel(tint.a);
    if (ta == 0) return;
    const PixelRect box = SpriteBox(r);
    const int X0 = box.x0, Y0 = box.y0, X1 = box.x1, Y1 = box.y1;
    const int w = X1 - X0;
    const int h = Y1 - Y0;
    const PixelRect area = Intersection(box, clips_.back());
    if (w <= 0 || h <= 0 || area.empty()) return;
    const Picture& picture = PictureOf(sprite);
    if (picture.width == 0) return;
    // Colours are multiplied by the tint and by its alpha, as the alpha is.
    const auto factor = [ta](float c) { return static_cast<int>(Div255(static_cast<std::uint32_t>(Channel(c) * ta))); };
    // Colours are premultiplied, so they need the tint's alpha as well as its colour. Red 0.5 at
    // alpha 0.5 gives factors 64 for red and 128 for alpha; no colour factor exceeds ta, so the
    // tinted pixels are still premultiplied.
    const int factors[4] = {factor(tint.r), factor(tint.g), factor(tint.b), ta};
    const int count = area.x1 - area.x0;
    if (const Scaled* scaled = ScaledOf(sprite, picture, w, h)) {
        const bool plain = factors[0] == 255 && factors[1] == 255 && factors[2] == 255 && factors[3] == 255;
        for (int y = area.y0; y < area.y1; ++y) {
            const auto sy = static_cast<std::size_t>(y - Y0);
            const std::uint32_t* from = scaled->pixels.data() + sy * static_cast<std::size_t>(w);
            std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
            for (std::uint32_t i = scaled->rowRuns[sy]; i < scaled->rowRuns[sy + 1]; ++i) {
                const Run& run = scaled->runs[i];
                // Runs are stored relative to the sprite's left edge, so they are moved to the
                // framebuffer and then cut to the visible columns.
                const int x0 = std::max(area.x0, X0 + run.x0);
                const int x1 = std::min(area.x1, X0 + run.x1);
                if (x0 >= x1) continue;
                const std::uint32_t* source = from + (x0 - X0);
                // Opaque pixels may be copied just when the tint changes nothing; with a fading
                // tint they have to be blended.
                if (run.opaque && plain) {
                    std::copy(source, source + (x1 - x0), row + x0);
                } else {
                    BlendRow(row + x0, source, x1 - x0, factors);
                }
            }
        }
        return;
    }
    // Too large to keep: scaled as drawn, only where it shows, the same way.
    ++spritesScaled_;
    // The weights depend on a pixel's place in the whole sprite, not on the visible part, so a
    // sprite cut by a clip looks the same as one drawn whole.
    across_.Make(picture.width, w, area.x0 - X0, area.x1 - X0);
    down_.Make(picture.height, h, area.y0 - Y0, area.y1 - Y0);
    line_.resize(static_cast<std::size_t>(count));
    for (int y = area.y0; y < area.y1; ++y) {
        ScaleRow(picture, static_cast<std::size_t>(y - area.y0), line_.data());
        BlendRow(pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + area.x0, line_.data(), count, factors);
    }
}

// Zero, negative, NaN and infinite scales count as 1, so WrapWidth can divide by the result.
float SoftPainter::Grow(const TextStyle& style) { return style.scale > 0.0f && std::isfinite(style.scale) ? style.scale : 1.0f; }

// Text is centred vertically whatever its alignment. A text 40 wide at scale 1.5 takes 60; in a
// box of 100 it starts 20 in when centred and 40 in when right-aligned.
Rect SoftPainter::Place(float width, float height, const Rect& box, const TextStyle& style) {
    const float grow = Grow(style);
    const float w = width * grow;
    const float h = height * grow;
    const float x = style.align == TextAlign::Center ? box.x + (box.w - w) * 0.5f
                                                     : (style.align == TextAlign::Right ? box.x + box.w - w : box.x);
    return {x, box.y + (box.h - h) * 0.5f, w, h};
}

float SoftPainter::WrapWidth(const Rect& box, const TextStyle& style) const {
    // Lines are broken before the text grows, so the width is divided first: a box of 300 at scale
    // 1.5 breaks at 200, and the grown lines fill 300 again.
    return style.wrap ? box.w / Grow(style) : 0.0f;
}

Rect SoftPainter::TextBounds(std::string_view text, const Rect& box, const TextStyle& style) {
    const TextMasks::Extent extent = texts_.Measure(text, style.size, style.bold, WrapWidth(box, style));
    // A text that measures nothing gets a box of no size at the corner, not one centred in the
    // box.
    if (!(extent.width > 0.0f) && !(extent.height > 0.0f)) return {box.x, box.y, 0.0f, 0.0f};
    return Place(extent.width, extent.height, box, style);
}

void SoftPainter::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
    const auto alpha = static_cast<std::uint32_t>(Channel(style.color.a));
    if (alpha == 0 || clips_.back().empty()) return;
    // The mask is asked for without style.scale, so a pulsing text uses the same mask throughout
    // and just its placing changes.
    const TextMasks::Mask* mask = texts_.Get(text, style.size, style.bold, style.align, WrapWidth(box, style), scale_);
    if (mask == nullptr) return;
    const Rect b = ToPixels(Place(mask->unitWidth, mask->unitHeight, box, style));
    // The places are cast to int further down, which is undefined for NaN and huge values; the
    // negated comparisons catch both.
    if (!(std::fabs(b.x) < kFar) || !(std::fabs(b.y) < kFar) || !(b.w < kFar) || !(b.h < kFar)) return;
    const std::uint32_t colour = PackRgb(style.color) | kOpaque;
    const std::uint8_t* coverage = mask->coverage.data();
    const auto maskWidth = static_cast<std::size_t>(mask->width);
    if (Grow(style) == 1.0f) {
        // On whole pixels, rounded down: the mask is at most a pixel wider than the text, so it
        // stays within a box the text fits.
        const float left = std::floor(b.x);
        const float top = std::floor(b.y);
        const PixelRect area = Bounds(left, top, left + static_cast<float>(mask->width), top + static_cast<float>(mask->height));
        if (area.empty()) return;
        const int x0 = static_cast<int>(left);
        const int y0 = static_cast<int>(top);
        for (int y = area.y0; y < area.y1; ++y) {
            std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
            MixCover(row + area.x0, coverage + static_cast<std::size_t>(y - y0) * maskWidth + static_cast<std::size_t>(area.x0 - x0),
                      area.x1 - area.x0, colour, alpha);
        }
        return;
    }
    // A pulsing text: the mask scaled smoothly.
    const PixelRect area = Bounds(std::ceil(b.x - 0.5f), std::ceil(b.y - 0.5f), std::ceil(b.x + b.w - 0.5f),
                                  std::ceil(b.y + b.h - 0.5f));
    if (area.empty()) return;
    // Borrows two of the scaling lists as scratch, with one start and one weight per column. Their
    // offsets and counts do not match meanwhile, but Make clears all four lists before a sprite
    // uses them.
    across_.first.resize(static_cast<std::size_t>(area.x1 - area.x0));
    across_.weights.resize(across_.first.size());
    Sample(b.x, b.w, mask->width, area.x0, area.x1, [this, &area](int t, int i, int wx) {
        across_.first[static_cast<std::size_t>(t - area.x0)] = i;
        across_.weights[static_cast<std::size_t>(t - area.x0)] = wx;
    });
    Sample(b.y, b.h, mask->height, area.y0, area.y1, [&](int y, int sy, int wy) {
        const std::uint8_t* up = coverage + static_cast<std::size_t>(sy) * maskWidth;
        // With no weight on the next row the same row is read twice, so the last row of the mask
        // does not lead past its end.
        const std::uint8_t* down = wy > 0 ? up + maskWidth : up;
        std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (int x = area.x0; x < area.x1; ++x) {
            const auto c = static_cast<std::size_t>(x - area.x0);
            const int i = across_.first[c];
            const int wx = across_.weights[c];
            const int i1 = wx > 0 ? i + 1 : i;
            const int upper = up[i] * (256 - wx) + up[i1] * wx;
            const int lower = down[i] * (256 - wx) + down[i1] * wx;
            // The weights multiply to 65536, so the shift brings the sum back to 0 to 255, and
            // 32768 rounds it.
            const auto a = static_cast<std::uint32_t>((upper * (256 - wy) + lower * wy + 32768) >> 16);
            Mix(row[x], colour, Div255(a * alpha));
        }
    });
}

float SoftPainter::TextWidth(std::string_view text, const TextStyle& style) {
    // The width without wrapping and without style.scale; TextBounds is the one that counts both.
    return texts_.Width(text, style.size, style.bold);
}

}  // namespace tf
