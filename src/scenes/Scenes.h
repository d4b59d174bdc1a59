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
inline constexpr float kGameTitleTop = 220.0f;
inline constexpr float kGameTitleHeight = 64.0f;
inline constexpr float kGameTitleSize = 44.0f;
}  // namespace layout

}  // namespace tf
