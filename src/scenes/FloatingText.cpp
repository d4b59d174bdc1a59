#include "scenes/FloatingText.h"

#include <algorithm>
#include <iterator>

#include "engine/Engine.h"

namespace tf {

namespace {

// Where the texts in flight stand aside from the tap: the first on it, the next ones to either
// side in turn.
constexpr Point kFan[] = {{0, 0}, {44, -10}, {-44, -10}, {22, -22}, {-22, -22}, {66, 0}, {-66, 0}};
// Above the point, so the finger does not hide the text.
constexpr float kAbove = 24.0f;

// The canvas position of the object's own origin, as laid out.
Point OriginOf(const GameObject& object) {
    Point p;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        p.x += o->rect().x;
        p.y += o->rect().y;
    }
    return p;
}

}  // namespace

bool IsFloatingText(const GameObject& object) {
    for (const auto& c : object.components()) {
        if (dynamic_cast<const FloatingText*>(c.get()) != nullptr) return true;
    }
    return false;
}

void FloatingText::Awake() {
    GameObject& self = gameObject();
    GameObject* parent = self.parent();
    if (parent == nullptr) return;
    if (Label* label = self.GetElement<Label>(); label != nullptr && source != nullptr) label->SetText(source->text());

    Point at;
    if (const std::optional<Point>& pressed = engine().pressPoint()) {
        const Point base = OriginOf(*parent);
        at = {pressed->x - base.x, pressed->y - base.y};
    } else if (origin != nullptr) {
        at = {origin->rect().x + origin->rect().w * 0.5f, origin->rect().y + origin->rect().h * 0.5f};
    }
    // The texts before this one that are still in flight.
    const auto inFlight = std::count_if(parent->children().begin(), parent->children().end(), [&self](const auto& c) {
        return c.get() != &self && IsFloatingText(*c);
    });
    const Point step = kFan[static_cast<std::size_t>(inFlight) % std::size(kFan)];

    Rect r = self.rect();
    r.x = std::clamp(at.x + step.x - r.w * 0.5f, 0.0f, std::max(0.0f, parent->rect().w - r.w));
    r.y = std::clamp(at.y + step.y - kAbove - r.h * 0.5f, 0.0f, std::max(0.0f, parent->rect().h - r.h));
    self.SetRect(r);
}

}  // namespace tf
