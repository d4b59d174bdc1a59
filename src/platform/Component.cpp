/*
 * Reaches the engine through the owner, which must be set first.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"

namespace tf {

Component::~Component() = default;

Engine& Component::engine() const { return owner_->engine(); }

}  // namespace tf
