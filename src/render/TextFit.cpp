#include "render/TextFit.h"

#include <cmath>
#include <string_view>

#include "base/Utf8.h"

namespace tf {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026
constexpr int kSizeSteps = 6;  // halvings of the range of sizes: to within a quarter of a unit

class Fitter {
public:
    Fitter(const Label& label, float width, float height, Painter& painter)
        : painter_(painter), width_(width), height_(height), wrap_(label.wrap) {
        style_.bold = label.bold;
        style_.align = label.align;
        style_.wrap = label.wrap;
    }

    bool Fits(std::string_view text, float size) {
        style_.size = size;
        if (wrap_) {
            const Rect drawn = painter_.TextBounds(text, {0.0f, 0.0f, width_, height_}, style_);
            return drawn.w <= width_ && drawn.h <= height_;
        }
        return painter_.TextWidth(text, style_) <= width_;
    }

    // The largest size from least to most at which the text fits, or 0 when it does not at least.
    float Shrink(std::string_view text, float least, float most) {
        if (Fits(text, most)) return most;
        if (!Fits(text, least)) return 0.0f;
        float lo = least;
        float hi = most;
        for (int i = 0; i < kSizeSteps; ++i) {
            const float mid = (lo + hi) * 0.5f;
            (Fits(text, mid) ? lo : hi) = mid;
        }
        return lo;
    }

    // Writes into out the longest cut of the text that fits at the size: its first and last
    // characters around "…", as many of each (the first one more); nothing when not even "…" fits.
    void Elide(std::string_view text, float size, std::string& out) {
        std::size_t characters = 0;
        for (const char c : text) {
            if (!IsUtf8Continuation(static_cast<unsigned char>(c))) ++characters;
        }
        std::size_t lo = 0;  // kept characters that fit
        Cut(text, 0, out);
        if (!Fits(out, size)) {
            out.clear();
            return;
        }
        std::size_t hi = characters;  // kept characters that do not fit: the whole text did not
        while (hi - lo > 1) {
            const std::size_t mid = lo + (hi - lo) / 2;
            Cut(text, mid, out);
            (Fits(out, size) ? lo : hi) = mid;
        }
        Cut(text, lo, out);
    }

private:
    // The byte where the character `index` from the start begins.
    static std::size_t Forward(std::string_view text, std::size_t index) {
        std::size_t i = 0;
        for (; i < text.size(); ++i) {
            if (IsUtf8Continuation(static_cast<unsigned char>(text[i]))) continue;
            if (index == 0) return i;
            --index;
        }
        return i;
    }
    // The byte where the last `count` characters begin.
    static std::size_t Backward(std::string_view text, std::size_t count) {
        std::size_t i = text.size();
        while (count > 0 && i > 0) {
            --i;
            if (!IsUtf8Continuation(static_cast<unsigned char>(text[i]))) --count;
        }
        return i;
    }
    static void Cut(std::string_view text, std::size_t kept, std::string& out) {
        const std::size_t head = Forward(text, kept - kept / 2);
        const std::size_t tail = Backward(text, kept / 2);
        out.assign(text.substr(0, head));
        out.append(kEllipsis);
        out.append(text.substr(tail < head ? head : tail));
    }

    Painter& painter_;
    TextStyle style_;
    float width_;
    float height_;
    bool wrap_;
};

}  // namespace

const FittedText& FitText(const Label& label, float width, float height, Painter& painter) {
    FittedText& fit = label.fitted;
    if (fit.revision == label.revision() && fit.width == width && fit.height == height &&
        fit.fontSize == label.fontSize && fit.bold == label.bold &&
        fit.wrap == label.wrap) {
        return fit;
    }
    fit.revision = label.revision();
    fit.width = width;
    fit.height = height;
    fit.fontSize = label.fontSize;
    fit.bold = label.bold;
    fit.wrap = label.wrap;
    fit.elided = false;
    fit.size = label.fontSize;
    // A size or box that is no size at all is drawn as it is, for the painter to refuse.
    if (!(label.fontSize > 0.0f) || !(width > 0.0f) || !(height > 0.0f) || !std::isfinite(label.fontSize)) {
        return fit;
    }
    Fitter fitter(label, width, height, painter);
    // A line is never taller than its box, even below the least size.
    const float most = label.wrap ? label.fontSize : std::fmin(label.fontSize, height / kLineHeight);
    const float least = std::fmin(kLeastTextSize, most);
    const float size = fitter.Shrink(label.text(), least, most);
    if (size > 0.0f) {
        fit.size = size;
        return fit;
    }
    fit.size = least;
    fit.elided = true;
    fitter.Elide(label.text(), least, fit.text);
    return fit;
}

}  // namespace tf
