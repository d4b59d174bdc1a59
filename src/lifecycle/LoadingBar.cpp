/*
 * Fills the bar in proportion to elapsed time, capped at full, then stops updating.
 */
#include "lifecycle/LoadingBar.h"

#include <algorithm>

#include "engine/Elements.h"

namespace tf {

void LoadingBar::Update(float dt) {
    if (elapsed_ >= seconds) return;
    elapsed_ += dt;
    bar->SetValue(bar->maxValue() * std::min(elapsed_ / seconds, 1.0f));
}

}  // namespace tf
