/*
 * Describes four weapons to the shared EquipmentWindow base and forwards the window's methods to
 * it. Unlike a window that keeps its level pictures in vectors, this one has a separate field for
 * each picture, so small arrays of field references put them in band order first. The variant rows
 * point to those arrays, the layout points to the rows, and the base receives it all through
 * Layout.
 */
#include "equipment/WeponManager.h"

namespace tf {

namespace {

using W = WeponManager;

// The position in the array is the band and the field number is two higher: index 0 is swordLevel2
// and index 13 is swordLevel15. Swapping entries would show a picture at the wrong level.
constexpr NamedField<W, const Sprite*> kSwordPictures[] = {
    TF_FIELD(W, swordLevel2),  TF_FIELD(W, swordLevel3),  TF_FIELD(W, swordLevel4),  TF_FIELD(W, swordLevel5),
    TF_FIELD(W, swordLevel6),  TF_FIELD(W, swordLevel7),  TF_FIELD(W, swordLevel8),  TF_FIELD(W, swordLevel9),
    TF_FIELD(W, swordLevel10), TF_FIELD(W, swordLevel11), TF_FIELD(W, swordLevel12), TF_FIELD(W, swordLevel13),
    TF_FIELD(W, swordLevel14), TF_FIELD(W, swordLevel15),
};
constexpr NamedField<W, const Sprite*> kBowPictures[] = {
    TF_FIELD(W, bowLevel2),  TF_FIELD(W, bowLevel3),  TF_FIELD(W, bowLevel4),  TF_FIELD(W, bowLevel5),
    TF_FIELD(W, bowLevel6),  TF_FIELD(W, bowLevel7),  TF_FIELD(W, bowLevel8),  TF_FIELD(W, bowLevel9),
    TF_FIELD(W, bowLevel10), TF_FIELD(W, bowLevel11), TF_FIELD(W, bowLevel12), TF_FIELD(W, bowLevel13),
    TF_FIELD(W, bowLevel14), TF_FIELD(W, bowLevel15),
};
constexpr NamedField<W, const Sprite*> kStaffPictures[] = {
    TF_FIELD(W, staffLevel2),  TF_FIELD(W, staffLevel3),  TF_FIELD(W, staffLevel4),  TF_FIELD(W, staffLevel5),
    TF_FIELD(W, staffLevel6),  TF_FIELD(W, staffLevel7),  TF_FIELD(W, staffLevel8),  TF_FIELD(W, staffLevel9),
    TF_FIELD(W, staffLevel10), TF_FIELD(W, staffLevel11), TF_FIELD(W, staffLevel12), TF_FIELD(W, staffLevel13),
    TF_FIELD(W, staffLevel14), TF_FIELD(W, staffLevel15),
};
// Three entries against fourteen for the others, so the array's own length has to tell how many
// bands the mace has.
constexpr NamedField<W, const Sprite*> kMacePictures[] = {TF_FIELD(W, maceLevel2), TF_FIELD(W, maceLevel3),
                                                          TF_FIELD(W, maceLevel4)};

// The 0 and the empty braces fill the places of a band count and a picture vector, which these
// weapons do not use. The array in the last place supplies their level pictures instead.
constexpr WindowVariant<W> kVariants[] = {
    {Equipment::Sword,
     "SWORD",
     "SwordPressed",
     &W::SwordPressed,
     TF_FIELD(W, swordImage),
     TF_FIELD(W, uiSwordImage),
     0,
     {},
     kSwordPictures},
    {Equipment::Bow,
     "BOW",
     "BowPressed",
     &W::BowPressed,
     TF_FIELD(W, bowImage),
     TF_FIELD(W, uiBowImage),
     0,
     {},
     kBowPictures},
    {Equipment::Staff,
     "STAFF",
     "StaffPressed",
     &W::StaffPressed,
     TF_FIELD(W, staffImage),
     TF_FIELD(W, uiStaffImage),
     0,
     {},
     kStaffPictures},
    {Equipment::Mace,
     "MACE",
     "MacePressed",
     &W::MacePressed,
     TF_FIELD(W, maceImage),
     TF_FIELD(W, uiMaceImage),
     0,
     {},
     kMacePictures},
};

// Refers to kVariants, which must therefore be defined above it. The text name and the member
// pointer of the worn check must name the same method.
constexpr WindowLayout<W> kLayout{
    .current = TF_FIELD(W, currentWepon),
    .equipedText = TF_FIELD(W, weaponEquipedText),
    .window = TF_FIELD(W, weponsWindow),
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentWepon",
    .checkCurrent = &W::CheckCurrentWepon,
};

}  // namespace

const WindowLayout<WeponManager>& WeponManager::Layout() { return kLayout; }

// The level check comes first, so the worn check runs after this frame's level pass and not a
// frame behind it.
void WeponManager::Update(float) {
    CheckWeponLevel();
    CheckCurrentWepon();
}

void WeponManager::CheckWeponLevel() { CheckLevels(); }
void WeponManager::CheckCurrentWepon() { CheckWorn(); }
// The four press methods differ only in the Equipment value, which must match the row in kVariants
// that names the method.
void WeponManager::SwordPressed() { Wear(Equipment::Sword); }
void WeponManager::BowPressed() { Wear(Equipment::Bow); }
void WeponManager::StaffPressed() { Wear(Equipment::Staff); }
void WeponManager::MacePressed() { Wear(Equipment::Mace); }
void WeponManager::GoBack() { Close(); }

}  // namespace tf
