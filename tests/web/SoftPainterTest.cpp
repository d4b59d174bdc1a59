// Our own rasteriser: shapes, clips, sprites, texts and the letterbox, read back pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "art/GameArt.h"
#include "art/MonsterNames.h"
#include "render/SoftPainter.h"

namespace tf {
namespace {

// Checks the software painter by drawing into its pixel buffer and reading colours back. The
// fixture fits the painter to 540 x 960, where one canvas unit is one pixel, so the simpler tests
// can name exact pixels and count those that differ from the background. The tests of sprite
// caching and of making pictures ahead instead draw one scene with two painters and compare their
// whole buffers, while counters show how much scaling was done. Both painters must be fitted to
// the same size and given the same calls in the same order for that comparison to mean anything.
struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints the two
// colours rather than raw bytes.
void PrintTo(const Rgb& c, std::ostream* os) { *os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// What BeginFrame leaves on the canvas. Drawn counts against it, so it must change together with
// the painter's own background.
constexpr Rgb kBack{0x16, 0x1a, 0x24};
constexpr Rgb kBar{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};

// Two pictures: "dot", a white disc on a clear 8 x 8 square, and "ramp", 7 x 5 pixels of every
// colour and alpha from clear through half to opaque.
class DotArt final : public Assets {
public:
    // Computed from the name alone: the requested size is ignored, so the scaling under test is
    // all the painter's own work.
    Picture PaintSprite(std::string_view name, int, int) const override {
        if (name == "ramp") {
            Picture p{7, 5, std::vector<std::uint8_t>(7 * 5 * 4, 0)};
            // Here i / 4 is the pixel's index, so neighbouring pixels and channels differ: byte 4,
            // the red of pixel 1, is 4 * 37 + 11 = 159.
            for (std::size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = static_cast<std::uint8_t>((i * 37 + i / 4 * 11) % 256);
            for (std::size_t i = 3; i < 7 * 4; i += 4) p.rgba[i] = 255;  // an opaque top row
            // Only the alpha bytes are cleared, at 31, 35 up to 55. The colours beneath stay, as
            // in byte 28, which is 89, so the picture holds colour that must not show.
            for (std::size_t i = 7 * 4 + 3; i < 14 * 4; i += 4) p.rgba[i] = 0;  // a clear second
            return p;
        }
        // Names other than the two known ones get an empty picture.
        if (name != "dot") return {};
        Picture p{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 0)};
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // The centre lies between pixels 3 and 4, which makes the disc symmetric. Pixel
                // (0, 0) has 12.25 + 12.25 = 24.5, beyond 16, and stays clear; (1, 1) has 12.5 and
                // is white. Each corner loses three pixels.
                const float dx = static_cast<float>(x) - 3.5f, dy = static_cast<float>(y) - 3.5f;
                if (dx * dx + dy * dy > 16.0f) continue;
                const auto i = static_cast<std::size_t>(y * 8 + x) * 4;
                p.rgba[i] = p.rgba[i + 1] = p.rgba[i + 2] = p.rgba[i + 3] = 255;
            }
        }
        return p;
    }
    std::vector<std::int16_t> Sound(std::string_view, int) const override { return {}; }
};

class SoftPainterTest : public ::testing::Test {
protected:
    // log_ and art_ are declared before painter_ and so are constructed before it; keep that
    // order, since the painter is built from both.
    SoftPainterTest() : painter_(log_, art_) {
        painter_.FitTo(540, 960);
        painter_.BeginFrame();
    }

    // The buffer holds rows from the top, four bytes a pixel. Coordinates are not checked, so
    // callers must stay inside width() and height(). EXPECT_EQ is used because the ASSERT macros
    // cannot stand in a function that returns a value.
    Rgb At(int x, int y) const {
        const std::uint8_t* p = painter_.pixels() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(painter_.width()) +
                                                     static_cast<std::size_t>(x)) * 4;
        EXPECT_EQ(p[3], 255) << "every pixel is opaque";
        return {p[0], p[1], p[2]};
    }

    // How many pixels of the rect differ from the background.
    int Drawn(int x0, int y0, int x1, int y1) const {
        // The right and bottom bounds are exclusive, as with the painter's rects. A pixel painted
        // in exactly the background colour is not counted.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += At(x, y) == kBack ? 0 : 1;
        return n;
    }

    Log log_;
    DotArt art_;
    SoftPainter painter_;
};

