#pragma once
// The three tabs of the upgrade panel: main upgrades, relics and statistics. Each tab button
// hides the other two tabs and shows its own. (It switches tabs only; it loads no scenes.)
#include "engine/Component.h"

namespace tf {

class GameObject;

class SceneManager : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "SceneManager";
        static constexpr std::string_view mainUpgradesTab = "mainUpgradesTab";
        static constexpr std::string_view relicsTab = "relicsTab";
        static constexpr std::string_view statsTab = "statsTab";
        static constexpr std::string_view WeaponsPressed = "WeponsPressed";
        static constexpr std::string_view MainPressed = "MainPressed";
        static constexpr std::string_view StatsPressed = "StatsPressed";
    };

    std::string_view ClassName() const override { return Names::kClass; }
    void Describe(Inspector& inspector) override;

    // Shows the relics tab: the game has no tab of weapons of its own.
    void WeaponsPressed();
    void MainPressed();
    void StatsPressed();

    GameObject* mainUpgradesTab = nullptr;
    GameObject* relicsTab = nullptr;
    GameObject* statsTab = nullptr;
};

}  // namespace tf
