/*
 * Turns strings into byte coverage masks and extents with stb_truetype. Get and Measure look in
 * their own caches first; on a miss they fetch a font through FaceOf, split the text into lines
 * with Lay and size it with LaidExtent, and Get then draws it with Render. Lay leaves its result
 * in the shared buffers codepoints_, glyphs_ and lines_, so those steps must follow it before
 * another Lay runs. EndFrame advances the frame number that cache entries are stamped with and
 * drops stale ones.
 */
#include "render/TextMasks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/Files.h"
#include "render/FontSearch.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace tf {

namespace {

constexpr std::size_t kMostFontBytes = 16u << 20;
constexpr std::size_t kKeepTexts = 256;
constexpr std::size_t kKeepMeasures = 1024;
constexpr std::size_t kKeepBytes = 24u << 20;       // masks kept past this go when not drawn lately
constexpr float kMaxPixelSize = 1024.0f;            // a font size beyond this in pixels draws nothing
// A mask takes one byte a pixel, so this allows about 16 MiB for one text: 4096 by 4096 just
// passes.
constexpr double kMostMaskPixels = 16.0 * 1024 * 1024;
constexpr char32_t kReplacement = 0xfffd;

// Appends the value's raw bytes, so cache keys compare floats bit by bit and each float adds the
// same number of bytes.
template <class T>
void AppendBytes(std::string& out, const T& value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    out.append(bytes, sizeof value);
}

// False for zero, negatives and infinity, and for NaN too, since every comparison with NaN is
// false.
bool Usable(float v) { return v > 0.0f && std::isfinite(v); }

}  // namespace

// A loaded font. `info` points into `bytes`, so `bytes` must stay unchanged while the face is in
// use. Empty `bytes` mark a font that could not be loaded.
struct TextMasks::Face {
    std::string bytes;
    stbtt_fontinfo info{};
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    // Units per font unit when the em square is `size` units: with 2048 font units to the em, size
    // 20 gives 20 / 2048, about 0.0098.
    float UnitsPer(float size) const { return stbtt_ScaleForMappingEmToPixels(&info, size); }
    // Descent is normally negative, so subtracting it adds the part below the baseline: 800 and
    // -200 give 1000.
    float LineHeight() const { return static_cast<float>(ascent - descent); }
    // From one baseline to the next. A negative gap counts as 0, so lines never come closer than
    // their height.
    float LineStep() const { return static_cast<float>(ascent - descent + std::max(lineGap, 0)); }
};

TextMasks::TextMasks(Log& log) : log_(log) {}

// Defined here, where Face is complete, because destroying a unique_ptr<Face> needs its full
// definition.
TextMasks::~TextMasks() = default;

TextMasks::Face* TextMasks::FaceOf(bool bold) {
    std::unique_ptr<Face>& face = faces_[bold ? 1 : 0];
    // A face that exists but holds no bytes failed earlier: the answer stays null and the disk is
    // not read again.
    if (face != nullptr) return face->bytes.empty() ? nullptr : face.get();
    face = std::make_unique<Face>();
    // One search finds both weights, so asking for the other weight later does not go through the
    // folders again.
    if (!searched_) {
        searched_ = true;
        const FontFiles found = FindFonts(FontFolders());
        files_[0] = found.regular;
        files_[1] = found.bold;
    }
    const std::string& file = files_[bold ? 1 : 0];
    std::optional<std::string> bytes = file.empty() ? std::nullopt : ReadWholeFile(file, kMostFontBytes);
    const auto* data = bytes ? reinterpret_cast<const unsigned char*>(bytes->data()) : nullptr;
    const int offset = data != nullptr ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
    if (offset < 0 || stbtt_InitFont(&face->info, data, offset) == 0) {
        // The flag is shared by both weights, so at most one of these errors is logged. The face
        // stays in faces_ with empty bytes, which marks it as failed.
        if (!reportedMissingFont_) {
            reportedMissingFont_ = true;
            log_.Error(file.empty() ? std::string("No font of the game's typeface in the font folders; texts are not drawn")
                                    : "Cannot read the font " + file + "; texts are not drawn");
        }
        return nullptr;
    }
    face->bytes = std::move(*bytes);
    // The font's tables are read in place: point them at the kept bytes.
    stbtt_InitFont(&face->info, reinterpret_cast<const unsigned char*>(face->bytes.data()), offset);
    stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
    // Line heights and mask sizes are built on this difference, so a font without a positive one
    // is marked as failed too.
    if (face->ascent - face->descent <= 0) {
        face->bytes.clear();
        return nullptr;
    }
    return face.get();
}

