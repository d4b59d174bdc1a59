// The loading scene (0): the game's title, and a bar that fills over the pause before the next
// scene opens.
#include "lifecycle/GameLoading.h"
#include "lifecycle/LoadingBar.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace tf {

void BuildLoadingScene(Engine& engine) {
    using namespace layout;
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.SetRect({0, 0, kCanvasWidth, kCanvasHeight});
    kit::MakeLabel(engine, canvas, "Title", Across(canvas, kGameTitleTop, kWindowWidth, kGameTitleHeight),
                   kGameTitle, kGameTitleSize, palette::kGold, TextAlign::Center, true);
    Bar& bar = kit::MakeBar(engine, canvas, "LoadingBar", Across(canvas, 560, kLineWidth, 20), palette::kGold);
    kit::MakeLabel(engine, canvas, "LoadingText", Across(canvas, 592, kLineWidth, 28), "Loading", kRowSize,
                   palette::kWhite, TextAlign::Center);

    GameObject& loader = engine.CreateObject("GameLoading");
    loader.AddComponent<GameLoading>();
    LoadingBar& filling = loader.AddComponent<LoadingBar>();
    filling.seconds = GameLoading::kPauseSeconds;
    TF_WIRE(filling, bar, &bar);
}

}  // namespace tf
