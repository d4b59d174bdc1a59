/*
 * Checks the narrowing of doubles to float at the edges, where values round to the largest float,
 * to infinity, to the smallest subnormal or to zero, and that NaN stays NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/Numbers.h"

namespace tf {
namespace {

TEST(Numbers, ToFloatRoundsToNearestAndOverflowsOnlyFromHalfAStepAboveTheLargestFloat) {
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Floats just below kMax lie 2^104 apart, so 2^103 is half a step. The sum is exact in a
    // double, and nextafter towards zero gives the last value that still rounds to kMax.
    const double halfStepAbove = static_cast<double>(kMax) + 0x1p103;  // 3.4028235677973366e38
    const std::pair<double, float> cases[] = {
        {1.0, 1.0f},
        {0.1, 0.1f},
        {-2500.5, -2500.5f},
        {static_cast<double>(kMax), kMax},
        {3.4028235e38, kMax},  // above the largest float by less than half a step
        {std::nextafter(halfStepAbove, 0.0), kMax},
        {halfStepAbove, kInf},
        {1e39, kInf},
        {1e300, kInf},
        {-3.4028235e38, -kMax},
        {-halfStepAbove, -kInf},
        {-std::numeric_limits<double>::infinity(), -kInf},
        {1e-46, 0.0f},
        {1.5e-45, std::numeric_limits<float>::denorm_min()},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(ToFloat(value), expected) << value;
    EXPECT_EQ(halfStepAbove, 3.4028235677973366e38);
    EXPECT_TRUE(std::isnan(ToFloat(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace tf
