#pragma once
// The one formatter of amounts: below 1000 the whole number, from 1000 two decimals and a
// magnitude suffix from "K" to "Ocvg"; "+" in front for income per second, "gpc" behind for gold
// per click.
#include <string>

#include "engine/Component.h"

namespace tf {

class CureencyConverter : public Component {
public:
    ~CureencyConverter() override;
    std::string_view ClassName() const override { return "CureencyConverter"; }
    void Awake() override { CreateInstance(); }

    // The converter every caller formats through; null until the first one is created.
    static CureencyConverter* Instance() { return instance; }

    std::string GetCurrencyIntoString(double valueToConvert, bool cureencyPerSec, bool currencyPerClick) const;
    // The same text appended to `out`, so a label rebuilt every frame reuses its buffer.
    void AppendCurrency(std::string& out, double valueToConvert, bool cureencyPerSec, bool currencyPerClick) const;
    // A plain amount through the converter in use: the number form of a label that shows one.
    static void AppendAmount(std::string& out, double value) { instance->AppendCurrency(out, value, false, false); }

private:
    // The first converter claims the instance; a later one only once the first is gone.
    void CreateInstance();

    static CureencyConverter* instance;
};

}  // namespace tf
