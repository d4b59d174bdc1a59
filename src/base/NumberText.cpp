#include "base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tf {

namespace {

constexpr int kDigits = 15;

// The value as 15 significant decimal digits and the power of ten of the first one.
struct Decimal {
    char digits[kDigits + 1];  // one more for a carry out of the first digit
    int count = kDigits;
    int exponent = 0;
};

Decimal ToDecimal(double magnitude) {
    char buf[40];
    auto result = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, kDigits - 1);
    Decimal d;
    int n = 0;
    const char* p = buf;
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p != '.') d.digits[n++] = *p;
    }
    d.count = n;
    // The buffer is not terminated: read the exponent within what was written.
    const char* exponent = p + 1;
    if (exponent < result.ptr && *exponent == '+') ++exponent;
    std::from_chars(exponent, result.ptr, d.exponent);
    return d;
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

}  // namespace

void AppendFixed(std::string& out, double value, int decimals) {
    if (AppendSpecial(out, value)) return;
    if (decimals < 0) decimals = 0;
    if (decimals > kDigits) decimals = kDigits;
    Decimal d{};
    bool zero = value == 0.0;
    if (!zero) {
        d = ToDecimal(std::fabs(value));
        // Digits kept: those down to the last decimal shown.
        const int keep = d.exponent + 1 + decimals;
        if (keep < 0) {
            zero = true;
        } else if (keep < d.count) {
            const bool up = d.digits[keep] >= '5';
            d.count = keep;
            if (up) {
                int i = keep - 1;
                while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
                if (i >= 0) {
                    ++d.digits[i];
                } else {
                    // 9.99 -> 10.0: a new leading digit.
                    for (int j = d.count; j > 0; --j) d.digits[j] = d.digits[j - 1];
                    d.digits[0] = '1';
                    ++d.count;
                    ++d.exponent;
                }
            }
            bool any = false;
            for (int i = 0; i < d.count; ++i) any = any || d.digits[i] != '0';
            zero = !any;
        }
    }
    if (zero) {
        out += '0';
        if (decimals > 0) {
            out += '.';
            out.append(static_cast<std::size_t>(decimals), '0');
        }
        return;
    }
    if (value < 0) out += '-';
    auto digitAt = [&](int power) {  // the digit for 10^power
        const int index = d.exponent - power;
        return index >= 0 && index < d.count ? d.digits[index] : '0';
    };
    for (int power = d.exponent < 0 ? 0 : d.exponent; power >= 0; --power) out += digitAt(power);
    if (decimals > 0) {
        out += '.';
        for (int power = -1; power >= -decimals; --power) out += digitAt(power);
    }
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
    Decimal d = ToDecimal(std::fabs(value));
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    if (value < 0) out += '-';
    if (d.exponent >= kDigits || d.exponent < -4) {
        out += d.digits[0];
        if (d.count > 1) {
            out += '.';
            out.append(d.digits + 1, static_cast<std::size_t>(d.count - 1));
        }
        out += d.exponent < 0 ? "E-" : "E+";
        const int e = std::abs(d.exponent);
        if (e < 10) out += '0';
        out += std::to_string(e);
        return;
    }
    if (d.exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        out.append(d.digits, static_cast<std::size_t>(d.count));
        return;
    }
    for (int i = 0; i <= d.exponent; ++i) out += i < d.count ? d.digits[i] : '0';
    if (d.count > d.exponent + 1) {
        out += '.';
        out.append(d.digits + d.exponent + 1, static_cast<std::size_t>(d.count - d.exponent - 1));
    }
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
