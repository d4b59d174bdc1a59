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
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "UIManager";
        static constexpr std::string_view weaponWindow = "weponWindow";
        static constexpr std::string_view helmetWindow = "helmetWindow";
        static constexpr std::string_view armorWindow = "armorWindow";
        static constexpr std::string_view shieldWindow = "shieldWindow";
        static constexpr std::string_view glovesWindow = "glovesWindow";
        static constexpr std::string_view bootsWindow = "bootsWindow";
        static constexpr std::string_view ringsWindow = "ringsWindow";
        static constexpr std::string_view necklaceWindow = "necklaceWindow";
        static constexpr std::string_view helmetUI = "helmetUI";
        static constexpr std::string_view armorUI = "armorUI";
        static constexpr std::string_view shieldUI = "shieldUI";
        static constexpr std::string_view glovesUI = "glovesUI";
        static constexpr std::string_view bootsUI = "bootsUI";
        static constexpr std::string_view ringsUI = "ringsUI";
        static constexpr std::string_view necklaceUI = "necklaceUI";
        static constexpr std::string_view reincarnationWindow = "reincarnatioWindow";
        static constexpr std::string_view reincarnationIcon = "reincarnatioIcon";
        static constexpr std::string_view rewardsWindow = "rewardsWindow";
        static constexpr std::string_view settingsWindow = "settingsWindow";
        static constexpr std::string_view diamondShopWindow = "diamondShopWindow";
        static constexpr std::string_view creditsWindow = "creaditsWindow";
        static constexpr std::string_view playerNameText = "playerNameText";
        static constexpr std::string_view player = "player";
        static constexpr std::string_view strengthText = "strengthText";
        static constexpr std::string_view intelligenceText = "intelligenceText";
        static constexpr std::string_view agilityText = "agilityText";
        static constexpr std::string_view wisdomText = "wisdomText";
        static constexpr std::string_view swordArtText = "swordArtText";
        static constexpr std::string_view magicArtText = "magicArtText";
        static constexpr std::string_view goldPerClickText = "goldPerClickText";
        static constexpr std::string_view goldPerSecText = "goldPerSecText";
        static constexpr std::string_view helmetUnlockedText = "helmetUnlockedText";
        static constexpr std::string_view armorUnlockedText = "armorUnlockedText";
        static constexpr std::string_view shieldUnlockedText = "shieldUnlockedText";
        static constexpr std::string_view glovesUnlockedText = "glovesUnlockedText";
        static constexpr std::string_view bootsUnlockedText = "bootsUnlockedText";
        static constexpr std::string_view ringsUnlockedText = "ringsUnlockedText";
        static constexpr std::string_view necklaceUnlockedText = "necklaceUnlockedText";
        static constexpr std::string_view backgrounds = "backgrounds";
        static constexpr std::string_view watchAdsWindow = "watchAdsWindow";
        static constexpr std::string_view objectiveTab = "objectiveTab";
        static constexpr std::string_view objectiveHelmet = "objectiveHelmet";
        static constexpr std::string_view objectiveArmor = "objectiveArmor";
        static constexpr std::string_view objectiveShield = "objectiveShield";
        static constexpr std::string_view objectiveGloves = "objectiveGloves";
        static constexpr std::string_view objectiveBoots = "objectiveBoots";
        static constexpr std::string_view objectiveRings = "objectiveRings";
        static constexpr std::string_view objectiveNecklace = "objectiveNecklace";
        static constexpr std::string_view OpenWeaponWindow = "OpenWeponWindow";
        static constexpr std::string_view OpenHelmetWindow = "OpenHelmetWindow";
        static constexpr std::string_view OpenArmorWindow = "OpenArmorWindow";
        static constexpr std::string_view OpenShieldWindow = "OpenShieldWindow";
        static constexpr std::string_view OpenGlovesWindow = "OpenGlovesWindow";
        static constexpr std::string_view OpenBootsWindow = "OpenBootsWindow";
        static constexpr std::string_view OpenRingstWindow = "OpenRingstWindow";
        static constexpr std::string_view OpenNecklaceWindow = "OpenNecklaceWindow";
        static constexpr std::string_view OpenReincarnationWindow = "OpenReincarnationWindow";
        static constexpr std::string_view GoToRewardsWindow = "GoToRewardsWindow";
        static constexpr std::string_view PressSettingsButton = "PressSettingsButton";
        static constexpr std::string_view SettingsWindowClose = "SettingsWindowClose";
        static constexpr std::string_view OpenDiamondShop = "OpenDiamondShop";
        static constexpr std::string_view CloseDiamondShop = "CloseDiamondShop";
        static constexpr std::string_view OpenCreditsWindow = "OpenCreaditsWindow";
        static constexpr std::string_view CloseCreditsWindow = "CloseCreaditsWindow";
        static constexpr std::string_view OpenWatchAdsWindow = "OpenWatchAdsWindow";
        static constexpr std::string_view CloseWatchAdsWindow = "CloseWatchAdsWindow";
        static constexpr std::string_view SetBackground = "SetBackground";
    };

    UIManager() {
        UpdateOnChangeOnly();
        ReportsRecordWrites();
    }
    std::string_view ClassName() const override { return Names::kClass; }
    void Start() override;
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // One operation per window button; each shows or hides its one window and checks nothing.
    void OpenWeaponWindow();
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
    void OpenCreditsWindow();
    void CloseCreditsWindow();
    void OpenWatchAdsWindow();
    void CloseWatchAdsWindow();

    // Shows one background drawn at random from a set that reaches further with the level, and
    // hides the others; below level 10 nothing changes.
    void SetBackground();

    GameObject* weaponWindow = nullptr;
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
    GameObject* reincarnationWindow = nullptr;
    GameObject* reincarnationIcon = nullptr;
    GameObject* rewardsWindow = nullptr;
    GameObject* settingsWindow = nullptr;
    GameObject* diamondShopWindow = nullptr;
    GameObject* creditsWindow = nullptr;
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
    // Unlocks the categories and shows the available ones' shop entries.
    void UnlockEquipments();
    void SetStats();
    [[gnu::noinline]] void WriteStats();
    using StatInputs = std::array<std::uint64_t, 10>;
    StatInputs StatsFrom() const;
    std::uint64_t StatsRevisions() const;
    void ItemsUnlockedPopUp();
    void ObjectiveManagement();
    void CheckReincarnationIcon();

    // The end of a category's notice: hidden, and the category counts as unlocked.
    void DisableUnlockedText(std::size_t category);
    void LogNotice(std::string_view before, std::string_view name, std::string_view after);
    void AnnounceNotice(const GameObject& notice);
    void ShowBackground(int index);
    void LogChoice(int index);

    // A notice waits for the first of its hiding routines only: later ones would end the same way.
    std::array<bool, kCategoryCount> hidingPending_{};
    std::string line_;  // reused for the debug lines, so a frame allocates nothing
    // What the statistics lines were last written from, and their text revisions added up after
    // the writing (0 before the first).
    StatInputs statsFrom_{};
    std::uint64_t statsRevisions_ = 0;
};

}  // namespace tf
