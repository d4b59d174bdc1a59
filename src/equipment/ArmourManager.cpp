/*
 * Describes the armour window as constant tables that bind three kinds of armour to the fields and
 * handlers of this class. The methods are thin: each frame runs the level check and then the worn
 * check, and each press handler passes its own kind to Wear.
 */
#include "equipment/ArmourManager.h"

namespace tf {

namespace {

using W = ArmourManager;
constexpr int kBands = 10;

// A row and its handler must name the same Equipment value, as the handler passes its own to Wear
// and does not read the row.
constexpr WindowVariant<W> kVariants[] = {
    {Equipment::LightArmor, "LIGHT ARMOR", "LightArmorPressed", &W::LightArmorPressed, TF_FIELD(W, lightArmorImage),
     TF_FIELD(W, uiLightArmorImage), kBands, TF_FIELD(W, lightArmorLevel)},
    {Equipment::MediumArmor, "MEDIUM ARMOR", "MediumArmorPressed", &W::MediumArmorPressed,
     TF_FIELD(W, mediumArmorImage), TF_FIELD(W, uiMediumArmorImage), kBands, TF_FIELD(W, mediumArmorLevel)},
    {Equipment::HeavyArmor, "HEAVY ARMOR", "HeavyArmorPressed", &W::HeavyArmorPressed, TF_FIELD(W, heavyArmorImage),
     TF_FIELD(W, uiHeavyArmorImage), kBands, TF_FIELD(W, heavyArmorLevel)},
};

constexpr WindowLayout<W> kLayout{
    .current = TF_FIELD(W, currentArmor),
    .equipedText = TF_FIELD(W, armorEquipedText),
    .window = TF_FIELD(W, armorWindow),
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentArmor",
    .checkCurrent = &W::CheckCurrentArmor,
};

}  // namespace

// The layout is a constant with static storage, so the reference stays valid and every instance
// shares it.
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
