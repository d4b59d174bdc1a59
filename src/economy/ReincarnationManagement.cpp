#include "economy/ReincarnationManagement.h"

#include "engine/Engine.h"
#include "engine/Elements.h"
#include "base/NumberText.h"
#include "state/EquipmentTable.h"
#include "state/Player.h"
#include "state/SaveSystem.h"

namespace tf {

namespace {

constexpr double kDiamondsPerLevel = 2.0;

// The run's own fields besides the equipment's go back to a new game's values.
constexpr double Player::*kRunFields[] = {
    &Player::level,         &Player::gold,     &Player::goldPerClick,  &Player::goldPerSec,
    &Player::goldMinePrice, &Player::goldMine, &Player::goldMineLevel,
};

}  // namespace

void ReincarnationManagement::Update(float) {
    diamondReward = player->level * kDiamondsPerLevel;
    diamondRewardtext->SetNumber(diamondReward, AppendDefault);
}

void ReincarnationManagement::Reincarnate() {
    Player& p = *player;
    p.diamond += diamondReward;
    const Player& fresh = Player::NewGame();
    for (double Player::*field : kRunFields) p.*field = fresh.*field;
    // Every variant's bought levels go; the mace's stay, as do the worn flags.
    for (const EquipmentVariant& v : EquipmentTable()) {
        if (v.id == Equipment::Mace) continue;
        for (double Player::*field : {v.price, v.level, v.value, v.storedValue}) p.*field = fresh.*field;
    }
    // The reward is paid: a second press before the reload (same frame) must not pay it again.
    diamondReward = p.level * kDiamondsPerLevel;
    SaveSystem::SavePlayer(p);
    // The reload happens at the end of this frame; every component then starts from the save.
    engine().LoadScene(engine().activeScene());
}

void ReincarnationManagement::CloseReincarnationWindow() { reincarnationWindow->SetActive(false); }

void ReincarnationManagement::Describe(Inspector& in) {
    in.Value(Names::diamondReward, &diamondReward);
    in.Operation(Names::Reincarnate, [this] { Reincarnate(); });
    in.Operation(Names::CloseReincarnationWindow, [this] { CloseReincarnationWindow(); });
}

}  // namespace tf
