#include "equipment/WeponManager.h"

namespace tf {

namespace {

using W = WeponManager;

constexpr const Sprite* W::*kSwordPictures[] = {
    &W::swordLevel2,  &W::swordLevel3,  &W::swordLevel4,  &W::swordLevel5,  &W::swordLevel6,
    &W::swordLevel7,  &W::swordLevel8,  &W::swordLevel9,  &W::swordLevel10, &W::swordLevel11,
    &W::swordLevel12, &W::swordLevel13, &W::swordLevel14, &W::swordLevel15,
};
constexpr const Sprite* W::*kBowPictures[] = {
    &W::bowLevel2, &W::bowLevel3,  &W::bowLevel4,  &W::bowLevel5,  &W::bowLevel6,  &W::bowLevel7,  &W::bowLevel8,
    &W::bowLevel9, &W::bowLevel10, &W::bowLevel11, &W::bowLevel12, &W::bowLevel13, &W::bowLevel14, &W::bowLevel15,
};
constexpr const Sprite* W::*kStaffPictures[] = {
    &W::staffLevel2,  &W::staffLevel3,  &W::staffLevel4,  &W::staffLevel5,  &W::staffLevel6,
    &W::staffLevel7,  &W::staffLevel8,  &W::staffLevel9,  &W::staffLevel10, &W::staffLevel11,
    &W::staffLevel12, &W::staffLevel13, &W::staffLevel14, &W::staffLevel15,
};
constexpr const Sprite* W::*kMacePictures[] = {&W::maceLevel2, &W::maceLevel3, &W::maceLevel4};

constexpr WindowVariant<W> kVariants[] = {
    {Equipment::Sword, "SWORD", "SwordPressed", &W::SwordPressed, &W::swordImage, &W::uiSwordImage, 0, nullptr,
     kSwordPictures},
    {Equipment::Bow, "BOW", "BowPressed", &W::BowPressed, &W::bowImage, &W::uiBowImage, 0, nullptr, kBowPictures},
    {Equipment::Staff, "STAFF", "StaffPressed", &W::StaffPressed, &W::staffImage, &W::uiStaffImage, 0, nullptr,
     kStaffPictures},
    {Equipment::Mace, "MACE", "MacePressed", &W::MacePressed, &W::maceImage, &W::uiMaceImage, 0, nullptr,
     kMacePictures},
};

constexpr WindowLayout<W> kLayout{
    .current = &W::currentWepon,
    .equipedText = &W::weaponEquipedText,
    .window = &W::weponsWindow,
    .variants = kVariants,
    .checkCurrentName = "CheckCurrentWepon",
    .checkCurrent = &W::CheckCurrentWepon,
};

}  // namespace

const WindowLayout<WeponManager>& WeponManager::Layout() { return kLayout; }

void WeponManager::Update(float) {
    CheckWeponLevel();
    CheckCurrentWepon();
}

void WeponManager::CheckWeponLevel() { CheckLevels(); }
void WeponManager::CheckCurrentWepon() { CheckWorn(); }
void WeponManager::SwordPressed() { Wear(Equipment::Sword); }
void WeponManager::BowPressed() { Wear(Equipment::Bow); }
void WeponManager::StaffPressed() { Wear(Equipment::Staff); }
void WeponManager::MacePressed() { Wear(Equipment::Mace); }
void WeponManager::GoBack() { Close(); }

}  // namespace tf
