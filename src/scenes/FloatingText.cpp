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

FloatingText::~FloatingText() {
    if (flight_) --(*flights_)[*flight_].second;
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
    } else {
        at = {parent->rect().w * 0.5f, parent->rect().h * 0.5f};
    }
    // The texts before this one that are still in flight: each counts itself in as it begins and
    // out as it goes.
    Flights& flights = *flights_;
    const auto found = std::find_if(flights.begin(), flights.end(), [parent](const auto& f) { return f.first == parent; });
    flight_ = static_cast<std::size_t>(found - flights.begin());
    if (found == flights.end()) flights.emplace_back(parent, 0);
    const Point step = kFan[flights[*flight_].second++ % std::size(kFan)];

    Rect r = self.rect();
    r.x = std::clamp(at.x + step.x - r.w * 0.5f, 0.0f, std::max(0.0f, parent->rect().w - r.w));
    r.y = std::clamp(at.y + step.y - kAbove - r.h * 0.5f, 0.0f, std::max(0.0f, parent->rect().h - r.h));
    self.SetRect(r);
}

}  // namespace tf
