#pragma once
// The main game scene (scene 2). Its components are created in one fixed order, then each part
// of the scene data lays out its elements and wires its components' fields.
#include "engine/Engine.h"
#include "lifecycle/AdManager.h"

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
class WeponManager;
class HelmetManager;
class ArmourManager;
class ShieldManager;
class GlovesManager;
class BootsManager;
class RingManager;
class NecklaceManager;
class Rewards;
class UIManager;
class OfflineProgress;
class WatchAds;

struct MainScene {
    Engine& engine;

    // Regions of the canvas, back to front (their sizes are in scenes/Layout.h).
    GameObject* canvas = nullptr;
    GameObject* battleArea = nullptr;    // under the top bar: backgrounds behind, the monster in front
    GameObject* backdrop = nullptr;      // the battle backgrounds, drawn first
    GameObject* stage = nullptr;         // the monster and its effects
    GameObject* monster = nullptr;       // the monster's box in the stage, which is its tap button
    Rect beside = {};                    // the stage's column right of the monster: objectives, what a tap and a kill pay
    GameObject* topBar = nullptr;        // along the top
    GameObject* topLeft = nullptr;       // the start of the top bar's first line: name and rank
    GameObject* upgradePanel = nullptr;  // below the battle area: the shop's tabs
    GameObject* windows = nullptr;       // modal windows over everything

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
    WeponManager* weponManager = nullptr;
    HelmetManager* helmetManager = nullptr;
    ArmourManager* armourManager = nullptr;
    ShieldManager* shieldManager = nullptr;
    GlovesManager* glovesManager = nullptr;
    BootsManager* bootsManager = nullptr;
    RingManager* ringManager = nullptr;
    NecklaceManager* necklaceManager = nullptr;
    Rewards* rewards = nullptr;
    UIManager* uiManager = nullptr;
    OfflineProgress* offlineProgress = nullptr;
    AdManager* adManager = nullptr;  // the scene's own; the first scene's survives and takes its place
    WatchAds* watchAds = nullptr;
};

// The advert manager is made with the advertising account's identifiers.
void BuildMainScene(Engine& engine, const AdvertIds& ids);

// The parts of the scene data, each in its own file.
void BuildBattle(MainScene& scene);
void BuildShop(MainScene& scene);
// The eight equipment windows, the rewards window and its notification.
void BuildEquipment(MainScene& scene);
void BuildOffline(MainScene& scene);

}  // namespace tf
