/*
 * Ties the scene numbers to their builders and tells which one opens first.
 */
#include "scenes/Scenes.h"

#include "scenes/MainScene.h"

namespace tf {

void RegisterScenes(Engine& engine, AdvertIds ids) {
    engine.RegisterScene(kLoadingScene, BuildLoadingScene);
    engine.RegisterScene(kNameEntryScene, BuildNameEntryScene);
    engine.localRewardedVideo().SetScreenLook(DressAdvertScreen);
    // The lambda owns the identifiers, as the parameter is gone when the scene is built later.
    engine.RegisterScene(kMainGameScene, [ids = std::move(ids)](Engine& e) { BuildMainScene(e, ids); });
}

int FirstScene() { return kLoadingScene; }

}  // namespace tf
