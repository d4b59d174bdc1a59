#pragma once
// The main game scene (scene 2). Its components are created in one fixed order, then each part
// of the scene data lays out its elements and wires its components' fields.
#include <array>
#include <string_view>

#include "engine/Engine.h"
#include "lifecycle/AdManager.h"
#include "state/EquipmentTable.h"

namespace tf {

class CurrencyConverter;
class Player;
class LoadManager;
class Clicks;
class EnemyStats;
class EnemyManager;
class Upgrades;
class PlayerStats;
class ReincarnationManagement;
class EquipmentWindow;
class Rewards;
class UIManager;
class SceneManager;
class Tutorial;
class SoundManager;
class PlayerSettings;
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
    GameObject* battleShell = nullptr;   // over the stage: the shell's round buttons, notices and card
    Rect beside = {};                    // the stage's column right of the monster: objectives, what a tap and a kill pay
    GameObject* topBar = nullptr;        // along the top
    GameObject* topLeft = nullptr;       // the start of the top bar's first line: name and rank
    GameObject* upgradePanel = nullptr;  // below the battle area: the shop's tabs
    GameObject* windows = nullptr;       // modal windows over everything

    // Set by the shop part: the upgrade panel's three tabs, and the main tab's rows (the mine's,
    // the weapons', then the seven lockable categories' from helmets to necklaces).
    GameObject* mainUpgradesTab = nullptr;
    GameObject* relicsTab = nullptr;
    GameObject* statsTab = nullptr;
    std::array<GameObject*, 9> goldRows{};
    // Set by the shell: the buttons of the two offers of a free-diamond video, which the adverts'
    // part binds.
    Button* shopFreeDiamondsButton = nullptr;
    Button* advertFreeDiamondsButton = nullptr;

    // Components, in creation order.
    CurrencyConverter* converter = nullptr;
    Player* player = nullptr;
    LoadManager* loadManager = nullptr;
    Clicks* clicks = nullptr;
    EnemyStats* enemyStats = nullptr;
    EnemyManager* enemyManager = nullptr;
    Upgrades* upgrades = nullptr;
    PlayerStats* playerStats = nullptr;
    ReincarnationManagement* reincarnation = nullptr;
    std::array<EquipmentWindow*, kEquipmentKindCount> equipmentWindows{};  // one per kind, in the kinds' order
    Rewards* rewards = nullptr;
    UIManager* uiManager = nullptr;
    SceneManager* sceneManager = nullptr;
    Tutorial* tutorial = nullptr;  // on the tutorial's root, over everything
    SoundManager* soundManager = nullptr;
    PlayerSettings* playerSettings = nullptr;  // the notation and vibration switches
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
// The interface shell: tabs, statistics, windows and their buttons, unlocking, notices,
// objectives, the tutorial and the sound button. It comes after the parts whose windows it opens.
void BuildShell(MainScene& scene);
void BuildTutorial(MainScene& scene);
// The line a locked category's row leaves in its place: the shop lays it under the row, which
// covers it once the category is unlocked.
void BuildLockLine(MainScene& scene, GameObject& parent, Rect slot, std::string_view category, double price);
void BuildOffline(MainScene& scene);

// A relic's row (0 to 3, the shop's order): its icon, its name with its level, what it does, and
// a buy button with the price in diamonds, which buys the relic. The relics tab's rows are the
// shop's own; the diamond shop shows them again, its names starting with `prefix`.
inline constexpr std::size_t kRelicCount = 4;
struct RelicRow {
    GameObject& row;
    Label& level;
    Label& price;
    Image& button;
};
RelicRow BuildRelicRow(MainScene& scene, GameObject& parent, std::size_t relic, Rect slot, std::string_view prefix);

}  // namespace tf
