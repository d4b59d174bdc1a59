#pragma once
// The gloves window: the player chooses which gloves is worn, and each variant's picture follows its
// level band (13 bands, the last from level 250 on).
#include <string_view>
#include <vector>

#include "equipment/EquipmentWindow.h"

namespace tf {

class GlovesManager : public EquipmentWindow<GlovesManager> {
public:
    static const WindowLayout<GlovesManager>& Layout();
    std::string_view ClassName() const override { return "GlovesManager"; }
    void Update(float dt) override;

    // The worn variant's name and picture.
    void CheckCurrentGloves();
    void LightGlovesPressed();
    void MediumGlovesPressed();
    void HeavyGlovesPressed();
    void GoBack();

    Image* currentGloves = nullptr;
    const Sprite* lightGlovesImage = nullptr;
    const Sprite* mediumGlovesImage = nullptr;
    const Sprite* heavyGlovesImage = nullptr;
    Image* uiLightGlovesImage = nullptr;
    Image* uiMediumGlovesImage = nullptr;
    Image* uiHeavyGlovesImage = nullptr;
    std::vector<const Sprite*> lightGlovesLevel;
    std::vector<const Sprite*> mediumGlovesLevel;
    std::vector<const Sprite*> heavyGlovesLevel;
    Label* glovesEquipedText = nullptr;
    GameObject* glovesWindow = nullptr;
    Player* player = nullptr;

private:
    void CheckGlovesLevel();
};

}  // namespace tf
