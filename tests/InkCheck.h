#pragma once
// A painter that draws each text alone on a clean canvas with our own rasteriser and finds where
// its pixels fell: any outside the box it was drawn in is an overflow. It also keeps where the
// texts shown on top (those no opaque fill drawn since covers) put their ink, clipped as
// drawn, so tests can find texts drawn over one another; and the texts that put no ink anywhere
// or are drawn smaller than the least text size. It draws at the scale of the surface it is fitted
// to, as the painter it checks. Everything but texts it leaves out.
#include <string>
#include <vector>

#include "render/SoftPainter.h"

namespace tf::test {

class InkCheck final : public Painter {
public:
    struct Overflow {
        std::string text;
        Rect box;
        int x, y;  // a pixel outside the box
    };
    struct Ink {
        std::string text;
        PixelRect bounds;  // where its pixels fell, within the clip it was drawn in; empty for none
    };

    InkCheck(Log& log, const Assets& art);
    // Draws as a SoftPainter fitted to that surface does (540 x 960 pixels until told).
    void FitTo(int width, int height, float canvasHeight);

    void FillRect(const Rect& r, const Color& color) override;
    void FillRoundedRect(const Rect& r, float, const Color& color) override { FillRect(r, color); }
    void StrokeRoundedRect(const Rect&, float, float, const Color&) override {}
    void DrawSprite(const Sprite&, const Rect&, const Color&) override {}
    void PushClip(const Rect& r) override;
    void PopClip() override { clips_.pop_back(); }
    float TextWidth(std::string_view text, const TextStyle& style) override;
    Rect TextBounds(std::string_view text, const Rect& box, const TextStyle& style) override;
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style) override;

    // The overflows as lines for a failure message.
    std::string Describe() const;
    // Pairs of texts on top whose ink overlaps, as lines for a failure message; none is "".
    std::string Overlaps() const;

    std::vector<Overflow> overflows;
    std::vector<Ink> onTop;  // the texts nothing drawn since covers, in drawing order
    std::vector<std::string> inkless;  // drawn, and no pixel of them anywhere
    std::vector<std::string> small;    // drawn smaller than kLeastTextSize, with their size
    int drawn = 0;
    int measured = 0;

private:
    SoftPainter canvas_;
    std::vector<Rect> clips_;
};

}  // namespace tf::test
