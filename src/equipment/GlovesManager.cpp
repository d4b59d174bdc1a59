#include "equipment/GlovesManager.h"

namespace tf {

namespace {

using W = GlovesManager;
constexpr int kBands = 13;

constexpr WindowVariant<W> kVariants[] = {
    {Equipment::LightGloves, "LIGHT GLOVES", "LightGlovesPressed", &W::LightGlovesPressed, &W::lightGlovesImage,
     &W::uiLightGlovesImage, kBands, &W::lightGlovesLevel},
    {Equipment::MediumGloves, "MEDIUM GLOVES", "MediumGlovesPressed", &W::MediumGlovesPressed, &W::mediumGlovesImage,
     &W::uiMediumGlovesImage, kBands, &W::mediumGlovesLevel},
    {Equipment::HeavyGloves, "HEAVY GLOVES", "HeavyGlovesPressed", &W::HeavyGlovesPressed, &W::heavyGlovesImage,
     &W::uiHeavyGlovesImage, kBands, &W::heavyGlovesLevel},
};

constexpr WindowLayout<W> kLayout{
    .current = &W::currentGloves,
    .equipedText = &W::glovesEquipedText,
    .window = &W::glovesWindow,
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentGloves",
    .checkCurrent = &W::CheckCurrentGloves,
};

}  // namespace

const WindowLayout<GlovesManager>& GlovesManager::Layout() { return kLayout; }

void GlovesManager::Update(float) {
    CheckGlovesLevel();
    CheckCurrentGloves();
}

void GlovesManager::CheckGlovesLevel() { CheckLevels(); }
void GlovesManager::CheckCurrentGloves() { CheckWorn(); }
void GlovesManager::LightGlovesPressed() { Wear(Equipment::LightGloves); }
void GlovesManager::MediumGlovesPressed() { Wear(Equipment::MediumGloves); }
void GlovesManager::HeavyGlovesPressed() { Wear(Equipment::HeavyGloves); }
void GlovesManager::GoBack() { Close(); }

}  // namespace tf
