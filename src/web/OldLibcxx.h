#pragma once
// Debian's emscripten comes with an older C++ library that lacks a few C++20 pieces the game
// uses: std::bit_cast and the floating-point std::to_chars / std::from_chars. The web build
// includes this header ahead of every source file; where the library has them, it adds nothing.
// The stand-ins give the same texts as the full library (the C locale, the shortest digits that
// read back to the same value), so a number shows alike on the desktop and in the browser.
#include <bit>
#include <charconv>

#if !defined(__cpp_lib_bit_cast)
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>

namespace std {

template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

namespace tapforge_compat {

// Writes text, or says the buffer is too small, as the standard functions do.
inline to_chars_result Put(char* first, char* last, const char* text, size_t size) {
    if (static_cast<size_t>(last - first) < size) return {last, errc::value_too_large};
    memcpy(first, text, size);
    return {first + size, errc()};
}

inline bool Special(double value, char* out, int& size) {
    if (isnan(value)) {
        size = snprintf(out, 8, "%s", signbit(value) ? "-nan" : "nan");
        return true;
    }
    if (isinf(value)) {
        size = snprintf(out, 8, "%s", value < 0 ? "-inf" : "inf");
        return true;
    }
    return false;
}

// The shortest text that reads back as the value: the fewest significant digits that round
// trip, then fixed or scientific notation, whichever is shorter (fixed on a tie).
template <class T>
to_chars_result Shortest(char* first, char* last, T value) {
    char text[64];
    int size = 0;
    if (Special(static_cast<double>(value), text, size)) return Put(first, last, text, static_cast<size_t>(size));
    if (value == 0) return Put(first, last, signbit(value) ? "-0" : "0", signbit(value) ? 2 : 1);
    char sci[40];
    int sciSize = 0;
    for (int digits = 1; digits <= 17; ++digits) {
        sciSize = snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
        T back{};
        if constexpr (is_same_v<T, float>) {
            back = strtof(sci, nullptr);
        } else {
            back = strtod(sci, nullptr);
        }
        if (back == value) break;
    }
    // sci is [-]d[.ddd]e±XX: take its digits and exponent apart.
    const char* p = sci;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[20];
    int count = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    const int exponent = atoi(p + 1);
    char fixed[400];
    int n = 0;
    if (negative) fixed[n++] = '-';
    if (exponent >= count - 1) {
        for (int i = 0; i < count; ++i) fixed[n++] = digits[i];
        for (int i = 0; i < exponent - count + 1; ++i) fixed[n++] = '0';
    } else if (exponent >= 0) {
        for (int i = 0; i < count; ++i) {
            fixed[n++] = digits[i];
            if (i == exponent) fixed[n++] = '.';
        }
    } else {
        fixed[n++] = '0';
        fixed[n++] = '.';
        for (int i = 0; i < -exponent - 1; ++i) fixed[n++] = '0';
        for (int i = 0; i < count; ++i) fixed[n++] = digits[i];
    }
    if (n <= sciSize) return Put(first, last, fixed, static_cast<size_t>(n));
    return Put(first, last, sci, static_cast<size_t>(sciSize));
}

template <class T>
from_chars_result Read(const char* first, const char* last, T& value) {
    // Like the standard function: no leading space, no plus sign, no hexadecimal prefix.
    const char* p = first;
    if (p < last && *p == '-') ++p;
    if (p == last || !(isdigit(static_cast<unsigned char>(*p)) || *p == '.' || *p == 'i' || *p == 'I' ||
                       *p == 'n' || *p == 'N') ||
        (last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))) {
        return {first, errc::invalid_argument};
    }
    char text[128];
    const size_t size = static_cast<size_t>(last - first) < sizeof text - 1 ? static_cast<size_t>(last - first)
                                                                              : sizeof text - 1;
    memcpy(text, first, size);
    text[size] = '\0';
    char* end = nullptr;
    errno = 0;
    T parsed{};
    if constexpr (is_same_v<T, float>) {
        parsed = strtof(text, &end);
    } else {
        parsed = strtod(text, &end);
    }
    if (end == text) return {first, errc::invalid_argument};
    const char* stop = first + (end - text);
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc()};
}

}  // namespace tapforge_compat

inline to_chars_result to_chars(char* first, char* last, double value) {
    return tapforge_compat::Shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return tapforge_compat::Shortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    char text[400];
    int size = 0;
    if (!tapforge_compat::Special(value, text, size)) {
        const char* form = format == chars_format::scientific ? "%.*e" : format == chars_format::fixed ? "%.*f" : "%.*g";
        size = snprintf(text, sizeof text, form, precision, value);
    }
    if (size < 0 || static_cast<size_t>(size) >= sizeof text) return {last, errc::value_too_large};
    return tapforge_compat::Put(first, last, text, static_cast<size_t>(size));
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return tapforge_compat::Read(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return tapforge_compat::Read(first, last, value);
}

}  // namespace std

#endif
