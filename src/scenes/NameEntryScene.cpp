// The name entry (1): the game's title, the name input of at most 20 characters and the confirm
// button, and the scene's own Player.
#include "base/Files.h"
#include "lifecycle/EnterInformationManager.h"
#include "scenes/NewPlayer.h"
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
// The card with the name under the showcase.
constexpr float kCardTop = 640.0f;
constexpr float kCardHeight = 244.0f;
}  // namespace

void BuildNameEntryScene(Engine& engine) {
    using namespace layout;
    GameObject& game = engine.CreateObject("GameManager");
    Player& player = game.AddComponent<Player>();
    SetNewPlayerValues(player);  // the first save is written from this Player
    // A save without a counter (the preferences lost, the save kept) is restored before the name
    // is added, so a name entry never wipes an earlier game. A new player has no save: nothing
    // is restored and nothing is said.
    if (FileExists(SaveSystem::SavePath(engine))) {
        LoadManager& loader = game.AddComponent<LoadManager>();
        TF_WIRE(loader, player, &player);
    }
    EnterInformationManager& entry = game.AddComponent<EnterInformationManager>();

    GameObject& canvas = BuildTitleScreen(engine).canvas;
    Panel& cardLook = kit::MakePanel(engine, canvas, "NameCard", Across(canvas, kCardTop, kWindowWidth, kCardHeight),
                                     palette::kSlateLight, kRadius * 1.6f);
    cardLook.borderColor = palette::kEdge;
    cardLook.borderWidth = 1;
    GameObject& card = cardLook.gameObject();
    kit::MakeLabel(engine, card, "Prompt", Band(card, 18, 30), "Enter your name", kTitleSize, palette::kWhite,
                   TextAlign::Center, true);
    GameObject& field =
        kit::MakePanel(engine, card, "NameInput", Across(card, 58, kInputWidth, kInputHeight), palette::kWell).gameObject();
    field.GetElement<Panel>()->borderColor = palette::kEdge;
    field.GetElement<Panel>()->borderWidth = 1;
    TextInput& input = field.AddElement<TextInput>();
    input.characterLimit = kNameCharacters;
    input.placeholder = "Your name";
    input.fontSize = kTitleSize;
    input.focusColor = palette::kGold;
    kit::MakeLabel(engine, card, "NameHint", Band(card, 58 + kInputHeight + 6, 20), "Up to 20 letters", kSmallSize,
                   palette::kMuted, TextAlign::Center);
    Button& confirm = kit::MakeButton(engine, card, "ConfirmButton", Across(card, 168, 240, kInputHeight), "CONFIRM",
                                      palette::kGreen, kTitleSize);
    confirm.onClick.push_back([&entry] { entry.EnterNamePressed(); });

    kit::KeepToMiddle(canvas);

    TF_WIRE(entry, inputField, &field);
    TF_WIRE(entry, player, &player);
}

}  // namespace tf
