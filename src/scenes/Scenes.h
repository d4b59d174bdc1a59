#pragma once
// The game's numbered scenes: 0 loading, 1 name entry, 2 the main game.
#include "engine/Engine.h"
#include "lifecycle/AdManager.h"
#include "lifecycle/SceneNumbers.h"

namespace tf {

// The advert manager of the main scene is made with the account's identifiers.
void RegisterScenes(Engine& engine, AdvertIds ids = {});

// The scene the application opens first.
int FirstScene();

void BuildLoadingScene(Engine& engine);
void BuildNameEntryScene(Engine& engine);

namespace layout {
// The game's title over the loading scene and the name entry.
inline constexpr const char* kGameTitle = "Tapforge";
inline constexpr float kGameTitleTop = 150.0f;
inline constexpr float kGameTitleHeight = 64.0f;
inline constexpr float kGameTitleSize = 52.0f;
// Under the title on both: a battle scene in a frame, three monsters on it.
inline constexpr float kShowcaseTop = 310.0f;
inline constexpr float kShowcaseHeight = 300.0f;
}  // namespace layout

// Dresses the advert panel's screen while a video plays (the rewarded-video service's look).
void DressAdvertScreen(GameObject& screen);

// The start of the loading scene and the name entry, the same on both: the background, the
// title with its crest and motto, and the showcase under it, which (with what else is costly to
// paint, put in `later`) fades in a frame after the scene starts.
struct TitleScreen {
    GameObject& canvas;
    GameObject& later;
};
TitleScreen BuildTitleScreen(Engine& engine);

}  // namespace tf
