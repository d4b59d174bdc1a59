#pragma once
// The buttons of one main scene that a simulated player presses, found once as the scene starts:
// through the fields the scene wires (the shop's buy images, the windows' item cards), the
// rows that hold them, and the names the scene's window helper gives.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "sim/SimulatorStrategy.h"
#include "state/EquipmentTable.h"

namespace tf {

class Player;

// Where a variant stands among its kind's: its card in the window, its place in `wear` below.
std::size_t IndexInKind(Equipment id);
// The first button on an object of that name in the scene.
Button* FindButton(const Engine& engine, std::string_view name);

struct SimulatorControls {
    struct Kind {
        Button* buy = nullptr;              // the shop row's buy button
        const GameObject* entry = nullptr;  // the row, shown once the kind is unlocked (none for weapons)
        Button* open = nullptr;             // the row itself: a tap beside the buy button opens the window
        GameObject* window = nullptr;
        Button* close = nullptr;
        std::array<Button*, 4> wear{};  // each variant's card in the window
    };

    // What the active scene has; null wherever it has nothing.
    static SimulatorControls Find(Engine& engine);
    // The buttons the strategy needs that the scene does not have, as a sentence; empty when none.
    std::string Missing(const SimulatorStrategy& strategy) const;

    Player* player = nullptr;
    Button* tap = nullptr;
    Button* buyMine = nullptr;
    std::array<Kind, kEquipmentKindCount> kinds{};
    std::array<Button*, 4> relics{};  // book of life, fire god pill, scroll of sins, haven's writ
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

}  // namespace tf
