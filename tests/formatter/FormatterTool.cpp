// The game's side of the formatter's differential test against mono.
//   FormatterTool values SET FILE            writes the doubles of SET (random_bits, amounts,
//                                            decimals, edges, halfway) to FILE, eight
//                                            little-endian bytes each
//   FormatterTool compare VALUES HASHES OUT  formats every value as the game does and compares each
//                                            text with the reference's hash of its own; the values
//                                            whose texts differ go to OUT, the first ones are shown
// The texts, in this order: fixed point with two decimals (the stats panel), with none, the default
// form ("Lv" texts) and the short form of an amount. Hashes are 64-bit FNV-1a of the text's bytes.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/NumberText.h"
#include "engine/Engine.h"
#include "state/CurrencyConverter.h"

namespace {

constexpr int kForms = 4;
constexpr const char* kFormNames[kForms] = {"F2", "F0", "default", "short form"};

double Up(double x, int steps) {
    for (int i = 0; i < steps; ++i) x = std::nextafter(x, std::numeric_limits<double>::infinity());
    return x;
}
double Down(double x, int steps) {
    for (int i = 0; i < steps; ++i) x = std::nextafter(x, -std::numeric_limits<double>::infinity());
    return x;
}
// x and the doubles up to `steps` away on either side.
void AddAround(std::vector<double>& out, double x, int steps) {
    out.push_back(x);
    for (int i = 1; i <= steps; ++i) out.insert(out.end(), {Up(x, i), Down(x, i)});
}
void AddBothSigns(std::vector<double>& out, double x) { out.insert(out.end(), {x, -x}); }

double PowerOfTen(int q) { return std::strtod(("1e" + std::to_string(q)).c_str(), nullptr); }

std::vector<double> RandomBits(std::mt19937_64& random) {
    std::vector<double> out;
    for (int i = 0; i < 250000; ++i) out.push_back(std::bit_cast<double>(random()));
    return out;
}

// What the game meets: magnitudes from 10^-6 to 10^100 and whole amounts.
std::vector<double> Amounts(std::mt19937_64& random) {
    std::vector<double> out;
    std::uniform_real_distribution<double> exponent(-6, 100);
    for (int i = 0; i < 150000; ++i) AddBothSigns(out, std::pow(10.0, exponent(random)));
    for (int i = 0; i < 50000; ++i) out.push_back(static_cast<double>(random() % 1000000000000000));
    return out;
}

// Decimals whose digit after the shown ones is a 5: halfway at the second decimal or at the units.
std::vector<double> Decimals(std::mt19937_64& random) {
    std::vector<double> out;
    for (int i = 0; i < 150000; ++i) {
        const int integerDigits = 1 + static_cast<int>(random() % 12);
        const int decimals = 1 + static_cast<int>(random() % 3);  // the last one is the 5
        std::string text = std::to_string(1 + random() % 9);
        for (int d = 1; d < integerDigits; ++d) text += static_cast<char>('0' + random() % 10);
        text += '.';
        for (int d = 1; d < decimals; ++d) text += static_cast<char>('0' + random() % 10);
        text += '5';
        out.push_back(std::strtod(text.c_str(), nullptr) * (random() % 2 ? 1 : -1));
    }
    return out;
}

// Powers of ten and of two, the suffix thresholds and where their texts turn over, and the
// extremes of the double range.
std::vector<double> Edges() {
    std::vector<double> out;
    for (int q = -323; q <= 308; ++q) AddAround(out, PowerOfTen(q), 3);
    for (int p = -1074; p <= 1023; ++p) AddAround(out, std::ldexp(1.0, p), 1);
    for (int q = 3; q <= 300; q += 3) {
        const double threshold = PowerOfTen(q);
        for (double factor : {1.0, 0.999995, 0.9999995, 1.005, 1.000005, 999.995, 1000.0}) {
            AddAround(out, threshold * factor, 16);
        }
    }
    for (double x : {0.0, 0.5, 1.5, 2.5, 999.5, 999.4999999999999, 0.005, 0.015, 0.125, 1e15, 1e16, 1e17}) {
        AddAround(out, x, 2);
        AddAround(out, -x, 2);
    }
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    out.insert(out.end(), {kInfinity, -kInfinity, kNaN, -kNaN, 1.7976931348623157e308, -1.7976931348623157e308});
    return out;
}

// Doubles exactly halfway at the 15th significant digit, with their neighbours: t / 2^(j+1) for
// odd t with t × 5^j of 16 digits, and (2n+1) × 5 × 10^(k-1) for k = 1, 2. Then some of them as
// the quotients of the short form (times a threshold).
std::vector<double> Halfway(std::mt19937_64& random) {
    std::vector<double> out;
    std::vector<double> ties;
    std::uint64_t five = 1;
    for (int j = 0; j <= 22; ++j, five *= 5) {
        const std::uint64_t low = (200000000000000 + five - 1) / five;
        const std::uint64_t high = 2000000000000000 / five;
        for (int i = 0; i < 2000 && low < high; ++i) {
            const std::uint64_t t = (low + random() % (high - low)) | 1;
            if (t < high) ties.push_back(std::ldexp(static_cast<double>(t), -(j + 1)));
        }
    }
    for (std::uint64_t scale : {5u, 50u}) {
        for (int i = 0; i < 2000; ++i) {
            const std::uint64_t odd = (200000000000000 + random() % 1800000000000000) | 1;
            if (odd * scale < (std::uint64_t{1} << 53)) ties.push_back(static_cast<double>(odd * scale));
        }
    }
    for (double tie : ties) {
        AddAround(out, tie, 1);
        AddAround(out, -tie, 1);
    }
    for (int i = 0; i < 20000; ++i) {
        const double tie = ties[random() % ties.size()];
        AddAround(out, tie * PowerOfTen(3 * static_cast<int>(1 + random() % 29)), 1);
    }
    return out;
}

std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037u;
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return hash;
}

