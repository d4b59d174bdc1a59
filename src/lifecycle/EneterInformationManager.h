#pragma once
// The name entry of a new player: takes the typed name, counts the entry in the preferences,
// writes the first save and opens the main game.
#include <optional>
#include <string>

#include "engine/Component.h"

namespace tf {

class GameObject;
class Player;

class EneterInformationManager : public Component {
public:
    std::string_view ClassName() const override { return "EneterInformationManager"; }
    void Describe(Inspector& inspector) override;

    // The confirm button. Any name is taken, an empty one too.
    void EnterNamePressed();

    std::optional<std::string> theName;  // as typed, kept after the press
    GameObject* inputField = nullptr;    // carries the text input
    Player* player = nullptr;            // this scene's own record
};

}  // namespace tf
