#pragma once
// An object of the scene tree: a name, a shown flag, a rectangle in its parent's coordinates,
// the elements it carries, its components and its children. It owns all of them.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Elements.h"

namespace tf {

class Component;
class Engine;

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;
};

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// How an object follows its parent's height when the canvas grows taller on a taller screen.
enum class Anchor : std::uint8_t {
    Top,      // keeps its distance from the parent's top: what every object does unless marked
    Bottom,   // keeps its distance from the parent's bottom
    Stretch,  // keeps both distances, growing with the parent
    Centre,   // keeps its distance from the parent's middle
    Cover,    // grows with the parent keeping its shape, centred across: a picture that fills it
};

class GameObject {
public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    bool activeSelf() const { return active_; }
    // Shown in the hierarchy: this object and every object that contains it are shown. Kept up to
    // date by SetActive, since every component asks it of its object every frame.
    bool activeInHierarchy() const { return shown_; }
    // Showing an object gives the animators of what comes into view with it the trigger
    // kAppearTrigger.
    void SetActive(bool active) {
        if (active_ != active) Show(active);
    }
    // No change-driven component reads this object back, nor anything it holds or will hold (the
    // monster's picture and health line, the coins): it holds none of them, and its elements,
    // shown flag and removal are drawn without waking them.
    void MarkDisplayOnly();

    const Rect& rect() const { return rect_; }
    // Places the object for its parent's present height (a root for a canvas of the least
    // height, Engine::kLaidOutHeight); its anchor moves it from there as that height changes.
    void SetRect(const Rect& rect);
    Anchor anchor() const { return anchor_; }
    // Places the object at once for its parent's present height (a root's: the canvas's).
    void SetAnchor(Anchor anchor);

    template <class T>
    T& AddElement() {
        static_assert(std::is_base_of_v<Element, T>);
        auto element = std::make_unique<T>();
        T& ref = *element;
        AttachElement(std::move(element));
        return ref;
    }
    template <class T>
    T* GetElement() const {
        for (const auto& e : elements_) {
            if (auto* found = As<T>(e.get())) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }

    // Adds a component; the engine calls its Awake once the scene (or clone) is complete.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend bool DrawnAfter(const GameObject& a, const GameObject& b);
    void AttachElement(std::unique_ptr<Element> element);
    void AttachComponent(std::unique_ptr<Component> component);
    void Show(bool active);
    // Sets the shown flags of this subtree from the flag of what contains it.
    void UpdateShown(bool containerShown);
    // Follows the parent's height, and what it holds follows its own where that changed.
    void Fit(float parentHeight);
    float ParentHeight() const;

    Engine* engine_;
    std::string name_;
    GameObject* parent_ = nullptr;
    bool active_ = true;
    bool shown_ = true;        // active_ and the container's shown_ (a root's container counts as shown)
    bool persistent_ = false;  // survives scene loads
    bool template_ = false;    // a template and what it holds never run; only their clones do
    bool window_ = false;      // a modal window the engine keeps (Engine::AddWindow)
    bool displayOnly_ = false;  // MarkDisplayOnly, passed on to children and clones
    // Set by the engine: out of the scene, to be deleted at the end of the removal step; whether
    // a child went, so the list of children has a gap; its pending delayed removals.
    bool removed_ = false;
    bool childGone_ = false;
    int pendingRemovals_ = 0;
    std::size_t index_ = 0;  // its place in the list that holds it (its parent's children, or the engine's)
    Rect rect_;
    Anchor anchor_ = Anchor::Top;
    Rect laidOut_;            // the rect as it was set, for a parent laidOutFor_ tall
    float laidOutFor_ = 0.0f;
    std::vector<std::unique_ptr<Element>> elements_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

// Whether `a` is drawn after `b`, so over it where they meet: later in the tree's order (a child
// after what holds it, a later sibling's subtree after an earlier one's).
bool DrawnAfter(const GameObject& a, const GameObject& b);

// Whether `object` is `holder` or lies somewhere in it.
bool Holds(const GameObject& holder, const GameObject& object);

// The object's name after the names of what holds it, "/" between: "Canvas/Shop/BuyButton".
std::string ObjectPath(const GameObject& object);

// Where the object lies on the canvas as laid out (motions aside): each rect from its parent's
// corner, the children of a scroll view moved up by its offset.
Rect PlaceOnCanvas(const GameObject& object);

}  // namespace tf
