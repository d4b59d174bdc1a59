/*
 * Owns the object trees and drives them through time. A frame wakes and starts new components,
 * updates them in creation order, then runs due routines, animators and removals, and last applies
 * a requested scene change. Components and animators also stand as bare pointers in flat lists
 * beside the trees; a removal nulls their entries, so loops running by index keep their place, and
 * Compact closes the gaps afterwards.
 */
#include "engine/Engine.h"

#include <algorithm>

namespace tf {

namespace {
// Frames are never this short, so a wait that the float frame times reach only up to rounding
// still ends in the frame a player would expect (six frames of 0.1 s make 0.6 s).
constexpr double kTimeTolerance = 1e-6;

template <class T>
void EraseValue(std::vector<T*>& list, const T* value) {
    // Keeps the remaining entries in order, which the creation-order calls depend on.
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
}  // namespace

Engine::Engine() = default;

Engine::~Engine() {
    // Children and components go with their roots; nothing is told, as when the process ends.
    roots_.clear();
    templates_.clear();
}

void Engine::RegisterScene(int number, SceneBuilder builder) { scenes_[number] = std::move(builder); }

// Only notes the number, so the calling component outlives the call; a later request before the
// change replaces this one, and a negative number cancels it.
void Engine::LoadScene(int number) { requestedScene_ = number; }

void Engine::ApplySceneLoad() {
    if (requestedScene_ < 0) return;
    const int number = requestedScene_;
    // Cleared before the builder runs, so a load requested while building is kept for the next
    // time, and an unknown number is not tried again.
    requestedScene_ = -1;
    auto scene = scenes_.find(number);
    if (scene == scenes_.end()) {
        log_.Error("There is no scene " + std::to_string(number));
        return;
    }
    // Walks backwards because each removal erases from this list. Only a root's own persistent
    // flag counts; one set on a child does not save it.
    for (std::size_t i = roots_.size(); i-- > 0;) {
        if (!roots_[i]->persistent_) RemoveNow(*roots_[i]);
    }
    while (!templates_.empty()) RemoveNow(*templates_.back());
    Compact();
    activeScene_ = number;
    // Awake calls follow the builder, so they find the whole scene in place, unless the builder
    // instantiates a template, which wakes whatever is pending at that moment.
    scene->second(*this);
    AwakePending();
    MarkVisualChange();
}

void Engine::BetweenFrames() {
    // Delivered first, so a scene requested by a handler is loaded in this same gap.
    rewardedVideo_.DeliverEvents();
    ApplySceneLoad();
}

void Engine::DontDestroyOnLoad(GameObject& object) { object.persistent_ = true; }

// The returned reference stays good as the lists grow, since they hold pointers to the objects. A
// child made under a template belongs to the template too.
GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    if (parent != nullptr) {
        object->parent_ = parent;
        object->template_ = parent->template_;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    MarkVisualChange();
    return ref;
}

GameObject& Engine::CreateTemplate(std::string name) {
    templates_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    templates_.back()->template_ = true;
    return *templates_.back();
}

// The template and persistent marks are not carried over. Components whose Clone returns null, as
// the base class does, are left out of the copy.
std::unique_ptr<GameObject> Engine::CloneTree(const GameObject& source, GameObject* parent) {
    auto copy = std::make_unique<GameObject>(*this, source.name_);
    copy->parent_ = parent;
    copy->active_ = source.active_;
    copy->rect_ = source.rect_;
    for (const auto& e : source.elements_) copy->AttachElement(e->Clone());
    for (const auto& c : source.components_) {
        if (auto clone = c->Clone()) copy->AttachComponent(std::move(clone));
    }
    for (const auto& child : source.children_) copy->children_.push_back(CloneTree(*child, copy.get()));
    return copy;
}

GameObject& Engine::Instantiate(const GameObject& templ, GameObject& parent) {
    parent.children_.push_back(CloneTree(templ, &parent));
    // Taken before the Awake calls, which may add further children to the same parent.
    GameObject& ref = *parent.children_.back();
    AwakePending();
    MarkVisualChange();
    return ref;
}

// The object lives on until the removal pass of a frame that reaches the due time; with no delay,
// that is the end of the current frame, or of the next when called between frames. Asking twice is
// harmless, as the first removal drops both entries.
void Engine::Destroy(GameObject& object, float delay) {
    removals_.push_back({&object, time_ + static_cast<double>(delay)});
}

void Engine::Register(Component& component) {
    components_.push_back(&component);
    unawakened_.push_back(&component);
    unstarted_.push_back(&component);
}

// Takes the whole subtree out of the engine's lists while its memory is still valid; freeing it is
// left to RemoveNow. Its routines and waiting removals go too, so none can later reach a freed
// object.
void Engine::Forget(GameObject& object) {
    for (const auto& child : object.children_) Forget(*child);
    for (const auto& c : object.components_) {
        Component* component = c.get();
        component->destroyed_ = true;
        std::replace(components_.begin(), components_.end(), component, static_cast<Component*>(nullptr));
        EraseValue(unawakened_, component);
        EraseValue(unstarted_, component);
        std::erase_if(routines_, [component](const Routine& r) { return r.owner == component; });
    }
    for (const auto& e : object.elements_) {
        if (auto* animator = dynamic_cast<Animator*>(e.get())) {
            std::replace(animators_.begin(), animators_.end(), animator, static_cast<Animator*>(nullptr));
        }
    }
    std::erase_if(removals_, [&object](const Removal& r) { return r.object == &object; });
    needsCompact_ = true;
}

// Forget must come first, because the erase frees the object. A template has no parent, so it is
// looked for among the roots and then among the templates.
void Engine::RemoveNow(GameObject& object) {
    Forget(object);
    auto& siblings = object.parent_ != nullptr ? object.parent_->children_ : roots_;
    auto owned = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &object; });
    if (owned == siblings.end()) {
        owned = std::find_if(templates_.begin(), templates_.end(), [&](const auto& p) { return p.get() == &object; });
        if (owned == templates_.end()) return;
        templates_.erase(owned);
    } else {
        siblings.erase(owned);
    }
    MarkVisualChange();
}

