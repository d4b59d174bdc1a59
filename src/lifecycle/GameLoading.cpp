#include "lifecycle/GameLoading.h"

#include <string>

#include "engine/Engine.h"
#include "lifecycle/SceneNumbers.h"

namespace tf {

namespace {
constexpr float kPauseSeconds = 1.5f;
}  // namespace

std::int32_t GameLoading::oneTimeInt = 0;

void GameLoading::Awake() { oneTimeInt = engine().preferences().GetInt("oneTimeInt1"); }

void GameLoading::Start() { Load(); }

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

void GameLoading::Describe(Inspector& in) { in.Value("oneTimeInt", &oneTimeInt); }

}  // namespace tf
