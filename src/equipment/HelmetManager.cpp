/*
 * Binds the helmet window's fields to the shared steps of EquipmentWindow, with its level pictures
 * held in single fields instead of lists. Three arrays name those fields in band order, the
 * variants point to the arrays, and the layout points to the variants. Update chooses pictures by
 * level and then shows the worn helmet.
 */
#include "equipment/HelmetManager.h"

namespace tf {

namespace {

using W = HelmetManager;

// The position is the band, so the order matters: level 50 gives (50 - 10) / 20 = 2, which picks
// lightHelmetLevel4.
constexpr NamedField<W, const Sprite*> kLightHelmetPictures[] = {
    TF_FIELD(W, lightHelmetLevel2), TF_FIELD(W, lightHelmetLevel3), TF_FIELD(W, lightHelmetLevel4),
    TF_FIELD(W, lightHelmetLevel5), TF_FIELD(W, lightHelmetLevel6), TF_FIELD(W, lightHelmetLevel7),
    TF_FIELD(W, lightHelmetLevel8), TF_FIELD(W, lightHelmetLevel9), TF_FIELD(W, lightHelmetLevel10),
};
constexpr NamedField<W, const Sprite*> kMediumHelmetPictures[] = {
    TF_FIELD(W, mediumHelmetLevel2), TF_FIELD(W, mediumHelmetLevel3), TF_FIELD(W, mediumHelmetLevel4),
    TF_FIELD(W, mediumHelmetLevel5), TF_FIELD(W, mediumHelmetLevel6), TF_FIELD(W, mediumHelmetLevel7),
    TF_FIELD(W, mediumHelmetLevel8), TF_FIELD(W, mediumHelmetLevel9), TF_FIELD(W, mediumHelmetLevel10),
};
constexpr NamedField<W, const Sprite*> kHeavyHelmetPictures[] = {
    TF_FIELD(W, heavyHelmetLevel2), TF_FIELD(W, heavyHelmetLevel3), TF_FIELD(W, heavyHelmetLevel4),
    TF_FIELD(W, heavyHelmetLevel5), TF_FIELD(W, heavyHelmetLevel6), TF_FIELD(W, heavyHelmetLevel7),
    TF_FIELD(W, heavyHelmetLevel8), TF_FIELD(W, heavyHelmetLevel9), TF_FIELD(W, heavyHelmetLevel10),
};

// The 0 and the empty list leave pictureList null, so the band count is the length of the picture
// array, 9 for each helmet. If two helmets were flagged as worn, the later row would decide what
// is shown.
constexpr WindowVariant<W> kVariants[] = {
    {Equipment::LightHelmet,
     "LIGHT HELMET",
     "LightHelmatePressed",
     &W::LightHelmatePressed,
     TF_FIELD(W, lightHelmetImage),
     TF_FIELD(W, uiLightHelmetImage),
     0,
     {},
     kLightHelmetPictures},
    {Equipment::MediumHelmet,
     "MEDIUM HELMET",
     "MediumHelmatePressed",
     &W::MediumHelmatePressed,
     TF_FIELD(W, mediumHelmetImage),
     TF_FIELD(W, uiMediumHelmetImage),
     0,
     {},
     kMediumHelmetPictures},
    {Equipment::HeavyHelmet,
     "HEAVY HELMET",
     "HeavyHelmatePressed",
     &W::HeavyHelmatePressed,
     TF_FIELD(W, heavyHelmetImage),
     TF_FIELD(W, uiHeavyHelmetImage),
     0,
     {},
     kHeavyHelmetPictures},
};

constexpr WindowLayout<W> kLayout{
    .current = TF_FIELD(W, currentHelmet),
    .equipedText = TF_FIELD(W, helmetEquipedText),
    .window = TF_FIELD(W, helmetWindow),
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentHelmate",
    .checkCurrent = &W::CheckCurrentHelmate,
};

}  // namespace

const WindowLayout<HelmetManager>& HelmetManager::Layout() { return kLayout; }

// The worn check reads the present pictures that the level check sets, so it runs second.
void HelmetManager::Update(float) {
    CheckHelmateLevel();
    CheckCurrentHelmate();
}

void HelmetManager::CheckHelmateLevel() { CheckLevels(); }
void HelmetManager::CheckCurrentHelmate() { CheckWorn(); }
// Wearing one helmet clears the flags of the others of its kind, whatever their levels.
void HelmetManager::LightHelmatePressed() { Wear(Equipment::LightHelmet); }
void HelmetManager::MediumHelmatePressed() { Wear(Equipment::MediumHelmet); }
void HelmetManager::HeavyHelmatePressed() { Wear(Equipment::HeavyHelmet); }
void HelmetManager::GoBack() { Close(); }

}  // namespace tf
