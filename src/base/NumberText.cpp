#include "base/NumberText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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

int DigitCount(std::uint64_t value) {
    const int guess = (static_cast<int>(std::bit_width(value | 1)) * 1233) >> 12;
    return guess + (value >= kPowersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

void WritePair(char* out, std::uint32_t pair) { std::memcpy(out, &kDigitPairs[2 * pair], 2); }

// Eight digits, leading zeros included, two at a time.
void WriteEight(char* out, std::uint32_t value) {
    const std::uint32_t high = value / 10000;
    const std::uint32_t low = value % 10000;
    WritePair(out, high / 100);
    WritePair(out + 2, high % 100);
    WritePair(out + 4, low / 100);
    WritePair(out + 6, low % 100);
}

// The digits of `value` (below 10^16) end at `end`; returns where they start.
const char* WriteDigits(char* end, std::uint64_t value, int count) {
    if (count > 8) {
        WriteEight(end - 16, static_cast<std::uint32_t>(value / 100000000));
        value %= 100000000;
    }
    WriteEight(end - 8, static_cast<std::uint32_t>(value));
    return end - count;
}

// `digits` × 10^exponent, exponent >= -decimals, in fixed point with exactly `decimals` decimals.
// The text is laid down as zeros first, so the zeros of large numbers cost one fill.
void AppendScaled(std::string& out, std::uint64_t digits, int exponent, int decimals) {
    char buffer[16];
    const int count = DigitCount(digits);
    const char* first = WriteDigits(buffer + sizeof buffer, digits, count);
    const int integerDigits = count + exponent;
    const int integerWidth = integerDigits > 0 ? integerDigits : 1;
    const std::size_t start = out.size();
    out.append(static_cast<std::size_t>(integerWidth + (decimals > 0 ? 1 + decimals : 0)), '0');
    char* text = out.data() + start;
    if (decimals > 0) text[integerWidth] = '.';
    auto copy = [](char* to, const char* from, int n) { std::memcpy(to, from, static_cast<std::size_t>(n)); };
    if (exponent >= 0) {
        copy(text, first, count);
        return;
    }
    const int inInteger = count + exponent;  // the digits left of the point
    if (inInteger > 0) {
        copy(text, first, inInteger);
        copy(text + integerWidth + 1, first + inInteger, -exponent);
    } else {
        copy(text + 2 - inInteger, first, count);  // after "0." and the zeros of the fraction
    }
}

bool AppendSpecial(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    return false;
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

void AppendFixed(std::string& out, double value, int decimals) {
    if (AppendSpecial(out, value)) return;
    if (decimals < 0) decimals = 0;
    if (decimals > kMaxDecimals) decimals = kMaxDecimals;
    SignificantDigits d = DigitsOf(std::fabs(value));
    if (d.exponent < -decimals) {
        // Half away from zero on the 15 digits, at the last decimal shown.
        const int dropped = -decimals - d.exponent;
        d.digits = dropped > 15 ? 0 : (d.digits + kPowersOfTen[static_cast<std::size_t>(dropped)] / 2) /
                                          kPowersOfTen[static_cast<std::size_t>(dropped)];
        d.exponent = -decimals;
    }
    if (d.digits != 0 && value < 0) out += '-';
    AppendScaled(out, d.digits, d.exponent, decimals);
}

std::string FormatFixed(double value, int decimals) {
    std::string out;
    AppendFixed(out, value, decimals);
    return out;
}

void AppendDefault(std::string& out, double value) {
    if (AppendSpecial(out, value)) return;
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
    if (value < 0) out += '-';
    const int count = DigitCount(d.digits);
    const int power = d.exponent + count - 1;  // of the first digit
    if (power < 15 && power >= -4) {
        AppendScaled(out, d.digits, d.exponent, d.exponent < 0 ? -d.exponent : 0);
        return;
    }
    char buffer[16];
    const char* first = WriteDigits(buffer + sizeof buffer, d.digits, count);
    out += first[0];
    if (count > 1) {
        out += '.';
        out.append(first + 1, static_cast<std::size_t>(count - 1));
    }
    out += power < 0 ? "E-" : "E+";
    const auto e = static_cast<std::uint32_t>(power < 0 ? -power : power);
    if (e >= 100) out += static_cast<char>('0' + e / 100);
    out.append(&kDigitPairs[2 * (e % 100)], 2);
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
