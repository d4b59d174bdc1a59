#pragma once
// The game's uniform random whole numbers; seeded, so a scripted run repeats exactly.
#include <cstdint>
#include <random>

namespace tf {

class Random {
public:
    explicit Random(std::uint64_t seed = std::random_device{}()) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // A whole number drawn uniformly from [low, high); low when the range is empty.
    int Range(int low, int high);

private:
    std::mt19937_64 engine_;
};

}  // namespace tf
