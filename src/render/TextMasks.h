#pragma once
// Texts rasterised with our own font code (stb_truetype over DejaVu Sans) into coverage masks.
// A text is laid out in canvas units from the font's own metrics, scaled linearly (no hinting),
// so its width and its line breaks are the same at every scale; only the mask is made at the
// surface's pixel size. Masks are kept by text, style and scale, so a label drawn every frame
// with the same text is laid out once; those not drawn lately go when many are kept. The same
// bytes of the same font give the same pixels on every platform, the browser included.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "engine/Elements.h"

namespace tf {

class TextMasks {
public:
    struct Mask {
        float unitWidth = 0.0f;   // the laid out text in canvas units: the widest line
        float unitHeight = 0.0f;  // and its lines
        int width = 0;            // in pixels, at the scale it was made for
        int height = 0;
        std::vector<std::uint8_t> coverage;  // 0 to 255, rows top to bottom
        std::uint64_t lastUsed = 0;
    };
    // The extent of a laid out text in canvas units.
    struct Extent {
        float width = 0.0f;
        float height = 0.0f;
    };

    explicit TextMasks(Log& log);
    ~TextMasks();
    TextMasks(const TextMasks&) = delete;
    TextMasks& operator=(const TextMasks&) = delete;

    // The text at that size in canvas units, made for `scale` pixels a unit; wrapWidth 0 keeps it
    // on one line (but for its line breaks), otherwise it is wrapped at that many units, lines
    // aligned within the widest. Null when nothing is drawn (an empty text, no font).
    const Mask* Get(std::string_view text, float size, bool bold, TextAlign align, float wrapWidth, float scale);
    // Where Get would lay the text out, in canvas units; nothing for an empty text or no font.
    // Kept like the masks, so a text recorded every frame is laid out once.
    Extent Measure(std::string_view text, float size, bool bold, float wrapWidth);
    // The width in canvas units of the text on one line, spaces at its end included.
    float Width(std::string_view text, float size, bool bold);
    // Ends a drawn frame: once many texts are kept, those not drawn lately go.
    void EndFrame();
    std::uint64_t rasterised() const { return rasterised_; }
    std::uint64_t laidOut() const { return laidOut_; }
    std::size_t keptBytes() const { return keptBytes_; }

private:
    struct Face;
    struct Line {
        std::size_t begin = 0;  // index into codepoints_
        std::size_t end = 0;
        float width = 0.0f;     // in font units
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    Face* FaceOf(bool bold);
    // Decodes the text and breaks it into lines_, all in the font's own units.
    void Lay(const Face& face, std::string_view text, float wrapWidth, float unitsPerFontUnit);
    // The extent of the lines Lay made, in canvas units.
    Extent LaidExtent(const Face& face, float unitsPerFontUnit) const;
    // The pen advance over codepoints [begin, end), kerning included, in font units.
    float Advance(const Face& face, std::size_t begin, std::size_t end) const;
    void Render(const Face& face, float pixelsPerFontUnit, TextAlign align, Mask& mask);

    Log& log_;
    std::unique_ptr<Face> faces_[2];
    bool searched_ = false;
    std::string files_[2];
    bool reportedMissingFont_ = false;
    struct Measured {
        Extent extent;
        std::uint64_t lastUsed = 0;
    };

    std::unordered_map<std::string, Mask, KeyHash, std::equal_to<>> masks_;
    std::unordered_map<std::string, Measured, KeyHash, std::equal_to<>> measured_;
    std::size_t keptBytes_ = 0;
    std::string key_;
    std::vector<char32_t> codepoints_;
    std::vector<int> glyphs_;
    std::vector<Line> lines_;
    std::vector<std::uint8_t> glyph_;
    std::uint64_t frame_ = 1;
    std::uint64_t rasterised_ = 0;
    std::uint64_t laidOut_ = 0;
};

}  // namespace tf