// Decodes the text to code points, finds a glyph for each, then cuts them into lines. Each line is
// a range of indices into glyphs_, and its width is in font units. The newline or space at which a
// line breaks belongs to neither line.
void TextMasks::Lay(const Face& face, std::string_view text, float wrapWidth, float unitsPerFontUnit) {
    ++laidOut_;
    codepoints_.clear();
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The length of the sequence by its lead byte, 0 for a byte that cannot lead: a stray
        // continuation byte, 0xC0, 0xC1, or anything above 0xF4.
        int n = lead < 0x80u ? 1 : (lead & 0xe0u) == 0xc0u && lead >= 0xc2u ? 2 : (lead & 0xf0u) == 0xe0u ? 3
                                 : (lead & 0xf8u) == 0xf0u && lead <= 0xf4u ? 4 : 0;
        char32_t cp = n == 1 ? lead : n == 2 ? (lead & 0x1fu) : n == 3 ? (lead & 0x0fu) : (lead & 0x07u);
        // Checked before the loop so that a sequence cut off by the end of the text is not read
        // past it. With E2 82 at the end, E2 gives one mark and 82, being no lead byte, another.
        bool whole = n > 0 && i + static_cast<std::size_t>(n) <= text.size();
        for (int k = 1; whole && k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            whole = (c & 0xc0u) == 0x80u;
            // Each continuation byte adds six bits: C3 A9 gives 3 << 6 | 0x29 = 0xE9.
            cp = (cp << 6) | (c & 0x3fu);
        }
        // A broken sequence shows as one replacement mark for its first byte.
        codepoints_.push_back(whole ? cp : kReplacement);
        i += whole ? static_cast<std::size_t>(n) : 1;
    }
    glyphs_.resize(codepoints_.size());
    for (std::size_t i = 0; i < codepoints_.size(); ++i)
        glyphs_[i] = stbtt_FindGlyphIndex(&face.info, static_cast<int>(codepoints_[i]));
    lines_.clear();
    // The wrapping width in the font's units: where the lines break depends on the size alone.
    const float limit = wrapWidth > 0.0f ? wrapWidth / unitsPerFontUnit : 0.0f;
    // Without a usable limit, lines break at newlines only.
    const bool wrap = limit > 0.0f && std::isfinite(limit);
    std::size_t start = 0;
    std::size_t space = 0;  // the last space of the line being filled, or start for none
    // Runs one step past the last code point to close the last line. So lines_ is never empty, and
    // a text ending in a newline gets an empty line at its end.
    for (std::size_t i = 0; i <= codepoints_.size(); ++i) {
        const bool last = i == codepoints_.size();
        if (last || codepoints_[i] == U'\n') {
            lines_.push_back({start, i, 0.0f});
            start = i + 1;
            space = start;
            continue;
        }
        if (!wrap) continue;
        if (codepoints_[i] == U' ') {
            space = i;
            continue;
        }
        // The first glyph of a line stays whatever its width, or a limit narrower than one glyph
        // would produce empty lines.
        if (i == start || Advance(face, start, i + 1) <= limit) continue;
        // Break after the last word that fits, or inside a word longer than the line.
        const std::size_t cut = space > start ? space : i;
        // With glyphs 10 wide and a limit of 25, "ab cd" overflows at c and is cut at the space
        // into "ab" and "cd"; "abcd" has no space and is cut before c.
        lines_.push_back({start, cut, 0.0f});
        start = space > start ? space + 1 : i;
        space = start;
    }
    for (Line& line : lines_) {
        // Only the width leaves out trailing spaces; line.end still includes them, and Width
        // relies on that.
        std::size_t end = line.end;
        while (end > line.begin && codepoints_[end - 1] == U' ') --end;  // trailing spaces take no room
        line.width = Advance(face, line.begin, end);
    }
}

TextMasks::Extent TextMasks::LaidExtent(const Face& face, float unitsPerFontUnit) const {
    float widest = 0.0f;
    for (const Line& line : lines_) widest = std::fmax(widest, line.width);
    return {widest * unitsPerFontUnit,
            (face.LineHeight() + face.LineStep() * static_cast<float>(lines_.size() - 1)) * unitsPerFontUnit};
}

