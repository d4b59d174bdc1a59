#pragma once
// The first run's tutorial: open the weapons window and wear the sword, tap until a level can be
// bought, buy a weapon level. It follows what the player does by watching Player every frame,
// then marks itself done and hides. It sits on the tutorial's root, so once that is hidden its
// frame steps stop with it.
#include <array>

#include "engine/Component.h"

namespace tf {

class GameObject;
class Player;
class ScrollView;

class Tutorial : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "Tutorail";
        static constexpr std::string_view tutorialUi = "tutorailUi";
        static constexpr std::string_view pickEquipmentTutorial = "pickEquipmentTutorial";
        static constexpr std::string_view dialogBox = "dialogBox";
        static constexpr std::string_view tutorialCursor = "tutorailCorsor";
        static constexpr std::string_view weaponsWindow = "weaponsWindow";
        static constexpr std::string_view weaponsWindowTutorial = "weaponsWindowTutorial";
        static constexpr std::string_view tapTutorialWindow = "tapTutorialWindow";
        static constexpr std::string_view tapIndicator = "tapIndicator";
        static constexpr std::string_view levelUpIndicator = "levelUpIndicator";
        static constexpr std::string_view welcomeTextInfo = "welcomeTextInfo";
        static constexpr std::string_view equipmentInfo = "equipmentInfo";
        static constexpr std::string_view player = "player";
        static constexpr std::string_view ClickOnCircle = "ClickOnCircle";
    };

    Tutorial() { UpdateOnChangeOnly(); }
    std::string_view ClassName() const override { return Names::kClass; }
    void Start() override;
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // The circle that starts the tutorial: opens the weapons window with its overlay.
    void ClickOnCircle();

    GameObject* tutorialUi = nullptr;
    GameObject* pickEquipmentTutorial = nullptr;
    GameObject* dialogBox = nullptr;
    GameObject* tutorialCursor = nullptr;
    GameObject* weaponsWindow = nullptr;
    GameObject* weaponsWindowTutorial = nullptr;
    GameObject* tapTutorialWindow = nullptr;
    GameObject* tapIndicator = nullptr;
    GameObject* levelUpIndicator = nullptr;
    GameObject* welcomeTextInfo = nullptr;
    GameObject* equipmentInfo = nullptr;
    Player* player = nullptr;

    // Set by the scene alone (scripts know none of them). The tutorial keeps under every window
    // of `windows` but the weapons window, which it guides through: while one is shown,
    // `content`, all that the tutorial draws, is hidden.
    GameObject* windows = nullptr;
    GameObject* content = nullptr;
    // What points at `pointedRow` of the shop's scrolling list: each mark fills its parent and
    // is moved with the list, and hidden while the row is not wholly in view. Unused are null.
    ScrollView* shopList = nullptr;
    GameObject* pointedRow = nullptr;
    std::array<GameObject*, 3> rowMarks{};

private:
    void WeaponTutorialFinish();
    void TapTutorial();
    void KeepUnderWindows();
    void FollowShopList();
};

}  // namespace tf
