#pragma once
// The ring window: the player chooses which ring is worn, and each variant's picture follows its
// level band (14 bands, the last from level 270 on).
#include <string_view>
#include <vector>

#include "equipment/EquipmentWindow.h"

namespace tf {

class RingManager : public EquipmentWindow<RingManager> {
public:
    static const WindowLayout<RingManager>& Layout();
    std::string_view ClassName() const override { return "RingManager"; }
    void Update(float dt) override;

    // The worn variant's name and picture.
    void CheckCurrentRings();
    void GoldRingPressed();
    void BloodRingPressed();
    void EarthRingPressed();
    void GoBack();

    Image* currentRing = nullptr;
    const Sprite* goldRingImage = nullptr;
    const Sprite* bloodRingImage = nullptr;
    const Sprite* earthRingImage = nullptr;
    Image* uiGlodRingImage = nullptr;
    Image* uiBloodRingImage = nullptr;
    Image* uiEarthRingImage = nullptr;
    std::vector<const Sprite*> goldRingLevel;
    std::vector<const Sprite*> bloodRingLevel;
    std::vector<const Sprite*> earthRingLevel;
    Label* ringEquipedText = nullptr;
    GameObject* ringsWindow = nullptr;
    Player* player = nullptr;

private:
    void CheckRingLevel();
};

}  // namespace tf
