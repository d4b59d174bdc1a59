#pragma once
// The reincarnation window: shows the diamonds a reincarnation pays (two per level), and trades
// the level, the gold and the bought levels of the mine and the equipment for them, then starts
// the main scene over from the save.
#include "engine/Component.h"

namespace tf {

class GameObject;
class Label;
class Player;

class ReincarnationManagement : public Component {
public:
    ReincarnationManagement() { UpdateOnChangeOnly(); }
    std::string_view ClassName() const override { return "ReincarnationManagement"; }
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // Pays the reward, resets the run, saves, and loads the active scene again.
    void Reincarnate();
    void CloseReincarnationWindow();

    GameObject* reincarnationWindow = nullptr;
    Player* player = nullptr;
    Label* diamondRewardtext = nullptr;
    double diamondReward = 0;
};

}  // namespace tf
