/*
 * Holds the fixed table of simulated play styles and finds a row by its name; both functions hand
 * out views into constant static data, so callers free nothing and results stay valid for the
 * whole run.
 */
#include "sim/SimulatorStrategy.h"

namespace tf {

namespace {

// clang-format off
constexpr SimulatorStrategy kStrategies[] = {
    {"tapper", "taps, and buys the cheapest affordable upgrade of the worn items and the gold mine; wears the "
               "first item each window offers as its kind unlocks, and keeps it",
     true, false, false, 0.0, 0.0, 0.0},
    {"best-item", "taps and buys as the tapper, but wears the best item of each kind, claims the level rewards, "
                  "buys relics and reincarnates at level 200",
     true, true, true, 200.0, 0.0, 0.0},
    {"idler", "never taps: comes back every 8 hours, collects the offline gold, buys as the tapper and leaves "
              "the game again after 5 minutes",
     false, false, false, 0.0, 8.0, 5.0},
};
// clang-format on

}  // namespace

std::span<const SimulatorStrategy> SimulatorStrategies() { return kStrategies; }

// The match is exact and case-sensitive: "idler" finds the third row, "Idler" gives null, so
// callers check before use.
const SimulatorStrategy* FindSimulatorStrategy(std::string_view name) {
    for (const SimulatorStrategy& s : kStrategies) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

}  // namespace tf
