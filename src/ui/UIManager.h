#pragma once
// The interface shell of the main scene: the windows, panels and notices around the battle. For
// now it changes the battle background when the monster rows ask for it.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace tf {

class GameObject;
class Player;

class UIManager : public Component {
public:
    std::string_view ClassName() const override { return "UIManager"; }
    void Describe(Inspector& inspector) override;

    // Shows one background drawn at random from a set that reaches further with the level, and
    // hides the others; below level 10 nothing changes.
    void SetBackground();

    Player* player = nullptr;
    std::vector<GameObject*> backgrounds;  // twelve panels

private:
    void ShowBackground(int index);
    void LogChoice(int index);

    std::string line_;  // the debug line, reused
};

}  // namespace tf
