/*
 * Turns text into JSON strings and arrays of them, and reads a single JSON string back. Writer and
 * reader share one table of short escapes, searched by character in one direction and by letter in
 * the other. The writer replaces bytes that are not UTF-8, while the reader refuses malformed
 * escapes and gives nothing.
 */
#include "tools/Json.h"

#include <cstdint>
#include <cstdio>

#include "base/Utf8.h"

namespace tf {

namespace {

// The characters a JSON string writes as a backslash and a letter; '/' is read that way too.
struct Escape {
    char character;
    char letter;
};
constexpr Escape kEscapes[] = {{'"', '"'}, {'\\', '\\'}, {'\n', 'n'}, {'\r', 'r'},
                               {'\t', 't'}, {'\b', 'b'}, {'\f', 'f'}};

// The escape whose character, or letter (side), is the one given.
const Escape* EscapeWhere(char Escape::*side, char value) {
    for (const Escape& e : kEscapes) {
        if (e.*side == value) return &e;
    }
    return nullptr;
}

// Takes exactly four digits in either case. On failure `out` may hold a partial value, so callers
// use it only after true.
bool ReadHex4(std::string_view text, std::size_t at, std::uint32_t& out) {
    if (at + 4 > text.size()) return false;
    out = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        out <<= 4;
        if (c >= '0' && c <= '9') out |= static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f') out |= static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') out |= static_cast<std::uint32_t>(c - 'A' + 10);
        else return false;
    }
    return true;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // JSON is UTF-8: bytes that are not (a path in a log line, say) show as U+FFFD.
            const Utf8Char u = DecodeUtf8(text.substr(i));
            // Valid sequences are copied byte for byte, not escaped.
            out.append(u.valid ? text.substr(i, u.length) : kReplacementCharacter);
            i += u.length;
            continue;
        }
        ++i;
        if (const Escape* e = EscapeWhere(&Escape::character, static_cast<char>(c))) {
            out += '\\';
            out += e->letter;
        } else if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

std::string JsonString(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

std::string JsonStringArray(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        AppendJsonString(out, items[i]);
    }
    out += ']';
    return out;
}


std::optional<std::string> ParseJsonString(std::string_view text) {
    // The length test refuses a lone quote, which would otherwise pass as both the first and the
    // last character.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        // A bare quote before the end means the text is more than one string.
        if (c == '"' || static_cast<unsigned char>(c) < 0x20) return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // Refuses a backslash right before the closing quote, so that quote is never taken as
        // escaped.
        if (++i + 1 >= text.size()) return std::nullopt;
        const char letter = text[i];
        if (letter == '/') {
            out += '/';
            continue;
        }
        if (const Escape* e = EscapeWhere(&Escape::letter, letter)) {
            out += e->character;
            continue;
        }
        if (letter != 'u') return std::nullopt;
        std::uint32_t cp = 0;
        if (!ReadHex4(text, i + 1, cp)) return std::nullopt;
        // Leaves i on the last digit; the loop's own step moves past it.
        i += 4;
        // A high surrogate counts only with a low one escaped straight after it.
        if (cp >= 0xd800 && cp <= 0xdbff) {
            std::uint32_t low = 0;
            if (i + 2 >= text.size() || text[i + 1] != '\\' || text[i + 2] != 'u' || !ReadHex4(text, i + 3, low) ||
                low < 0xdc00 || low > 0xdfff) {
                return std::nullopt;
            }
            i += 6;
            // Each half carries ten bits: d83d and de00 give 0x10000 + 0xf400 + 0x200 = 0x1f600.
            cp = 0x10000 + ((cp - 0xd800) << 10) + (low - 0xdc00);
        } else if (cp >= 0xdc00 && cp <= 0xdfff) {
            // A low surrogate with no high one before it is no character.
            return std::nullopt;
        }
        AppendUtf8(out, static_cast<char32_t>(cp));
    }
    return out;
}

}  // namespace tf
