#pragma once
// The boots window: the player chooses which boots is worn, and each variant's picture follows its
// level band (16 bands, the last from level 310 on).
#include <string_view>
#include <vector>

#include "equipment/EquipmentWindow.h"

namespace tf {

class BootsManager : public EquipmentWindow<BootsManager> {
public:
    static const WindowLayout<BootsManager>& Layout();
    std::string_view ClassName() const override { return "BootsManager"; }
    void Update(float dt) override;

    // The worn variant's name and picture.
    void CheckCurrentBoots();
    void LightBootsPressed();
    void MediumBootsPressed();
    void HeavyBootsPressed();
    void GoBack();

    Image* currentBoots = nullptr;
    const Sprite* lightBootsImage = nullptr;
    const Sprite* mediumBootsImage = nullptr;
    const Sprite* heavyBootsImage = nullptr;
    Image* uiLightBootsImage = nullptr;
    Image* uiMediumBootsImage = nullptr;
    Image* uiHeavyBootsImage = nullptr;
    std::vector<const Sprite*> lightBootsLevel;
    std::vector<const Sprite*> mediumBootsLevel;
    std::vector<const Sprite*> heavyBootsLevel;
    Label* bootsEquipedText = nullptr;
    GameObject* bootsWindow = nullptr;
    Player* player = nullptr;

private:
    void CheckBootsLevel();
};

}  // namespace tf
