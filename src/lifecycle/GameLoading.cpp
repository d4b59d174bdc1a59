#include "lifecycle/GameLoading.h"

#include <string>

#include "engine/Engine.h"
#include "lifecycle/SceneNumbers.h"

namespace tf {

std::int32_t GameLoading::oneTimeInt = 0;

void GameLoading::Awake() { ReadCounter(); }

void GameLoading::Start() {
    // Read again as the first frame begins: in play nothing changes it in between, and a script
    // that stores a counter before its first frame starts as a player with that counter would.
    ReadCounter();
    Load();
}

void GameLoading::ReadCounter() { oneTimeInt = engine().preferences().GetInt("oneTimeInt1"); }

void GameLoading::Load() {
    engine().log().Debug(std::to_string(oneTimeInt));
    engine().StartRoutine(*this, "Load", kPauseSeconds, [this] { OpenNextScene(); });
}

void GameLoading::OpenNextScene() {
    if (oneTimeInt == 0) {
        engine().log().Debug("A");
        engine().LoadScene(kNameEntryScene);
    } else if (oneTimeInt >= 1) {
        engine().log().Debug("B");
        engine().LoadScene(kMainGameScene);
    }
}

void GameLoading::Describe(Inspector& in) { in.Value(Names::oneTimeInt, &oneTimeInt); }

}  // namespace tf
