#pragma once
// The name entry of a new player: takes the typed name, counts the entry in the preferences,
// writes the first save and opens the main game.
#include <optional>
#include <string>

#include "engine/Component.h"

namespace tf {

class GameObject;
class Player;

class EnterInformationManager : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "EneterInformationManager";
        static constexpr std::string_view inputField = "inputField";
        static constexpr std::string_view player = "player";
        static constexpr std::string_view theName = "theName";
        static constexpr std::string_view EnterNamePressed = "EnterNamePressed";
    };

    std::string_view ClassName() const override { return Names::kClass; }
    void Describe(Inspector& inspector) override;

    // The confirm button. Any name is taken, an empty one too.
    void EnterNamePressed();

    std::optional<std::string> theName;  // as typed, kept after the press
    GameObject* inputField = nullptr;    // carries the text input
    Player* player = nullptr;            // this scene's own record
};

}  // namespace tf
