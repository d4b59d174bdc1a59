#pragma once
// A simulated player of the real game: it taps the monster through the tap button, buys through
// the shop's buttons, wears items through the equipment windows, claims rewards, collects the
// offline gold and reincarnates through their windows, all as presses of the scene's own buttons.
// What it decides it reads from the game as the screen shows it (prices, levels, gold).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "state/EquipmentTable.h"

namespace tf {

class Player;

// How one kind of player plays.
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
    // The buttons of one main scene, found once when the scene starts.
    struct Kind {
        Button* buy = nullptr;                 // the shop row's buy button
        const GameObject* entry = nullptr;     // the row, shown once the kind is unlocked
        Button* open = nullptr;                // opens the kind's window
        GameObject* window = nullptr;
        Button* close = nullptr;
        std::array<Button*, 4> wear{};         // each variant's button in the window
    };
    struct Controls {
        Player* player = nullptr;
        Button* tap = nullptr;
        Button* buyMine = nullptr;
        std::array<Kind, kEquipmentKindCount> kinds{};
        std::array<Button*, 4> relics{};       // book of life, fire god pill, scroll of sins, haven's writ
        Button* mainTab = nullptr;
        Button* relicsTab = nullptr;
        Button* reincarnationIcon = nullptr;
        Button* reincarnate = nullptr;
        Button* rewardsOpen = nullptr;
        Button* rewardsClose = nullptr;
        std::vector<Button*> claims;
        const GameObject* rewardsDot = nullptr;
        const GameObject* offlinePopUp = nullptr;
        Button* collect = nullptr;
        Button* tutorialCircle = nullptr;
    };

    void FindControls();
    // The buttons the strategy needs that the scene does not have, as a sentence; empty when none.
    std::string MissingControls() const;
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
    Controls c_;
    float tapClock_ = 0.0f;
    int reincarnations_ = 0;
    long long taps_ = 0;
    long long purchases_ = 0;
    double offlineGold_ = 0.0;
    std::string problem_;
};

}  // namespace tf
