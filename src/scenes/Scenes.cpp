#include "scenes/Scenes.h"

#include "scenes/MainScene.h"

namespace tf {

void RegisterScenes(Engine& engine) { engine.RegisterScene(kMainScene, BuildMainScene); }

// Until the loading scene and the name entry exist, the game opens straight on the main scene.
int FirstScene() { return kMainScene; }

}  // namespace tf
