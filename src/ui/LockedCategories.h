#pragma once
// The seven equipment categories that start locked, helmets to necklaces, once: the kind whose
// worn items unlock the category at any gold and whose starting price is the gold that unlocks
// it, its two flags in Player, and its shop entry, notice and objective in UIManager with the
// fields' names, which the scene data wires.
#include <array>
#include <string_view>

#include "state/EquipmentTable.h"
#include "state/Player.h"
#include "ui/UIManager.h"

namespace tf {

struct LockedCategory {
    EquipmentKind kind;
    std::string_view name;     // in the debug lines
    bool Player::*uiUnlocked;  // available: the shop entry shows
    bool Player::*unlocked;    // the notice has had its time; the objectives move past it
    NamedField<UIManager, GameObject*> entry;
    NamedField<UIManager, GameObject*> notice;
    NamedField<UIManager, GameObject*> objective;
    std::string_view hidingRoutine;
    bool logged;  // its notice's start and end go to the debug log
};

namespace locked_detail {
using K = EquipmentKind;
using P = Player;
// clang-format off
inline constexpr std::array<LockedCategory, UIManager::kCategoryCount> kCategories = {{
    {K::Helmets, "helmets", &P::helmetUiUnlocked, &P::helmetUnlocked, TF_FIELD(UIManager, helmetUI),
     TF_FIELD(UIManager, helmetUnlockedText), TF_FIELD(UIManager, objectiveHelmet), "DisableHelmateUnlockedtext", true},
    {K::Armours, "armours", &P::armorUiUnlocked, &P::armorUnlocked, TF_FIELD(UIManager, armorUI),
     TF_FIELD(UIManager, armorUnlockedText), TF_FIELD(UIManager, objectiveArmor), "DisableArmorUnlockedtext", true},
    {K::Shields, "shields", &P::shieldUiUnlocked, &P::shieldUnlocked, TF_FIELD(UIManager, shieldUI),
     TF_FIELD(UIManager, shieldUnlockedText), TF_FIELD(UIManager, objectiveShield), "DisableShieldUnlockedtext", true},
    {K::Gloves, "gloves", &P::glovesUiUnlocked, &P::glovesUnlocked, TF_FIELD(UIManager, glovesUI),
     TF_FIELD(UIManager, glovesUnlockedText), TF_FIELD(UIManager, objectiveGloves), "DisableGlovesUnlockedtext", false},
    {K::Boots, "boots", &P::bootsUiUnlocked, &P::bootsUnlocked, TF_FIELD(UIManager, bootsUI),
     TF_FIELD(UIManager, bootsUnlockedText), TF_FIELD(UIManager, objectiveBoots), "DisableBootsUnlockedtext", false},
    {K::Rings, "rings", &P::ringsUiUnlocked, &P::ringsUnlocked, TF_FIELD(UIManager, ringsUI),
     TF_FIELD(UIManager, ringsUnlockedText), TF_FIELD(UIManager, objectiveRings), "DisableRingsUnlockedtext", false},
    {K::Necklaces, "necklaces", &P::necklaceUiUnlocked, &P::necklaceUnlocked, TF_FIELD(UIManager, necklaceUI),
     TF_FIELD(UIManager, necklaceUnlockedText), TF_FIELD(UIManager, objectiveNecklace), "DisableNecklaceUnlockedtext",
     false},
}};
// clang-format on
}  // namespace locked_detail

// In the order of the objectives: helmets, armours, shields, gloves, boots, rings, necklaces.
constexpr const std::array<LockedCategory, UIManager::kCategoryCount>& LockedCategories() {
    return locked_detail::kCategories;
}

// The gold that unlocks the category: its items' starting price.
inline double UnlockGold(const LockedCategory& category) { return DefaultPrice(VariantsOf(category.kind).front()); }

}  // namespace tf
