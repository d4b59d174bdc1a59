#pragma once
// The level rewards: 25 rewards, one per item but the mace and the relics, each paying 20 diamonds
// once the item's level reaches its requirement, which then doubles (50, 100, 200, ...). The
// requirements live in the preferences store under their own names, not in the save file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/Component.h"

namespace tf {

class Button;
class Image;
class Label;
class Player;

class Rewards : public Component {
public:
    Rewards() { UpdateOnChangeOnly(); }
    std::string_view ClassName() const override { return "Rewards"; }
    // Reads the requirements from the preferences store, raising any below 50 to 50.
    void Awake() override;
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // Every frame: the "Lv " labels, then each button's state.
    void SetRequirmentValue();
    void CheckRewards();
    // White and pressable from the requirement on, grey and not pressable below it.
    void CheckButtonState(double level, std::int32_t levelRequirment, Image& buttonImage, Button& button);

    // One claim per reward button: 20 diamonds once the level meets the requirement, which then
    // doubles (at most to the largest 32-bit number), is stored, and the game is saved.
    void GoldMineRewardClicked();
    void SwordRewardClicked();
    void BowRewardClicked();
    void StaffRewardClicked();
    void HeavyHelmetRewardClicked();
    void MediumHelmetRewardClicked();
    void LightHelmetRewardClicked();
    void HeavyArmorRewardClicked();
    void MediumArmorRewardClicked();
    void LightArmorRewardClicked();
    void HeavyShieldRewardClicked();
    void MediumShieldRewardClicked();
    void LightShieldRewardClicked();
    void HeavyGlovesRewardClicked();
    void MediumGlovesRewardClicked();
    void LightGlovesRewardClicked();
    void HeavyBootsRewardClicked();
    void MediumBootsRewardClicked();
    void LightBootsRewardClicked();
    void GoldRingRewardClicked();
    void BloodRingRewardClicked();
    void EarthRingRewardClicked();
    void MortalNecklaceRewardClicked();
    void DeathNecklaceRewardClicked();
    void SeaNecklaceRewardClicked();
    void Back();

    // One reward's fields, in field order; the scene data builds the rows from them.
    struct Row {
        std::string_view item;  // "goldMine" or a variant's name
        double Player::*level;
        NamedField<Rewards, std::int32_t> requirement;  // its name is its preferences key
        NamedField<Rewards, Label*> text;
        NamedField<Rewards, Image*> buttonImage;
        NamedField<Rewards, Button*> button;
        std::string_view claimName;
        void (Rewards::*claim)();
    };
    static constexpr std::size_t kRowCount = 25;
    static std::span<const Row> Rows();

