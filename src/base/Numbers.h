#pragma once
// Conversions between the game's number types that stay defined for every value: amounts grow
// without bound and a save file may hold anything.
#include <limits>

namespace tf {

// A double as a 32-bit float; beyond the float range it becomes an infinity of the same sign
// (a plain conversion is undefined there), and not-a-number stays not-a-number.
constexpr float ToFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (value > kMax) return std::numeric_limits<float>::infinity();
    if (value < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

}  // namespace tf