float TextMasks::Advance(const Face& face, std::size_t begin, std::size_t end) const {
    // Whole font units summed: exact, so the same on every machine.
    float pen = 0.0f;
    // Kerning is added only between neighbours inside the range, so the first glyph of a line is
    // not kerned against the line before.
    for (std::size_t i = begin; i < end; ++i) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetGlyphHMetrics(&face.info, glyphs_[i], &advance, &bearing);
        if (i > begin) pen += static_cast<float>(stbtt_GetGlyphKernAdvance(&face.info, glyphs_[i - 1], glyphs_[i]));
        pen += static_cast<float>(advance);
    }
    return pen;
}

void TextMasks::Render(const Face& face, float pixelsPerFontUnit, TextAlign align, Mask& mask) {
    float widest = 0.0f;
    for (const Line& line : lines_) widest = std::fmax(widest, line.width);
    const float step = face.LineStep();
    for (std::size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        // Lines are aligned within the widest line, not the caller's box: with a widest of 1000, a
        // line of 600 starts at 200 when centred and at 400 when right-aligned.
        const float room = widest - line.width;
        float pen = align == TextAlign::Center ? room * 0.5f : align == TextAlign::Right ? room : 0.0f;
        const float baseline = (static_cast<float>(l) * step + static_cast<float>(face.ascent)) * pixelsPerFontUnit;
        // The whole part of the baseline places the bitmap and the fraction goes to the
        // rasteriser: 12.25 is row 12 with a shift of 0.25. The pen's x is split the same way
        // below.
        const float baseWhole = std::floor(baseline);
        const float baseShift = baseline - baseWhole;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const int glyph = glyphs_[i];
            if (i > line.begin) pen += static_cast<float>(stbtt_GetGlyphKernAdvance(&face.info, glyphs_[i - 1], glyph));
            const float x = pen * pixelsPerFontUnit;
            const float whole = std::floor(x);
            const float shift = x - whole;
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphBitmapBoxSubpixel(&face.info, glyph, pixelsPerFontUnit, pixelsPerFontUnit, shift, baseShift, &x0,
                                            &y0, &x1, &y1);
            const int w = x1 - x0;
            const int h = y1 - y0;
            const auto most = static_cast<int>(4.0f * kMaxPixelSize);
            // A glyph without ink, such as a space, or one over 4096 pixels on a side is not
            // drawn, but the pen still moves on by its advance.
            if (w > 0 && h > 0 && w <= most && h <= most) {
                glyph_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
                stbtt_MakeGlyphBitmapSubpixel(&face.info, glyph_.data(), w, h, w, pixelsPerFontUnit, pixelsPerFontUnit,
                                              shift, baseShift, glyph);
                const int left = static_cast<int>(whole) + x0;
                const int top = static_cast<int>(baseWhole) + y0;
                // Ink outside the laid out box is left out: the text keeps to its box.
                for (int y = std::max(0, -top); y < h && top + y < mask.height; ++y) {
                    std::uint8_t* out = mask.coverage.data() + static_cast<std::size_t>(top + y) * static_cast<std::size_t>(mask.width);
                    const std::uint8_t* in = glyph_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
                    for (int gx = std::max(0, -left); gx < w && left + gx < mask.width; ++gx) {
                        // Neighbouring glyphs may overlap, so coverage is added and capped: 200
                        // and 100 give 255 instead of wrapping round to 44.
                        const int sum = out[left + gx] + in[gx];
                        out[left + gx] = static_cast<std::uint8_t>(std::min(255, sum));
                    }
                }
            }
            int advance = 0;
            int bearing = 0;
            stbtt_GetGlyphHMetrics(&face.info, glyph, &advance, &bearing);
            pen += static_cast<float>(advance);
        }
    }
}

