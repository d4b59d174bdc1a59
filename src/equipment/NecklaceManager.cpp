/*
 * Lists the necklace window's variants and fields for EquipmentWindow, which does the work behind
 * each method here. Player holds the levels and worn flags that both checks in Update read, so a
 * press needs no redraw of its own.
 */
#include "equipment/NecklaceManager.h"

namespace tf {

namespace {

using W = NecklaceManager;
// The last band, 13, starts at 10 + 20 * 13 = 270, and higher levels keep its picture.
constexpr int kBands = 14;

// Row order counts: the base remembers the level last handled by row position, and has room for
// four rows.
constexpr WindowVariant<W> kVariants[] = {
    {Equipment::MortalNecklace, "MORTAL NECKLACE", "MortalNecklacePressed", &W::MortalNecklacePressed,
     TF_FIELD(W, mortalNecklaceImage), TF_FIELD(W, uiMortalNecklaceImage), kBands, TF_FIELD(W, mortalNecklaceLevel)},
    {Equipment::DeathNecklace, "DEATH NECKLACE", "DeathNecklacePressed", &W::DeathNecklacePressed,
     TF_FIELD(W, deathNecklaceImage), TF_FIELD(W, uiDeathNecklaceImage), kBands, TF_FIELD(W, deathNecklaceLevel)},
    {Equipment::SeaNecklace, "SEA NECKLACE", "SeaNecklacePressed", &W::SeaNecklacePressed,
     TF_FIELD(W, seaNecklaceImage), TF_FIELD(W, uiSeaNecklaceImage), kBands, TF_FIELD(W, seaNecklaceLevel)},
};

constexpr WindowLayout<W> kLayout{
    .current = TF_FIELD(W, currentNecklace),
    .equipedText = TF_FIELD(W, necklaceEquipedText),
    .window = TF_FIELD(W, necklaceWindow),
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentNecklace",
    .checkCurrent = &W::CheckCurrentNecklace,
};

}  // namespace

const WindowLayout<NecklaceManager>& NecklaceManager::Layout() { return kLayout; }

void NecklaceManager::Update(float) {
    // Run before the worn check, so that a necklace reaching level 30 shows its band 1 picture in
    // both places within the same frame.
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
