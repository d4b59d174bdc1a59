// The one UTF-8 decoder of the game: what is a character, and how bytes that are not UTF-8 are
// mended (each longest start of a character becomes one U+FFFD, as conforming decoders do).
#include <gtest/gtest.h>

#include "base/Utf8.h"

namespace tf {
namespace {

constexpr const char* kFffd = "\xEF\xBF\xBD";

TEST(Utf8Test, InvalidSequencesBecomeOneReplacementEach) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "plain"},
        {"Zo\xC3\xAB \xE5\x8B\x87 \xF0\x9F\x90\x89", "Zo\xC3\xAB \xE5\x8B\x87 \xF0\x9F\x90\x89"},
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},           // U+10FFFF, the last code point
        {"\xED\x9F\xBF", "\xED\x9F\xBF"},                   // U+D7FF, just below the surrogates
        {"a\x80" "b", std::string("a") + kFffd + "b"},      // a continuation byte alone
        {"\xFF\xF5", std::string(kFffd) + kFffd},           // bytes that start nothing
        {"\xC0\xAF", std::string(kFffd) + kFffd},           // an overlong "/"
        {"\xE0\x80\xAF", std::string(kFffd) + kFffd + kFffd},
        {"\xED\xA0\x80", std::string(kFffd) + kFffd + kFffd},  // a surrogate
        {"\xF4\x90\x80\x80", std::string(kFffd) + kFffd + kFffd + kFffd},  // beyond U+10FFFF
        {"\xE2\x82 x", std::string(kFffd) + " x"},          // cut short: one for the start
        {"\xF0\x9F\x90", kFffd},                            // cut short by the end
        {std::string("\0", 1), std::string("\0", 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToValidUtf8(c.in), c.out) << ::testing::PrintToString(c.in);
        EXPECT_EQ(IsValidUtf8(c.in), c.in == c.out) << ::testing::PrintToString(c.in);
    }
}

TEST(Utf8Test, CodePointsDecodeAndEncodeAtEveryLengthBoundary) {
    for (char32_t cp : {0x00u, 0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFDu, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
        std::string bytes;
        AppendUtf8(bytes, cp);
        const Utf8Char c = DecodeUtf8(bytes);
        EXPECT_TRUE(c.valid) << static_cast<std::uint32_t>(cp);
        EXPECT_EQ(c.codePoint, cp);
        EXPECT_EQ(c.length, bytes.size());
        EXPECT_EQ(Utf8SequenceLength(static_cast<unsigned char>(bytes[0])), bytes.size());
    }
}

}  // namespace
}  // namespace tf
