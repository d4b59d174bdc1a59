/*
 * Describes the gloves window as a constant table and forwards its methods to the steps inherited
 * from EquipmentWindow. Update refreshes the variants' pictures and then the worn one; the press
 * methods write only worn flags in Player, which the following Update reads.
 */
#include "equipment/GlovesManager.h"

namespace tf {

namespace {

using W = GlovesManager;
// Band 12 is the last and starts at 10 + 20 * 12 = 250; level 95 falls in band 4, which runs from
// 90 up to 110.
constexpr int kBands = 13;

constexpr WindowVariant<W> kVariants[] = {
    {Equipment::LightGloves, "LIGHT GLOVES", "LightGlovesPressed", &W::LightGlovesPressed,
     TF_FIELD(W, lightGlovesImage), TF_FIELD(W, uiLightGlovesImage), kBands, TF_FIELD(W, lightGlovesLevel)},
    {Equipment::MediumGloves, "MEDIUM GLOVES", "MediumGlovesPressed", &W::MediumGlovesPressed,
     TF_FIELD(W, mediumGlovesImage), TF_FIELD(W, uiMediumGlovesImage), kBands, TF_FIELD(W, mediumGlovesLevel)},
    {Equipment::HeavyGloves, "HEAVY GLOVES", "HeavyGlovesPressed", &W::HeavyGlovesPressed,
     TF_FIELD(W, heavyGlovesImage), TF_FIELD(W, uiHeavyGlovesImage), kBands, TF_FIELD(W, heavyGlovesLevel)},
};

constexpr WindowLayout<W> kLayout{
    .current = TF_FIELD(W, currentGloves),
    .equipedText = TF_FIELD(W, glovesEquipedText),
    .window = TF_FIELD(W, glovesWindow),
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentGloves",
    .checkCurrent = &W::CheckCurrentGloves,
};

}  // namespace

const WindowLayout<GlovesManager>& GlovesManager::Layout() { return kLayout; }

void GlovesManager::Update(float) {
    CheckGlovesLevel();
    // Has to follow the level check, or a glove entering a new band would show its old picture
    // here for one more frame.
    CheckCurrentGloves();
}

void GlovesManager::CheckGlovesLevel() { CheckLevels(); }
void GlovesManager::CheckCurrentGloves() { CheckWorn(); }
void GlovesManager::LightGlovesPressed() { Wear(Equipment::LightGloves); }
void GlovesManager::MediumGlovesPressed() { Wear(Equipment::MediumGloves); }
void GlovesManager::HeavyGlovesPressed() { Wear(Equipment::HeavyGloves); }
void GlovesManager::GoBack() { Close(); }

}  // namespace tf
