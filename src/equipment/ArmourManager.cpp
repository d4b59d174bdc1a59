#include "equipment/ArmourManager.h"

namespace tf {

namespace {

using W = ArmourManager;
constexpr int kBands = 10;

constexpr WindowVariant<W> kVariants[] = {
    {Equipment::LightArmor, "LIGHT ARMOR", "LightArmorPressed", &W::LightArmorPressed, &W::lightArmorImage,
     &W::uiLightArmorImage, kBands, &W::lightArmorLevel},
    {Equipment::MediumArmor, "MEDIUM ARMOR", "MediumArmorPressed", &W::MediumArmorPressed, &W::mediumArmorImage,
     &W::uiMediumArmorImage, kBands, &W::mediumArmorLevel},
    {Equipment::HeavyArmor, "HEAVY ARMOR", "HeavyArmorPressed", &W::HeavyArmorPressed, &W::heavyArmorImage,
     &W::uiHeavyArmorImage, kBands, &W::heavyArmorLevel},
};

constexpr WindowLayout<W> kLayout{
    .current = &W::currentArmor,
    .equipedText = &W::armorEquipedText,
    .window = &W::armorWindow,
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentArmor",
    .checkCurrent = &W::CheckCurrentArmor,
};

}  // namespace

const WindowLayout<ArmourManager>& ArmourManager::Layout() { return kLayout; }

void ArmourManager::Update(float) {
    CheckArmorLevel();
    CheckCurrentArmor();
}

void ArmourManager::CheckArmorLevel() { CheckLevels(); }
void ArmourManager::CheckCurrentArmor() { CheckWorn(); }
void ArmourManager::LightArmorPressed() { Wear(Equipment::LightArmor); }
void ArmourManager::MediumArmorPressed() { Wear(Equipment::MediumArmor); }
void ArmourManager::HeavyArmorPressed() { Wear(Equipment::HeavyArmor); }
void ArmourManager::GoBack() { Close(); }

}  // namespace tf