bool SamePixels(const SoftPainter& a, const SoftPainter& b) {
    // Sizes are compared first, so memcmp never runs past the smaller buffer.
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.pixels(), b.pixels(), static_cast<std::size_t>(a.width()) * static_cast<std::size_t>(a.height()) * 4u) == 0;
}

// Sprites grown, shrunk, tinted, faded, cut by a clip and off the edge, on a busy background.
void DrawSprites(SoftPainter& p, const Sprite& ramp, const Sprite& dot) {
    p.BeginFrame();
    // Bars 30 wide start every 45 units, leaving gaps of 15, so a sprite's half-clear parts blend
    // over changing colours and a wrong alpha shows.
    for (int i = 0; i < 12; ++i) p.FillRect({static_cast<float>(i * 45), 0, 30, 960}, Color{0.1f * static_cast<float>(i % 10), 0.5f, 0.8f, 0.7f});
    p.DrawSprite(ramp, {10, 10, 130, 90}, Color{});
    // A fractional place and a size below the picture's own 7 x 5: edges fall inside pixels and
    // the sprite must shrink.
    p.DrawSprite(ramp, {150.4f, 20.6f, 5.3f, 3.2f}, Color{});
    p.DrawSprite(dot, {200, 20, 3, 3}, Color{0.5f, 1, 0.25f, 1});
    p.DrawSprite(ramp, {220, 10, 60, 300}, Color{1, 1, 1, 0.4f});
    p.DrawSprite(ramp, {300, 10, 200, 100}, Color{0.9f, 0.2f, 0.6f, 0.8f});
    p.PushClip({320, 200, 50, 30});
    p.DrawSprite(dot, {300, 180, 120, 120}, Color{});
    p.PopClip();
    p.DrawSprite(ramp, {-40, 400, 100, 100}, Color{});
    // Crosses the right and bottom edges of a 540 x 960 canvas. It has to stay the last call,
    // because the test of the full cache expects this very sprite to be the one kept.
    p.DrawSprite(dot, {500, 900, 100, 100}, Color{});
}

TEST_F(SoftPainterTest, RectsCoverTheirPixelsAndBlendTheirEdgesAndAlpha) {
    painter_.FillRect({10, 10, 20, 5}, Rgba(0xff0000ff));
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(29, 14), kRed);
    EXPECT_EQ(At(30, 14), kBack);
    EXPECT_EQ(At(10, 15), kBack);
    // 20 x 5 pixels: the right and bottom edges are exclusive, as the two background checks above
    // show.
    EXPECT_EQ(Drawn(0, 0, 60, 40), 100);
    // Half a pixel of red over the background, and half-transparent red: the same mix.
    painter_.FillRect({40.5f, 10, 1.5f, 1}, Rgba(0xff0000ff));
    painter_.FillRect({50, 10, 1, 1}, Color{1, 0, 0, 0.5f});
    EXPECT_EQ(At(40, 10), At(50, 10));
    // Half of 255 rounds to 128, leaving 127 for the background, and the added 127 rounds the
    // division to nearest. Red is (32640 + 2794 + 127) / 255 = 139, green 13 and blue 18.
    EXPECT_EQ(At(40, 10), (Rgb{(255 * 128 + 0x16 * 127 + 127) / 255, (0x1a * 127 + 127) / 255, (0x24 * 127 + 127) / 255}));
    EXPECT_EQ(At(41, 10), kRed);
}

