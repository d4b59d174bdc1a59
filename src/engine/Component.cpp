#include "engine/Component.h"

#include "engine/GameObject.h"

namespace tf {

Component::~Component() = default;

// Goes through the owning object, so the owner must be set first.
Engine& Component::engine() const { return owner_->engine(); }

}  // namespace tf