const TextMasks::Mask* TextMasks::Get(std::string_view text, float size, bool bold, TextAlign align, float wrapWidth,
                                      float scale) {
    // The last test bounds the size in pixels: size 20 at scale 50 is 1000 and passes, at scale 60
    // it is 1200 and is refused.
    if (text.empty() || !Usable(size) || !Usable(scale) || !(size * scale <= kMaxPixelSize)) return nullptr;
    // Every unusable width becomes 0 before the key is made, so all unwrapped requests share one
    // entry.
    if (!Usable(wrapWidth)) wrapWidth = 0.0f;
    // What follows the text has a fixed length, so two different requests cannot make the same
    // key, even if a text contains a zero byte.
    key_.assign(text);
    key_ += '\0';
    AppendBytes(key_, size);
    AppendBytes(key_, wrapWidth);
    AppendBytes(key_, scale);
    key_ += bold ? 'b' : 'r';
    key_ += static_cast<char>(align);
    if (auto it = masks_.find(std::string_view(key_)); it != masks_.end()) {
        it->second.lastUsed = frame_;
        return it->second.width > 0 ? &it->second : nullptr;
    }
    Mask made;
    made.lastUsed = frame_;
    if (const Face* face = FaceOf(bold)) {
        const float units = face->UnitsPer(size);
        Lay(*face, text, wrapWidth, units);
        const Extent extent = LaidExtent(*face, units);
        made.unitWidth = extent.width;
        made.unitHeight = extent.height;
        const float w = std::ceil(made.unitWidth * scale);
        const float h = std::ceil(made.unitHeight * scale);
        // A text over the limit keeps its extent but gets no pixels, and is remembered that way,
        // so it is not laid out again while its entry lasts.
        if (static_cast<double>(w) * static_cast<double>(h) <= kMostMaskPixels) {
            // At least one pixel, because a width of 0 means there is nothing to draw; a text of
            // spaces alone gets a clear mask one pixel wide.
            made.width = std::max(1, static_cast<int>(w));
            made.height = std::max(1, static_cast<int>(h));
            made.coverage.assign(static_cast<std::size_t>(made.width) * static_cast<std::size_t>(made.height), 0);
            Render(*face, units * scale, align, made);
            ++rasterised_;
        }
    }
    // Without a font the text is remembered as nothing, not retried.
    keptBytes_ += made.coverage.size();
    auto [it, inserted] = masks_.emplace(key_, std::move(made));
    return it->second.width > 0 ? &it->second : nullptr;
}

// The extent is in units, so the key needs neither scale nor alignment.
TextMasks::Extent TextMasks::Measure(std::string_view text, float size, bool bold, float wrapWidth) {
    const Face* face = text.empty() || !Usable(size) ? nullptr : FaceOf(bold);
    if (face == nullptr) return {};
    if (!Usable(wrapWidth)) wrapWidth = 0.0f;
    key_.assign(text);
    key_ += '\0';
    AppendBytes(key_, size);
    AppendBytes(key_, wrapWidth);
    key_ += bold ? 'b' : 'r';
    if (auto it = measured_.find(std::string_view(key_)); it != measured_.end()) {
        it->second.lastUsed = frame_;
        return it->second.extent;
    }
    const float units = face->UnitsPer(size);
    Lay(*face, text, wrapWidth, units);
    const Extent extent = LaidExtent(*face, units);
    measured_.emplace(key_, Measured{extent, frame_});
    return extent;
}

float TextMasks::Width(std::string_view text, float size, bool bold) {
    const Face* face = text.empty() || !Usable(size) ? nullptr : FaceOf(bold);
    if (face == nullptr) return 0.0f;
    // Laid out afresh on every call, without wrapping and without a cache.
    Lay(*face, text, 0.0f, face->UnitsPer(size));
    float widest = 0.0f;
    // Spaces at the end count here: the caret stands after them.
    for (const Line& line : lines_) widest = std::fmax(widest, Advance(*face, line.begin, line.end));
    return widest * face->UnitsPer(size);
}

// Nothing goes until a limit is passed, and then only what was used in neither this frame nor the
// one before: an entry last used in frame 10 survives the ends of 10 and 11 and can go at the end
// of 12. The caches may therefore stay above their limits while everything in them is in use.
void TextMasks::EndFrame() {
    if (masks_.size() > kKeepTexts || keptBytes_ > kKeepBytes) {
        std::erase_if(masks_, [this](const auto& entry) {
            if (entry.second.lastUsed + 1 >= frame_) return false;
            // keptBytes_ must fall by exactly what Get added for this mask, or the limit would
            // drift from what is really held.
            keptBytes_ -= entry.second.coverage.size();
            return true;
        });
    }
    if (measured_.size() > kKeepMeasures) {
        std::erase_if(measured_, [this](const auto& entry) { return entry.second.lastUsed + 1 < frame_; });
    }
    ++frame_;
}

}  // namespace tf
