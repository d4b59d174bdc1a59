#pragma once
// The interface shell of the main scene: opens the game's windows, writes the player's name once,
// keeps the statistics panel live, unlocks the equipment categories with their notices and
// objectives, shows the reincarnation icon from level 200 and changes the battle background when
// the monster rows ask for it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace tf {

class GameObject;
class Label;
class Player;

class UIManager : public Component {
public:
    UIManager() { UpdateOnChangeOnly(); }
    std::string_view ClassName() const override { return "UIManager"; }
    void Start() override;
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // One operation per window button; each shows or hides its one window and checks nothing.
    void OpenWeponWindow();
    void OpenHelmetWindow();
    void OpenArmorWindow();
    void OpenShieldWindow();
    void OpenGlovesWindow();
    void OpenBootsWindow();
    void OpenRingstWindow();
    void OpenNecklaceWindow();
    void OpenReincarnationWindow();
    void GoToRewardsWindow();
    void PressSettingsButton();
    void SettingsWindowClose();
    void OpenDiamondShop();
    void CloseDiamondShop();
    void OpenCreaditsWindow();
    void CloseCreaditsWindow();
    void OpenWatchAdsWindow();
    void CloseWatchAdsWindow();

    // Shows one background drawn at random from a set that reaches further with the level, and
    // hides the others; below level 10 nothing changes.
    void SetBackground();

    GameObject* weponWindow = nullptr;
    GameObject* helmetWindow = nullptr;
    GameObject* armorWindow = nullptr;
    GameObject* shieldWindow = nullptr;
    GameObject* glovesWindow = nullptr;
    GameObject* bootsWindow = nullptr;
    GameObject* ringsWindow = nullptr;
    GameObject* necklaceWindow = nullptr;
    GameObject* helmetUI = nullptr;
    GameObject* armorUI = nullptr;
    GameObject* shieldUI = nullptr;
    GameObject* glovesUI = nullptr;
    GameObject* bootsUI = nullptr;
    GameObject* ringsUI = nullptr;
    GameObject* necklaceUI = nullptr;
    GameObject* reincarnatioWindow = nullptr;
    GameObject* reincarnatioIcon = nullptr;
    GameObject* rewardsWindow = nullptr;
    GameObject* settingsWindow = nullptr;
    GameObject* diamondShopWindow = nullptr;
    GameObject* creaditsWindow = nullptr;
    Label* playerNameText = nullptr;
    Player* player = nullptr;
    Label* strengthText = nullptr;
    Label* intelligenceText = nullptr;
    Label* agilityText = nullptr;
    Label* wisdomText = nullptr;
    Label* swordArtText = nullptr;
    Label* magicArtText = nullptr;
    Label* goldPerClickText = nullptr;
    Label* goldPerSecText = nullptr;
    GameObject* helmetUnlockedText = nullptr;
    GameObject* armorUnlockedText = nullptr;
    GameObject* shieldUnlockedText = nullptr;
    GameObject* glovesUnlockedText = nullptr;
    GameObject* bootsUnlockedText = nullptr;
    GameObject* ringsUnlockedText = nullptr;
    GameObject* necklaceUnlockedText = nullptr;
    std::vector<GameObject*> backgrounds;  // twelve panels
    GameObject* watchAdsWindow = nullptr;
    GameObject* objectiveTab = nullptr;
    GameObject* objectiveHelmet = nullptr;
    GameObject* objectiveArmor = nullptr;
    GameObject* objectiveShield = nullptr;
    GameObject* objectiveGloves = nullptr;
    GameObject* objectiveBoots = nullptr;
    GameObject* objectiveRings = nullptr;
    GameObject* objectiveNecklace = nullptr;

    // The seven lockable categories, helmets to necklaces.
    static constexpr std::size_t kCategoryCount = 7;

private:
    // The frame's steps, in the order Update runs them.
    void UnlockEquipments();
    void CheckUnlockedEquipments();
    void SetStats();
    void ItemsUnlockedPopUp();
    void ObjectiveManagment();
    void CheckReincarnationIcon();

    // The end of a category's notice: hidden, and the category counts as unlocked.
    void DisableUnlockedText(std::size_t category);
    void LogNotice(std::string_view before, std::string_view name, std::string_view after);
    void ShowBackground(int index);
    void LogChoice(int index);

    // A notice waits for the first of its hiding routines only: later ones would end the same way.
    std::array<bool, kCategoryCount> hidingPending_{};
    std::string line_;  // reused for the debug lines, so a frame allocates nothing
};

}  // namespace tf
