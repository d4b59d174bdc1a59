#pragma once
// The necklace window: the player chooses which necklace is worn, and each variant's picture follows its
// level band (14 bands, the last from level 270 on).
#include <string_view>
#include <vector>

#include "equipment/EquipmentWindow.h"

namespace tf {

class NecklaceManager : public EquipmentWindow<NecklaceManager> {
public:
    static const WindowLayout<NecklaceManager>& Layout();
    std::string_view ClassName() const override { return "NecklaceManager"; }
    void Update(float dt) override;

    // The worn variant's name and picture.
    void CheckCurrentNecklace();
    void MortalNecklacePressed();
    void DeathNecklacePressed();
    void SeaNecklacePressed();
    void GoBack();

    Image* currentNecklace = nullptr;
    const Sprite* mortalNecklaceImage = nullptr;
    const Sprite* deathNecklaceImage = nullptr;
    const Sprite* seaNecklaceImage = nullptr;
    Image* uiMortalNecklaceImage = nullptr;
    Image* uiDeathNecklaceImage = nullptr;
    Image* uiSeaNecklaceImage = nullptr;
    std::vector<const Sprite*> mortalNecklaceLevel;
    std::vector<const Sprite*> deathNecklaceLevel;
    std::vector<const Sprite*> seaNecklaceLevel;
    Label* necklaceEquipedText = nullptr;
    GameObject* necklaceWindow = nullptr;
    Player* player = nullptr;

private:
    void CheckNecklaceLevel();
};

}  // namespace tf