TEST_F(SoftPainterTest, ClipsNestAndNothingOutsideIsDrawn) {
    painter_.PushClip({0, 0, 100, 100});
    painter_.PushClip({50, 50, 100, 100});
    painter_.FillRect({0, 0, 540, 960}, Rgba(0xff0000ff));
    painter_.PopClip();
    // The inner clip is cut by the outer one: 50 to 100 on both axes remains, 2500 pixels.
    EXPECT_EQ(Drawn(0, 0, 540, 960), 50 * 50);
    // With the inner clip popped the outer one holds again, so green reaches (99, 99) but not
    // (100, 100).
    painter_.FillRect({0, 0, 540, 960}, Rgba(0x00ff00ff));
    painter_.PopClip();
    painter_.PopClip();  // one too many is harmless
    EXPECT_EQ(At(99, 99), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(100, 100), kBack);
    // An empty clip draws nothing at all; NaN and infinite rects neither crash nor draw.
    painter_.PushClip({10, 10, 0, 10});
    painter_.FillRect({0, 0, 540, 960}, Rgba(0x0000ffff));
    painter_.PopClip();
    painter_.FillRect({std::nanf(""), 0, 10, 10}, Rgba(0x0000ffff));
    // This rect does cover (200, 200), but the last byte of the colour is its alpha, here 0, so
    // the background stays.
    painter_.FillRoundedRect({0, 0, 1e30f, 1e30f}, 8, Rgba(0x0000ff00));
    EXPECT_EQ(At(200, 200), kBack);
    // The rect runs from -1e30 to 2e30 and spans the canvas. Half its side is 1.5e30, less than
    // the border's 2e30, so no hollow middle is left.
    painter_.StrokeRoundedRect({-1e30f, -1e30f, 3e30f, 3e30f}, 8, 2e30f, Rgba(0x0000ffff));
    painter_.DrawText("far away", {-1e30f, 1e30f, 100, 40}, {24.0f, false, Rgba(0xffffffff)});
    EXPECT_EQ(At(200, 200), (Rgb{0, 0, 255})) << "a border wider than half its rect fills it";
    // Sprites, panels and texts of no size, NaN or far away draw nothing.
    painter_.BeginFrame();
    const Sprite dot{"dot"};
    const float nan = std::nanf("");
    // Sizes can vanish in float arithmetic: 200 + 1e-9f is 200 again, and 1e30f + 10 is 1e30f, so
    // the right edge falls on the left one.
    for (const Rect& r : {Rect{nan, 0, 10, 10}, Rect{0, 0, nan, 10}, Rect{1e30f, 0, 10, 10}, Rect{-1e30f, -1e30f, 10, 10},
                          Rect{0, 0, -5, 10}, Rect{200, 200, 1e-9f, 1e-9f}}) {
        painter_.DrawSprite(dot, r, Color{});
        painter_.FillRoundedRect(r, 8, Rgba(0x00ff00ff));
        painter_.StrokeRoundedRect(r, nan, 2, Rgba(0x00ff00ff));
        painter_.FillRect(r, Rgba(0x00ff00ff));
    }
    for (const Rect& r : {Rect{nan, 0, 10, 10}, Rect{0, nan, 10, 10}, Rect{1e30f, 0, 10, 10}, Rect{0, -1e30f, 10, 10}}) {
        painter_.DrawText("nowhere", r, {24.0f, false, Rgba(0x00ff00ff), TextAlign::Center, true, 1.0f});
    }
    painter_.DrawText("no size", {0, 0, 540, 960}, {nan, false, Rgba(0x00ff00ff)});
    painter_.DrawText("huge", {0, 0, 540, 960}, {1e30f, true, Rgba(0x00ff00ff), TextAlign::Left, true, 1.0f});
    painter_.DrawText("pulse", {0, 0, 540, 960}, {24.0f, false, Rgba(0x00ff00ff), TextAlign::Left, false, 1e30f});
    painter_.FillRoundedRect({10, 10, 100, 100}, 1e30f, Rgba(0x00ff00ff));  // as round as it can be
    painter_.StrokeRoundedRect({300, 300, 100, 100}, 8, nan, Rgba(0x00ff00ff));
    // Comparing the two counts proves that no pixel outside the square changed, without fixing how
    // many the curved edge covers.
    EXPECT_EQ(Drawn(0, 0, 540, 960), Drawn(10, 10, 110, 110)) << "only the round panel shows";
    EXPECT_EQ(At(60, 60), (Rgb{0, 255, 0}));
    // The radius is held to half the side, giving a circle of radius 50 around (60, 60). The
    // middle of pixel (11, 11) is about 68.6 away, well outside.
    EXPECT_EQ(At(11, 11), kBack);
}

TEST_F(SoftPainterTest, RoundedCornersAndStrokesLeaveTheOutsideAndInside) {
    painter_.FillRoundedRect({100, 100, 100, 60}, 20, Rgba(0xff0000ff));
    EXPECT_EQ(At(100, 100), kBack) << "the corner is cut";
    EXPECT_EQ(At(150, 100), kRed) << "the straight top edge is not";
    EXPECT_EQ(At(150, 130), kRed);
    painter_.StrokeRoundedRect({300, 100, 100, 60}, 10, 4, Rgba(0xff0000ff));
    // The border lies inside the rect: the top one takes rows 100 to 103.
    EXPECT_EQ(At(350, 101), kRed);
    EXPECT_EQ(At(350, 130), kBack) << "a border leaves its middle";
    EXPECT_EQ(At(300, 100), kBack);
    // Left and right, top and bottom mirror each other.
    for (int i = 0; i < 12; ++i) {
        // The rect's last column is 399 and its last row 159, hence the mirrored indices. Twelve
        // diagonal steps go from the cut corner through the border into the middle.
        EXPECT_EQ(At(300 + i, 100 + i), At(399 - i, 100 + i));
        EXPECT_EQ(At(300 + i, 100 + i), At(300 + i, 159 - i));
    }
}

