#pragma once
// What a new player starts with where the scenes differ from Player's own defaults, in every
// scene that holds a Player: sound on, and an offline rate of 1, so the time away and the book
// of life pay from the start. A save replaces them.
#include "state/Player.h"

namespace tf {

inline void SetNewPlayerValues(Player& player) {
    player.soundState = true;
    player.offlineGold = 1;
}

}  // namespace tf
