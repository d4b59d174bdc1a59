#include "equipment/NecklaceManager.h"

namespace tf {

namespace {

using W = NecklaceManager;
constexpr int kBands = 14;

constexpr WindowVariant<W> kVariants[] = {
    {Equipment::MortalNecklace, "MORTAL NECKLACE", "MortalNecklacePressed", &W::MortalNecklacePressed,
     &W::mortalNecklaceImage, &W::uiMortalNecklaceImage, kBands, &W::mortalNecklaceLevel},
    {Equipment::DeathNecklace, "DEATH NECKLACE", "DeathNecklacePressed", &W::DeathNecklacePressed,
     &W::deathNecklaceImage, &W::uiDeathNecklaceImage, kBands, &W::deathNecklaceLevel},
    {Equipment::SeaNecklace, "SEA NECKLACE", "SeaNecklacePressed", &W::SeaNecklacePressed, &W::seaNecklaceImage,
     &W::uiSeaNecklaceImage, kBands, &W::seaNecklaceLevel},
};

constexpr WindowLayout<W> kLayout{
    .current = &W::currentNecklace,
    .equipedText = &W::necklaceEquipedText,
    .window = &W::necklaceWindow,
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentNecklace",
    .checkCurrent = &W::CheckCurrentNecklace,
};

}  // namespace

const WindowLayout<NecklaceManager>& NecklaceManager::Layout() { return kLayout; }

void NecklaceManager::Update(float) {
    CheckNecklaceLevel();
    CheckCurrentNecklace();
}

void NecklaceManager::CheckNecklaceLevel() { CheckLevels(); }
void NecklaceManager::CheckCurrentNecklace() { CheckWorn(); }
void NecklaceManager::MortalNecklacePressed() { Wear(Equipment::MortalNecklace); }
void NecklaceManager::DeathNecklacePressed() { Wear(Equipment::DeathNecklace); }
void NecklaceManager::SeaNecklacePressed() { Wear(Equipment::SeaNecklace); }
void NecklaceManager::GoBack() { Close(); }

}  // namespace tf
