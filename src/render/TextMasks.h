#pragma once
// Texts rasterised with our own font code (stb_truetype over DejaVu Sans) into coverage masks,
// kept by text and style so a label drawn every frame with the same text is laid out once. The
// same bytes of the same font give the same pixels on every platform, the browser included.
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
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> coverage;  // 0 to 255, rows top to bottom
        std::uint64_t lastUsed = 0;
    };

    explicit TextMasks(Log& log);
    ~TextMasks();
    TextMasks(const TextMasks&) = delete;
    TextMasks& operator=(const TextMasks&) = delete;

    // The text at that pixel size; wrapWidth 0 keeps it on one line (but for its line breaks),
    // lines aligned within the widest. Null when nothing is drawn (an empty text, no font).
    const Mask* Get(std::string_view text, int pixelSize, bool bold, TextAlign align, int wrapWidth);
    // The width in pixels of the text on one line.
    int Width(std::string_view text, int pixelSize, bool bold);
    // Ends a drawn frame: once many texts are kept, those not drawn lately go.
    void EndFrame();
    std::uint64_t rasterised() const { return rasterised_; }

private:
    struct Face;
    struct Line {
        std::size_t begin = 0;  // index into codepoints_
        std::size_t end = 0;
        float width = 0.0f;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    Face* FaceOf(bool bold);
    void Decode(std::string_view text);
    // The pen advance over codepoints [begin, end), kerning included.
    float Advance(const Face& face, float scale, std::size_t begin, std::size_t end) const;
    void BreakLines(const Face& face, float scale, int wrapWidth);
    void Render(const Face& face, int pixelSize, TextAlign align, Mask& mask);

    Log& log_;
    std::unique_ptr<Face> faces_[2];
    bool reportedMissingFont_ = false;
    std::unordered_map<std::string, Mask, KeyHash, std::equal_to<>> masks_;
    std::string key_;
    std::vector<char32_t> codepoints_;
    std::vector<int> glyphs_;
    std::vector<Line> lines_;
    std::vector<std::uint8_t> glyph_;
    std::uint64_t frame_ = 1;
    std::uint64_t rasterised_ = 0;
};

}  // namespace tf
