// The name entry (1): its own Player, the name input of at most 20 characters and the confirm
// button.
#include "base/Files.h"
#include "lifecycle/EneterInformationManager.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "state/LoadManager.h"
#include "state/Player.h"
#include "state/SaveSystem.h"

namespace tf {

namespace {
constexpr std::size_t kNameCharacters = 20;
}  // namespace

void BuildNameEntryScene(Engine& engine) {
    GameObject& game = engine.CreateObject("GameManager");
    Player& player = game.AddComponent<Player>();
    // A save without a counter (the preferences lost, the save kept) is restored before the name
    // is added, so a name entry never wipes an earlier game. A new player has no save: nothing
    // is restored and nothing is said.
    if (FileExists(SaveSystem::SavePath(engine))) {
        LoadManager& loader = game.AddComponent<LoadManager>();
        Wire(loader, "player", loader.player, &player);
    }
    EneterInformationManager& entry = game.AddComponent<EneterInformationManager>();

    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.SetRect({0, 0, 540, 960});
    kit::MakeLabel(engine, canvas, "Title", {0, 200, 540, 60}, "Tapforge", 44.0f, kit::kGold, TextAlign::Center, true);
    kit::MakeLabel(engine, canvas, "Prompt", {0, 380, 540, 30}, "Enter your name", kit::kTitleSize, kit::kWhite,
                   TextAlign::Center, true);
    GameObject& field = kit::Object(engine, canvas, "NameInput", {90, 430, 360, 56});
    TextInput& input = field.AddElement<TextInput>();
    input.characterLimit = kNameCharacters;
    input.placeholder = "Your name";
    Button& confirm = kit::MakeButton(engine, canvas, "ConfirmButton", {170, 520, 200, 56}, "Confirm", kit::kGreen);
    confirm.onClick.push_back([&entry] { entry.EnterNamePressed(); });

    Wire(entry, "inputField", entry.inputField, &field);
    Wire(entry, "player", entry.player, &player);
}

}  // namespace tf
