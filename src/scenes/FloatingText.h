#pragma once
// Sits on the floating damage text beside Destroy: as each clone is made it takes the text of the
// damage line (the damage one hit deals) and stands where the tap landed, or on the monster's
// centre for a press without a pointer (a key, a script), a step aside from the texts still in
// flight so that quick taps fan out instead of piling up.
#include "engine/Component.h"

namespace tf {

class Label;

class FloatingText : public Component {
public:
    std::string_view ClassName() const override { return "FloatingText"; }
    void Awake() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FloatingText>(*this); }

    const Label* source = nullptr;       // the text it shows
    const GameObject* origin = nullptr;  // a sibling it rises from without a pointer: the monster
};

// Whether the object is a floating text (a clone in flight, or the template).
bool IsFloatingText(const GameObject& object);

}  // namespace tf
