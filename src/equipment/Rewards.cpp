#include "equipment/Rewards.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "state/EquipmentTable.h"
#include "state/Player.h"
#include "state/SaveSystem.h"

namespace tf {

namespace {

constexpr std::int32_t kFirstRequirement = 50;
constexpr double kDiamondsPerClaim = 20;
constexpr Color kClaimable{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kNotYet{0.5f, 0.5f, 0.5f, 1.0f};

using R = Rewards;

constexpr Rewards::Row Of(Equipment item, std::int32_t R::*requirement, Label* R::*text, Image* R::*buttonImage,
                          Button* R::*button, std::string_view claimName, void (R::*claim)()) {
    return {Variant(item).name, Variant(item).level, requirement, text, buttonImage, button, claimName, claim};
}

// In field order.
constexpr std::array<Rewards::Row, 25> kRewards = {{
    {"goldMine", &Player::goldMineLevel, &R::goldMineLevelRequirment, &R::goldMineRequiermentText,
     &R::goldMineRequiermentButtonImage, &R::goldMineRequiermentButton, "GoldMineRewardClicked",
     &R::GoldMineRewardClicked},
    Of(Equipment::Sword, &R::swordLevelRequirment, &R::swordRequiermentText, &R::swordRequiermentButtonImage,
       &R::swordRequiermentButton, "SwordRewardClicked", &R::SwordRewardClicked),
    Of(Equipment::Bow, &R::bowLevelRequirment, &R::bowRequiermentText, &R::bowRequiermentButtonImage,
       &R::bowRequiermentButton, "BowRewardClicked", &R::BowRewardClicked),
    Of(Equipment::Staff, &R::staffLevelRequirment, &R::staffRequiermentText, &R::staffRequiermentButtonImage,
       &R::staffRequiermentButton, "StaffRewardClicked", &R::StaffRewardClicked),
    Of(Equipment::HeavyHelmet, &R::heavyHelmetLevelRequirment, &R::heavyHelmetRequiermentText,
       &R::heavyHelmetRequiermentButtonImage, &R::heavyHelmetRequiermentButton, "HeavyHelmetRewardClicked",
       &R::HeavyHelmetRewardClicked),
    Of(Equipment::MediumHelmet, &R::mediumHelmetLevelRequirment, &R::mediumHelmetRequiermentText,
       &R::mediumHelmetRequiermentButtonImage, &R::mediumHelmetRequiermentButton, "MediumHelmetRewardClicked",
       &R::MediumHelmetRewardClicked),
    Of(Equipment::LightHelmet, &R::lightHelmetLevelRequirment, &R::lightHelmetRequiermentText,
       &R::lightHelmetRequiermentButtonImage, &R::lightHelmetRequiermentButton, "LightHelmetRewardClicked",
       &R::LightHelmetRewardClicked),
    Of(Equipment::HeavyArmor, &R::heavyArmorLevelRequirment, &R::heavyArmorRequiermentText,
       &R::heavyArmorRequiermentButtonImage, &R::heavyArmorRequiermentButton, "HeavyArmorRewardClicked",
       &R::HeavyArmorRewardClicked),
    Of(Equipment::MediumArmor, &R::mediumArmorLevelRequirment, &R::mediumArmorRequiermentText,
       &R::mediumArmorRequiermentButtonImage, &R::mediumArmorRequiermentButton, "MediumArmorRewardClicked",
       &R::MediumArmorRewardClicked),
    Of(Equipment::LightArmor, &R::lightArmorLevelRequirment, &R::lightArmorRequiermentText,
       &R::lightArmorRequiermentButtonImage, &R::lightArmorRequiermentButton, "LightArmorRewardClicked",
       &R::LightArmorRewardClicked),
    Of(Equipment::HeavyShield, &R::heavyShieldLevelRequirment, &R::heavyShieldRequiermentText,
       &R::heavyShieldRequiermentButtonImage, &R::heavyShieldRequiermentButton, "HeavyShieldRewardClicked",
       &R::HeavyShieldRewardClicked),
    Of(Equipment::MediumShield, &R::mediumShieldLevelRequirment, &R::mediumShieldRequiermentText,
       &R::mediumShieldRequiermentButtonImage, &R::mediumShieldRequiermentButton, "MediumShieldRewardClicked",
       &R::MediumShieldRewardClicked),
    Of(Equipment::LightShield, &R::lightShieldLevelRequirment, &R::lightShieldRequiermentText,
       &R::lightShieldRequiermentButtonImage, &R::lightShieldRequiermentButton, "LightShieldRewardClicked",
       &R::LightShieldRewardClicked),
    Of(Equipment::HeavyGloves, &R::heavyGlovesLevelRequirment, &R::heavyGlovesRequiermentText,
       &R::heavyGlovesRequiermentButtonImage, &R::heavyGlovesRequiermentButton, "HeavyGlovesRewardClicked",
       &R::HeavyGlovesRewardClicked),
    Of(Equipment::MediumGloves, &R::mediumGlovesLevelRequirment, &R::mediumGlovesRequiermentText,
       &R::mediumGlovesRequiermentButtonImage, &R::mediumGlovesRequiermentButton, "MediumGlovesRewardClicked",
       &R::MediumGlovesRewardClicked),
    Of(Equipment::LightGloves, &R::lightGlovesLevelRequirment, &R::lightGlovesRequiermentText,
       &R::lightGlovesRequiermentButtonImage, &R::lightGlovesRequiermentButton, "LightGlovesRewardClicked",
       &R::LightGlovesRewardClicked),
    Of(Equipment::HeavyBoots, &R::heavyBootsLevelRequirment, &R::heavyBootsRequiermentText,
       &R::heavyBootsRequiermentButtonImage, &R::heavyBootsRequiermentButton, "HeavyBootsRewardClicked",
       &R::HeavyBootsRewardClicked),
    Of(Equipment::MediumBoots, &R::mediumBootsLevelRequirment, &R::mediumBootsRequiermentText,
       &R::mediumBootsRequiermentButtonImage, &R::mediumBootsRequiermentButton, "MediumBootsRewardClicked",
       &R::MediumBootsRewardClicked),
    Of(Equipment::LightBoots, &R::lightBootsLevelRequirment, &R::lightBootsRequiermentText,
       &R::lightBootsRequiermentButtonImage, &R::lightBootsRequiermentButton, "LightBootsRewardClicked",
       &R::LightBootsRewardClicked),
    Of(Equipment::GoldRing, &R::goldRingLevelRequirment, &R::goldRingRequiermentText,
       &R::goldRingRequiermentButtonImage, &R::goldRingRequiermentButton, "GoldRingRewardClicked",
       &R::GoldRingRewardClicked),
    Of(Equipment::BloodRing, &R::bloodRingLevelRequirment, &R::bloodRingRequiermentText,
       &R::bloodRingRequiermentButtonImage, &R::bloodRingRequiermentButton, "BloodRingRewardClicked",
       &R::BloodRingRewardClicked),
    Of(Equipment::EarthRing, &R::earthRingLevelRequirment, &R::earthRingRequiermentText,
       &R::earthRingRequiermentButtonImage, &R::earthRingRequiermentButton, "EarthRingRewardClicked",
       &R::EarthRingRewardClicked),
    Of(Equipment::MortalNecklace, &R::mortalNecklaceLevelRequirment, &R::mortalNecklaceRequiermentText,
       &R::mortalNecklaceRequiermentButtonImage, &R::mortalNecklaceRequiermentButton, "MortalNecklaceRewardClicked",
       &R::MortalNecklaceRewardClicked),
    Of(Equipment::DeathNecklace, &R::deathNecklaceLevelRequirment, &R::deathNecklaceRequiermentText,
       &R::deathNecklaceRequiermentButtonImage, &R::deathNecklaceRequiermentButton, "DeathNecklaceRewardClicked",
       &R::DeathNecklaceRewardClicked),
    Of(Equipment::SeaNecklace, &R::seaNecklaceLevelRequirment, &R::seaNecklaceRequiermentText,
       &R::seaNecklaceRequiermentButtonImage, &R::seaNecklaceRequiermentButton, "SeaNecklaceRewardClicked",
       &R::SeaNecklaceRewardClicked),
}};

enum RewardId : std::size_t {
    kGoldMine,
    kSword,
    kBow,
    kStaff,
    kHeavyHelmet,
    kMediumHelmet,
    kLightHelmet,
    kHeavyArmor,
    kMediumArmor,
    kLightArmor,
    kHeavyShield,
    kMediumShield,
    kLightShield,
    kHeavyGloves,
    kMediumGloves,
    kLightGloves,
    kHeavyBoots,
    kMediumBoots,
    kLightBoots,
    kGoldRing,
    kBloodRing,
    kEarthRing,
    kMortalNecklace,
    kDeathNecklace,
    kSeaNecklace,
};

// The preferences key of each reward is its requirement's field name.
const std::array<std::string, kRewards.size()>& Keys() {
    static const auto keys = [] {
        std::array<std::string, kRewards.size()> k;
        for (std::size_t i = 0; i < kRewards.size(); ++i) k[i] = std::string(kRewards[i].item) + "LevelRequirment";
        return k;
    }();
    return keys;
}

// Doubling without overflow: a wrapped requirement would be met by every level and pay forever.
std::int32_t Doubled(std::int32_t requirement) {
    const std::int64_t doubled = std::int64_t{requirement} * 2;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(doubled, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A level that is not a number meets no requirement.
bool Meets(double level, std::int32_t requirement) { return level >= static_cast<double>(requirement); }

}  // namespace

std::span<const Rewards::Row> Rewards::Rows() { return kRewards; }

void Rewards::Awake() {
    LoadData();
    CheckButtonAvalabile();
}

void Rewards::LoadData() {
    for (std::size_t i = 0; i < kRewards.size(); ++i)
        this->*kRewards[i].requirement = engine().preferences().GetInt(Keys()[i]);
}

// A raised requirement is stored only by its first claim.
void Rewards::CheckButtonAvalabile() {
    for (const Rewards::Row& r : kRewards) this->*r.requirement = std::max(this->*r.requirement, kFirstRequirement);
}

void Rewards::Update(float) {
    SetRequirmentValue();
    CheckRewards();
    CheckRewardNotification();
}

void Rewards::SetRequirmentValue() {
    for (const Rewards::Row& r : kRewards) {
        char text[16] = "Lv ";
        const auto end = std::to_chars(text + 3, std::end(text), this->*r.requirement).ptr;
        (this->*r.text)->SetText(std::string_view(text, static_cast<std::size_t>(end - text)));
    }
}

void Rewards::CheckRewards() {
    for (const Rewards::Row& r : kRewards) {
        CheckButtonState(player->*r.level, this->*r.requirement, *(this->*r.buttonImage), *(this->*r.button));
    }
}

void Rewards::CheckButtonState(double level, std::int32_t levelRequirment, Image& buttonImage, Button& button) {
    const bool claimable = Meets(level, levelRequirment);
    buttonImage.SetTint(claimable ? kClaimable : kNotYet);
    button.SetInteractable(claimable);
}

void Rewards::CheckRewardNotification() {
    const bool any = std::any_of(kRewards.begin(), kRewards.end(), [this](const Rewards::Row& r) {
        return Meets(player->*r.level, this->*r.requirement);
    });
    rewardNotification->SetActive(any);
}

// The level is tested again, so a claim called while its button is grey pays nothing.
void Rewards::Claim(std::size_t reward) {
    const Rewards::Row& r = kRewards[reward];
    std::int32_t& requirement = this->*r.requirement;
    if (!Meets(player->*r.level, requirement)) return;
    player->diamond += kDiamondsPerClaim;
    requirement = Doubled(requirement);
    engine().preferences().SetInt(Keys()[reward], requirement);
    SaveSystem::SavePlayer(*player);
}

void Rewards::GoldMineRewardClicked() { Claim(kGoldMine); }
void Rewards::SwordRewardClicked() { Claim(kSword); }
void Rewards::BowRewardClicked() { Claim(kBow); }
void Rewards::StaffRewardClicked() { Claim(kStaff); }
void Rewards::HeavyHelmetRewardClicked() { Claim(kHeavyHelmet); }
void Rewards::MediumHelmetRewardClicked() { Claim(kMediumHelmet); }
void Rewards::LightHelmetRewardClicked() { Claim(kLightHelmet); }
void Rewards::HeavyArmorRewardClicked() { Claim(kHeavyArmor); }
void Rewards::MediumArmorRewardClicked() { Claim(kMediumArmor); }
void Rewards::LightArmorRewardClicked() { Claim(kLightArmor); }
void Rewards::HeavyShieldRewardClicked() { Claim(kHeavyShield); }
void Rewards::MediumShieldRewardClicked() { Claim(kMediumShield); }
void Rewards::LightShieldRewardClicked() { Claim(kLightShield); }
void Rewards::HeavyGlovesRewardClicked() { Claim(kHeavyGloves); }
void Rewards::MediumGlovesRewardClicked() { Claim(kMediumGloves); }
void Rewards::LightGlovesRewardClicked() { Claim(kLightGloves); }
void Rewards::HeavyBootsRewardClicked() { Claim(kHeavyBoots); }
void Rewards::MediumBootsRewardClicked() { Claim(kMediumBoots); }
void Rewards::LightBootsRewardClicked() { Claim(kLightBoots); }
void Rewards::GoldRingRewardClicked() { Claim(kGoldRing); }
void Rewards::BloodRingRewardClicked() { Claim(kBloodRing); }
void Rewards::EarthRingRewardClicked() { Claim(kEarthRing); }
void Rewards::MortalNecklaceRewardClicked() { Claim(kMortalNecklace); }
void Rewards::DeathNecklaceRewardClicked() { Claim(kDeathNecklace); }
void Rewards::SeaNecklaceRewardClicked() { Claim(kSeaNecklace); }

void Rewards::Back() { rewardWindow->SetActive(false); }

void Rewards::Describe(Inspector& in) {
    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        in.Value(Keys()[i], &(this->*kRewards[i].requirement));
        in.Operation(kRewards[i].claimName, [this, claim = kRewards[i].claim] { (this->*claim)(); });
    }
    in.Operation("SetRequirmentValue", [this] { SetRequirmentValue(); });
    in.Operation("CheckRewards", [this] { CheckRewards(); });
    in.Operation("Back", [this] { Back(); });
}

}  // namespace tf
