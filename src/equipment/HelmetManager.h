/*
 * Declares the helmet window, whose fields are reached through member pointers in its layout table
 * rather than by name in the shared code. The base calls back into this class through Layout, the
 * press methods and GoBack, so those must stay public.
 */
#pragma once
// The helmet window: the player chooses which helmet is worn, and each variant's picture follows its
// level band (9 bands, the last from level 170 on).
#include <string_view>

#include "equipment/EquipmentWindow.h"

namespace tf {

class HelmetManager : public EquipmentWindow<HelmetManager> {
public:
    // The base asks for this by name at compile time, so it is static and not virtual.
    static const WindowLayout<HelmetManager>& Layout();
    std::string_view ClassName() const override { return "HelmetManager"; }
    void Update(float dt) override;

    // The worn variant's name and picture.
    void CheckCurrentHelmate();
    void LightHelmatePressed();
    void MediumHelmatePressed();
    void HeavyHelmatePressed();
    void GoBack();

    Image* currentHelmet = nullptr;
    // The present pictures: the level check replaces them when a helmet's band is known, and the
    // worn check copies from them. Below level 10 they keep what they held.
    const Sprite* lightHelmetImage = nullptr;
    const Sprite* mediumHelmetImage = nullptr;
    const Sprite* heavyHelmetImage = nullptr;
    Image* uiLightHelmetImage = nullptr;
    Image* uiMediumHelmetImage = nullptr;
    Image* uiHeavyHelmetImage = nullptr;
    // The level pictures, one field per band: band k is Level(k + 2).
    const Sprite* lightHelmetLevel2 = nullptr;
    const Sprite* lightHelmetLevel3 = nullptr;
    const Sprite* lightHelmetLevel4 = nullptr;
    const Sprite* lightHelmetLevel5 = nullptr;
    const Sprite* lightHelmetLevel6 = nullptr;
    const Sprite* lightHelmetLevel7 = nullptr;
    const Sprite* lightHelmetLevel8 = nullptr;
    const Sprite* lightHelmetLevel9 = nullptr;
    const Sprite* lightHelmetLevel10 = nullptr;
    const Sprite* mediumHelmetLevel2 = nullptr;
    const Sprite* mediumHelmetLevel3 = nullptr;
    const Sprite* mediumHelmetLevel4 = nullptr;
    const Sprite* mediumHelmetLevel5 = nullptr;
    const Sprite* mediumHelmetLevel6 = nullptr;
    const Sprite* mediumHelmetLevel7 = nullptr;
    const Sprite* mediumHelmetLevel8 = nullptr;
    const Sprite* mediumHelmetLevel9 = nullptr;
    const Sprite* mediumHelmetLevel10 = nullptr;
    const Sprite* heavyHelmetLevel2 = nullptr;
    const Sprite* heavyHelmetLevel3 = nullptr;
    const Sprite* heavyHelmetLevel4 = nullptr;
    const Sprite* heavyHelmetLevel5 = nullptr;
    const Sprite* heavyHelmetLevel6 = nullptr;
    const Sprite* heavyHelmetLevel7 = nullptr;
    const Sprite* heavyHelmetLevel8 = nullptr;
    const Sprite* heavyHelmetLevel9 = nullptr;
    const Sprite* heavyHelmetLevel10 = nullptr;
    Label* helmetEquipedText = nullptr;
    GameObject* helmetWindow = nullptr;
    // Must be set before the first Update, since the shared steps read levels and worn flags
    // through it without a null test.
    Player* player = nullptr;

private:
    void CheckHelmateLevel();
};

}  // namespace tf
