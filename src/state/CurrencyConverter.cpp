#include "state/CurrencyConverter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "base/NumberText.h"
#include "base/Preferences.h"

namespace tf {

CurrencyConverter* CurrencyConverter::instance = nullptr;

namespace {

using Suffix = CurrencyConverter::Suffix;
constexpr auto& kSuffixes = CurrencyConverter::kSuffixes;

// The last row whose threshold is at or below each power of two from 2^9 (the first below 1000)
// to 2^290 (the first above the last threshold). Thresholds are 1000 times apart, so a value's
// binade [2^p, 2^(p+1)) holds at most one more of them.
constexpr int kFirstBinade = 9;
constexpr int kLastBinade = 290;

constexpr std::array<std::int8_t, kLastBinade - kFirstBinade + 1> kRowOfBinade = [] {
    std::array<std::int8_t, kLastBinade - kFirstBinade + 1> rows{};
    double power = 512;  // 2^9
    for (auto& row : rows) {
        int found = -1;
        while (found + 1 < static_cast<int>(kSuffixes.size()) &&
               kSuffixes[static_cast<std::size_t>(found + 1)].threshold <= power) {
            ++found;
        }
        row = static_cast<std::int8_t>(found);
        power *= 2;
    }
    return rows;
}();

// The row of the largest threshold at or below the value; none below 1000, for not-a-number and
// for infinity (which reads as itself rather than as an infinite number of Ocvg).
const Suffix* SuffixOf(double value) {
    if (!(value >= kSuffixes[0].threshold && value <= std::numeric_limits<double>::max())) return nullptr;
    const int binade = static_cast<int>(std::bit_cast<std::uint64_t>(value) >> 52) - 1023;  // positive and normal
    int row = kRowOfBinade[static_cast<std::size_t>(std::min(binade, kLastBinade) - kFirstBinade)];
    const auto next = static_cast<std::size_t>(row + 1);
    if (next < kSuffixes.size() && kSuffixes[next].threshold <= value) ++row;
    return &kSuffixes[static_cast<std::size_t>(row)];
}

}  // namespace

CurrencyConverter::~CurrencyConverter() {
    if (instance == this) instance = nullptr;
}

CurrencyConverter::Notation CurrencyConverter::NotationIn(const Preferences& preferences) {
    return preferences.GetInt(settings_key::kNumberNotation) == 1 ? Notation::Scientific : Notation::Letters;
}

void CurrencyConverter::CreateInstance() {
    if (instance == nullptr) instance = this;
}

void CurrencyConverter::AppendCurrency(std::string& out, double valueToConvert, bool currencyPerSec,
                                       bool currencyPerClick) const {
    if (currencyPerSec) out += '+';
    if (const Suffix* suffix = SuffixOf(valueToConvert)) {
        if (notation_ == Notation::Scientific) {
            AppendScientific(out, valueToConvert);
        } else {
            AppendFixed(out, valueToConvert / suffix->threshold, 2, suffix->text);
        }
    } else {
        AppendFixed(out, valueToConvert, 0);
    }
    if (currencyPerClick) out += "gpc";
}

std::string CurrencyConverter::GetCurrencyIntoString(double valueToConvert, bool currencyPerSec,
                                                     bool currencyPerClick) const {
    std::string out;
    AppendCurrency(out, valueToConvert, currencyPerSec, currencyPerClick);
    return out;
}

}  // namespace tf
