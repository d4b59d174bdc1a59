#include "base/NumberText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/DecimalDigits.h"

namespace tf {

namespace {

constexpr int kMaxDecimals = 15;

constexpr auto kPowersOfTen = PowersOf<10, 20>();

constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> table{};
    for (std::size_t i = 0; i < 100; ++i) {
        table[2 * i] = static_cast<char>('0' + i / 10);
        table[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return table;
}();

__extension__ typedef unsigned __int128 Uint128;

// floor(x / 10^d) for x < 2^51 and d <= 15 by one multiplication: with 2^l >= 10^d, the factor
// ceil(2^(51+l) / 10^d) is exact over that range (Granlund and Montgomery).
struct Reciprocal {
    std::uint64_t factor;
    int shift;
};

constexpr std::array<Reciprocal, 16> kReciprocals = [] {
    std::array<Reciprocal, 16> table{};
    for (std::size_t d = 0; d < table.size(); ++d) {
        const int shift = 51 + static_cast<int>(std::bit_width(kPowersOfTen[d] - 1));
        const Uint128 power = static_cast<Uint128>(1) << shift;
        table[d] = {static_cast<std::uint64_t>((power + kPowersOfTen[d] - 1) / kPowersOfTen[d]), shift};
    }
    return table;
}();

std::uint64_t DivideByPowerOfTen(std::uint64_t x, int d) {
    const Reciprocal& r = kReciprocals[static_cast<std::size_t>(d)];
    return static_cast<std::uint64_t>((static_cast<Uint128>(x) * r.factor) >> r.shift);
}

// One for zero. Setting the lowest bit changes no count, and spares zero its own case. Without a
// branch: counts vary from one amount to the next.
int DigitCount(std::uint64_t value) {
    value |= 1;
    const int guess = (static_cast<int>(std::bit_width(value)) * 1233) >> 12;
    // The top bit of 10^guess - 1 - value is set when value >= 10^guess.
    return guess + static_cast<int>((kPowersOfTen[static_cast<std::size_t>(guess)] - 1 - value) >> 63);
}

void WritePair(char* out, std::uint32_t pair) { std::memcpy(out, &kDigitPairs[2 * pair], 2); }

constexpr std::uint64_t kZeroChars = 0x3030303030303030;

// Eight digits as the bytes of one word, the first in the lowest, leading zeros included. They
// are computed side by side in its lanes: two 4-digit halves in 32-bit lanes, split into 2-digit
// quarters in 16-bit lanes, then into digits in bytes; each lane divides by 100 or 10 through a
// multiplication and a shift that is exact over its range, and no lane's product reaches the next.
[[gnu::always_inline]] inline std::uint64_t EightDigits(std::uint32_t value) {
    static_assert(std::endian::native == std::endian::little, "the first digit goes in the lowest byte");
    const std::uint64_t halves = (value / 10000) | (std::uint64_t{value % 10000} << 32);
    const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007F;
    const std::uint64_t quarters = hundreds | ((halves - 100 * hundreds) << 16);
    const std::uint64_t tens = ((quarters * 103) >> 10) & 0x000F000F000F000F;
    return (tens | ((quarters - 10 * tens) << 8)) + kZeroChars;
}

void Store(char* out, std::uint64_t word) { std::memcpy(out, &word, 8); }

void WriteEight(char* out, std::uint32_t value) { Store(out, EightDigits(value)); }

// The 16 digits of `value` (below 10^16), leading zeros included.
void WriteSixteen(char* out, std::uint64_t value) {
    WriteEight(out, static_cast<std::uint32_t>(value / 100000000));
    WriteEight(out + 8, static_cast<std::uint32_t>(value % 100000000));
}

// Appends a sign, `digits` × 10^exponent (digits below 10^15 and `count` of them, -18 <= -decimals
// <= exponent) in fixed point with exactly `decimals` decimals, and `suffix`, in one append. The
// text is laid over zeros: first all the digits, ending where the decimals end, then the point,
// then the whole part, ending at the point; the leading zeros that each writes are overwritten next
// or lie before the text.
[[gnu::always_inline]] inline void AppendScaled(std::string& out, bool negative, std::uint64_t digits, int count, int exponent, int decimals,
                  std::string_view suffix) {
    const int sign = negative ? 1 : 0;
    const int fractionDigits = exponent < 0 ? -exponent : 0;
    const int wholeDigits = count > fractionDigits ? count - fractionDigits : 1;
    const int zeros = exponent > 0 ? exponent : 0;
    const int length = sign + wholeDigits + zeros + (decimals > 0 ? 1 + decimals : 0);
    constexpr int kFront = 16;
    constexpr int kMost = 64;
    if (length + static_cast<int>(suffix.size()) > kMost) {
        // A number of fifty digits or so: its 15 digits, then zeros.
        char buffer[16];
        WriteSixteen(buffer, digits);
        const std::size_t start = out.size();
        out.append(static_cast<std::size_t>(length), '0');
        char* const begin = out.data() + start;
        if (negative) *begin = '-';
        std::memcpy(begin + sign, buffer + 16 - count, static_cast<std::size_t>(count));
        if (decimals > 0) begin[sign + wholeDigits + zeros] = '.';
        out += suffix;
        return;
    }
    char text[kFront + kMost];
    std::memset(text, '0', sizeof text);
    char* const begin = text + kFront;
    char* const point = begin + sign + wholeDigits + zeros;
    if (digits < 100000000 && fractionDigits < 8) {
        // All in one word: its last bytes are the decimals, its first ones the whole part.
        const std::uint64_t word = EightDigits(static_cast<std::uint32_t>(digits));
        const int shift = 8 * fractionDigits;
        if (fractionDigits > 0) Store(point + 1 + fractionDigits - 8, word);
        if (decimals > 0) *point = '.';
        Store(point - zeros - 8, (word << shift) | (kZeroChars & ((std::uint64_t{1} << shift) - 1)));
    } else {
        if (fractionDigits > 0) WriteSixteen(point + 1 + fractionDigits - 16, digits);
        if (decimals > 0) *point = '.';
        const std::uint64_t whole = fractionDigits > 15 ? 0 : DivideByPowerOfTen(digits, fractionDigits);
        WriteSixteen(point - zeros - 16, whole);
    }
    if (negative) *begin = '-';
    if (!suffix.empty()) std::memcpy(begin + length, suffix.data(), suffix.size());
    out.append(begin, static_cast<std::size_t>(length) + suffix.size());
}

// Not-a-number and the infinities as words.
void AppendSpecial(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
    } else {
        out += value < 0 ? "-Infinity" : "Infinity";
    }
}

// A finite magnitude's 15 significant digits; whole numbers below 10^15 are their own.
SignificantDigits DigitsOf(double magnitude) {
    if (magnitude < 1e15) {
        const auto whole = static_cast<std::uint64_t>(magnitude);
        if (static_cast<double>(whole) == magnitude) return {whole, 0};
    }
    return Significant15(magnitude);
}

}  // namespace

void AppendFixed(std::string& out, double value, int decimals, std::string_view suffix) {
    if (!std::isfinite(value)) {
        AppendSpecial(out, value);
        out += suffix;
        return;
    }
    if (decimals < 0) decimals = 0;
    if (decimals > kMaxDecimals) decimals = kMaxDecimals;
    const double magnitude = std::fabs(value);
    SignificantDigits d = DigitsOf(magnitude);
    // The count of digits follows from the rounding rather than from the digits (which come later).
    int count = 15;
    if (d.exponent == 0 && magnitude < 1e15) {
        count = DigitCount(d.digits);  // a whole number
    } else if (d.exponent < -decimals) {
        // Half away from zero on the 15 digits, at the last decimal shown.
        const int dropped = -decimals - d.exponent;
        d.exponent = -decimals;
        if (dropped > 15) {
            d.digits = 0;
            count = 1;
        } else {
            d.digits = DivideByPowerOfTen(d.digits + kPowersOfTen[static_cast<std::size_t>(dropped)] / 2, dropped);
            const int kept = 15 - dropped;  // one more when the rounding carried into a new digit
            count = kept + (d.digits >= kPowersOfTen[static_cast<std::size_t>(kept)] ? 1 : 0);
            if (count == 0) count = 1;
        }
    }
    AppendScaled(out, d.digits != 0 && value < 0, d.digits, count, d.exponent, decimals, suffix);
}

std::string FormatFixed(double value, int decimals) {
    std::string out;
    AppendFixed(out, value, decimals);
    return out;
}

void AppendDefault(std::string& out, double value) {
    if (!std::isfinite(value)) {
        AppendSpecial(out, value);
        return;
    }
    if (value == 0.0) {
        out += '0';
        return;
    }
    SignificantDigits d = DigitsOf(std::fabs(value));
    // Trailing zeros go, in blocks: at most 14 of 15 digits are zeros.
    for (int block : {8, 4, 2, 1}) {
        const std::uint64_t power = kPowersOfTen[static_cast<std::size_t>(block)];
        if (d.digits % power == 0) {
            d.digits /= power;
            d.exponent += block;
        }
    }
    const int count = DigitCount(d.digits);
    const int power = d.exponent + count - 1;  // of the first digit
    if (power < 15 && power >= -4) {
        AppendScaled(out, value < 0, d.digits, count, d.exponent, d.exponent < 0 ? -d.exponent : 0, {});
        return;
    }
    if (value < 0) out += '-';
    // d.ddddE+xx
    char text[40];
    WriteSixteen(text + 8, d.digits);
    char* const first = text + 24 - count;
    char* end = text + 24;
    first[-1] = first[0];
    if (count > 1) {
        first[0] = '.';
    } else {
        end = first;
    }
    const auto e = static_cast<std::uint32_t>(power < 0 ? -power : power);
    *end++ = 'E';
    *end++ = power < 0 ? '-' : '+';
    if (e >= 100) *end++ = static_cast<char>('0' + e / 100);
    WritePair(end, e % 100);
    out.append(first - 1, static_cast<std::size_t>(end + 2 - (first - 1)));
}

void AppendScientific(std::string& out, double value) {
    if (!std::isfinite(value)) {
        AppendSpecial(out, value);
        return;
    }
    if (value == 0.0) {
        out += "0.00e0";
        return;
    }
    if (value < 0) out += '-';
    const SignificantDigits d = Significant15(std::fabs(value));
    // Three digits of the fifteen, rounded half away from zero; 999.5 rounds up to a new power.
    constexpr std::uint64_t kDropped = 1'000'000'000'000;  // 10^12
    std::uint64_t kept = (d.digits + kDropped / 2) / kDropped;
    int exponent = d.exponent + 14;
    if (kept >= 1000) {
        kept /= 10;
        ++exponent;
    }
    out += static_cast<char>('0' + kept / 100);
    out += '.';
    out += static_cast<char>('0' + kept / 10 % 10);
    out += static_cast<char>('0' + kept % 10);
    out += 'e';
    if (exponent < 0) out += '-';
    const int size = exponent < 0 ? -exponent : exponent;
    if (size >= 100) out += static_cast<char>('0' + size / 100);
    if (size >= 10) out += static_cast<char>('0' + size / 10 % 10);
    out += static_cast<char>('0' + size % 10);
}

std::string FormatDefault(double value) {
    std::string out;
    AppendDefault(out, value);
    return out;
}

std::string ShortestText(double value) {
    char buf[32];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

std::string ShortestText(float value) {
    char buf[32];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

}  // namespace tf
