/*
 * Activates the target on the first update that has one, then drops it so later updates return at
 * once.
 */
#include "scenes/ShowAfterStart.h"

#include "engine/GameObject.h"

namespace tf {

void ShowAfterStart::Update(float) {
    if (target == nullptr) return;
    target->SetActive(true);
    target = nullptr;
}

}  // namespace tf
