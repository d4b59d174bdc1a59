#pragma once
// The monsters of the battle: 550 names made from word lists, each with a look of its own. The
// index grows with danger, since later levels draw their pictures from higher indices.
#include <string>

#include "engine/Sprite.h"

namespace tf {

inline constexpr int kMonsterCount = 550;

// The name of monster `index` (0 to kMonsterCount - 1), such as "Sickly Rat"; empty outside.
std::string MonsterName(int index);

// The picture of monster `index`: named after the monster, in colours of its kind and rank.
Sprite MonsterSprite(int index);

}  // namespace tf
