#include "equipment/Rewards.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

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

constexpr Rewards::Row Of(Equipment item, NamedField<R, std::int32_t> requirement, NamedField<R, Label*> text,
                          NamedField<R, Image*> buttonImage, NamedField<R, Button*> button, std::string_view claimName,
                          void (R::*claim)()) {
    return {Variant(item).name, Variant(item).level, requirement, text, buttonImage, button, claimName, claim};
}

// In field order.
constexpr std::array<Rewards::Row, Rewards::kRowCount> kRewards = {{
    {"goldMine", &Player::goldMineLevel, TF_FIELD(R, goldMineLevelRequirment), TF_FIELD(R, goldMineRequiermentText),
     TF_FIELD(R, goldMineRequiermentButtonImage), TF_FIELD(R, goldMineRequiermentButton), "GoldMineRewardClicked",
     &R::GoldMineRewardClicked},
    Of(Equipment::Sword, TF_FIELD(R, swordLevelRequirment), TF_FIELD(R, swordRequiermentText),
       TF_FIELD(R, swordRequiermentButtonImage), TF_FIELD(R, swordRequiermentButton), "SwordRewardClicked",
       &R::SwordRewardClicked),
    Of(Equipment::Bow, TF_FIELD(R, bowLevelRequirment), TF_FIELD(R, bowRequiermentText),
       TF_FIELD(R, bowRequiermentButtonImage), TF_FIELD(R, bowRequiermentButton), "BowRewardClicked",
       &R::BowRewardClicked),
    Of(Equipment::Staff, TF_FIELD(R, staffLevelRequirment), TF_FIELD(R, staffRequiermentText),
       TF_FIELD(R, staffRequiermentButtonImage), TF_FIELD(R, staffRequiermentButton), "StaffRewardClicked",
       &R::StaffRewardClicked),
    Of(Equipment::HeavyHelmet, TF_FIELD(R, heavyHelmetLevelRequirment), TF_FIELD(R, heavyHelmetRequiermentText),
       TF_FIELD(R, heavyHelmetRequiermentButtonImage), TF_FIELD(R, heavyHelmetRequiermentButton),
       "HeavyHelmetRewardClicked", &R::HeavyHelmetRewardClicked),
    Of(Equipment::MediumHelmet, TF_FIELD(R, mediumHelmetLevelRequirment), TF_FIELD(R, mediumHelmetRequiermentText),
       TF_FIELD(R, mediumHelmetRequiermentButtonImage), TF_FIELD(R, mediumHelmetRequiermentButton),
       "MediumHelmetRewardClicked", &R::MediumHelmetRewardClicked),
    Of(Equipment::LightHelmet, TF_FIELD(R, lightHelmetLevelRequirment), TF_FIELD(R, lightHelmetRequiermentText),
       TF_FIELD(R, lightHelmetRequiermentButtonImage), TF_FIELD(R, lightHelmetRequiermentButton),
       "LightHelmetRewardClicked", &R::LightHelmetRewardClicked),
    Of(Equipment::HeavyArmor, TF_FIELD(R, heavyArmorLevelRequirment), TF_FIELD(R, heavyArmorRequiermentText),
       TF_FIELD(R, heavyArmorRequiermentButtonImage), TF_FIELD(R, heavyArmorRequiermentButton),
       "HeavyArmorRewardClicked", &R::HeavyArmorRewardClicked),
    Of(Equipment::MediumArmor, TF_FIELD(R, mediumArmorLevelRequirment), TF_FIELD(R, mediumArmorRequiermentText),
       TF_FIELD(R, mediumArmorRequiermentButtonImage), TF_FIELD(R, mediumArmorRequiermentButton),
       "MediumArmorRewardClicked", &R::MediumArmorRewardClicked),
    Of(Equipment::LightArmor, TF_FIELD(R, lightArmorLevelRequirment), TF_FIELD(R, lightArmorRequiermentText),
       TF_FIELD(R, lightArmorRequiermentButtonImage), TF_FIELD(R, lightArmorRequiermentButton),
       "LightArmorRewardClicked", &R::LightArmorRewardClicked),
    Of(Equipment::HeavyShield, TF_FIELD(R, heavyShieldLevelRequirment), TF_FIELD(R, heavyShieldRequiermentText),
       TF_FIELD(R, heavyShieldRequiermentButtonImage), TF_FIELD(R, heavyShieldRequiermentButton),
       "HeavyShieldRewardClicked", &R::HeavyShieldRewardClicked),
    Of(Equipment::MediumShield, TF_FIELD(R, mediumShieldLevelRequirment), TF_FIELD(R, mediumShieldRequiermentText),
       TF_FIELD(R, mediumShieldRequiermentButtonImage), TF_FIELD(R, mediumShieldRequiermentButton),
       "MediumShieldRewardClicked", &R::MediumShieldRewardClicked),
    Of(Equipment::LightShield, TF_FIELD(R, lightShieldLevelRequirment), TF_FIELD(R, lightShieldRequiermentText),
       TF_FIELD(R, lightShieldRequiermentButtonImage), TF_FIELD(R, lightShieldRequiermentButton),
       "LightShieldRewardClicked", &R::LightShieldRewardClicked),
    Of(Equipment::HeavyGloves, TF_FIELD(R, heavyGlovesLevelRequirment), TF_FIELD(R, heavyGlovesRequiermentText),
       TF_FIELD(R, heavyGlovesRequiermentButtonImage), TF_FIELD(R, heavyGlovesRequiermentButton),
       "HeavyGlovesRewardClicked", &R::HeavyGlovesRewardClicked),
    Of(Equipment::MediumGloves, TF_FIELD(R, mediumGlovesLevelRequirment), TF_FIELD(R, mediumGlovesRequiermentText),
       TF_FIELD(R, mediumGlovesRequiermentButtonImage), TF_FIELD(R, mediumGlovesRequiermentButton),
       "MediumGlovesRewardClicked", &R::MediumGlovesRewardClicked),
    Of(Equipment::LightGloves, TF_FIELD(R, lightGlovesLevelRequirment), TF_FIELD(R, lightGlovesRequiermentText),
       TF_FIELD(R, lightGlovesRequiermentButtonImage), TF_FIELD(R, lightGlovesRequiermentButton),
       "LightGlovesRewardClicked", &R::LightGlovesRewardClicked),
    Of(Equipment::HeavyBoots, TF_FIELD(R, heavyBootsLevelRequirment), TF_FIELD(R, heavyBootsRequiermentText),
       TF_FIELD(R, heavyBootsRequiermentButtonImage), TF_FIELD(R, heavyBootsRequiermentButton),
       "HeavyBootsRewardClicked", &R::HeavyBootsRewardClicked),
    Of(Equipment::MediumBoots, TF_FIELD(R, mediumBootsLevelRequirment), TF_FIELD(R, mediumBootsRequiermentText),
       TF_FIELD(R, mediumBootsRequiermentButtonImage), TF_FIELD(R, mediumBootsRequiermentButton),
       "MediumBootsRewardClicked", &R::MediumBootsRewardClicked),
    Of(Equipment::LightBoots, TF_FIELD(R, lightBootsLevelRequirment), TF_FIELD(R, lightBootsRequiermentText),
       TF_FIELD(R, lightBootsRequiermentButtonImage), TF_FIELD(R, lightBootsRequiermentButton),
       "LightBootsRewardClicked", &R::LightBootsRewardClicked),
    Of(Equipment::GoldRing, TF_FIELD(R, goldRingLevelRequirment), TF_FIELD(R, goldRingRequiermentText),
       TF_FIELD(R, goldRingRequiermentButtonImage), TF_FIELD(R, goldRingRequiermentButton), "GoldRingRewardClicked",
       &R::GoldRingRewardClicked),
    Of(Equipment::BloodRing, TF_FIELD(R, bloodRingLevelRequirment), TF_FIELD(R, bloodRingRequiermentText),
       TF_FIELD(R, bloodRingRequiermentButtonImage), TF_FIELD(R, bloodRingRequiermentButton), "BloodRingRewardClicked",
       &R::BloodRingRewardClicked),
    Of(Equipment::EarthRing, TF_FIELD(R, earthRingLevelRequirment), TF_FIELD(R, earthRingRequiermentText),
       TF_FIELD(R, earthRingRequiermentButtonImage), TF_FIELD(R, earthRingRequiermentButton), "EarthRingRewardClicked",
       &R::EarthRingRewardClicked),
    Of(Equipment::MortalNecklace, TF_FIELD(R, mortalNecklaceLevelRequirment),
       TF_FIELD(R, mortalNecklaceRequiermentText), TF_FIELD(R, mortalNecklaceRequiermentButtonImage),
       TF_FIELD(R, mortalNecklaceRequiermentButton), "MortalNecklaceRewardClicked", &R::MortalNecklaceRewardClicked),
    Of(Equipment::DeathNecklace, TF_FIELD(R, deathNecklaceLevelRequirment), TF_FIELD(R, deathNecklaceRequiermentText),
       TF_FIELD(R, deathNecklaceRequiermentButtonImage), TF_FIELD(R, deathNecklaceRequiermentButton),
       "DeathNecklaceRewardClicked", &R::DeathNecklaceRewardClicked),
    Of(Equipment::SeaNecklace, TF_FIELD(R, seaNecklaceLevelRequirment), TF_FIELD(R, seaNecklaceRequiermentText),
       TF_FIELD(R, seaNecklaceRequiermentButtonImage), TF_FIELD(R, seaNecklaceRequiermentButton),
       "SeaNecklaceRewardClicked", &R::SeaNecklaceRewardClicked),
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
    for (const Rewards::Row& r : kRewards) {
        this->*r.requirement.member = engine().preferences().GetInt(r.requirement.name);
    }
}

// A raised requirement is stored only by its first claim.
void Rewards::CheckButtonAvalabile() {
    for (const Rewards::Row& r : kRewards) {
        this->*r.requirement.member = std::max(this->*r.requirement.member, kFirstRequirement);
    }
}

void Rewards::Update(float) {
    SetRequirmentValue();
    CheckRewards();
    CheckRewardNotification();
}

void Rewards::SetRequirmentValue() {
    for (const Rewards::Row& r : kRewards) {
        // A 32-bit count is exact as a double, so the form gets back the very count.
        (this->*r.text.member)->SetNumber(this->*r.requirement.member, [](std::string& text, double requirement) {
            char digits[16];
            const auto end = std::to_chars(digits, std::end(digits), static_cast<std::int32_t>(requirement)).ptr;
            text += "Lv ";
            text.append(digits, end);
        });
    }
}

void Rewards::CheckRewards() {
    for (std::size_t i = 0; i < kRewards.size(); ++i) {
        const Rewards::Row& r = kRewards[i];
        const double level = player->*r.level;
        const std::int32_t requirement = this->*r.requirement.member;
        // The button shows nothing but whether the reward can be claimed: only a change is written.
        const bool claimable = Meets(level, requirement);
        if (shown_[i] == claimable) continue;
        shown_[i] = claimable;
        CheckButtonState(level, requirement, *(this->*r.buttonImage.member), *(this->*r.button.member));
    }
}

void Rewards::CheckButtonState(double level, std::int32_t levelRequirment, Image& buttonImage, Button& button) {
    const bool claimable = Meets(level, levelRequirment);
    buttonImage.SetTint(claimable ? kClaimable : kNotYet);
    button.SetInteractable(claimable);
}

void Rewards::CheckRewardNotification() {
    const bool any = std::any_of(kRewards.begin(), kRewards.end(), [this](const Rewards::Row& r) {
        return Meets(player->*r.level, this->*r.requirement.member);
    });
    rewardNotification->SetActive(any);
}

// The level is tested again, so a claim called while its button is grey pays nothing.
void Rewards::Claim(std::size_t reward) {
    const Rewards::Row& r = kRewards[reward];
    std::int32_t& requirement = this->*r.requirement.member;
    if (!Meets(player->*r.level, requirement)) return;
    player->diamond += kDiamondsPerClaim;
    requirement = Doubled(requirement);
    engine().preferences().SetInt(r.requirement.name, requirement);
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
    for (const Rewards::Row& r : kRewards) {
        in.Value(r.requirement.name, &(this->*r.requirement.member));
        in.Operation(r.claimName, [this, claim = r.claim] { (this->*claim)(); });
    }
    in.Operation(Names::SetRequirmentValue, [this] { SetRequirmentValue(); });
    in.Operation(Names::CheckRewards, [this] { CheckRewards(); });
    in.Operation(Names::Back, [this] { Back(); });
}

}  // namespace tf
