/*
 * Turns amounts into short display text through one shared component. Waking a converter claims
 * the static pointer if it is free, and destroying the holder releases it. Formatting picks a
 * magnitude row, divides by its threshold and adds its suffix; the form that returns a string
 * wraps the appending one.
 */
#include "state/CureencyConverter.h"

#include <array>
#include <cmath>
#include <string_view>

#include "base/NumberText.h"

namespace tf {

CureencyConverter* CureencyConverter::instance = nullptr;

namespace {

struct Suffix {
    double threshold;  // also the divisor
    std::string_view text;
};

// Keep the rows ascending: the search runs from the back and takes the first threshold that fits.
constexpr std::array<Suffix, 29> kSuffixes = {{
    {1e3, "K"},     {1e6, "M"},     {1e9, "B"},     {1e12, "T"},    {1e15, "Qa"},   {1e18, "Qi"},
    {1e21, "Sx"},   {1e24, "Sp"},   {1e27, "Oc"},   {1e30, "No"},   {1e33, "Dc"},   {1e36, "Ud"},
    {1e39, "Dd"},   {1e42, "Td"},   {1e45, "Qad"},  {1e48, "Qid"},  {1e51, "Sxd"},  {1e54, "Spd"},
    {1e57, "Ocd"},  {1e60, "Nod"},  {1e63, "Vg"},   {1e66, "Uvg"},  {1e69, "Dvg"},  {1e72, "Tvg"},
    {1e75, "Qavg"}, {1e78, "Qivg"}, {1e81, "Sxvg"}, {1e84, "Spvg"}, {1e87, "Ocvg"},
}};

}  // namespace

CureencyConverter::~CureencyConverter() {
    // A converter that never claimed the pointer must not clear it for the one in use.
    if (instance == this) instance = nullptr;
}

void CureencyConverter::CreateInstance() {
    if (instance == nullptr) instance = this;
}

void CureencyConverter::AppendCurrency(std::string& out, double valueToConvert, bool cureencyPerSec,
                                       bool currencyPerClick) const {
    if (cureencyPerSec) out += '+';
    const Suffix* found = nullptr;
    // Infinity reads as itself rather than as an infinite number of Ocvg.
    for (auto it = kSuffixes.rbegin(); it != kSuffixes.rend() && std::isfinite(valueToConvert); ++it) {
        // 1,500,000 passes over 1e9, stops at 1e6 and becomes 1.5 with "M".
        if (it->threshold <= valueToConvert) {
            found = &*it;
            break;
        }
    }
    if (found != nullptr) {
        AppendFixed(out, valueToConvert / found->threshold, 2);
        out += found->text;
    } else {
        // Also reached by negative amounts of any size and not-a-number, since neither meets a
        // threshold.
        AppendFixed(out, valueToConvert, 0);
    }
    if (currencyPerClick) out += "gpc";
}

std::string CureencyConverter::GetCurrencyIntoString(double valueToConvert, bool cureencyPerSec,
                                                     bool currencyPerClick) const {
    std::string out;
    AppendCurrency(out, valueToConvert, cureencyPerSec, currencyPerClick);
    return out;
}

}  // namespace tf
