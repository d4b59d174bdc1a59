#pragma once
// The shield window: the player chooses which shield is worn, and each variant's picture follows its
// level band (14 bands, the last from level 270 on).
#include <string_view>
#include <vector>

#include "equipment/EquipmentWindow.h"

namespace tf {

class ShieldManager : public EquipmentWindow<ShieldManager> {
public:
    static const WindowLayout<ShieldManager>& Layout();
    std::string_view ClassName() const override { return "ShieldManager"; }
    void Update(float dt) override;

    // The worn variant's name and picture.
    void CheckCurrentShield();
    void LightShieldPressed();
    void MediumShieldPressed();
    void HeavyShieldPressed();
    void GoBack();

    Image* currentShield = nullptr;
    const Sprite* lightShieldImage = nullptr;
    const Sprite* mediumShieldImage = nullptr;
    const Sprite* heavyShieldImage = nullptr;
    Image* uiLightShieldImage = nullptr;
    Image* uiMediumShieldImage = nullptr;
    Image* uiHeavyShieldImage = nullptr;
    std::vector<const Sprite*> lightShieldLevel;
    std::vector<const Sprite*> mediumShieldLevel;
    std::vector<const Sprite*> heavyShieldLevel;
    Label* shieldEquipedText = nullptr;
    GameObject* shieldsWindow = nullptr;
    Player* player = nullptr;

private:
    void CheckShieldLevel();
};

}  // namespace tf