template <typename T>
std::vector<T> ReadAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<T> items(bytes.size() / sizeof(T));
    std::memcpy(items.data(), bytes.data(), items.size() * sizeof(T));
    return items;
}

bool WriteAll(const char* path, const std::vector<double>& values) {
    std::ofstream out(path, std::ios::binary);
    const auto bytes = static_cast<std::streamsize>(values.size() * sizeof(double));
    out.write(reinterpret_cast<const char*>(values.data()), bytes);
    return static_cast<bool>(out);
}

int Values(std::string_view set, const char* path) {
    std::mt19937_64 random(20240610);
    std::vector<double> values;
    if (set == "random_bits") values = RandomBits(random);
    else if (set == "amounts") values = Amounts(random);
    else if (set == "decimals") values = Decimals(random);
    else if (set == "edges") values = Edges();
    else if (set == "halfway") values = Halfway(random);
    else return 2;
    if (!WriteAll(path, values)) return 1;
    std::printf("%zu values\n", values.size());
    return 0;
}

int Compare(const char* valuesPath, const char* hashesPath, const char* mismatchesPath) {
    const auto values = ReadAll<double>(valuesPath);
    const auto hashes = ReadAll<std::uint64_t>(hashesPath);
    if (values.empty() || hashes.size() != values.size() * kForms) {
        std::fprintf(stderr, "%zu values but %zu hashes\n", values.size(), hashes.size());
        return 1;
    }
    tf::Engine engine;
    const auto& converter = engine.CreateObject("Converter").AddComponent<tf::CurrencyConverter>();
    engine.AwakePending();
    std::vector<double> mismatches;
    std::string texts[kForms];
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double x = values[i];
        texts[0] = tf::FormatFixed(x, 2);
        texts[1] = tf::FormatFixed(x, 0);
        texts[2] = tf::FormatDefault(x);
        texts[3] = converter.GetCurrencyIntoString(x, false, false);
        bool same = true;
        for (int form = 0; form < kForms; ++form) {
            if (Hash(texts[form]) == hashes[i * kForms + static_cast<std::size_t>(form)]) continue;
            same = false;
            if (mismatches.size() < 20) {
                std::printf("%s (bits %016llx) %s: the game writes %.120s\n", tf::ShortestText(x).c_str(),
                            static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(x)), kFormNames[form],
                            texts[form].c_str());
            }
        }
        if (!same) mismatches.push_back(x);
    }
    std::printf("%zu values, %zu with a text unlike the reference's\n", values.size(), mismatches.size());
    if (mismatches.empty()) return 0;
    mismatches.resize(std::min<std::size_t>(mismatches.size(), 20));
    WriteAll(mismatchesPath, mismatches);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    if (command == "values" && argc == 4) return Values(argv[2], argv[3]);
    if (command == "compare" && argc == 5) return Compare(argv[2], argv[3], argv[4]);
    std::fprintf(stderr, "usage: FormatterTool values SET FILE | compare VALUES HASHES MISMATCHES\n");
    return 2;
}
