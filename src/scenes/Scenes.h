#pragma once
// The game's numbered scenes: 0 loading, 1 name entry, 2 the main game.
#include "engine/Engine.h"

namespace tf {

void RegisterScenes(Engine& engine);

// The scene the application opens first.
int FirstScene();

}  // namespace tf
