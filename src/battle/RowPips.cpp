#include "battle/RowPips.h"

#include "battle/EnemyManager.h"
#include "engine/GameObject.h"

namespace tf {

void RowPips::Update(float) {
    // 1 to 5 while a monster of the row is fought; 0 before the row's first (the first monster of
    // a session, and for a frame after a boss).
    const std::int32_t monster = enemyManager->enemyLevel;
    if (monster != shown_) Show(monster);
}

void RowPips::Show(std::int32_t monster) {
    shown_ = monster;
    for (std::size_t i = 0; i < kPips; ++i) {
        if (pips[i] != nullptr) pips[i]->SetTint(static_cast<std::int32_t>(i) < monster ? lit : unlit);
    }
    if (bossMark != nullptr) bossMark->SetActive(monster == static_cast<std::int32_t>(kPips));
}

}  // namespace tf
