// The name entry (1): the game's title, the name input of at most 20 characters and the confirm
// button, and the scene's own Player.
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
constexpr float kInputWidth = 360.0f;
constexpr float kInputHeight = 56.0f;
}  // namespace

void BuildNameEntryScene(Engine& engine) {
    using namespace layout;
    GameObject& game = engine.CreateObject("GameManager");
    Player& player = game.AddComponent<Player>();
    // A save without a counter (the preferences lost, the save kept) is restored before the name
    // is added, so a name entry never wipes an earlier game. A new player has no save: nothing
    // is restored and nothing is said.
    if (FileExists(SaveSystem::SavePath(engine))) {
        LoadManager& loader = game.AddComponent<LoadManager>();
        TF_WIRE(loader, player, &player);
    }
    EneterInformationManager& entry = game.AddComponent<EneterInformationManager>();

    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.SetRect({0, 0, kCanvasWidth, kCanvasHeight});
    kit::MakeLabel(engine, canvas, "Title", Across(canvas, kGameTitleTop, kWindowWidth, kGameTitleHeight),
                   kGameTitle, kGameTitleSize, palette::kGold, TextAlign::Center, true);
    kit::MakeLabel(engine, canvas, "Prompt", Across(canvas, 380, kWindowWidth, 30), "Enter your name", kTitleSize,
                   palette::kWhite, TextAlign::Center, true);
    GameObject& field = kit::MakePanel(engine, canvas, "NameInput", Across(canvas, 426, kInputWidth, kInputHeight),
                                       palette::kSlateLight)
                            .gameObject();
    TextInput& input = field.AddElement<TextInput>();
    input.characterLimit = kNameCharacters;
    input.placeholder = "Your name";
    Button& confirm = kit::MakeButton(engine, canvas, "ConfirmButton", Across(canvas, 510, 200, kInputHeight),
                                      "CONFIRM", palette::kGreen, kTitleSize);
    confirm.onClick.push_back([&entry] { entry.EnterNamePressed(); });

    TF_WIRE(entry, inputField, &field);
    TF_WIRE(entry, player, &player);
}

}  // namespace tf
