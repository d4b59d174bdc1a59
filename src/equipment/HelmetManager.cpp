#include "equipment/HelmetManager.h"

namespace tf {

namespace {

using W = HelmetManager;

constexpr const Sprite* W::*kLightHelmetPictures[] = {
    &W::lightHelmetLevel2, &W::lightHelmetLevel3, &W::lightHelmetLevel4, &W::lightHelmetLevel5,  &W::lightHelmetLevel6,
    &W::lightHelmetLevel7, &W::lightHelmetLevel8, &W::lightHelmetLevel9, &W::lightHelmetLevel10,
};
constexpr const Sprite* W::*kMediumHelmetPictures[] = {
    &W::mediumHelmetLevel2, &W::mediumHelmetLevel3, &W::mediumHelmetLevel4,
    &W::mediumHelmetLevel5, &W::mediumHelmetLevel6, &W::mediumHelmetLevel7,
    &W::mediumHelmetLevel8, &W::mediumHelmetLevel9, &W::mediumHelmetLevel10,
};
constexpr const Sprite* W::*kHeavyHelmetPictures[] = {
    &W::heavyHelmetLevel2, &W::heavyHelmetLevel3, &W::heavyHelmetLevel4, &W::heavyHelmetLevel5,  &W::heavyHelmetLevel6,
    &W::heavyHelmetLevel7, &W::heavyHelmetLevel8, &W::heavyHelmetLevel9, &W::heavyHelmetLevel10,
};

constexpr WindowVariant<W> kVariants[] = {
    {Equipment::LightHelmet, "LIGHT HELMET", "LightHelmatePressed", &W::LightHelmatePressed, &W::lightHelmetImage,
     &W::uiLightHelmetImage, 0, nullptr, kLightHelmetPictures},
    {Equipment::MediumHelmet, "MEDIUM HELMET", "MediumHelmatePressed", &W::MediumHelmatePressed, &W::mediumHelmetImage,
     &W::uiMediumHelmetImage, 0, nullptr, kMediumHelmetPictures},
    {Equipment::HeavyHelmet, "HEAVY HELMET", "HeavyHelmatePressed", &W::HeavyHelmatePressed, &W::heavyHelmetImage,
     &W::uiHeavyHelmetImage, 0, nullptr, kHeavyHelmetPictures},
};

constexpr WindowLayout<W> kLayout{
    .current = &W::currentHelmet,
    .equipedText = &W::helmetEquipedText,
    .window = &W::helmetWindow,
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentHelmate",
    .checkCurrent = &W::CheckCurrentHelmate,
};

}  // namespace

const WindowLayout<HelmetManager>& HelmetManager::Layout() { return kLayout; }

void HelmetManager::Update(float) {
    CheckHelmateLevel();
    CheckCurrentHelmate();
}

void HelmetManager::CheckHelmateLevel() { CheckLevels(); }
void HelmetManager::CheckCurrentHelmate() { CheckWorn(); }
void HelmetManager::LightHelmatePressed() { Wear(Equipment::LightHelmet); }
void HelmetManager::MediumHelmatePressed() { Wear(Equipment::MediumHelmet); }
void HelmetManager::HeavyHelmatePressed() { Wear(Equipment::HeavyHelmet); }
void HelmetManager::GoBack() { Close(); }

}  // namespace tf
