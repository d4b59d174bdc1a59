#include "equipment/BootsManager.h"

namespace tf {

namespace {

using W = BootsManager;
constexpr int kBands = 16;

constexpr WindowVariant<W> kVariants[] = {
    {Equipment::LightBoots, "LIGHT BOOTS", "LightBootsPressed", &W::LightBootsPressed, &W::lightBootsImage,
     &W::uiLightBootsImage, kBands, &W::lightBootsLevel},
    {Equipment::MediumBoots, "MEDIUM BOOTS", "MediumBootsPressed", &W::MediumBootsPressed, &W::mediumBootsImage,
     &W::uiMediumBootsImage, kBands, &W::mediumBootsLevel},
    {Equipment::HeavyBoots, "HEAVY BOOTS", "HeavyBootsPressed", &W::HeavyBootsPressed, &W::heavyBootsImage,
     &W::uiHeavyBootsImage, kBands, &W::heavyBootsLevel},
};

constexpr WindowLayout<W> kLayout{
    .current = &W::currentBoots,
    .equipedText = &W::bootsEquipedText,
    .window = &W::bootsWindow,
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentBoots",
    .checkCurrent = &W::CheckCurrentBoots,
};

}  // namespace

const WindowLayout<BootsManager>& BootsManager::Layout() { return kLayout; }

void BootsManager::Update(float) {
    CheckBootsLevel();
    CheckCurrentBoots();
}

void BootsManager::CheckBootsLevel() { CheckLevels(); }
void BootsManager::CheckCurrentBoots() { CheckWorn(); }
void BootsManager::LightBootsPressed() { Wear(Equipment::LightBoots); }
void BootsManager::MediumBootsPressed() { Wear(Equipment::MediumBoots); }
void BootsManager::HeavyBootsPressed() { Wear(Equipment::HeavyBoots); }
void BootsManager::GoBack() { Close(); }

}  // namespace tf
