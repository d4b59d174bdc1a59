#pragma once
// The values of the save file interoperability test: distinct in every member, with the doubles
// that are easiest to lose on the way (negative zero, not-a-number payloads, infinity, the
// smallest subnormal, the largest finite). They depend only on a member's position, so
// Reference.cs computes the same ones.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>

#include "state/PlayerData.h"

namespace tf::test {

// Zoë, a hero in CJK, a dragon beyond the basic plane, and quotes.
inline constexpr const char* kInteropName = "Name: Zo\xC3\xAB \xE5\x8B\x87\xE8\x80\x85 \xF0\x9F\x90\x89 \"x\"";
// Bytes that are no UTF-8 (a stray byte, an overlong form, a surrogate, a character cut short),
// and the same name as the game writes it: each of them replaced by U+FFFD.
inline constexpr const char* kInteropBrokenName = "Name: Zo\xC3\xAB \xFF \xC0\xAF \xED\xA0\x80 \xE2\x82 x";
inline constexpr const char* kInteropMendedName =
    "Name: Zo\xC3\xAB \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD x";

inline std::uint64_t InteropDoubleBits(std::size_t i) {
    switch (i) {
        case 2:
            return 0x8000000000000000u;  // negative zero
        case 3:
            return 0x7FF8000000ABCDEFu;  // quiet not-a-number with a payload
        case 4:
            return 0xFFF0000000000001u;  // signalling not-a-number, sign set
        case 5:
            return 0x7FF0000000000000u;  // infinity
        case 6:
            return 0x0000000000000001u;  // smallest subnormal
        case 7:
            return 0x7FEFFFFFFFFFFFFFu;  // largest finite
        default:
            return 0x3FF0000000000000u + i * 0x000123456789ABCDu;
    }
}

inline PlayerData InteropSnapshot(bool nullName) {
    PlayerData data{Player{}};
    for (std::size_t i = 0; i < data.values.size(); ++i) {
        PlayerData::Value& v = data.values[i];
        if (std::holds_alternative<std::optional<std::string>>(v)) {
            v = nullName ? std::optional<std::string>() : std::optional<std::string>(kInteropName);
        } else if (std::holds_alternative<bool>(v)) {
            v = i % 3 == 1;
        } else if (std::holds_alternative<double>(v)) {
            v = std::bit_cast<double>(InteropDoubleBits(i));
        } else {
            v = static_cast<std::int32_t>(-1234567890 + static_cast<std::int64_t>(i));
        }
    }
    return data;
}

// One member as the interoperability listing shows it: texts quoted, doubles as their bits.
inline std::string ShowValue(const PlayerData::Value& v) {
    if (const auto* s = std::get_if<std::optional<std::string>>(&v)) return *s ? "\"" + **s + "\"" : "null";
    if (const bool* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const double* d = std::get_if<double>(&v)) {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(*d)));
        return buf;
    }
    return std::to_string(std::get<std::int32_t>(v));
}

}  // namespace tf::test