TEST_F(SoftPainterTest, SpritesAreScaledTintedAndLeaveTheirClearParts) {
    Sprite round{"dot"};
    // The tint multiplies the picture's colours, so white times red is pure red, while the disc's
    // clear pixels stay clear.
    painter_.DrawSprite(round, {100, 100, 200, 200}, Color{1, 0, 0, 1});
    EXPECT_EQ(At(200, 200), kRed) << "white tinted red";
    EXPECT_EQ(At(101, 101), kBack) << "the disc's clear corner";
    EXPECT_EQ(Drawn(0, 0, 100, 540), 0);
    EXPECT_EQ(Drawn(300, 0, 540, 540), 0);
    painter_.DrawSprite(round, {400, 400, 50, 50}, Color{1, 1, 1, 0});
    EXPECT_EQ(Drawn(400, 400, 450, 450), 0) << "a clear tint draws nothing";
}

TEST_F(SoftPainterTest, ASpriteAtItsCachedSizeIsWhatScalingItAsDrawnGives) {
    const Sprite ramp{"ramp"};
    const Sprite dot{"dot"};
    SoftPainter uncached(log_, art_);
    // With no room in the cache this painter is the reference that the cached one must match byte
    // for byte.
    uncached.SetSpriteCacheBytes(0);  // every sprite scaled as it is drawn
    // Against the canvas width of 540 these scale by 1, by about 2.17 and by about 0.83, so sprite
    // edges also land between pixels.
    for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1170, 2532}, std::pair{448, 797}}) {
        SCOPED_TRACE(w);
        painter_.FitTo(w, h, CanvasHeightFor(w, h));
        uncached.FitTo(w, h, CanvasHeightFor(w, h));
        DrawSprites(painter_, ramp, dot);
        DrawSprites(uncached, ramp, dot);
        EXPECT_TRUE(SamePixels(painter_, uncached));
        EXPECT_EQ(uncached.spriteCacheBytes(), 0u);
        // Drawn again from the cache: nothing is scaled anew, and the same pixels.
        const std::uint64_t scaled = painter_.spritesScaled();
        // DrawSprites begins with BeginFrame, so the second round starts from a fresh background
        // and half-clear colours do not pile up.
        DrawSprites(painter_, ramp, dot);
        EXPECT_EQ(painter_.spritesScaled(), scaled);
        EXPECT_TRUE(SamePixels(painter_, uncached));
    }
}

// Made ahead as the page makes them (SoftPainter::Prepare), step by step, counting the steps.
class Ahead final : public Painter {
public:
    // Keeps a reference and owns nothing, so the painter must outlive this object.
    explicit Ahead(SoftPainter& painter) : painter_(painter) {}
    void FillRect(const Rect&, const Color&) override {}
    void FillRoundedRect(const Rect&, float, const Color&) override {}
    void StrokeRoundedRect(const Rect&, float, float, const Color&) override {}
    // Each call of Prepare that returns false is one step with work left; true ends the loop. A
    // picture that is ready, or that will not show, therefore adds no steps.
    void DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint) override {
        while (!painter_.Prepare(sprite, r, tint)) ++steps;
    }
    void DrawText(std::string_view, const Rect&, const TextStyle&) override {}
    float TextWidth(std::string_view, const TextStyle&) override { return 0.0f; }
    Rect TextBounds(std::string_view, const Rect& box, const TextStyle&) override { return box; }
    // Clips go to the real painter, so that Prepare judges a sprite under the same clip as the
    // drawing will.
    void PushClip(const Rect& r) override { painter_.PushClip(r); }
    void PopClip() override { painter_.PopClip(); }
    int steps = 0;

private:
    SoftPainter& painter_;
};

// The game's own pictures, large: a background, a monster grown, one cut by a clip, one faded
// out, one off the canvas.
void DrawGameArt(Painter& p, const Sprite& backdrop, const Sprite& monster, const Sprite& hidden) {
    p.DrawSprite(backdrop, {0, 80, 540, 456}, Color{});
    p.DrawSprite(monster, {120, 200, 300, 300}, Color{1, 0.8f, 0.8f, 1});
    p.PushClip({0, 0, 540, 100});
    // Only the part above y = 100 shows, yet this is a second size of the same monster and needs a
    // scaled picture of its own.
    p.DrawSprite(monster, {100, 60, 120, 120}, Color{});
    p.PopClip();
    p.DrawSprite(hidden, {10, 10, 100, 100}, Color{1, 1, 1, 0});
    // Starts at x = 600, past the canvas's right edge at 540.
    p.DrawSprite(hidden, {600, 10, 100, 100}, Color{});
}

