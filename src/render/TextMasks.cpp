/*
 * Rasterises UTF-8 texts with stb_truetype into 8-bit coverage masks and keeps the masks by text
 * and style. On a miss, Get runs Decode, BreakLines and Render in that order; they hand data on
 * through the scratch vectors codepoints_, glyphs_ and lines_, so the order matters and the next
 * text overwrites them. Width shares the first two steps but stores no mask. EndFrame advances the
 * frame counter by which unused masks are dropped.
 */
#include "render/TextMasks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/Files.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace tf {

namespace {

constexpr const char* kFontFiles[2] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                       "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
constexpr std::size_t kMostFontBytes = 16u << 20;
// Not a hard cap: above it EndFrame starts dropping, but masks used in this frame or the one
// before stay.
constexpr std::size_t kKeepTexts = 256;
// Get and Width clamp sizes to this, and Render skips a glyph whose box is over four times as long
// on a side (2048 pixels).
constexpr int kMaxPixelSize = 512;
constexpr char32_t kReplacement = 0xfffd;

template <class T>
void AppendBytes(std::string& out, const T& value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

}  // namespace

// info points into bytes, so the two must stay together at one address. Empty bytes mark a font
// that could not be loaded.
struct TextMasks::Face {
    std::string bytes;
    stbtt_fontinfo info{};
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
};

TextMasks::TextMasks(Log& log) : log_(log) {}

// Defined here because the header only declares Face, and deleting it needs the full type.
TextMasks::~TextMasks() = default;

// Loads a face at its first use. The Face is stored before the file is read, so a failure leaves
// one with empty bytes behind, and later calls return null without reading the file again.
TextMasks::Face* TextMasks::FaceOf(bool bold) {
    std::unique_ptr<Face>& face = faces_[bold ? 1 : 0];
    if (face != nullptr) return face->bytes.empty() ? nullptr : face.get();
    face = std::make_unique<Face>();
    const char* file = kFontFiles[bold ? 1 : 0];
    std::optional<std::string> bytes = ReadWholeFile(file, kMostFontBytes);
    const auto* data = bytes ? reinterpret_cast<const unsigned char*>(bytes->data()) : nullptr;
    const int offset = data != nullptr ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
    if (offset < 0 || stbtt_InitFont(&face->info, data, offset) == 0) {
        // Both weights share the flag, so at most one error is logged even when both files fail.
        if (!reportedMissingFont_) {
            reportedMissingFont_ = true;
            log_.Error(std::string("Cannot read the font ") + file + "; texts are not drawn");
        }
        return nullptr;
    }
    // Filled only after stb_truetype has accepted the font, since non-empty bytes are what later
    // calls take for a usable face.
    face->bytes = std::move(*bytes);
    // The font's tables are read in place: point them at the kept bytes.
    stbtt_InitFont(&face->info, reinterpret_cast<const unsigned char*>(face->bytes.data()), offset);
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
    return face.get();
}

// Turns the bytes into codepoints_. For E2 80 A6 the lead gives 2, then 0x80, then 0x2026. If the
// text ends after E2 80, both bytes become replacement marks, because 80 cannot lead a sequence.
void TextMasks::Decode(std::string_view text) {
    codepoints_.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int n = lead < 0x80u ? 1 : (lead & 0xe0u) == 0xc0u && lead >= 0xc2u ? 2 : (lead & 0xf0u) == 0xe0u ? 3
                                 : (lead & 0xf8u) == 0xf0u && lead <= 0xf4u ? 4 : 0;
        char32_t cp = n == 1 ? lead : n == 2 ? (lead & 0x1fu) : n == 3 ? (lead & 0x0fu) : (lead & 0x07u);
        // The length is checked before the loop, so a sequence cut off by the end of the text is
        // never read past it.
        bool whole = n > 0 && i + static_cast<std::size_t>(n) <= text.size();
        for (int k = 1; whole && k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            whole = (c & 0xc0u) == 0x80u;
            cp = (cp << 6) | (c & 0x3fu);
        }
        // A broken sequence shows as one replacement mark for its first byte.
        codepoints_.push_back(whole ? cp : kReplacement);
        i += whole ? static_cast<std::size_t>(n) : 1;
    }
    // The old glyphs belong to the previous text; BreakLines fills them anew.
    glyphs_.clear();
}

