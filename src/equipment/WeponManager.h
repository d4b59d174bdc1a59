/*
 * Declares the weapon window as a set of named fields and thin methods over a shared base class.
 * The fields hold the widgets and pictures, and Layout tells the base which field plays which
 * part, so a renamed or added field has to be followed in the tables behind Layout.
 */
#pragma once
// The weapons window: the player chooses which weapon is worn, and each weapon's picture follows its
// level band (the sword, bow and staff 14 bands, the last from level 270 on; the mace three, from 50 on).
#include <string_view>

#include "equipment/EquipmentWindow.h"

namespace tf {

// The class passes itself as the template argument, which lets the base work with this class's
// fields and call its static Layout without a virtual call.
class WeponManager : public EquipmentWindow<WeponManager> {
public:
    static const WindowLayout<WeponManager>& Layout();
    std::string_view ClassName() const override { return "WeponManager"; }
    void Update(float dt) override;

    // The worn variant's name and picture.
    void CheckCurrentWepon();
    // The press methods take no argument and are public, so that the variant table can hold
    // pointers to them.
    void SwordPressed();
    void BowPressed();
    void StaffPressed();
    void MacePressed();
    void GoBack();

    Image* currentWepon = nullptr;
    // Despite the similar names, these four are sprites, the picture data, while the ui fields
    // further down are the Image widgets.
    const Sprite* swordImage = nullptr;
    const Sprite* bowImage = nullptr;
    const Sprite* staffImage = nullptr;
    const Sprite* maceImage = nullptr;
    Image* uiSwordImage = nullptr;
    Image* uiBowImage = nullptr;
    Image* uiStaffImage = nullptr;
    Image* uiMaceImage = nullptr;
    // The level pictures, one field per band: band k is Level(k + 2).
    const Sprite* swordLevel2 = nullptr;
    // Numbering starts at 2, so the third band is swordLevel4 and the fourteenth is swordLevel15.
    const Sprite* swordLevel3 = nullptr;
    const Sprite* swordLevel4 = nullptr;
    const Sprite* swordLevel5 = nullptr;
    const Sprite* swordLevel6 = nullptr;
    const Sprite* swordLevel7 = nullptr;
    const Sprite* swordLevel8 = nullptr;
    const Sprite* swordLevel9 = nullptr;
    const Sprite* swordLevel10 = nullptr;
    const Sprite* swordLevel11 = nullptr;
    const Sprite* swordLevel12 = nullptr;
    const Sprite* swordLevel13 = nullptr;
    const Sprite* swordLevel14 = nullptr;
    const Sprite* swordLevel15 = nullptr;
    const Sprite* bowLevel2 = nullptr;
    const Sprite* bowLevel3 = nullptr;
    const Sprite* bowLevel4 = nullptr;
    const Sprite* bowLevel5 = nullptr;
    const Sprite* bowLevel6 = nullptr;
    const Sprite* bowLevel7 = nullptr;
    const Sprite* bowLevel8 = nullptr;
    const Sprite* bowLevel9 = nullptr;
    const Sprite* bowLevel10 = nullptr;
    const Sprite* bowLevel11 = nullptr;
    const Sprite* bowLevel12 = nullptr;
    const Sprite* bowLevel13 = nullptr;
    const Sprite* bowLevel14 = nullptr;
    const Sprite* bowLevel15 = nullptr;
    const Sprite* staffLevel2 = nullptr;
    const Sprite* staffLevel3 = nullptr;
    const Sprite* staffLevel4 = nullptr;
    const Sprite* staffLevel5 = nullptr;
    const Sprite* staffLevel6 = nullptr;
    const Sprite* staffLevel7 = nullptr;
    const Sprite* staffLevel8 = nullptr;
    const Sprite* staffLevel9 = nullptr;
    const Sprite* staffLevel10 = nullptr;
    const Sprite* staffLevel11 = nullptr;
    const Sprite* staffLevel12 = nullptr;
    const Sprite* staffLevel13 = nullptr;
    const Sprite* staffLevel14 = nullptr;
    const Sprite* staffLevel15 = nullptr;
    // The mace stops at maceLevel4, its third and last band; a further picture needs both a field
    // here and an entry in its table.
    const Sprite* maceLevel2 = nullptr;
    const Sprite* maceLevel3 = nullptr;
    const Sprite* maceLevel4 = nullptr;
    Label* weaponEquipedText = nullptr;
    GameObject* weponsWindow = nullptr;
    Player* player = nullptr;

private:
    // Private because only Update calls it, whereas the worn check is also handed out through the
    // layout.
    void CheckWeponLevel();
};

}  // namespace tf
