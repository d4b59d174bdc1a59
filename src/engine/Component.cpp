#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace tf {

Component::~Component() = default;

// Goes through the owning object, so the owner must be set first.
Engine& Component::engine() const { return owner_->engine(); }

void Component::NoteRecordWrite() { owner_->engine().NoteRecordWrite(); }

void Component::Update(float /*dt*/) {
    frameless_ = true;
    owner_->engine().frameListStale_ = true;  // so the walk no longer asks it
}

}  // namespace tf
