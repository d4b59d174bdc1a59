#pragma once
// Sits on the floating damage text: every clone removes itself 0.6 s after it begins.
#include "engine/Component.h"

namespace tf {

class Destroy : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "Destroy";
    };

    std::string_view ClassName() const override { return Names::kClass; }
    void Start() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Destroy>(*this); }
};

}  // namespace tf
