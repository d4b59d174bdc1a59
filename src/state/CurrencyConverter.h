#pragma once
// The one formatter of amounts: below 1000 the whole number, from 1000 two decimals and a
// magnitude suffix from "K" to "Ocvg"; "+" in front for income per second, "gpc" behind for gold
// per click.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace tf {

class Preferences;

class CurrencyConverter : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "CureencyConverter";
    };

    ~CurrencyConverter() override;
    std::string_view ClassName() const override { return Names::kClass; }
    void Awake() override { CreateInstance(); }

    // The converter every caller formats through; null until the first one is created.
    static CurrencyConverter* Instance() { return instance; }

    // The magnitudes, in increasing order; each threshold is also the divisor.
    struct Suffix {
        double threshold;
        std::string_view text;
    };
    static constexpr std::array<Suffix, 29> kSuffixes = {{
        {1e3, "K"},     {1e6, "M"},     {1e9, "B"},     {1e12, "T"},    {1e15, "Qa"},   {1e18, "Qi"},
        {1e21, "Sx"},   {1e24, "Sp"},   {1e27, "Oc"},   {1e30, "No"},   {1e33, "Dc"},   {1e36, "Ud"},
        {1e39, "Dd"},   {1e42, "Td"},   {1e45, "Qad"},  {1e48, "Qid"},  {1e51, "Sxd"},  {1e54, "Spd"},
        {1e57, "Ocd"},  {1e60, "Nod"},  {1e63, "Vg"},   {1e66, "Uvg"},  {1e69, "Dvg"},  {1e72, "Tvg"},
        {1e75, "Qavg"}, {1e78, "Qivg"}, {1e81, "Sxvg"}, {1e84, "Spvg"}, {1e87, "Ocvg"},
    }};

    // How amounts from 1000 up are written: the magnitude's letters (the default) or scientific
    // notation, "1.23e15"; below 1000 both write the whole number. A setting of the player's, so
    // the save file and the rules know nothing of it.
    enum class Notation : std::uint8_t { Letters, Scientific };
    Notation notation() const { return notation_; }
    void SetNotation(Notation notation) { notation_ = notation; }
    // The notation the preferences hold (anything but 1 is the letters).
    static Notation NotationIn(const Preferences& preferences);

    std::string GetCurrencyIntoString(double valueToConvert, bool currencyPerSec, bool currencyPerClick) const;
    // The same text appended to `out`, so a label rebuilt every frame reuses its buffer.
    void AppendCurrency(std::string& out, double valueToConvert, bool currencyPerSec, bool currencyPerClick) const;
    // A plain amount through the converter in use: the number form of a label that shows one.
    static void AppendAmount(std::string& out, double value) { instance->AppendCurrency(out, value, false, false); }

private:
    // The first converter claims the instance; a later one only once the first is gone.
    void CreateInstance();

    static CurrencyConverter* instance;
    Notation notation_ = Notation::Letters;
};

}  // namespace tf