// Moves entries, so it must not run while a loop is walking these lists by index.
void Engine::Compact() {
    if (!needsCompact_) return;
    EraseValue(components_, static_cast<Component*>(nullptr));
    EraseValue(animators_, static_cast<Animator*>(nullptr));
    needsCompact_ = false;
}

void Engine::AwakePending() {
    // Awake may add components (a clone made while being created); they wait their turn.
    for (std::size_t i = 0; i < unawakened_.size(); ++i) {
        Component* c = unawakened_[i];
        // An Awake that instantiates comes back into this function: the inner call wakes all the
        // rest and empties the list, and the flag, set before the call, keeps the current
        // component from waking twice.
        if (c->awake_) continue;
        c->awake_ = true;
        c->Awake();
    }
    unawakened_.clear();
}

// The name plays no part, so routines of one name run side by side.
void Engine::StartRoutine(Component& owner, std::string_view /*name*/, float seconds, std::function<void()> then) {
    routines_.push_back({&owner, time_ + static_cast<double>(seconds), std::move(then)});
}

void Engine::RunFrame(float dt) {
    time_ += static_cast<double>(dt);
    rewardedVideo_.Step(dt);
    AwakePending();

    // First-frame calls of the components created since the last frame (once they are shown).
    if (!unstarted_.empty()) {
        // Start may create components and so grow the unstarted list; the ready ones are therefore
        // moved out before any is called. Hidden ones stay, in order, and are looked at again next
        // frame.
        ready_.clear();
        std::size_t kept = 0;
        for (Component* c : unstarted_) {
            if (c->owner_->activeInHierarchy()) {
                ready_.push_back(c);
            } else {
                unstarted_[kept++] = c;
            }
        }
        unstarted_.resize(kept);
        for (Component* c : ready_) {
            if (c->destroyed_) continue;
            c->started_ = true;
            c->Start();
        }
    }

    // Every component's frame work, in creation order; components made meanwhile begin next frame.
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        // An earlier Update may show an object whose components have not started; they wait for
        // their Start next frame.
        if (c == nullptr || !c->started_ || c->destroyed_ || !c->owner_->activeInHierarchy()) continue;
        c->Update(dt);
    }

    // The timed routines whose time has come; routines started meanwhile wait for a later frame.
    for (std::size_t i = 0, n = routines_.size(); i < n && i < routines_.size(); ++i) {
        Routine& r = routines_[i];
        if (r.owner == nullptr || time_ + kTimeTolerance < r.due) continue;
        // Moved out and its entry cleared before the call, because the routine may start another
        // and the growing list would leave `r` dangling.
        std::function<void()> then = std::move(r.then);
        r.owner = nullptr;
        then();
    }
    std::erase_if(routines_, [](const Routine& r) { return r.owner == nullptr; });

    // Comes after updates and routines, so a trigger they set starts its clip in this same frame.
    for (std::size_t i = 0, n = animators_.size(); i < n; ++i) {
        Animator* a = animators_[i];
        if (a != nullptr && a->gameObject().activeInHierarchy()) a->Step(dt);
    }

    // The removals whose delay is over; removing one may take others with it.
    for (std::size_t i = 0; i < removals_.size();) {
        if (time_ + kTimeTolerance >= removals_[i].due) {
            RemoveNow(*removals_[i].object);  // erases this entry and those of its subtree
            // The erasures may shift entries on both sides of this one, so the scan begins again;
            // it ends because each removal takes at least its own entry.
            i = 0;
        } else {
            ++i;
        }
    }
    Compact();
    BetweenFrames();
    // Called last, so it sees the frame with its removals done and any new scene built.
    if (frameObserver_) frameObserver_();
}

void Engine::SetFocus(bool hasFocus) {
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->awake_ && !c->destroyed_ && c->owner_->activeInHierarchy()) {
            c->OnApplicationFocus(hasFocus);
        }
    }
}

// Hidden components are told as well, unlike in SetFocus. Afterwards only a flag is set; nothing
// is torn down here.
void Engine::Quit() {
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (c != nullptr && c->awake_ && !c->destroyed_) c->OnApplicationQuit();
    }
    quitRequested_ = true;
}

// Gives the earliest created match, even if it is hidden or not yet awake.
Component* Engine::FindComponent(std::string_view className) const {
    for (Component* c : components_) {
        if (c != nullptr && !c->destroyed_ && c->ClassName() == className) return c;
    }
    return nullptr;
}

}  // namespace tf
