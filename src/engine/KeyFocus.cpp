#include "engine/KeyFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace tf {

namespace {

// Something Tab can stop at, or a scrolling list, where it lies: a list's rows are placed in the
// list's own content, unscrolled, and read in the list's place.
struct Spot {
    Element* element = nullptr;
    Rect rect;
    std::size_t treeOrder = 0;  // among the spots beside it: what decides between equal places
    std::vector<Spot> inside;   // a list's rows
};

Element* Focusable(const GameObject& object, const Element* focused) {
    for (const auto& e : object.elements()) {
        Element* element = e.get();
        if (element == focused) return element;
        if (const Button* button = As<Button>(element); button != nullptr && button->interactable()) return element;
        if (As<TextInput>(element) != nullptr) return element;
    }
    return nullptr;
}

void Gather(const GameObject& object, float x, float y, const Element* focused, std::vector<Spot>& out) {
    if (!object.activeSelf()) return;
    const Rect& own = object.rect();
    const Rect r{x + own.x, y + own.y, own.w, own.h};
    if (!std::isfinite(r.x) || !std::isfinite(r.y)) return;  // nowhere to be read, and no order to sort by
    Element* element = Focusable(object, focused);
    if (element != nullptr && !(r.w > 0.0f && r.h > 0.0f)) element = nullptr;
    const bool list = object.GetElement<ScrollView>() != nullptr;
    if (element != nullptr || list) out.push_back({element, r, out.size(), {}});
    // A list's rows are read in the list's place, from its top whatever it is scrolled to.
    std::vector<Spot>& into = list ? out.back().inside : out;
    const float cx = list ? 0.0f : r.x;
    const float cy = list ? 0.0f : r.y;
    for (const auto& child : object.children()) {
        if (child != nullptr) Gather(*child, cx, cy, focused, into);
    }
}

// Top to bottom, and left to right along a line: what has its middle above the bottom of the
// line's first (topmost) one lies on that line.
void SortReading(std::vector<Spot>& spots) {
    // Plain sorts with the tree's order as the last word: as stable, with no buffer to borrow.
    std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) {
        return a.rect.y != b.rect.y ? a.rect.y < b.rect.y : a.treeOrder < b.treeOrder;
    });
    for (std::size_t begin = 0; begin < spots.size();) {
        const float bottom = spots[begin].rect.y + spots[begin].rect.h;
        std::size_t end = begin + 1;
        while (end < spots.size() && spots[end].rect.y + spots[end].rect.h * 0.5f < bottom) ++end;
        const auto first = spots.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto last = spots.begin() + static_cast<std::ptrdiff_t>(end);
        std::sort(first, last, [](const Spot& a, const Spot& b) {
            return a.rect.x != b.rect.x ? a.rect.x < b.rect.x : a.treeOrder < b.treeOrder;
        });
        begin = end;
    }
    for (Spot& s : spots) SortReading(s.inside);
}

void Flatten(const std::vector<Spot>& spots, std::vector<Element*>& out) {
    for (const Spot& s : spots) {
        if (s.element != nullptr) out.push_back(s.element);
        Flatten(s.inside, out);
    }
}

}  // namespace

void KeyFocus::Order(std::vector<Element*>& out) const {
    out.clear();
    std::vector<Spot> spots;
    if (const GameObject* scope = Scope()) {
        Gather(*scope, 0.0f, 0.0f, focused_, spots);
    } else {
        for (const auto& root : engine_.roots()) {
            if (root != nullptr) Gather(*root, 0.0f, 0.0f, focused_, spots);
        }
    }
    SortReading(spots);
    Flatten(spots, out);
}

const GameObject* KeyFocus::Scope() const {
    const ModalWindow* window = engine_.TopmostWindow();
    const GameObject* top = window != nullptr ? window->window : nullptr;
    for (const GameObject* cover : covers_) {
        if (cover->activeInHierarchy() && (top == nullptr || DrawnAfter(*cover, *top))) top = cover;
    }
    return top;
}

void KeyFocus::Move(bool forward) {
    std::vector<Element*> order;
    Order(order);
    if (order.empty()) return Set(nullptr);
    const auto at = std::find(order.begin(), order.end(), focused_);
    std::size_t next = 0;
    if (at == order.end()) {
        next = forward ? 0 : order.size() - 1;
    } else {
        const auto i = static_cast<std::size_t>(at - order.begin());
        next = forward ? (i + 1) % order.size() : (i + order.size() - 1) % order.size();
    }
    Set(order[next]);
    ScrollIntoView(order[next]->gameObject());
}

bool KeyFocus::PressFocused() {
    Button* button = focused_ != nullptr ? As<Button>(focused_) : nullptr;
    return button != nullptr && button->Press();
}

TextInput* KeyFocus::focusedInput() const { return focused_ != nullptr ? As<TextInput>(focused_) : nullptr; }

void KeyFocus::Set(Element* element) {
    if (focused_ == element) return;
    focused_ = element;
    engine_.MarkVisualChange();
}

void KeyFocus::ScrollIntoView(const GameObject& object) {
    constexpr float kMargin = 8.0f;  // the ring drawn around it shows too
    float top = 0.0f;
    for (const GameObject* o = &object; o->parent() != nullptr; o = o->parent()) {
        top += o->rect().y;
        const GameObject& holder = *o->parent();
        ScrollView* view = holder.GetElement<ScrollView>();
        if (view == nullptr) continue;
        const float height = holder.rect().h;
        const float bottom = top + object.rect().h;
        float offset = view->offset();
        if (top - kMargin < offset) offset = top - kMargin;
        if (bottom + kMargin > offset + height) offset = bottom + kMargin - height;
        view->ScrollTo(offset, height);
        return;
    }
}

void KeyFocus::Hidden(const GameObject& object) {
    if (focused_ != nullptr && &focused_->gameObject() == &object) Set(nullptr);
}

void KeyFocus::Removed(const GameObject& object) {
    Hidden(object);
    if (opened_.empty() && covers_.empty()) return;  // nothing to give back, as for nearly every removal
    for (Opened& o : opened_) {
        if (o.before != nullptr && &o.before->gameObject() == &object) o.before = nullptr;
    }
    std::erase(covers_, &object);
    Closed(object);
}

void KeyFocus::Cover(const GameObject& overlay) {
    covers_.push_back(&overlay);
    WindowShown(overlay, true);
}

void KeyFocus::WindowShown(const GameObject& window, bool shown) {
    if (shown) {
        opened_.push_back({&window, focused_});
        Set(nullptr);
        return;
    }
    Closed(window);
}

void KeyFocus::Closed(const GameObject& window) {
    const auto it = std::find_if(opened_.rbegin(), opened_.rend(), [&window](const Opened& o) { return o.window == &window; });
    if (it == opened_.rend()) return;
    Element* before = it->before;
    opened_.erase(std::next(it).base());
    // A removed window's own objects go after it, so the focus may still lie in it here.
    const bool inside = focused_ != nullptr && Holds(window, focused_->gameObject());
    if ((focused_ == nullptr || inside) && before != nullptr && before->gameObject().activeInHierarchy()) Set(before);
}

}  // namespace tf
