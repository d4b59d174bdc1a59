#pragma once
// Conversions between the game's number types that stay defined for every value: amounts grow
// without bound and a save file may hold anything.
#include <limits>

namespace tf {

// A double as a 32-bit float, rounded to nearest. Only from halfway between the largest float and
// the next power of two (3.4028235677973366e38) on does it become an infinity of the same sign (a
// plain conversion is undefined beyond the largest float); not-a-number stays not-a-number.
constexpr float ToFloat(double value) {
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr double kOverflow = 0x1.ffffffp+127;  // (2^25 - 1) × 2^103: the largest float plus half a step
    if (value >= kOverflow) return std::numeric_limits<float>::infinity();
    if (value <= -kOverflow) return -std::numeric_limits<float>::infinity();
    if (value > kMax) return kMax;
    if (value < -kMax) return -kMax;
    return static_cast<float>(value);
}

}  // namespace tf
