#include "art/SpriteArt.h"

#include <algorithm>

#include "art/BackdropArt.h"
#include "art/Canvas.h"
#include "art/IconArt.h"
#include "art/ItemArt.h"
#include "art/MonsterArt.h"

namespace tf {

namespace {

struct Size {
    int w, h;
};

// The shape's own size: what the layout shows it at, so that it is drawn pixel for pixel.
Size OwnSize(const SpriteLook& look) {
    if (look.width > 0 && look.height > 0) return {look.width, look.height};
    switch (look.shape) {
        case SpriteShape::Monster:
            return {256, 256};
        case SpriteShape::Item:
            return {128, 128};
        case SpriteShape::Backdrop:
            return {540, 456};
        case SpriteShape::Icon:
            return {48, 48};  // the layout shows icons at 22 to 48 units
        default:
            return {64, 64};
    }
}

// A square picture set in the middle of a picture of another shape.
Picture Centred(Picture square, int w, int h) {
    // The square must not be larger than w or h, or the offsets below turn negative and the copy
    // leaves the buffer. PaintSprite ensures this by using the shorter side: 300 x 200 gives a
    // square of 200, dx 50 and dy 0.
    if (square.width == w && square.height == h) return square;
    Picture out{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0)};
    const int dx = (w - square.width) / 2, dy = (h - square.height) / 2;
    for (int y = 0; y < square.height; ++y) {
        const auto from = square.rgba.begin() + static_cast<std::ptrdiff_t>(y) * square.width * 4;
        std::copy(from, from + square.width * 4, out.rgba.begin() + (static_cast<std::ptrdiff_t>(y + dy) * w + dx) * 4);
    }
    return out;
}

}  // namespace

Picture PaintSpriteRows(const SpriteLook& look, int from, int to) {
    const Size own = OwnSize(look);
    // A square set in the middle of another shape is painted in its own rows.
    const bool square = look.shape == SpriteShape::Monster || look.shape == SpriteShape::Item ||
                        look.shape == SpriteShape::Icon || look.shape == SpriteShape::Round;
    const int dy = square ? (own.h - std::min(own.w, own.h)) / 2 : 0;
    const art::Canvas::OnlyRows rows(from - dy, to - dy);
    return PaintSprite(look, 0, 0);
}

Picture PaintSprite(const SpriteLook& look, int width, int height) {
    constexpr int kLargest = 2048;
    const Size own = OwnSize(look);
    // Both sides must be positive to count; a single one is ignored and the look's own size is
    // used.
    const bool asked = width > 0 && height > 0;
    const int w = asked ? std::min(width, kLargest) : own.w;
    const int h = asked ? std::min(height, kLargest) : own.h;
    const int square = std::min(w, h);
    // The low 16 bits hold the index; kBossPicture lies just above them and is tested separately.
    const auto pattern = static_cast<int>(look.pattern & 0xffffu);
    // Buttons and panels have the layout's corners (10 units) at their own size.
    const float corner = 10.0f * static_cast<float>(w) / static_cast<float>(own.w);
    switch (look.shape) {
        case SpriteShape::Monster:
            return Centred(art::PaintMonster(pattern, (look.pattern & kBossPicture) != 0, square), w, h);
        case SpriteShape::Item:
            // Undoes ItemPattern: gear 2 in band 3 is packed as 68, and 68 / 32 gives 2, 68 % 32 -
            // 1 gives 3. A remainder of 0 becomes band -1.
            return Centred(art::PaintGear(static_cast<art::Gear>(std::clamp(pattern / 32, 0, art::kGearCount - 1)),
                                          pattern % 32 - 1, square),
                           w, h);
        case SpriteShape::Icon:
            return Centred(
                art::PaintIcon(static_cast<art::Icon>(std::min(pattern, static_cast<int>(art::Icon::Count) - 1)),
                               square),
                w, h);
        case SpriteShape::Backdrop:
            return art::PaintBackdrop(pattern, w, h);
        case SpriteShape::Panel:
            return art::PaintPanel(look.primary, w, h, std::min(corner, static_cast<float>(square) * 0.5f));
        case SpriteShape::Round:
            return Centred(art::PaintButton(look.primary, square, square, static_cast<float>(square) * 0.5f), w, h);
        case SpriteShape::Box:
            break;
    }
    // Boxes arrive here through the break. The cap keeps the corner below half the shorter side,
    // so a straight edge remains.
    return art::PaintButton(look.primary, w, h, std::min(corner, static_cast<float>(square) * 0.45f));
}

}  // namespace tf
