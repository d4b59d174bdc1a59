#pragma once
// How the simulated players play: one row each, found by the name the command line gives.
#include <span>
#include <string_view>

namespace tf {

struct SimulatorStrategy {
    std::string_view name;
    std::string_view about;
    bool taps;               // at the tap rate; otherwise the hero's own strikes alone
    bool bestItems;          // wears the best item of each kind; otherwise the first each window offers, for good
    bool relics;             // buys relics with diamonds, and claims the level rewards that pay them
    double reincarnateAt;    // the level at which it reincarnates; 0 for never
    double awayHours;        // 0: plays without a break; else leaves the game and comes back this often
    double visitMinutes;     // how long each visit lasts
};

std::span<const SimulatorStrategy> SimulatorStrategies();
const SimulatorStrategy* FindSimulatorStrategy(std::string_view name);

}  // namespace tf
