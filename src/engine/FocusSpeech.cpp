#include "engine/Announcer.h"

namespace tf {

// Until the keyboard has a focus of its own, nothing has it.
const Element* KeyFocused(const Engine&) { return nullptr; }

}  // namespace tf
