/*
 * Supplies the shield window's constant tables to the shared EquipmentWindow base and maps its
 * public methods onto the base's operations. Presses name the shield to wear, and the frame update
 * runs the level check before the worn check.
 */
#include "equipment/ShieldManager.h"

namespace tf {

namespace {

using W = ShieldManager;
// Shared by the light, medium and heavy rows, each of which pairs it with its own vector of level
// pictures.
constexpr int kBands = 14;

// A row must name fields of one shield throughout: a picture list taken from another row would
// still compile, because the types are the same, and would show the wrong shield.
constexpr WindowVariant<W> kVariants[] = {
    {Equipment::LightShield, "LIGHT SHIELD", "LightShieldPressed", &W::LightShieldPressed,
     TF_FIELD(W, lightShieldImage), TF_FIELD(W, uiLightShieldImage), kBands, TF_FIELD(W, lightShieldLevel)},
    {Equipment::MediumShield, "MEDIUM SHIELD", "MediumShieldPressed", &W::MediumShieldPressed,
     TF_FIELD(W, mediumShieldImage), TF_FIELD(W, uiMediumShieldImage), kBands, TF_FIELD(W, mediumShieldLevel)},
    {Equipment::HeavyShield, "HEAVY SHIELD", "HeavyShieldPressed", &W::HeavyShieldPressed,
     TF_FIELD(W, heavyShieldImage), TF_FIELD(W, uiHeavyShieldImage), kBands, TF_FIELD(W, heavyShieldLevel)},
};

constexpr WindowLayout<W> kLayout{
    .current = TF_FIELD(W, currentShield),
    .equipedText = TF_FIELD(W, shieldEquipedText),
    .window = TF_FIELD(W, shieldsWindow),
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentShield",
    .checkCurrent = &W::CheckCurrentShield,
};

}  // namespace

// The table is a namespace constant with static lifetime, so the reference stays valid for the
// whole run and can be had without a ShieldManager object.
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
