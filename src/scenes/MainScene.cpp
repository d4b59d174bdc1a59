#include "scenes/MainScene.h"

#include "battle/Clicks.h"
#include "battle/EnemyManager.h"
#include "battle/EnemyStats.h"
#include "economy/PlayerStats.h"
#include "economy/ReincarnationManagement.h"
#include "economy/Upgrades.h"
#include "scenes/SceneKit.h"
#include "state/CureencyConverter.h"
#include "state/LoadManager.h"
#include "state/Player.h"
#include "ui/UIManager.h"

namespace tf {

void BuildMainScene(Engine& engine) {
    MainScene s{engine};
    s.canvas = &engine.CreateObject("Canvas");
    s.canvas->SetRect({0, 0, 540, 960});
    s.battleArea = &kit::Object(engine, *s.canvas, "BattleArea", {0, 84, 540, 456});
    s.backdrop = &kit::Object(engine, *s.battleArea, "Backdrop", {0, 0, 540, 456});
    s.stage = &kit::Object(engine, *s.battleArea, "Stage", {0, 0, 540, 456});
    s.topBar = &kit::MakePanel(engine, *s.canvas, "TopBar", {0, 0, 540, 84}, kit::kSlate, 0.0f).gameObject();
    s.upgradePanel =
        &kit::MakePanel(engine, *s.canvas, "UpgradePanel", {0, 540, 540, 420}, kit::kSlate, 0.0f).gameObject();
    s.windows = &kit::Object(engine, *s.canvas, "Windows", {0, 0, 540, 960});

    // The components, in the order the engine creates them and runs their frames. The formatter
    // and the restored Player come before anything reads them.
    GameObject& game = engine.CreateObject("GameManager");
    s.converter = &game.AddComponent<CureencyConverter>();
    s.player = &game.AddComponent<Player>();
    s.loadManager = &game.AddComponent<LoadManager>();
    s.clicks = &kit::Object(engine, *s.stage, "TapButton", {150, 70, 240, 240}).AddComponent<Clicks>();
    s.enemyStats = &game.AddComponent<EnemyStats>();
    // The monster rows sit on an object of their own, which carries the coins sound.
    s.enemyManager = &engine.CreateObject("EnemyManager").AddComponent<EnemyManager>();
    s.upgrades = &game.AddComponent<Upgrades>();
    s.playerStats = &game.AddComponent<PlayerStats>();
    s.reincarnation = &game.AddComponent<ReincarnationManagement>();
    // The eight equipment windows and Rewards come here.
    s.uiManager = &game.AddComponent<UIManager>();
    // SceneManager, Tutorail and SoundManager come here.
    // OfflineProgress, AdManager and WatchAds come here.

    // Then each part lays out its elements and wires its components.
    Wire(*s.loadManager, "player", s.loadManager->player, s.player);
    BuildBattle(s);
    BuildShop(s);
}

}  // namespace tf
