/*
 * Starts the load on waking, so `player` must be assigned before then.
 */
#include "state/LoadManager.h"

#include "state/Player.h"

namespace tf {

void LoadManager::Awake() { player->Load(); }

}  // namespace tf
