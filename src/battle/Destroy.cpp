#include "battle/Destroy.h"

#include "platform/Engine.h"

namespace tf {

void Destroy::Start() { engine().Destroy(gameObject(), 0.6f); }

}  // namespace tf
