#pragma once
// A simulated player of the real game: it taps the monster through the tap button, buys through
// the shop's buttons, wears items through the equipment windows, claims rewards, collects the
// offline gold and reincarnates through their windows, all as presses of the scene's own buttons.
// What it decides it reads from the game as the screen shows it (prices, levels, gold).
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "sim/SimulatorControls.h"
#include "sim/SimulatorStrategy.h"
#include "state/EquipmentTable.h"

namespace tf {

class SimulatorPlayer {
public:
    SimulatorPlayer(const SimulatorStrategy& strategy, double tapsPerSecond, std::string name);

    // A new run of the application: whatever was found in the last one is forgotten.
    void Attach(Engine& engine);
    // Between two frames: the taps due by now, `dt` after the last call.
    void BeforeFrame(float dt);
    // Once a second of game time: what the player looks at and decides.
    void Think();

    int reincarnations() const { return reincarnations_; }
    long long taps() const { return taps_; }
    long long purchases() const { return purchases_; }
    // The gold the offline pop-ups paid when collected.
    double offlineGold() const { return offlineGold_; }
    // A button the player needed and the game does not have (a scene that changed), or empty.
    const std::string& problem() const { return problem_; }

private:
    bool Press(Button* button, std::string_view what);
    void EnterName();
    void Wear();
    void BuyGold();
    void BuyRelics();
    void ClaimRewards();
    bool Reincarnate();  // true when it did, and the scene is reloading
    bool Unlocked(EquipmentKind kind) const;
    std::optional<Equipment> Worn(EquipmentKind kind) const;
    Equipment Wanted(EquipmentKind kind) const;

    const SimulatorStrategy& strategy_;
    double tapPeriod_;
    std::string name_;
    Engine* engine_ = nullptr;
    SimulatorControls c_;
    double tapClock_ = 0.0;  // game time since the last tap
    int reincarnations_ = 0;
    long long taps_ = 0;
    long long purchases_ = 0;
    double offlineGold_ = 0.0;
    std::string problem_;
};

}  // namespace tf
