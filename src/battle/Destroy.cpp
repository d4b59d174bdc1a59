/*
 * Has the engine remove the owning object after a delay.
 */
#include "battle/Destroy.h"

#include "engine/Engine.h"

namespace tf {

void Destroy::Start() { engine().Destroy(gameObject(), 0.6f); }

}  // namespace tf