    GameObject* rewardWindow = nullptr;
    GameObject* rewardNotification = nullptr;
    std::int32_t goldMineLevelRequirment = 50;
    std::int32_t swordLevelRequirment = 50;
    std::int32_t bowLevelRequirment = 50;
    std::int32_t staffLevelRequirment = 50;
    std::int32_t heavyHelmetLevelRequirment = 50;
    std::int32_t mediumHelmetLevelRequirment = 50;
    std::int32_t lightHelmetLevelRequirment = 50;
    std::int32_t heavyArmorLevelRequirment = 50;
    std::int32_t mediumArmorLevelRequirment = 50;
    std::int32_t lightArmorLevelRequirment = 50;
    std::int32_t heavyShieldLevelRequirment = 50;
    std::int32_t mediumShieldLevelRequirment = 50;
    std::int32_t lightShieldLevelRequirment = 50;
    std::int32_t heavyGlovesLevelRequirment = 50;
    std::int32_t mediumGlovesLevelRequirment = 50;
    std::int32_t lightGlovesLevelRequirment = 50;
    std::int32_t heavyBootsLevelRequirment = 50;
    std::int32_t mediumBootsLevelRequirment = 50;
    std::int32_t lightBootsLevelRequirment = 50;
    std::int32_t goldRingLevelRequirment = 50;
    std::int32_t bloodRingLevelRequirment = 50;
    std::int32_t earthRingLevelRequirment = 50;
    std::int32_t mortalNecklaceLevelRequirment = 50;
    std::int32_t deathNecklaceLevelRequirment = 50;
    std::int32_t seaNecklaceLevelRequirment = 50;
    Label* goldMineRequiermentText = nullptr;
    Image* goldMineRequiermentButtonImage = nullptr;
    Button* goldMineRequiermentButton = nullptr;
    Label* swordRequiermentText = nullptr;
    Image* swordRequiermentButtonImage = nullptr;
    Button* swordRequiermentButton = nullptr;
    Label* bowRequiermentText = nullptr;
    Image* bowRequiermentButtonImage = nullptr;
    Button* bowRequiermentButton = nullptr;
    Label* staffRequiermentText = nullptr;
    Image* staffRequiermentButtonImage = nullptr;
    Button* staffRequiermentButton = nullptr;
    Label* heavyHelmetRequiermentText = nullptr;
    Image* heavyHelmetRequiermentButtonImage = nullptr;
    Button* heavyHelmetRequiermentButton = nullptr;
    Label* mediumHelmetRequiermentText = nullptr;
    Image* mediumHelmetRequiermentButtonImage = nullptr;
    Button* mediumHelmetRequiermentButton = nullptr;
    Label* lightHelmetRequiermentText = nullptr;
    Image* lightHelmetRequiermentButtonImage = nullptr;
    Button* lightHelmetRequiermentButton = nullptr;
    Label* heavyArmorRequiermentText = nullptr;
    Image* heavyArmorRequiermentButtonImage = nullptr;
    Button* heavyArmorRequiermentButton = nullptr;
    Label* mediumArmorRequiermentText = nullptr;
    Image* mediumArmorRequiermentButtonImage = nullptr;
    Button* mediumArmorRequiermentButton = nullptr;
    Label* lightArmorRequiermentText = nullptr;
    Image* lightArmorRequiermentButtonImage = nullptr;
    Button* lightArmorRequiermentButton = nullptr;
    Label* heavyShieldRequiermentText = nullptr;
    Image* heavyShieldRequiermentButtonImage = nullptr;
    Button* heavyShieldRequiermentButton = nullptr;
    Label* mediumShieldRequiermentText = nullptr;
    Image* mediumShieldRequiermentButtonImage = nullptr;
    Button* mediumShieldRequiermentButton = nullptr;
    Label* lightShieldRequiermentText = nullptr;
    Image* lightShieldRequiermentButtonImage = nullptr;
    Button* lightShieldRequiermentButton = nullptr;
    Label* heavyGlovesRequiermentText = nullptr;
    Image* heavyGlovesRequiermentButtonImage = nullptr;
    Button* heavyGlovesRequiermentButton = nullptr;
    Label* mediumGlovesRequiermentText = nullptr;
    Image* mediumGlovesRequiermentButtonImage = nullptr;
    Button* mediumGlovesRequiermentButton = nullptr;
    Label* lightGlovesRequiermentText = nullptr;
    Image* lightGlovesRequiermentButtonImage = nullptr;
    Button* lightGlovesRequiermentButton = nullptr;
    Label* heavyBootsRequiermentText = nullptr;
    Image* heavyBootsRequiermentButtonImage = nullptr;
    Button* heavyBootsRequiermentButton = nullptr;
    Label* mediumBootsRequiermentText = nullptr;
    Image* mediumBootsRequiermentButtonImage = nullptr;
    Button* mediumBootsRequiermentButton = nullptr;
    Label* lightBootsRequiermentText = nullptr;
    Image* lightBootsRequiermentButtonImage = nullptr;
    Button* lightBootsRequiermentButton = nullptr;
    Label* goldRingRequiermentText = nullptr;
    Image* goldRingRequiermentButtonImage = nullptr;
    Button* goldRingRequiermentButton = nullptr;
    Label* bloodRingRequiermentText = nullptr;
    Image* bloodRingRequiermentButtonImage = nullptr;
    Button* bloodRingRequiermentButton = nullptr;
    Label* earthRingRequiermentText = nullptr;
    Image* earthRingRequiermentButtonImage = nullptr;
    Button* earthRingRequiermentButton = nullptr;
    Label* mortalNecklaceRequiermentText = nullptr;
    Image* mortalNecklaceRequiermentButtonImage = nullptr;
    Button* mortalNecklaceRequiermentButton = nullptr;
    Label* deathNecklaceRequiermentText = nullptr;
    Image* deathNecklaceRequiermentButtonImage = nullptr;
    Button* deathNecklaceRequiermentButton = nullptr;
    Label* seaNecklaceRequiermentText = nullptr;
    Image* seaNecklaceRequiermentButtonImage = nullptr;
    Button* seaNecklaceRequiermentButton = nullptr;
    Player* player = nullptr;

private:
    void LoadData();
    void CheckButtonAvalabile();
    void CheckRewardNotification();
    void Claim(std::size_t reward);

    // Whether each row's button was last shown claimable; nothing before the first frame.
    std::array<std::optional<bool>, kRowCount> shown_{};
};

}  // namespace tf