TEST(SoftPainterAhead, PicturesMadeAheadInSmallStepsDrawTheSamePixelsAndNothingIsMadeWhileDrawing) {
    Log log;
    const GameArt art;
    const Sprite backdrop{"Meadow Backdrop"};
    const Sprite monster{MonsterName(4)};
    const Sprite hidden{MonsterName(9)};
    SoftPainter direct(log, art);
    SoftPainter ahead(log, art);
    // The fit comes before anything is prepared, since the pixel size of each picture follows from
    // it.
    for (SoftPainter* p : {&direct, &ahead}) p->FitTo(1170, 2532, CanvasHeightFor(1170, 2532));
    direct.BeginFrame();
    DrawGameArt(direct, backdrop, monster, hidden);

    Ahead steps(ahead);
    DrawGameArt(steps, backdrop, monster, hidden);
    // The background alone is painted in 16 bands and scaled in some 70.
    EXPECT_GT(steps.steps, 80);
    const std::uint64_t scaled = ahead.spritesScaled();
    // The three are the backdrop, the monster at 300 and the monster at 120. The hidden sprite,
    // once clear and once off the canvas, must cost nothing.
    EXPECT_EQ(scaled, 3u) << "what shows, at each size it shows, and nothing else";
    Ahead again(ahead);
    DrawGameArt(again, backdrop, monster, hidden);
    EXPECT_EQ(again.steps, 0) << "made once";
    ahead.BeginFrame();
    DrawGameArt(ahead, backdrop, monster, hidden);
    // An unchanged counter shows that the pictures made ahead had exactly the sizes that drawing
    // asks for.
    EXPECT_EQ(ahead.spritesScaled(), scaled);
    EXPECT_TRUE(SamePixels(direct, ahead));
}

TEST_F(SoftPainterTest, AFullSpriteCacheLetsTheLeastRecentlyDrawnGoAndRedrawsThemTheSame) {
    const Sprite ramp{"ramp"};
    const Sprite dot{"dot"};
    SoftPainter reference(log_, art_);
    reference.FitTo(540, 960);
    DrawSprites(reference, ramp, dot);
    // Room for the largest of them (130 x 90 and 200 x 100 pixels) but not for all.
    const std::size_t budget = 4 * 200 * 100 * 4;
    painter_.SetSpriteCacheBytes(budget);
    DrawSprites(painter_, ramp, dot);
    // Letting pictures go may cost time but must never change a pixel.
    EXPECT_TRUE(SamePixels(painter_, reference));
    EXPECT_LE(painter_.spriteCacheBytes(), budget);
    const std::uint64_t first = painter_.spritesScaled();
    DrawSprites(painter_, ramp, dot);
    EXPECT_GT(painter_.spritesScaled(), first) << "some were let go and scaled again";
    EXPECT_LE(painter_.spriteCacheBytes(), budget);
    EXPECT_TRUE(SamePixels(painter_, reference));
    // The one drawn last is kept: drawing it again scales nothing.
    const std::uint64_t again = painter_.spritesScaled();
    // The same sprite, rect and tint as the last call of DrawSprites, so it must still be in the
    // cache.
    painter_.DrawSprite(dot, {500, 900, 100, 100}, Color{});
    EXPECT_EQ(painter_.spritesScaled(), again);
}

