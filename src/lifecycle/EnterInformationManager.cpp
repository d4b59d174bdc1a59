#include "lifecycle/EnterInformationManager.h"

#include <limits>

#include "engine/Engine.h"
#include "lifecycle/GameLoading.h"
#include "lifecycle/SceneNumbers.h"
#include "state/Player.h"

namespace tf {

void EnterInformationManager::EnterNamePressed() {
    const TextInput* input = inputField->GetElement<TextInput>();
    theName = input != nullptr ? input->text() : std::string();
    player->playerName = "Name: " + *theName;
    // The count only ever grows by one from 0; it stops at the largest count rather than wrap.
    if (GameLoading::oneTimeInt < std::numeric_limits<std::int32_t>::max()) ++GameLoading::oneTimeInt;
    engine().preferences().SetInt("oneTimeInt1", GameLoading::oneTimeInt);
    engine().log().Debug(std::to_string(GameLoading::oneTimeInt));
    player->Save();
    engine().LoadScene(kMainGameScene);
}

void EnterInformationManager::Describe(Inspector& in) {
    in.Value(Names::theName, &theName);
    in.Operation(Names::EnterNamePressed, [this] { EnterNamePressed(); });
}

}  // namespace tf