// Needs glyphs_ filled by BreakLines. Kerning counts only between two glyphs inside the range, so
// the first glyph of a line is not kerned against the end of the line above.
float TextMasks::Advance(const Face& face, float scale, std::size_t begin, std::size_t end) const {
    float pen = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&face.info, glyphs_[i], &advance, &bearing);
        if (i > begin) pen += static_cast<float>(stbtt_GetGlyphKernAdvance(&face.info, glyphs_[i - 1], glyphs_[i])) * scale;
        pen += static_cast<float>(advance) * scale;
    }
    return pen;
}

// Splits codepoints_ into half-open ranges that leave out the line break or space they were split
// at. With glyphs 10 pixels wide and a limit of 50, "ab cd ef" overflows at the "e" (70), goes
// back to the space at 5 and yields [0, 5) and [6, 8).
void TextMasks::BreakLines(const Face& face, float scale, int wrapWidth) {
    glyphs_.resize(codepoints_.size());
    for (std::size_t i = 0; i < codepoints_.size(); ++i)
        glyphs_[i] = stbtt_FindGlyphIndex(&face.info, static_cast<int>(codepoints_[i]));
    lines_.clear();
    const auto limit = static_cast<float>(wrapWidth);
    std::size_t start = 0;
    std::size_t space = 0;  // the last space of the line being filled, or start for none
    // Runs one step past the end to close the last line, so lines_ holds at least one line, which
    // Render's height relies on.
    for (std::size_t i = 0; i <= codepoints_.size(); ++i) {
        const bool last = i == codepoints_.size();
        if (last || codepoints_[i] == U'\n') {
            lines_.push_back({start, i, 0.0f});
            start = i + 1;
            space = start;
            continue;
        }
        if (wrapWidth <= 0) continue;
        if (codepoints_[i] == U' ') {
            space = i;
            continue;
        }
        // The first character of a line is taken even when wider than the limit; otherwise a
        // narrow box would yield empty lines without end.
        if (i == start || Advance(face, scale, start, i + 1) <= limit) continue;
        // Break after the last word that fits, or inside a word longer than the line.
        const std::size_t cut = space > start ? space : i;
        lines_.push_back({start, cut, 0.0f});
        start = space > start ? space + 1 : i;
        space = start;
    }
    // The width leaves trailing spaces out so that they do not shift aligned lines, while the
    // range keeps them for Width.
    for (Line& line : lines_) {
        std::size_t end = line.end;
        while (end > line.begin && codepoints_[end - 1] == U' ') --end;  // trailing spaces take no room
        line.width = Advance(face, scale, line.begin, end);
    }
}

