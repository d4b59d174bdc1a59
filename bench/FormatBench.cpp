// The formatter runs several times per frame; this measures it over the magnitudes the game sees.
#include <benchmark/benchmark.h>

#include <array>

#include "engine/Engine.h"
#include "base/NumberText.h"
#include "state/CureencyConverter.h"

namespace {

void BM_GetCurrencyIntoString(benchmark::State& state) {
    tf::Engine engine;
    auto& converter = engine.CreateObject("c").AddComponent<tf::CureencyConverter>();
    engine.AwakePending();
    constexpr std::array<double, 8> values = {0, 7, 999, 1500, 123456789, 4.2e15, 9.9e44, 1e90};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(converter.GetCurrencyIntoString(values[i++ & 7], false, false));
    }
}
BENCHMARK(BM_GetCurrencyIntoString);

void BM_AppendCurrencyReusedBuffer(benchmark::State& state) {
    tf::Engine engine;
    auto& converter = engine.CreateObject("c").AddComponent<tf::CureencyConverter>();
    engine.AwakePending();
    constexpr std::array<double, 8> values = {0, 7, 999, 1500, 123456789, 4.2e15, 9.9e44, 1e90};
    std::string text;
    std::size_t i = 0;
    for (auto _ : state) {
        text.assign("Gold: ");
        converter.AppendCurrency(text, values[i++ & 7], false, false);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_AppendCurrencyReusedBuffer);

void BM_FormatDefault(benchmark::State& state) {
    double level = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tf::FormatDefault(level));
        level += 1;
    }
}
BENCHMARK(BM_FormatDefault);

}  // namespace
