// The JSON strings scripted play writes (get, dump player, log) and reads (set of a text field).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tools/Json.h"

namespace tf {
namespace {

TEST(JsonTest, StringsAreWrittenEscapedAndReadBack) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"plain", "\"plain\""},
        {"say \"hi\"\\", "\"say \\\"hi\\\"\\\\\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
        {std::string("\0", 1), "\"\\u0000\""},
        {"Zo\xC3\xAB \xF0\x9F\x90\x89", "\"Zo\xC3\xAB \xF0\x9F\x90\x89\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonString(c.text), c.json) << c.json;
        EXPECT_EQ(ParseJsonString(c.json), std::optional<std::string>(c.text)) << c.json;
    }
    // Bytes that are not UTF-8 are written as U+FFFD, so they do not come back.
    EXPECT_EQ(JsonString("a\xFF"), "\"a\xEF\xBF\xBD\"");
}

TEST(JsonTest, ReadsWhatOtherWritersWriteAndRefusesTheRest) {
    const struct {
        std::string json;
        std::optional<std::string> text;
    } cases[] = {
        {"\"a\\/b\"", "a/b"},
        {"\"\\u00e9\\u00C9\"", "\xC3\xA9\xC3\x89"},
        {"\"\\ud83d\\udc09\"", "\xF0\x9F\x90\x89"},  // a pair of surrogates
        {"\"\\ud83d\"", std::nullopt},               // half of a pair
        {"\"\\udc09\"", std::nullopt},
        {"\"\\x\"", std::nullopt},
        {"\"\\u12\"", std::nullopt},
        {"\"a\\\"", std::nullopt},                   // the last quote escaped
        {"\"a\"b\"", std::nullopt},
        {"\"tab\there\"", std::nullopt},              // a control character unescaped
        {"plain", std::nullopt},
        {"\"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseJsonString(c.json), c.text) << c.json;
}

}  // namespace
}  // namespace tf