void TextMasks::Render(const Face& face, int pixelSize, TextAlign align, Mask& mask) {
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(pixelSize));
    const int ascent = static_cast<int>(std::ceil(static_cast<float>(face.ascent) * scale));
    const int descent = static_cast<int>(std::ceil(static_cast<float>(-face.descent) * scale));
    const int lineHeight = ascent + descent;
    const int lineStep = std::max(
        lineHeight, static_cast<int>(std::lround(static_cast<float>(face.ascent - face.descent + face.lineGap) * scale)));
    float widest = 0.0f;
    for (const Line& line : lines_) widest = std::fmax(widest, line.width);
    // At least 1, because Get reads a width of 0 as nothing to draw; a text of spaces still gets a
    // mask.
    mask.width = std::max(1, static_cast<int>(std::ceil(widest)));
    mask.height = lineHeight + lineStep * static_cast<int>(lines_.size() - 1);
    mask.coverage.assign(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), 0);
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        const float room = static_cast<float>(mask.width) - line.width;
        // Lines start on whole pixels: in a mask 41 wide, a line of 30.4 leaves 10.6, so it starts
        // at 5 when centred and at 10 when right-aligned.
        float pen = align == TextAlign::Center ? std::floor(room * 0.5f) : align == TextAlign::Right ? std::floor(room) : 0.0f;
        const int baseline = static_cast<int>(l) * lineStep + ascent;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const int glyph = glyphs_[i];
            if (i > line.begin) pen += static_cast<float>(stbtt_GetGlyphKernAdvance(&face.info, glyphs_[i - 1], glyph)) * scale;
            // The whole part places the bitmap and the fraction goes to the rasteriser, so a pen
            // at 12.75 draws at pixel 12 shifted by 0.75 and rounding does not add up along the
            // line.
            const float whole = std::floor(pen);
            const float shift = pen - whole;
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBoxSubpixel(&face.info, glyph, scale, scale, shift, 0.0f, &x0, &y0, &x1, &y1);
            const int w = x1 - x0;
            const int h = y1 - y0;
            // Spaces have an empty box. A glyph skipped here still moves the pen below.
            if (w > 0 && h > 0 && w <= 4 * kMaxPixelSize && h <= 4 * kMaxPixelSize) {
                glyph_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
                stbtt_MakeGlyphBitmapSubpixel(&face.info, glyph_.data(), w, h, w, scale, scale, shift, 0.0f, glyph);
                const int left = static_cast<int>(whole) + x0;
                const int top = baseline + y0;
                // Clips the glyph to the mask, since its box can reach past the pen or the line;
                // with left at -2, copying starts at its column 2.
                for (int y = std::max(0, -top); y < h && top + y < mask.height; ++y) {
                    for (int x = std::max(0, -left); x < w && left + x < mask.width; ++x) {
                        std::uint8_t& out = mask.coverage[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(mask.width) +
                                                          static_cast<std::size_t>(left + x)];
                        // Boxes of neighbouring glyphs can overlap, so coverage is added up to 255
                        // instead of overwriting the earlier glyph.
                        const int sum = out + glyph_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
                        out = static_cast<std::uint8_t>(std::min(255, sum));
                    }
                }
            }
            int advance = 0;
            int bearing = 0;
            stbtt_GetGlyphHMetrics(&face.info, glyph, &advance, &bearing);
            pen += static_cast<float>(advance) * scale;
        }
    }
}

// The returned mask belongs to the map and stays put when other texts are added, but EndFrame may
// drop it once it goes unused.
const TextMasks::Mask* TextMasks::Get(std::string_view text, int pixelSize, bool bold, TextAlign align, int wrapWidth) {
    if (text.empty()) return nullptr;
    // Clamped before the key is built, so sizes 512 and 600 share one mask.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    wrapWidth = std::max(0, wrapWidth);
    key_.assign(text);
    // What follows the text has a fixed length, so two different texts cannot make the same key,
    // even with zero bytes in them.
    key_ += '\0';
    AppendBytes(key_, pixelSize);
    AppendBytes(key_, wrapWidth);
    key_ += bold ? 'b' : 'r';
    key_ += static_cast<char>(align);
    if (auto it = masks_.find(std::string_view(key_)); it != masks_.end()) {
        it->second.lastUsed = frame_;
        return it->second.width > 0 ? &it->second : nullptr;
    }
    Mask made;
    made.lastUsed = frame_;
    if (const Face* face = FaceOf(bold)) {
        Decode(text);
        BreakLines(*face, stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(pixelSize)), wrapWidth);
        Render(*face, pixelSize, align, made);
        ++rasterised_;
    }
    // Without a font the text is remembered as nothing, not retried.
    auto [it, inserted] = masks_.emplace(key_, std::move(made));
    return it->second.width > 0 ? &it->second : nullptr;
}

// Lays the text out on each call, broken only at its line breaks, and returns the widest line
// rounded up. It can exceed the mask's width, which ignores trailing spaces.
int TextMasks::Width(std::string_view text, int pixelSize, bool bold) {
    const Face* face = text.empty() ? nullptr : FaceOf(bold);
    if (face == nullptr) return 0;
    Decode(text);
    const float scale = stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(std::clamp(pixelSize, 1, kMaxPixelSize)));
    BreakLines(*face, scale, 0);
    float widest = 0.0f;
    // Spaces at the end count here: the caret stands after them.
    for (const Line& line : lines_) widest = std::fmax(widest, Advance(*face, scale, line.begin, line.end));
    return static_cast<int>(std::ceil(widest));
}

void TextMasks::EndFrame() {
    if (masks_.size() > kKeepTexts) {
        // In frame 10 a mask last used in frame 9 stays and one from frame 8 goes.
        std::erase_if(masks_, [this](const auto& entry) { return entry.second.lastUsed + 1 < frame_; });
    }
    ++frame_;
}

}  // namespace tf
