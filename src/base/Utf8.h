#pragma once
// UTF-8 as every text of the game is kept: decoding one character, checking a text, and
// replacing what is not UTF-8 with U+FFFD. Strict: no overlong forms, no surrogates, nothing
// beyond U+10FFFF.
#include <cstddef>
#include <string>
#include <string_view>

namespace tf {

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

struct Utf8Char {
    char32_t codePoint = 0;
    // The bytes taken: the whole character, or for an invalid sequence its longest start that
    // could have begun a character (at least one byte), which one U+FFFD replaces.
    std::size_t length = 0;
    bool valid = false;
};

// The character at the start of a text that is not empty.
Utf8Char DecodeUtf8(std::string_view text);

// The byte length that a character starting with this byte has; 0 for a byte no character
// starts with (a continuation byte, 0xC0, 0xC1, 0xF5 to 0xFF).
std::size_t Utf8SequenceLength(unsigned char lead);

constexpr bool IsUtf8Continuation(unsigned char c) { return (c & 0xC0u) == 0x80u; }

bool IsValidUtf8(std::string_view text);

// The text with every invalid sequence replaced by U+FFFD, one for each longest start of a
// character, as conforming decoders replace them.
std::string ToValidUtf8(std::string_view text);
void AppendValidUtf8(std::string& out, std::string_view text);

// Appends the code point (at most U+10FFFF, not a surrogate) as UTF-8.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace tf
