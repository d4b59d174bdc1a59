#pragma once
// The three tabs of the upgrade panel: main upgrades, relics and statistics. Each tab button
// hides the other two tabs and shows its own. (It switches tabs only; it loads no scenes.)
#include "engine/Component.h"

namespace tf {

class GameObject;

class SceneManager : public Component {
public:
    std::string_view ClassName() const override { return "SceneManager"; }
    void Describe(Inspector& inspector) override;

    // Shows the relics tab: the game has no tab of weapons of its own.
    void WeponsPressed();
    void MainPressed();
    void StatsPressed();

    GameObject* mainUpgradesTab = nullptr;
    GameObject* relicsTab = nullptr;
    GameObject* statsTab = nullptr;
};

}  // namespace tf
