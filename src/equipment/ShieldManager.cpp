#include "equipment/ShieldManager.h"

namespace tf {

namespace {

using W = ShieldManager;
constexpr int kBands = 14;

constexpr WindowVariant<W> kVariants[] = {
    {Equipment::LightShield, "LIGHT SHIELD", "LightShieldPressed", &W::LightShieldPressed, &W::lightShieldImage,
     &W::uiLightShieldImage, kBands, &W::lightShieldLevel},
    {Equipment::MediumShield, "MEDIUM SHIELD", "MediumShieldPressed", &W::MediumShieldPressed, &W::mediumShieldImage,
     &W::uiMediumShieldImage, kBands, &W::mediumShieldLevel},
    {Equipment::HeavyShield, "HEAVY SHIELD", "HeavyShieldPressed", &W::HeavyShieldPressed, &W::heavyShieldImage,
     &W::uiHeavyShieldImage, kBands, &W::heavyShieldLevel},
};

constexpr WindowLayout<W> kLayout{
    .current = &W::currentShield,
    .equipedText = &W::shieldEquipedText,
    .window = &W::shieldsWindow,
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentShield",
    .checkCurrent = &W::CheckCurrentShield,
};

}  // namespace

const WindowLayout<ShieldManager>& ShieldManager::Layout() { return kLayout; }

void ShieldManager::Update(float) {
    CheckShieldLevel();
    CheckCurrentShield();
}

void ShieldManager::CheckShieldLevel() { CheckLevels(); }
void ShieldManager::CheckCurrentShield() { CheckWorn(); }
void ShieldManager::LightShieldPressed() { Wear(Equipment::LightShield); }
void ShieldManager::MediumShieldPressed() { Wear(Equipment::MediumShield); }
void ShieldManager::HeavyShieldPressed() { Wear(Equipment::HeavyShield); }
void ShieldManager::GoBack() { Close(); }

}  // namespace tf
