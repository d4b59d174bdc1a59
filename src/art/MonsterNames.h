#pragma once
// The monsters of the battle: 550 names made from word lists, each with a look of its own. The
// index grows with danger, since later levels draw their pictures from higher indices.
#include <string>

#include "art/SpriteLooks.h"

namespace tf {

inline constexpr int kMonsterCount = 550;

// The name of monster `index` (0 to kMonsterCount - 1), such as "Sickly Rat"; empty outside.
std::string MonsterName(int index);

// The look of monster `index`'s picture (which is named after the monster): in the colours of its
// kind and rank, with a body and markings of its own.
SpriteLook MonsterLook(int index);

}  // namespace tf
