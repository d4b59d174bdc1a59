/*
 * Ties the boots window's fields and operations into one table and hands each method on to the
 * shared steps of EquipmentWindow. Levels and worn flags are read from Player every frame; a press
 * only changes the flags, and the next check shows the result.
 */
#include "equipment/BootsManager.h"

namespace tf {

namespace {

using W = BootsManager;
// The last band, 15, starts at 10 + 20 * 15 = 310. A picture list with fewer entries lowers the
// count to its own size.
constexpr int kBands = 16;

constexpr WindowVariant<W> kVariants[] = {
    {Equipment::LightBoots, "LIGHT BOOTS", "LightBootsPressed", &W::LightBootsPressed, TF_FIELD(W, lightBootsImage),
     TF_FIELD(W, uiLightBootsImage), kBands, TF_FIELD(W, lightBootsLevel)},
    {Equipment::MediumBoots, "MEDIUM BOOTS", "MediumBootsPressed", &W::MediumBootsPressed,
     TF_FIELD(W, mediumBootsImage), TF_FIELD(W, uiMediumBootsImage), kBands, TF_FIELD(W, mediumBootsLevel)},
    {Equipment::HeavyBoots, "HEAVY BOOTS", "HeavyBootsPressed", &W::HeavyBootsPressed, TF_FIELD(W, heavyBootsImage),
     TF_FIELD(W, uiHeavyBootsImage), kBands, TF_FIELD(W, heavyBootsLevel)},
};

constexpr WindowLayout<W> kLayout{
    .current = TF_FIELD(W, currentBoots),
    .equipedText = TF_FIELD(W, bootsEquipedText),
    .window = TF_FIELD(W, bootsWindow),
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentBoots",
    .checkCurrent = &W::CheckCurrentBoots,
};

}  // namespace

const WindowLayout<BootsManager>& BootsManager::Layout() { return kLayout; }

void BootsManager::Update(float) {
    // Levels go first: the worn check copies the present picture that this step may just have
    // replaced.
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
