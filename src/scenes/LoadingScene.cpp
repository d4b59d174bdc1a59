// The loading scene (0): the title, and a bar that fills over the pause.
#include "lifecycle/GameLoading.h"
#include "lifecycle/LoadingBar.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace tf {

void BuildLoadingScene(Engine& engine) {
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.SetRect({0, 0, 540, 960});
    kit::MakeLabel(engine, canvas, "Title", {0, 250, 540, 60}, "Tapforge", 44.0f, kit::kGold, TextAlign::Center, true);
    Bar& bar = kit::MakeBar(engine, canvas, "LoadingBar", {120, 560, 300, 20}, kit::kGold);
    kit::MakeLabel(engine, canvas, "LoadingText", {0, 590, 540, 30}, "Loading", kit::kRowSize, kit::kWhite,
                   TextAlign::Center);
    GameObject& game = engine.CreateObject("GameLoading");
    game.AddComponent<GameLoading>();
    LoadingBar& filler = game.AddComponent<LoadingBar>();
    filler.seconds = GameLoading::kPauseSeconds;
    Wire(filler, "bar", filler.bar, &bar);
}

}  // namespace tf
