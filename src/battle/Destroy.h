#pragma once
// Sits on the floating damage text: every clone removes itself 0.6 s after it begins.
#include "engine/Component.h"

namespace tf {

class Destroy : public Component {
public:
    std::string_view ClassName() const override { return "Destroy"; }
    void Start() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Destroy>(*this); }
};

}  // namespace tf
