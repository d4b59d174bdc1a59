/*
 * Checks the number formatting against fixed texts and against a slower reference. The
 * fixed-point, default and scientific forms are all expected to start from 15 significant digits
 * with halves going away from zero, so their tables share the same awkward values. HalfwayCases
 * makes doubles that sit exactly on such a half, with their neighbours, and two tests use them:
 * one compares Significant15 with Significant15Exact, the other checks the direction of rounding.
 * The shortest form stands apart, as it keeps as many digits as the value needs.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/DecimalDigits.h"
#include "base/NumberText.h"

namespace tf {
namespace {

struct FixedCase {
    double value;
    int decimals;
    std::string text;
};

// Two roundings follow each other: 9.995 first becomes 9.99500000000000, then 10.00 at two
// decimals. Places past the 15th digit are filled with zeros, as in 123456789012346000. A result
// that rounds to zero loses its minus sign, so -0.004 gives 0.00 while -0.005 gives -0.01.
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
        // Exact halfway at the 15th digit goes away from zero, not to even.
        {-283703165260936.5, 0, "-283703165260937"},
        {123456789012344.5, 0, "123456789012345"},
        {-1234567890123445, 0, "-1234567890123450"},
        {7562656092719485, 2, "7562656092719490.00"},
        {25000000000000.25, 2, "25000000000000.30"},  // 2500000000000025 × 10^-2, exactly
        {-0.0049999999999999, 2, "0.00"},
        {-1e-300, 2, "0.00"},
        {1e-300, 15, "0.000000000000000"},
        {0.000000000000005, 14, "0.00000000000001"},
        {5e-324, 0, "0"},
        {1e300, 0, "1" + std::string(300, '0')},
        {1.7976931348623157e308, 2, "179769313486232" + std::string(294, '0') + ".00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    }
}

// The form is chosen after rounding to 15 digits: 999999999999999 stays plain, but
// 999999999999999.5 rounds up to 1E+15. On the small side 0.0001 is plain and 0.00001 is 1E-05,
// with at least two exponent digits. Trailing zeros are dropped.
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
        {7562656092719485, "7.56265609271949E+15"},  // halfway at the 15th digit: away from zero
        {-1234567890123445, "-1.23456789012345E+15"},
        {25000000000000.25, "25000000000000.3"},
        {999999999999999.5, "1E+15"},
        {-1.5e300, "-1.5E+300"},
        {0.00012345, "0.00012345"},
        {0.00099999999999999937, "0.000999999999999999"},  // 18 decimals, the most the form takes
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
        {2.2250738585072014e-308, "2.2250738585072E-308"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatDefault(value), text) << value;
}

// Doubles that lie exactly halfway at the 15th significant digit: t / 2^(j+1) with t odd and
// t × 5^j of 16 digits (a last digit 5), and the neighbours of each.
std::vector<double> HalfwayCases(std::mt19937_64& random, int perPower) {
    std::vector<double> values;
    // Holds 5^j. Since x = t / 2^(j+1), x × 10^j is t × 5^j / 2, which ends in .5 when t is odd.
    // With j = 1 and t = 100000000000001, x is 25000000000000.25 and x × 10 is 250000000000002.5.
    std::uint64_t five = 1;
    for (int j = 0; j <= 21; ++j, five *= 5) {
        // The bounds, rounded inwards, keep t × 5^j between 2 × 10^14 and 2 × 10^15, so half of it
        // has 15 digits before the point. At j = 21 they are 1 and 4; 5^22 would leave no room.
        const std::uint64_t low = (200000000000000 + five - 1) / five;
        const std::uint64_t high = 2000000000000000 / five;
        if (low >= high) break;
        for (int i = 0; i < perPower; ++i) {
            // Setting the lowest bit makes t odd, but can lift it to high when high is odd; that
            // draw is skipped, so fewer than perPower may come back.
            const std::uint64_t t = (low + random() % (high - low)) | 1;
            if (t >= high) continue;
            // Exact: t stays below 2^53, and ldexp changes only the exponent.
            const double x = std::ldexp(static_cast<double>(t), -(j + 1));
            // Always a whole triple in this order: the tie, its neighbour towards zero, its
            // neighbour away from zero. The test that steps by three relies on it.
            values.insert(values.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, 1e308)});
        }
    }
    return values;
}

TEST(NumberText, FastDigitsAgreeWithExactArithmetic) {
    // A fixed seed, so a failure comes back on the next run.
    std::mt19937_64 random(15);
    std::vector<double> values = HalfwayCases(random, 200);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns spread over the whole range of exponents, where random values from
        // an interval would crowd near its top. NaN, infinities and zero have no 15 digits to
        // compare and are dropped.
        const double x = std::fabs(std::bit_cast<double>(random()));
        if (std::isfinite(x) && x != 0) values.push_back(x);
    }
    // Digits carry over at powers of ten, so both sides of each are tried. 1e-323 is two steps
    // above zero, so its lower neighbour is still not zero; at 1e308 the upper one is the power
    // itself.
    for (int q = -323; q <= 308; ++q) {
        const double power = std::strtod(("1e" + std::to_string(q)).c_str(), nullptr);
        values.insert(values.end(), {power, std::nextafter(power, 0.0), std::nextafter(power, 1e308)});
    }
    values.insert(values.end(), {5e-324, 2.2250738585072014e-308, 2.225073858507201e-308, 1.7976931348623157e308,
                                 7562656092719485, 283703165260936.5, 1e15, 999999999999999.5, 1e23});
    for (double x : values) {
        const SignificantDigits fast = Significant15(x);
        const SignificantDigits exact = Significant15Exact(x);
        ASSERT_EQ(fast.digits, exact.digits) << std::hexfloat << x;
        ASSERT_EQ(fast.exponent, exact.exponent) << std::hexfloat << x;
        // Exactly 15 digits, even after a carry: 999999999999999.5 has to give 100000000000000
        // with a higher exponent, not a 16th digit.
        ASSERT_GE(exact.digits, 100000000000000u);
        ASSERT_LT(exact.digits, 1000000000000000u);
    }
}

TEST(NumberText, HalfwayCasesRoundAwayFromZeroAndTheirNeighboursToTheNearest) {
    std::mt19937_64 random(7);
    const std::vector<double> values = HalfwayCases(random, 20);
    for (std::size_t i = 0; i < values.size(); i += 3) {
        const SignificantDigits tie = Significant15(values[i]);
        const SignificantDigits below = Significant15(values[i + 1]);
        // For 283703165260936.5 the tie gives ...937 and the double just below gives ...936. The
        // double just above rounds up as well, so it must equal the tie.
        EXPECT_EQ(tie.digits, below.digits + 1) << std::hexfloat << values[i];
        EXPECT_EQ(tie.exponent, below.exponent) << std::hexfloat << values[i];
        EXPECT_EQ(Significant15(values[i + 2]), tie) << std::hexfloat << values[i];
    }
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

// The exponent has no plus sign and no padding, unlike the default form. 999500 is 9.995e5, whose
// half goes up to 10.00 and so becomes 1.00e6.
TEST(NumberText, ScientificKeepsThreeDigitsRoundedHalfAwayFromZero) {
    const struct {
        double value;
        std::string text;
    } cases[] = {
        {1000, "1.00e3"},
        {1.23e15, "1.23e15"},
        {123456789, "1.23e8"},
        {1005, "1.01e3"},     // 1.00499999999999989... is 1.00500000000000 at 15 digits
        {999500, "1.00e6"},   // the rounding carries into the next power
        {999499, "9.99e5"},
        {-2500, "-2.50e3"},
        {0, "0.00e0"},
        {5e-7, "5.00e-7"},
        {1e90, "1.00e90"},
        {1.7976931348623157e308, "1.80e308"},
        {4.9e-324, "4.94e-324"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& c : cases) {
        // Text already in the string has to survive, as the function appends.
        std::string out = "Gold: ";
        AppendScientific(out, c.value);
        EXPECT_EQ(out, "Gold: " + c.text) << c.value;
    }
}

// A float is written with the digits a float needs: 0.6f gives 0.6, while the same value as a
// double would need 0.6000000238418579.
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
