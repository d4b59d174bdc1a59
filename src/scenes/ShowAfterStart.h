#pragma once
// Shows a hidden object on the scene's first frame, so that what is costly to paint (the title
// screen's showcase, its battlefield and monsters) stays out of the first picture the window
// presents and fades in a moment later, while the loading scene waits anyway.
#include "engine/Component.h"

namespace tf {

class ShowAfterStart : public Component {
public:
    std::string_view ClassName() const override { return "ShowAfterStart"; }
    void Update(float dt) override;

    GameObject* target = nullptr;  // shown once, then forgotten
};

}  // namespace tf
