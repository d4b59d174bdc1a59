/*
 * Splits bytes into UTF-8 characters and builds them back. The lead byte fixes the length, the
 * decoder checks the bytes after it, and both the validity check and the repairing copy advance by
 * the length the decoder reports. That length is at least 1 even for invalid bytes, so these loops
 * cannot stall.
 */
#include "base/Utf8.h"

namespace tf {

std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0x80u) return 1;
    if (lead < 0xC2u) return 0;
    if (lead < 0xE0u) return 2;
    if (lead < 0xF0u) return 3;
    if (lead < 0xF5u) return 4;
    return 0;
}

Utf8Char DecodeUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t n = Utf8SequenceLength(lead);
    if (n == 1) return {lead, 1, true};
    if (n == 0) return {0, 1, false};
    // The second byte's range rules out overlong forms, surrogates and code points beyond
    // U+10FFFF; every later byte is a plain continuation.
    unsigned char low = 0x80u;
    unsigned char high = 0xBFu;
    // E0 followed by less than A0 would encode a value below U+0800, which fits two bytes; ED
    // followed by A0 or more would reach the surrogates at U+D800.
    if (lead == 0xE0u) low = 0xA0u;
    if (lead == 0xEDu) high = 0x9Fu;
    if (lead == 0xF0u) low = 0x90u;
    if (lead == 0xF4u) high = 0x8Fu;
    // Keeps the payload bits of the lead byte. For E2 82 AC, n is 3 and the mask 0x0F: 2, then
    // 0x82, then 0x20AC.
    char32_t cp = lead & (0x7Fu >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if (k >= text.size()) return {0, k, false};
        const auto c = static_cast<unsigned char>(text[k]);
        const bool fits = k == 1 ? c >= low && c <= high : IsUtf8Continuation(c);
        // The failing byte is not counted, so the caller looks at it again as a possible start: E2
        // 82 41 gives length 2, and the "A" survives.
        if (!fits) return {0, k, false};
        cp = (cp << 6) | (c & 0x3Fu);
    }
    return {cp, n, true};
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80u) {
            ++i;
            continue;
        }
        const Utf8Char c = DecodeUtf8(text.substr(i));
        if (!c.valid) return false;
        i += c.length;
    }
    return true;
}

void AppendValidUtf8(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = i;  // plain ASCII goes in one piece
        while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80u) ++run;
        out.append(text.substr(i, run - i));
        i = run;
        if (i == text.size()) break;
        const Utf8Char c = DecodeUtf8(text.substr(i));
        out.append(c.valid ? text.substr(i, c.length) : kReplacementCharacter);
        i += c.length;
    }
}

std::string ToValidUtf8(std::string_view text) {
    std::string out;
    // Only a first estimate: one bad byte grows to three.
    out.reserve(text.size());
    AppendValidUtf8(out, text);
    return out;
}

// U+00E9 takes the second branch and becomes C3 A9.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80u) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800u) {
        out += static_cast<char>(0xC0u | (cp >> 6));
        out += static_cast<char>(0x80u | (cp & 0x3Fu));
    } else if (cp < 0x10000u) {
        out += static_cast<char>(0xE0u | (cp >> 12));
        out += static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu));
        out += static_cast<char>(0x80u | (cp & 0x3Fu));
    } else {
        out += static_cast<char>(0xF0u | (cp >> 18));
        out += static_cast<char>(0x80u | ((cp >> 12) & 0x3Fu));
        out += static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu));
        out += static_cast<char>(0x80u | (cp & 0x3Fu));
    }
}

}  // namespace tf
