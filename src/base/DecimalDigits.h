#pragma once
// The first 15 significant decimal digits of a double, rounded half away from zero on its exact
// binary value: the one rounding every number text of the game starts from.
#include <array>
#include <cstddef>
#include <cstdint>

namespace tf {

// value = digits × 10^exponent after rounding, digits in [10^14, 10^15).
struct SignificantDigits {
    std::uint64_t digits = 0;
    int exponent = 0;

    bool operator==(const SignificantDigits&) const = default;
};

// `magnitude` is finite and above zero. Fast: 128-bit products with a table of powers of ten; the
// rare doubles lying too close to a halfway point for those products to decide go to the exact
// form below.
SignificantDigits Significant15(double magnitude);

// The same by exact big-integer arithmetic alone: slow, for the rare cases and as the reference.
SignificantDigits Significant15Exact(double magnitude);

// base^0 … base^(count - 1).
template <std::uint64_t base, std::size_t count>
constexpr std::array<std::uint64_t, count> PowersOf() {
    std::array<std::uint64_t, count> table{};
    std::uint64_t power = 1;
    for (auto& entry : table) {
        entry = power;
        power *= base;
    }
    return table;
}

}  // namespace tf
