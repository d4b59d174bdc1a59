#pragma once
// The main game scene (scene 2). Its components are created in one fixed order, then each part
// of the scene data lays out its elements and wires its components' fields.
#include "engine/Engine.h"

namespace tf {

class CureencyConverter;
class Player;
class LoadManager;
class Clicks;
class EnemyStats;
class EnemyManager;
class Upgrades;
class PlayerStats;
class ReincarnationManagement;
class UIManager;

inline constexpr int kMainScene = 2;

struct MainScene {
    Engine& engine;

    // Regions of the 540 x 960 canvas, back to front.
    GameObject* canvas = nullptr;
    GameObject* battleArea = nullptr;   // 84-540: backgrounds behind, the monster in front
    GameObject* backdrop = nullptr;     // the battle backgrounds, drawn first
    GameObject* stage = nullptr;        // the monster and its effects
    GameObject* topBar = nullptr;       // 0-84
    GameObject* upgradePanel = nullptr; // 540-960
    GameObject* windows = nullptr;      // modal windows over everything

    // Components, in creation order.
    CureencyConverter* converter = nullptr;
    Player* player = nullptr;
    LoadManager* loadManager = nullptr;
    Clicks* clicks = nullptr;
    EnemyStats* enemyStats = nullptr;
    EnemyManager* enemyManager = nullptr;
    Upgrades* upgrades = nullptr;
    PlayerStats* playerStats = nullptr;
    ReincarnationManagement* reincarnation = nullptr;
    UIManager* uiManager = nullptr;
};

void BuildMainScene(Engine& engine);

// The parts of the scene data, each in its own file.
void BuildBattle(MainScene& scene);
void BuildShop(MainScene& scene);

}  // namespace tf
