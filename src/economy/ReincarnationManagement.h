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
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "ReincarnationManagement";
        static constexpr std::string_view reincarnationWindow = "reincarnationWindow";
        static constexpr std::string_view player = "player";
        static constexpr std::string_view diamondRewardtext = "diamondRewardtext";
        static constexpr std::string_view diamondReward = "diamondReward";
        static constexpr std::string_view Reincarnate = "Reincarnate";
        static constexpr std::string_view CloseReincarnationWindow = "CloseReincarnationWindow";
    };

    ReincarnationManagement() {
        UpdateOnChangeOnly();
        ReportsRecordWrites();  // only the reincarnation itself, a press, writes it
    }
    std::string_view ClassName() const override { return Names::kClass; }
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
