#pragma once
// Shows a hidden object on the scene's first frame, so that what is costly to paint (the title
// screen's showcase, its battlefield and monsters) stays out of the first picture the window
// presents and fades in a moment later, while the loading scene waits anyway.
#include "engine/Component.h"

namespace tf {

class ShowAfterStart : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "ShowAfterStart";
    };

    std::string_view ClassName() const override { return Names::kClass; }
    void Update(float dt) override;

    GameObject* target = nullptr;  // shown once, then forgotten
};

}  // namespace tf
