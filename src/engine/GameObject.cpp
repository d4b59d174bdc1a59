#include "engine/GameObject.h"

#include <cmath>

#include "engine/Component.h"
#include "engine/Engine.h"

namespace tf {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

namespace {

// Every shown object of the tree that comes into view starts its transition, if it has one.
void Appear(GameObject& object) {
    for (const auto& e : object.elements()) {
        if (auto* animator = As<Animator>(e.get())) animator->SetTrigger(kAppearTrigger);
    }
    for (const auto& child : object.children()) {
        if (child->activeSelf()) Appear(*child);
    }
}

}  // namespace

void GameObject::Show(bool active) {
    active_ = active;
    UpdateShown(parent_ == nullptr || parent_->shown_);
    if (active) Appear(*this);
    engine_->MarkChangeOf(*this);
}

void GameObject::MarkDisplayOnly() {
    displayOnly_ = true;
    for (const auto& child : children_) {
        if (child != nullptr) child->MarkDisplayOnly();
    }
}

void GameObject::UpdateShown(bool containerShown) {
    const bool shown = containerShown && active_;
    // What it holds follows from its flag alone: unchanged here, unchanged below.
    if (shown == shown_) return;
    shown_ = shown;
    // A hidden animator drops out of the animator step, where it stands still; shown again while
    // busy, it is stepped again.
    for (const auto& e : elements_) {
        if (auto* animator = As<Animator>(e.get())) {
            if (!shown) {
                engine_->Sleep(*animator);
            } else if (animator->busy()) {
                engine_->Wake(*animator);
            }
        }
    }
    if (!shown) engine_->keyFocus().Hidden(*this);
    for (const auto& child : children_) {
        if (child != nullptr) child->UpdateShown(shown);
    }
    // After what it holds, which gives up the focus as it goes out of view.
    if (window_) engine_->keyFocus().WindowShown(*this, shown);
}

void GameObject::SetRect(const Rect& rect) {
    rect_ = rect;
    laidOut_ = rect;
    // A root is placed on a canvas of the least height, as the scenes are built.
    laidOutFor_ = parent_ != nullptr ? parent_->rect_.h : Engine::kLaidOutHeight;
    engine_->MarkVisualChange();
}

void GameObject::SetAnchor(Anchor anchor) {
    anchor_ = anchor;
    Fit(ParentHeight());
}

float GameObject::ParentHeight() const { return parent_ != nullptr ? parent_->rect_.h : engine_->laidOutHeight(); }

void GameObject::Fit(float parentHeight) {
    const float grown = parentHeight - laidOutFor_;
    Rect r = laidOut_;
    switch (anchor_) {
        case Anchor::Top:
            break;
        case Anchor::Bottom:
            r.y += grown;
            break;
        case Anchor::Stretch:
            r.h = std::fmax(0.0f, r.h + grown);
            break;
        case Anchor::Centre:
            r.y += grown * 0.5f;
            break;
        case Anchor::Cover:
            r.h = std::fmax(0.0f, r.h + grown);
            if (laidOut_.h > 0.0f) r.w = laidOut_.w * r.h / laidOut_.h;
            r.x -= (r.w - laidOut_.w) * 0.5f;
            break;
    }
    if (r.x == rect_.x && r.y == rect_.y && r.w == rect_.w && r.h == rect_.h) return;
    const bool resized = r.h != rect_.h;
    rect_ = r;
    engine_->MarkVisualChange();
    if (!resized) return;
    // A list shown in a shorter or taller view scrolls no further than its end.
    if (ScrollView* scroll = GetElement<ScrollView>()) {
        scroll->ScrollTo(scroll->offset(), rect_.h);
    }
    for (const auto& child : children_) {
        if (child != nullptr) child->Fit(rect_.h);
    }
}

void GameObject::AttachElement(std::unique_ptr<Element> element) {
    element->owner_ = this;
    if (auto* animator = As<Animator>(element.get()); animator != nullptr && !template_) engine_->Register(*animator);
    elements_.push_back(std::move(element));
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    if (!template_) engine_->Register(ref);
}

bool Holds(const GameObject& holder, const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        if (o == &holder) return true;
    }
    return false;
}

std::string ObjectPath(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

Rect PlaceOnCanvas(const GameObject& object) {
    Rect r = object.rect();
    for (const GameObject* p = object.parent(); p != nullptr; p = p->parent()) {
        r.x += p->rect().x;
        r.y += p->rect().y;
        if (const ScrollView* scroll = p->GetElement<ScrollView>()) r.y -= scroll->offset();
    }
    return r;
}

namespace {
int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = object.parent(); o != nullptr; o = o->parent()) ++depth;
    return depth;
}
}  // namespace

bool DrawnAfter(const GameObject& a, const GameObject& b) {
    const GameObject* x = &a;
    const GameObject* y = &b;
    int dx = Depth(a);
    int dy = Depth(b);
    for (; dx > dy; --dx) x = x->parent();
    for (; dy > dx; --dy) y = y->parent();
    if (x == y) return Depth(a) > Depth(b);  // one holds the other: the one held is drawn over it
    while (x->parent() != y->parent()) {
        x = x->parent();
        y = y->parent();
    }
    return x->index_ > y->index_;
}

}  // namespace tf
