// The formatter runs several times per frame. Each figure stands beside the same work done with the
// standard library in the same run: the suffix found by the plain scan from the top, the digits by
// std::to_chars(fixed) or snprintf("%.2f"). Those baselines round exact binary values rather than
// 15 digits, so their texts differ from the game's now and then; only their speed is compared.
// Magnitudes are spread evenly over the powers of ten of a range.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/NumberText.h"
#include "engine/Engine.h"
#include "state/CurrencyConverter.h"

namespace {

constexpr std::size_t kValues = 4096;  // a power of two

std::vector<double> Magnitudes(int fromPower, int toPower) {
    std::mt19937_64 random(static_cast<std::uint64_t>(fromPower * 1000 + toPower));
    std::uniform_real_distribution<double> exponent(fromPower, toPower);
    std::vector<double> values(kValues);
    for (double& value : values) value = std::pow(10.0, exponent(random));
    return values;
}

// The short form with the standard library's digits: `write(buffer, number, decimals)` returns the
// end of the text.
template <typename Write>
void BaselineShortForm(std::string& out, double value, Write write) {
    char buffer[400];
    const auto& suffixes = tf::CurrencyConverter::kSuffixes;
    for (auto it = suffixes.rbegin(); it != suffixes.rend(); ++it) {
        if (it->threshold <= value) {
            out.append(buffer, write(buffer, value / it->threshold, 2));
            out += it->text;
            return;
        }
    }
    out.append(buffer, write(buffer, value, 0));
}

char* ToCharsFixed(char* buffer, double value, int decimals) {
    return std::to_chars(buffer, buffer + 400, value, std::chars_format::fixed, decimals).ptr;
}

char* SnprintfFixed(char* buffer, double value, int decimals) {
    return buffer + std::snprintf(buffer, 400, "%.*f", decimals, value);
}

// Runs `format(text, value)` over the magnitudes, the text reused as a label's is.
template <typename Format>
void Loop(benchmark::State& state, const std::vector<double>& values, Format format) {
    std::string text;
    std::size_t i = 0;
    for (auto _ : state) {
        text.clear();
        format(text, values[i++ & (kValues - 1)]);
        benchmark::DoNotOptimize(text.data());
    }
}

void ShortForm(benchmark::State& state, int fromPower, int toPower) {
    tf::Engine engine;
    auto& converter = engine.CreateObject("c").AddComponent<tf::CurrencyConverter>();
    engine.AwakePending();
    Loop(state, Magnitudes(fromPower, toPower),
         [&](std::string& out, double value) { converter.AppendCurrency(out, value, false, false); });
}

void ShortFormNewString(benchmark::State& state, int fromPower, int toPower) {
    tf::Engine engine;
    auto& converter = engine.CreateObject("c").AddComponent<tf::CurrencyConverter>();
    engine.AwakePending();
    const std::vector<double> values = Magnitudes(fromPower, toPower);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(converter.GetCurrencyIntoString(values[i++ & (kValues - 1)], false, false));
    }
}

void ShortFormToChars(benchmark::State& state, int fromPower, int toPower) {
    Loop(state, Magnitudes(fromPower, toPower),
         [](std::string& out, double value) { BaselineShortForm(out, value, ToCharsFixed); });
}

void ShortFormSnprintf(benchmark::State& state, int fromPower, int toPower) {
    Loop(state, Magnitudes(fromPower, toPower),
         [](std::string& out, double value) { BaselineShortForm(out, value, SnprintfFixed); });
}

struct Range {
    const char* name;
    int fromPower;
    int toPower;
};

constexpr Range kRanges[] = {
    {"1e0_1e3", 0, 3}, {"1e3_1e15", 3, 15}, {"1e15_1e90", 15, 90}, {"1e90_1e300", 90, 300},
    {"1e0_1e90", 0, 90}, {"1e0_1e300", 0, 300},
};

const bool kShortFormsRegistered = [] {
    using Function = void (*)(benchmark::State&, int, int);
    const std::pair<const char*, Function> functions[] = {
        {"ShortForm", ShortForm},
        {"ShortFormNewString", ShortFormNewString},
        {"ShortFormToChars", ShortFormToChars},
        {"ShortFormSnprintf", ShortFormSnprintf},
    };
    for (const auto& [name, function] : functions) {
        for (const Range& range : kRanges) {
            benchmark::RegisterBenchmark((std::string(name) + "/" + range.name).c_str(), function, range.fromPower,
                                         range.toPower);
        }
    }
    return true;
}();

// The digits alone: two decimals of the short form's quotients (1 to 1000 below 1e90).
void Fixed2(benchmark::State& state) {
    Loop(state, Magnitudes(0, 3), [](std::string& out, double value) { tf::AppendFixed(out, value, 2); });
}
BENCHMARK(Fixed2);

void Fixed2ToChars(benchmark::State& state) {
    char buffer[400];
    Loop(state, Magnitudes(0, 3),
         [&](std::string& out, double value) { out.append(buffer, ToCharsFixed(buffer, value, 2)); });
}
BENCHMARK(Fixed2ToChars);

void Fixed2Snprintf(benchmark::State& state) {
    char buffer[400];
    Loop(state, Magnitudes(0, 3),
         [&](std::string& out, double value) { out.append(buffer, SnprintfFixed(buffer, value, 2)); });
}
BENCHMARK(Fixed2Snprintf);

// "Lv" texts: whole levels in the default form, against snprintf("%.15G").
std::vector<double> Levels() {
    std::vector<double> values = Magnitudes(0, 6);
    for (double& value : values) value = std::floor(value);
    return values;
}

void Level(benchmark::State& state) {
    Loop(state, Levels(), [](std::string& out, double value) { tf::AppendDefault(out, value); });
}
BENCHMARK(Level);

void LevelSnprintf(benchmark::State& state) {
    char buffer[400];
    Loop(state, Levels(), [&](std::string& out, double value) {
        out.append(buffer, static_cast<std::size_t>(std::snprintf(buffer, sizeof buffer, "%.15G", value)));
    });
}
BENCHMARK(LevelSnprintf);

}  // namespace