TEST_F(SoftPainterTest, TextsDrawWithinTheirBoundsAndWrap) {
    const TextStyle style{24.0f, false, Rgba(0xffffffff), TextAlign::Center, false, 1.0f};
    const Rect box{0, 100, 540, 40};
    painter_.DrawText("Gold: 1234", box, style);
    const Rect bounds = painter_.TextBounds("Gold: 1234", box, style);
    const int x0 = static_cast<int>(bounds.x), y0 = static_cast<int>(bounds.y);
    const int x1 = static_cast<int>(bounds.x + bounds.w), y1 = static_cast<int>(bounds.y + bounds.h);
    EXPECT_GT(Drawn(x0, y0, x1, y1), 100);
    // The bounds were cut to whole pixels, so equal counts also mean that no ink lies in a
    // fractional last column or row.
    EXPECT_EQ(Drawn(0, 0, 540, 960), Drawn(x0, y0, x1, y1)) << "nothing outside the bounds";
    EXPECT_NEAR(bounds.x + bounds.w * 0.5f, 270.0f, 1.0f) << "centred";
    // Drawn and measured again, as every frame does: laid out and rasterised no more.
    painter_.EndFrame();
    // The counters are read after the first drawing and measuring, so that any later increase
    // would be repeated work.
    const std::uint64_t laidOut = painter_.texts().laidOut();
    const std::uint64_t rasterised = painter_.texts().rasterised();
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(painter_.TextBounds("Gold: 1234", box, style).w, bounds.w);
        painter_.DrawText("Gold: 1234", box, style);
        painter_.EndFrame();
    }
    EXPECT_EQ(painter_.texts().laidOut(), laidOut);
    EXPECT_EQ(painter_.texts().rasterised(), rasterised);
    EXPECT_LT(painter_.TextWidth("Gold: 1", style), painter_.TextWidth("Gold: 1234", style));
    EXPECT_GT(painter_.TextWidth("ab ", style), painter_.TextWidth("ab", style)) << "a trailing space moves the caret";
    EXPECT_GT(painter_.TextWidth("Gold", {24.0f, true, {}}), painter_.TextWidth("Gold", {24.0f, false, {}}));

    TextStyle wrapped = style;
    wrapped.wrap = true;
    const Rect narrow{0, 300, 120, 300};
    // Measured with wrapping on but in a box wide enough for one line, which gives the height that
    // the narrow box's lines are compared with.
    const float oneLine = painter_.TextBounds("a few words to wrap", {0, 300, 540, 300}, wrapped).h;
    const Rect lines = painter_.TextBounds("a few words to wrap", narrow, wrapped);
    EXPECT_GE(lines.h, 3 * oneLine);
    EXPECT_LE(lines.w, narrow.w);
    // A word longer than the line is broken, and broken UTF-8 draws without harm.
    EXPECT_LE(painter_.TextBounds("abcdefghijklmnopqrstuvwxyz", narrow, wrapped).w, narrow.w);
    // The length of 7 takes in the whole literal: a byte that starts nothing, a start without its
    // continuation, an x between spaces, and a character cut short by the end of the text.
    painter_.DrawText(std::string_view("\xff\xc3 x \xe2\x82", 7), {0, 700, 540, 40}, style);
    EXPECT_GT(Drawn(0, 700, 540, 740), 0);
}

TEST_F(SoftPainterTest, TheCanvasIsLetterboxedAndARegionRedrawsOnlyItself) {
    // The height decides the scale: 1000 / 960 is about 1.04, so the canvas is some 562 pixels
    // wide and each bar about 259.
    painter_.FitTo(1080, 1000);  // wider than the portrait canvas: bars left and right
    painter_.BeginFrame();
    float x = 0, y = 0;
    painter_.ToCanvas(540, 500, x, y);
    EXPECT_NEAR(x, 270.0f, 0.5f);  // the bars are whole pixels
    EXPECT_NEAR(y, 480.0f, 0.5f);
    // The window's corner lies in the left bar, so its canvas x is negative, not held at 0.
    painter_.ToCanvas(0, 0, x, y);
    EXPECT_LT(x, 0.0f);
    EXPECT_EQ(At(10, 500), kBar);
    EXPECT_EQ(At(540, 500), kBack);
    painter_.FillRect({0, 0, 540, 960}, Rgba(0xff0000ff));
    EXPECT_EQ(At(10, 500), kBar) << "drawing stays on the canvas";
    // The canvas rect becomes a rect of whole window pixels, with x1 and y1 exclusive. Until
    // EndFrame the fill of the full canvas below may touch only these pixels.
    const PixelRect region = painter_.BeginRegion({100, 100, 10, 10});
    EXPECT_FALSE(region.empty());
    painter_.FillRect({0, 0, 540, 960}, Rgba(0x00ff00ff));
    painter_.EndFrame();
    int green = 0;
    for (int py = 0; py < 1000; ++py)
        for (int px = 0; px < 1080; ++px) green += At(px, py) == Rgb{0, 255, 0} ? 1 : 0;
    // Equality works both ways: more green would mean drawing outside the region, less would mean
    // pixels of it left in the old red.
    EXPECT_EQ(green, (region.x1 - region.x0) * (region.y1 - region.y0));
}

}  // namespace
}  // namespace tf
