#pragma once
// The armour window: the player chooses which armour is worn, and each variant's picture follows its
// level band (10 bands, the last from level 190 on).
#include <string_view>
#include <vector>

#include "equipment/EquipmentWindow.h"

namespace tf {

class ArmourManager : public EquipmentWindow<ArmourManager> {
public:
    static const WindowLayout<ArmourManager>& Layout();
    std::string_view ClassName() const override { return "ArmourManager"; }
    void Update(float dt) override;

    // The worn variant's name and picture.
    void CheckCurrentArmor();
    void LightArmorPressed();
    void MediumArmorPressed();
    void HeavyArmorPressed();
    void GoBack();

    Image* currentArmor = nullptr;
    const Sprite* lightArmorImage = nullptr;
    const Sprite* mediumArmorImage = nullptr;
    const Sprite* heavyArmorImage = nullptr;
    Image* uiLightArmorImage = nullptr;
    Image* uiMediumArmorImage = nullptr;
    Image* uiHeavyArmorImage = nullptr;
    std::vector<const Sprite*> lightArmorLevel;
    std::vector<const Sprite*> mediumArmorLevel;
    std::vector<const Sprite*> heavyArmorLevel;
    Label* armorEquipedText = nullptr;
    GameObject* armorWindow = nullptr;
    Player* player = nullptr;

private:
    void CheckArmorLevel();
};

}  // namespace tf
