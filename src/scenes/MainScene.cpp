#include "scenes/MainScene.h"

#include "battle/Clicks.h"
#include "battle/EnemyManager.h"
#include "battle/EnemyStats.h"
#include "economy/PlayerStats.h"
#include "economy/ReincarnationManagement.h"
#include "economy/Upgrades.h"
#include "equipment/EquipmentWindow.h"
#include "equipment/Rewards.h"
#include "lifecycle/OfflineProgress.h"
#include "lifecycle/WatchAds.h"
#include "scenes/NewPlayer.h"
#include "scenes/SceneKit.h"
#include "state/CurrencyConverter.h"
#include "state/LoadManager.h"
#include "state/Player.h"
#include "ui/SceneManager.h"
#include "ui/PlayerSettings.h"
#include "ui/SoundManager.h"
#include "ui/Tutorial.h"
#include "ui/UIManager.h"

namespace tf {

void BuildMainScene(Engine& engine, const AdvertIds& ids) {
    using namespace layout;
    MainScene s{engine};
    s.canvas = &engine.CreateObject("Canvas");
    s.canvas->SetRect({0, 0, kCanvasWidth, kCanvasHeight});
    s.battleArea = &kit::Object(engine, *s.canvas, "BattleArea", Band(*s.canvas, kTopBarHeight, kBattleHeight));
    s.backdrop = &kit::Object(engine, *s.battleArea, "Backdrop", Fill(*s.battleArea));
    s.stage = &kit::Object(engine, *s.battleArea, "Stage", Fill(*s.battleArea));
    s.monster = &kit::Object(engine, *s.stage, "TapButton", Across(*s.stage, kMonsterTop, kMonsterSize, kMonsterSize));
    // The shell's buttons, card and notices lie over the monster's stage, apart from its effects.
    s.battleShell = &kit::Object(engine, *s.battleArea, "BattleShell", Fill(*s.battleArea));
    s.beside = FromRight(*s.stage, kPadding, 0, kSideColumnWidth, s.stage->rect().h);
    s.topBar = &kit::MakePanel(engine, *s.canvas, "TopBar", Band(*s.canvas, 0, kTopBarHeight), palette::kSlate, 0.0f)
                    .gameObject();
    s.topLeft = &kit::Object(engine, *s.topBar, "TopLeft", {kPadding, kTopLineY, kTopSideWidth, kTopLineHeight});
    s.upgradePanel = &kit::MakePanel(engine, *s.canvas, "UpgradePanel", Band(*s.canvas, kTopBarHeight + kBattleHeight),
                                     palette::kSlate, 0.0f)
                          .gameObject();
    s.windows = &kit::Object(engine, *s.canvas, "Windows", Fill(*s.canvas));
    // On a taller screen the canvas grows: the top bar stays at the top, the upgrade panel at the
    // bottom, the battle area takes the height between, and the windows cover it all.
    for (GameObject* grows : {s.canvas, s.battleArea, s.backdrop, s.stage, s.battleShell, s.windows}) {
        grows->SetAnchor(Anchor::Stretch);
    }
    s.upgradePanel->SetAnchor(Anchor::Bottom);

    // The components, in the order the engine creates them and runs their frames. The formatter
    // and the restored Player come before anything reads them.
    GameObject& game = engine.CreateObject("GameManager");
    s.converter = &game.AddComponent<CurrencyConverter>();
    s.converter->SetNotation(CurrencyConverter::NotationIn(engine.preferences()));
    s.player = &game.AddComponent<Player>();
    SetNewPlayerValues(*s.player);  // the save, once there is one, replaces them
    s.loadManager = &game.AddComponent<LoadManager>();
    s.clicks = &s.monster->AddComponent<Clicks>();
    s.enemyStats = &game.AddComponent<EnemyStats>();
    // The monster rows sit on an object of their own, which carries the coins sound.
    s.enemyManager = &engine.CreateObject("EnemyManager").AddComponent<EnemyManager>();
    s.upgrades = &game.AddComponent<Upgrades>();
    s.playerStats = &game.AddComponent<PlayerStats>();
    s.reincarnation = &game.AddComponent<ReincarnationManagement>();
    // The equipment windows and the rewards run every frame, shown or not: on the game object.
    for (std::size_t k = 0; k < kEquipmentKindCount; ++k) {
        s.equipmentWindows[k] = &game.AddComponent<EquipmentWindow>(static_cast<EquipmentKind>(k));
    }
    s.rewards = &game.AddComponent<Rewards>();
    s.uiManager = &game.AddComponent<UIManager>();
    s.sceneManager = &game.AddComponent<SceneManager>();
    // The tutorial's component sits on its root, drawn over the weapons window it guides
    // through and hiding under every other window: hiding the root hides every tutorial panel
    // and stops its frame steps.
    s.tutorial = &kit::Object(engine, *s.canvas, "Tutorial", Fill(*s.canvas)).AddComponent<Tutorial>();
    s.tutorial->gameObject().SetAnchor(Anchor::Stretch);
    s.soundManager = &game.AddComponent<SoundManager>();
    s.playerSettings = &game.AddComponent<PlayerSettings>();
    s.playerSettings->converter = s.converter;
    s.offlineProgress = &game.AddComponent<OfflineProgress>();
    // A root object of its own, which can survive the scene.
    s.adManager = &engine.CreateObject("AdManager").AddComponent<AdManager>(ids);
    s.watchAds = &game.AddComponent<WatchAds>();

    // Then each part lays out its elements and wires its components.
    TF_WIRE(*s.loadManager, player, s.player);
    BuildBattle(s);
    BuildShop(s);
    BuildEquipment(s);
    BuildShell(s);
    BuildOffline(s);
}

}  // namespace tf
