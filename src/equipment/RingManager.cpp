#include "equipment/RingManager.h"

namespace tf {

namespace {

using W = RingManager;
constexpr int kBands = 14;

constexpr WindowVariant<W> kVariants[] = {
    {Equipment::GoldRing, "GOLD RING", "GoldRingPressed", &W::GoldRingPressed, &W::goldRingImage, &W::uiGlodRingImage,
     kBands, &W::goldRingLevel},
    {Equipment::BloodRing, "BLOOD RING", "BloodRingPressed", &W::BloodRingPressed, &W::bloodRingImage,
     &W::uiBloodRingImage, kBands, &W::bloodRingLevel},
    {Equipment::EarthRing, "EARTH RING", "EarthRingPressed", &W::EarthRingPressed, &W::earthRingImage,
     &W::uiEarthRingImage, kBands, &W::earthRingLevel},
};

constexpr WindowLayout<W> kLayout{
    .current = &W::currentRing,
    .equipedText = &W::ringEquipedText,
    .window = &W::ringsWindow,
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentRings",
    .checkCurrent = &W::CheckCurrentRings,
};

}  // namespace

const WindowLayout<RingManager>& RingManager::Layout() { return kLayout; }

void RingManager::Update(float) {
    CheckRingLevel();
    CheckCurrentRings();
}

void RingManager::CheckRingLevel() { CheckLevels(); }
void RingManager::CheckCurrentRings() { CheckWorn(); }
void RingManager::GoldRingPressed() { Wear(Equipment::GoldRing); }
void RingManager::BloodRingPressed() { Wear(Equipment::BloodRing); }
void RingManager::EarthRingPressed() { Wear(Equipment::EarthRing); }
void RingManager::GoBack() { Close(); }

}  // namespace tf
