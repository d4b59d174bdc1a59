#pragma once
// Sits on a floating text beside Destroy (the damage of a hit, the gain of a buy): as each clone
// is made it takes the text of its source, when it has one, and stands where the tap landed, or
// for a press without a pointer (a key, a script) on its origin's centre (the monster's) or else
// its parent's, a step aside from the texts still in flight so that quick taps fan out instead of
// piling up.
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace tf {

class Label;

class FloatingText : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "FloatingText";
    };

    FloatingText() = default;
    // A clone shares the template's counts of texts in flight, and is not yet in flight itself.
    FloatingText(const FloatingText& other)
        : Component(other), source(other.source), origin(other.origin), flights_(other.flights_) {}
    ~FloatingText() override;
    std::string_view ClassName() const override { return Names::kClass; }
    void Awake() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FloatingText>(*this); }

    const Label* source = nullptr;       // the text it shows; none for a text set on the clone
    const GameObject* origin = nullptr;  // a sibling it rises from without a pointer: the monster

private:
    // How many clones of one template are in flight under each parent, shared by the template and
    // its clones, so a tap need not look through the texts already flying.
    using Flights = std::vector<std::pair<const GameObject*, std::size_t>>;
    std::shared_ptr<Flights> flights_ = std::make_shared<Flights>();
    std::optional<std::size_t> flight_;  // the entry of flights_ this clone counts in, while in flight
};

// Whether the object is a floating text (a clone in flight, or the template).
bool IsFloatingText(const GameObject& object);

}  // namespace tf
