#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/NumberText.h"

namespace tf {
namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(NumberText, FixedPointReducesTo15DigitsThenRoundsHalfAwayFromZero) {
    const FixedCase cases[] = {
        {0, 0, "0"},
        {0, 2, "0.00"},
        {-0.0, 2, "0.00"},
        {1.005, 2, "1.01"},  // 1.00499999999999989... is 1.00500000000000 at 15 digits
        {998.5, 0, "999"},
        {999.5, 0, "1000"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {-0.004, 2, "0.00"},
        {-0.4, 0, "0"},
        {-0.005, 2, "-0.01"},
        {0.006, 2, "0.01"},
        {9.995, 2, "10.00"},
        {123.456, 2, "123.46"},
        {1e20, 2, "100000000000000000000.00"},
        {123456789012345678.0, 0, "123456789012346000"},
        {1000, 2, "1000.00"},
        {0.1, 2, "0.10"},
        {1.23456789, 5, "1.23457"},
        {-2500, 0, "-2500"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
}

TEST(NumberText, DefaultFormKeeps15DigitsAndSwitchesToExponentOutsideItsRange) {
    const std::pair<double, const char*> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {12, "12"},
        {250, "250"},
        {1.5, "1.5"},
        {-7, "-7"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {1e6, "1000000"},
        {0.1 + 0.2, "0.3"},
        {1e100, "1E+100"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatDefault(value), text) << value;
}

TEST(NumberText, NotANumberAndInfinitiesReadAsWords) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(FormatFixed(nan, 2), "NaN");
    EXPECT_EQ(FormatFixed(inf, 0), "Infinity");
    EXPECT_EQ(FormatFixed(-inf, 2), "-Infinity");
    EXPECT_EQ(FormatDefault(nan), "NaN");
    EXPECT_EQ(FormatDefault(-inf), "-Infinity");
}

TEST(NumberText, ShortestFormReadsBackExactly) {
    EXPECT_EQ(ShortestText(12.0), "12");
    EXPECT_EQ(ShortestText(1.728), "1.728");
    EXPECT_EQ(ShortestText(1e5), "1e+05");
    EXPECT_EQ(ShortestText(123456.0), "123456");
    EXPECT_EQ(ShortestText(0.6f), "0.6");
    EXPECT_EQ(ShortestText(1.0f / 60.0f), "0.016666668");
}

}  // namespace
}  // namespace tf
