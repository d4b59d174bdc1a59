/*
 * Describes the ring window to the shared EquipmentWindow base as constant tables and forwards its
 * named methods to that base. A press goes through Wear with the ring's Equipment value, while
 * each frame checks the levels first and the worn ring second.
 */
#include "equipment/RingManager.h"

namespace tf {

namespace {

using W = RingManager;
// Given to all three rings below as their band count, beside the vector that holds their level
// pictures.
constexpr int kBands = 14;

// Each row binds one ring's Equipment value to its label, press method, pictures and level list.
// The method's text name and its member pointer have to stay in step.
constexpr WindowVariant<W> kVariants[] = {
    {Equipment::GoldRing, "GOLD RING", "GoldRingPressed", &W::GoldRingPressed, TF_FIELD(W, goldRingImage),
     TF_FIELD(W, uiGlodRingImage), kBands, TF_FIELD(W, goldRingLevel)},
    {Equipment::BloodRing, "BLOOD RING", "BloodRingPressed", &W::BloodRingPressed, TF_FIELD(W, bloodRingImage),
     TF_FIELD(W, uiBloodRingImage), kBands, TF_FIELD(W, bloodRingLevel)},
    {Equipment::EarthRing, "EARTH RING", "EarthRingPressed", &W::EarthRingPressed, TF_FIELD(W, earthRingImage),
     TF_FIELD(W, uiEarthRingImage), kBands, TF_FIELD(W, earthRingLevel)},
};

// Designated initializers must follow the order in which WindowLayout declares its members, so
// these lines cannot be rearranged freely.
constexpr WindowLayout<W> kLayout{
    .current = TF_FIELD(W, currentRing),
    .equipedText = TF_FIELD(W, ringEquipedText),
    .window = TF_FIELD(W, ringsWindow),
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
