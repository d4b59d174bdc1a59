#pragma once
// The first run's tutorial: open the weapons window and wear the sword, tap until a level can be
// bought, buy a weapon level. It follows what the player does by watching Player every frame,
// then marks itself done and hides. It sits on the tutorial's root, so once that is hidden its
// frame steps stop with it.
#include "engine/Component.h"

namespace tf {

class GameObject;
class Player;

class Tutorail : public Component {
public:
    Tutorail() { UpdateOnChangeOnly(); }
    std::string_view ClassName() const override { return "Tutorail"; }
    void Start() override;
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // The circle that starts the tutorial: opens the weapons window with its overlay.
    void ClickOnCircle();

    GameObject* tutorailUi = nullptr;
    GameObject* pickEquipmentTutorial = nullptr;
    GameObject* dialogBox = nullptr;
    GameObject* tutorailCorsor = nullptr;
    GameObject* weaponsWindow = nullptr;
    GameObject* weaponsWindowTutorial = nullptr;
    GameObject* tapTutorialWindow = nullptr;
    GameObject* tapIndicator = nullptr;
    GameObject* levelUpIndicator = nullptr;
    GameObject* welcomeTextInfo = nullptr;
    GameObject* equipmentInfo = nullptr;
    Player* player = nullptr;

private:
    void WeponTutorialFinish();
    void TapTutorial();
};

}  // namespace tf
