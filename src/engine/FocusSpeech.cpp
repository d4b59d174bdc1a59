#include "engine/Announcer.h"

namespace tf {

// Until the keyboard has a focus of its own, nothing has it.
void DescribeFocus(const Engine&, SpokenFocus& out) {
    out.focused = nullptr;
    out.name.clear();
    out.price.clear();
    out.pressable = false;
}

}  // namespace tf
