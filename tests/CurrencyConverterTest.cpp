/*
 * Checks the text that amounts turn into, with letter suffixes and in scientific notation, and
 * which converter the shared instance points to. The fixture creates one converter in its own
 * engine and wakes it, and most tests then compare its output through Short. The expected strings
 * fix the rounding, the choice of suffix and the behaviour at the ends of the double range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "base/Preferences.h"
#include "engine/Engine.h"
#include "state/CurrencyConverter.h"

namespace tf {
namespace {

class CurrencyConverterTest : public ::testing::Test {
protected:
    CurrencyConverterTest() : converter(engine.CreateObject("Converter").AddComponent<CurrencyConverter>()) {
        engine.AwakePending();
    }
    // Both flags are off, so the result has neither the leading plus nor the trailing gpc.
    std::string Short(double v) { return converter.GetCurrencyIntoString(v, false, false); }

    // Members are initialised in the order they are declared, and the converter is created through
    // the engine, so the engine must stay first.
    Engine engine;
    CurrencyConverter& converter;
};

TEST_F(CurrencyConverterTest, ShortFormAtEveryKindOfThreshold) {
    // Amounts under 1000, negative ones of any size included, become whole numbers without a
    // suffix. From 1000 up the amount is divided by the largest threshold it reaches and gets two
    // decimals: 123456789 / 1e6 gives 123.46M. Past the last suffix the digits simply grow, so
    // 1e90 / 1e87 reads 1000.00Ocvg. The largest double shows 15 significant digits and then
    // zeros.
    const std::pair<double, std::string> cases[] = {
        {0, "0"},
        {999, "999"},
        {999.5, "1000"},  // below the first threshold, so the whole number rounds up
        {1000, "1.00K"},
        {1500, "1.50K"},
        {1005, "1.01K"},  // 1.005 at 15 digits rounds up
        {999999, "1000.00K"},  // the suffix is chosen before rounding
        {1e6, "1.00M"},
        {123456789, "123.46M"},
        {1e12, "1.00T"},
        {2.5e15, "2.50Qa"},
        {1e33, "1.00Dc"},
        {1e63, "1.00Vg"},
        {1e87, "1.00Ocvg"},
        {1e90, "1000.00Ocvg"},
        {1e95, "100000000.00Ocvg"},
        {-2500, "-2500"},
        {-0.4, "0"},
        {0.5, "1"},
        // Exact halfway at the 15th digit goes away from zero.
        {-283703165260936.5, "-283703165260937"},
        {1.234567890123125e99, "1234567890123.13Ocvg"},  // 1234567890123.125 × 10^87
        {999995, "1000.00K"},
        {999994.99, "999.99K"},
        {1.7976931348623157e308, "179769313486232" + std::string(207, '0') + ".00Ocvg"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Short(value), text) << value;
}

TEST_F(CurrencyConverterTest, EveryThresholdStartsItsSuffixAndTheDoubleBelowKeepsTheOneBefore) {
    // Row r starts at 10^(3r+3), from 1e3 for K to 1e87 for Ocvg. The loop's 29 must match the
    // length of this list.
    const char* suffixes[] = {"K",   "M",   "B",   "T",   "Qa",  "Qi",  "Sx",   "Sp",   "Oc",   "No",
                              "Dc",  "Ud",  "Dd",  "Td",  "Qad", "Qid", "Sxd",  "Spd",  "Ocd",  "Nod",
                              "Vg",  "Uvg", "Dvg", "Tvg", "Qavg", "Qivg", "Sxvg", "Spvg", "Ocvg"};
    std::string before = "";
    for (int row = 0; row < 29; ++row) {
        // Parsing the text gives the double nearest to the power of ten. A power built by repeated
        // multiplication could be one step off, which would spoil the checks on its neighbours.
        const double threshold = std::strtod(("1e" + std::to_string(3 * row + 3)).c_str(), nullptr);
        EXPECT_EQ(Short(threshold), std::string("1.00") + suffixes[row]) << threshold;
        EXPECT_EQ(Short(std::nextafter(threshold, 1e308)), std::string("1.00") + suffixes[row]) << threshold;
        EXPECT_EQ(Short(threshold * 1.5), std::string("1.50") + suffixes[row]) << threshold;
        // Just below 1e6 the amount is still counted in thousands and rounds up to 1000.00K. Just
        // below 1000 there is no suffix yet, so row 0 expects a plain 1000 without decimals.
        EXPECT_EQ(Short(std::nextafter(threshold, 0.0)), "1000" + std::string(row == 0 ? "" : ".00") + before)
            << threshold;
        before = suffixes[row];
    }
}

TEST_F(CurrencyConverterTest, FlagsAddThePlusAndTheGpc) {
    EXPECT_EQ(converter.GetCurrencyIntoString(1500, true, false), "+1.50K");
    EXPECT_EQ(converter.GetCurrencyIntoString(5, false, true), "5gpc");
    EXPECT_EQ(converter.GetCurrencyIntoString(5, true, true), "+5gpc");
    EXPECT_EQ(converter.GetCurrencyIntoString(1, true, false), "+1");
}

TEST_F(CurrencyConverterTest, ScientificNotationTakesOverWhereTheLettersWouldStart) {
    converter.SetNotation(CurrencyConverter::Notation::Scientific);
    // Here the exponent takes the rounding into account: 999999 becomes 1.00e6, where the letters
    // give 1000.00K. Amounts under 1000 read the same in both notations.
    const std::pair<double, std::string> cases[] = {
        {999, "999"}, {999.5, "1000"}, {-2500, "-2500"}, {1000, "1.00e3"}, {999999, "1.00e6"},
        {1.23e15, "1.23e15"}, {1e90, "1.00e90"}, {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(Short(value), text) << value;
    EXPECT_EQ(converter.GetCurrencyIntoString(1500, true, false), "+1.50e3");
    EXPECT_EQ(converter.GetCurrencyIntoString(2e6, false, true), "2.00e6gpc");

    // The preferences choose it: 1 is scientific, anything else the letters.
    for (const auto& [stored, notation] : {std::pair{1, CurrencyConverter::Notation::Scientific},
                                           std::pair{0, CurrencyConverter::Notation::Letters},
                                           std::pair{7, CurrencyConverter::Notation::Letters},
                                           std::pair{-1, CurrencyConverter::Notation::Letters}}) {
        // Each turn overwrites the same key, so the rows do not depend on their order.
        engine.preferences().SetInt(settings_key::kNumberNotation, stored);
        EXPECT_EQ(CurrencyConverter::NotationIn(engine.preferences()), notation) << stored;
    }
}

TEST_F(CurrencyConverterTest, NotANumberAndInfinityStayReadable) {
    EXPECT_EQ(Short(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(Short(std::numeric_limits<double>::infinity()), "Infinity");
    // The plus is put in front of whatever text results, even one that already starts with a
    // minus.
    EXPECT_EQ(converter.GetCurrencyIntoString(-std::numeric_limits<double>::infinity(), true, true), "+-Infinitygpc");
}

TEST_F(CurrencyConverterTest, TheFirstConverterKeepsTheInstanceUntilItIsGone) {
    EXPECT_EQ(CurrencyConverter::Instance(), &converter);
    GameObject& second = engine.CreateObject("Second");
    auto& newer = second.AddComponent<CurrencyConverter>();
    engine.AwakePending();
    EXPECT_EQ(CurrencyConverter::Instance(), &converter);

    // The zero-length frame carries out the destruction without moving time on. After it the
    // converter reference must not be used again.
    engine.Destroy(converter.gameObject());
    engine.RunFrame(0.0f);
    // The second converter is still alive here but does not inherit the instance, so callers can
    // meet a null while a converter exists.
    EXPECT_EQ(CurrencyConverter::Instance(), nullptr);
    // A converter created after the first is gone claims the instance.
    auto& third = engine.CreateObject("Third").AddComponent<CurrencyConverter>();
    // The third one takes the free place although the second is older.
    engine.AwakePending();
    EXPECT_EQ(CurrencyConverter::Instance(), &third);
    (void)newer;
}

}  // namespace
}  // namespace tf
