#include "engine/Engine.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tf {

namespace {
// Frames are never this short, so a wait that the float frame times reach only up to rounding
// still ends in the frame a player would expect (six frames of 0.1 s make 0.6 s).
constexpr double kTimeTolerance = 1e-6;

#ifdef TAPFORGE_FRAME_CHECKS
constexpr bool kFrameChecks = true;
#else
constexpr bool kFrameChecks = false;
#endif
}  // namespace

Engine::Engine() = default;

Engine::~Engine() {
    // Children and components go with their roots; nothing is told, as when the process ends.
    roots_.clear();
    templates_.clear();
    removed_.clear();
}

void Engine::RegisterScene(int number, SceneBuilder builder) { scenes_[number] = std::move(builder); }

// Only notes the number, so the calling component outlives the call; a later request before the
// change replaces this one, and a negative number cancels it.
void Engine::LoadScene(int number) { requestedScene_ = number; }

void Engine::ApplySceneLoad() {
    if (requestedScene_ < 0) return;
    const int number = requestedScene_;
    requestedScene_ = -1;
    auto scene = scenes_.find(number);
    if (scene == scenes_.end()) {
        log_.Error("There is no scene " + std::to_string(number));
        return;
    }
    for (std::size_t i = roots_.size(); i-- > 0;) {
        if (!roots_[i]->persistent_) RemoveNow(*roots_[i]);
    }
    for (std::size_t i = templates_.size(); i-- > 0;) RemoveNow(*templates_[i]);
    Compact();
    announcer_.ForgetButtonWords();
    activeScene_ = number;
    // Built for the least height, then fitted to the present one.
    laidOutHeight_ = kLaidOutHeight;
    scene->second(*this);
    FitRoots();
    AwakePending();
    MarkVisualChange();
    watchedUnseen_ = true;  // the scene's making and its components' Awake may have written it
}

void Engine::BetweenFrames() {
    if (rewardedVideo_.HasEvents()) {
        MarkStateChange();
        rewardedVideo_.DeliverEvents();
    }
    if (requestedScene_ >= 0) ApplySceneLoad();
}

void Engine::DontDestroyOnLoad(GameObject& object) { object.persistent_ = true; }

void Engine::SetCanvasHeight(float height) {
    canvasHeight_ = std::isfinite(height) ? std::clamp(height, kLaidOutHeight, kTallestHeight) : kLaidOutHeight;
    if (canvasHeight_ != laidOutHeight_) FitRoots();
}

void Engine::FitRoots() {
    laidOutHeight_ = canvasHeight_;
    for (const auto& root : roots_) {
        if (root != nullptr) root->Fit(laidOutHeight_);
    }
}

void Engine::Adopt(ObjectList& list, std::unique_ptr<GameObject> object) {
    object->index_ = list.size();
    list.push_back(std::move(object));
}

Engine::ObjectList& Engine::ListOf(const GameObject& object) {
    if (object.parent_ != nullptr) return object.parent_->children_;
    return object.template_ ? templates_ : roots_;
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    if (parent != nullptr) {
        object->parent_ = parent;
        object->template_ = parent->template_;
        object->shown_ = parent->shown_;
        object->displayOnly_ = parent->displayOnly_;
        Adopt(parent->children_, std::move(object));
    } else {
        Adopt(roots_, std::move(object));
    }
    MarkVisualChange();
    return ref;
}

GameObject& Engine::CreateTemplate(std::string name) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    object->template_ = true;
    Adopt(templates_, std::move(object));
    return ref;
}

std::unique_ptr<GameObject> Engine::CloneTree(const GameObject& source, GameObject* parent) {
    auto copy = std::make_unique<GameObject>(*this, source.name_);
    copy->parent_ = parent;
    copy->active_ = source.active_;
    copy->shown_ = source.active_ && (parent == nullptr || parent->shown_);
    copy->rect_ = source.rect_;
    copy->anchor_ = source.anchor_;
    copy->laidOut_ = source.laidOut_;
    copy->laidOutFor_ = source.laidOutFor_;
    copy->displayOnly_ = source.displayOnly_ || (parent != nullptr && parent->displayOnly_);
    copy->elements_.reserve(source.elements_.size());
    for (const auto& e : source.elements_) copy->AttachElement(e->Clone());
    copy->components_.reserve(source.components_.size());
    for (const auto& c : source.components_) {
        if (auto clone = c->Clone()) copy->AttachComponent(std::move(clone));
    }
    for (const auto& child : source.children_) Adopt(copy->children_, CloneTree(*child, copy.get()));
    return copy;
}

GameObject& Engine::Instantiate(const GameObject& templ, GameObject& parent) {
    Adopt(parent.children_, CloneTree(templ, &parent));
    GameObject& ref = *parent.children_.back();
    ref.laidOutFor_ = parent.rect_.h;  // its rect as the template has it, for this parent
    AwakePending();
    MarkChangeOf(ref);
    return ref;
}

void Engine::Destroy(GameObject& object, float delay) {
    const double due = time_ + static_cast<double>(delay);
    if (removals_.empty() || due < nextRemoval_) nextRemoval_ = due;
    removals_.push_back({&object, due});
    ++object.pendingRemovals_;
}

void Engine::Register(Component& component) {
    component.slot_ = components_.size();
    components_.push_back(&component);
    unawakened_.push_back(&component);
    unstarted_.push_back(&component);
}

void Engine::Register(Animator& animator) {
    animator.slot_ = animators_.size();
    animators_.push_back(&animator);
    if (awake_.size() * 64 < animators_.size()) awake_.push_back(0);
    if (animator.busy()) Wake(animator);
}

void Engine::Wake(const Animator& animator) {
    // A hidden one is woken as it is shown (GameObject::UpdateShown), a removed one never.
    if (animator.slot_ == kUnlisted || !animator.gameObject().activeInHierarchy()) return;
    awake_[animator.slot_ / 64] |= std::uint64_t{1} << (animator.slot_ % 64);
}

void Engine::Sleep(const Animator& animator) {
    if (animator.slot_ != kUnlisted) awake_[animator.slot_ / 64] &= ~(std::uint64_t{1} << (animator.slot_ % 64));
}

// Every shown animator that is playing or triggered, in creation order; one woken meanwhile is
// stepped this frame if it comes later in the order (as it would in a walk of them all), and
// those made meanwhile begin next frame. Idle and hidden animators cost nothing: a hidden one is
// woken again as it is shown.
//
// The awake bits are exactly the shown, listed animators that play or wait for a trigger: hiding
// an object, removing it or resetting the last trigger of an idle animator puts the animator to
// sleep, so the step looks at no object and every animator it steps moves. Only a full Advance
// runs events, which may hide, show, trigger or remove any animator, so after one the rest of the
// word is read afresh; a step that only moves a clip on runs nothing.
void Engine::StepAnimators(float dt) {
    const std::size_t n = animators_.size();
    // A step back in time (which no front end makes) may reach events again: not a move.
    const float onward = dt >= 0.0f ? dt : std::numeric_limits<float>::quiet_NaN();
    bool moved = false;
    for (std::size_t word = 0, first = 0; first < n; ++word, first += 64) {
        std::uint64_t ahead = awake_[word];  // the bits after the last animator stepped
        if (ahead == 0) continue;
        const std::uint64_t listed = n - first >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << (n - first)) - 1;
        ahead &= listed;
        moved = moved || ahead != 0;
        // Where the word's animators are listed, found again after an Advance, whose events may
        // make more of them.
        Animator* const* listedHere = animators_.data() + first;
        while (ahead != 0) {
            const auto bit = static_cast<unsigned>(std::countr_zero(ahead));
            ahead &= ahead - 1;
            Animator& a = *listedHere[bit];
            // Most steps: a clip between its events (the coins, the floating texts all along).
            if (const float t = a.time_ + onward; t < a.moveUntil_) {
                a.time_ = t;
                continue;
            }
            a.Advance(dt);  // its events and its waiting triggers too
            if (!a.busy()) awake_[word] &= ~(std::uint64_t{1} << bit);
            ahead = awake_[word] & listed & (~std::uint64_t{0} << bit << 1);
            listedHere = animators_.data() + first;
        }
    }
    // What a front end redraws for: that something moved, not how much.
    if (moved) MarkMotion();
}

void Engine::Forget(GameObject& object) {
    object.removed_ = true;
    keyFocus_.Removed(object);
    if (object.window_) {
        std::erase_if(windows_, [&object](const ModalWindow& w) { return w.window == &object; });
    }
    if (object.pendingRemovals_ > 0) sweepRemovals_ = true;
    for (const auto& child : object.children_) {
        if (child != nullptr) Forget(*child);
    }
    for (const auto& c : object.components_) {
        c->destroyed_ = true;
        if (c->slot_ != kUnlisted) components_[c->slot_] = nullptr;
        if (c.get() == watched_) watched_ = nullptr;
        frameListStale_ = true;
        if (!c->started_) sweepPending_ = true;  // it may still wait to be woken or started
    }
    for (const auto& e : object.elements_) {
        if (auto* animator = As<Animator>(e.get()); animator != nullptr && animator->slot_ != kUnlisted) {
            Sleep(*animator);
            animators_[animator->slot_] = nullptr;
            animator->slot_ = kUnlisted;  // nothing wakes it any more
        }
    }
}

void Engine::AddWindow(GameObject& window, Button& close) {
    window.window_ = true;
    windows_.push_back({&window, &close});
}

const ModalWindow* Engine::TopmostWindow() const {
    const ModalWindow* top = nullptr;
    for (const ModalWindow& w : windows_) {
        if (!w.window->activeInHierarchy()) continue;
        if (top == nullptr || DrawnAfter(*w.window, *top->window)) top = &w;
    }
    return top;
}

bool Engine::CloseTopmostWindow() {
    const ModalWindow* top = TopmostWindow();
    return top != nullptr && top->close->Press();
}

std::size_t Engine::OpenWindowCount() const {
    return static_cast<std::size_t>(
        std::count_if(windows_.begin(), windows_.end(), [](const ModalWindow& w) { return w.window->activeInHierarchy(); }));
}

void Engine::RemoveNow(GameObject& object) {
    if (object.removed_) return;
    Forget(object);
    if (GameObject* parent = object.parent_; parent == nullptr) {
        (object.template_ ? templatesGapped_ : rootsGapped_) = true;
    } else if (!parent->childGone_) {
        parent->childGone_ = true;
        gapped_.push_back(parent);
    }
    std::unique_ptr<GameObject>& place = ListOf(object)[object.index_];
    assert(place.get() == &object);
    removed_.push_back(std::move(place));
    MarkChangeOf(object);
}

void Engine::MarkChangeOf(const GameObject& object) {
    if (object.displayOnly_) {
        MarkMotion();
    } else {
        MarkVisualChange();
    }
}

void Engine::RunRemovals() {
    if (removals_.empty() || time_ + kTimeTolerance < nextRemoval_) return;
    // In the order they were asked for; removing one may take others with it.
    std::size_t kept = 0;
    double next = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < removals_.size(); ++i) {
        const Removal r = removals_[i];
        if (r.object->removed_) continue;
        if (time_ + kTimeTolerance >= r.due) {
            --r.object->pendingRemovals_;
            RemoveNow(*r.object);
        } else {
            removals_[kept++] = r;
            next = std::min(next, r.due);
        }
    }
    removals_.resize(kept);
    nextRemoval_ = next;
}

void Engine::Compact() {
    if (removed_.empty()) return;
    auto closeGaps = [](auto& list) {
        std::size_t kept = 0;
        for (auto* item : list) {
            if (item == nullptr) continue;
            item->slot_ = kept;
            list[kept++] = item;
        }
        list.resize(kept);
    };
    closeGaps(components_);
    frameListStale_ = true;
    closeGaps(animators_);
    awake_.assign((animators_.size() + 63) / 64, 0);
    for (const Animator* a : animators_) {
        if (a->busy()) Wake(*a);
    }
    auto closeObjectGaps = [](ObjectList& list) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == nullptr) continue;
            list[i]->index_ = kept;
            if (i != kept) list[kept] = std::move(list[i]);
            ++kept;
        }
        list.resize(kept);
    };
    for (GameObject* parent : gapped_) {
        parent->childGone_ = false;
        if (!parent->removed_) closeObjectGaps(parent->children_);
    }
    gapped_.clear();
    if (rootsGapped_) closeObjectGaps(roots_);
    if (templatesGapped_) closeObjectGaps(templates_);
    rootsGapped_ = templatesGapped_ = false;
    auto gone = [](const Component* c) { return c->destroyed_; };
    if (sweepPending_) {
        std::erase_if(unawakened_, gone);
        std::erase_if(unstarted_, gone);
        sweepPending_ = false;
    }
    if (sweepRemovals_) {
        std::erase_if(removals_, [](const Removal& r) { return r.object->removed_; });
        sweepRemovals_ = false;
    }
    std::erase_if(routines_, [](const Routine& r) { return r.owner != nullptr && r.owner->destroyed_; });
    removed_.clear();  // deletes them, in the order they were removed
}

void Engine::AwakePending() {
    // Awake may add components (a clone made while being created); they wait their turn.
    for (std::size_t i = 0; i < unawakened_.size(); ++i) {
        Component* c = unawakened_[i];
        if (c->awake_) continue;
        c->awake_ = true;
        c->Awake();
        watchedUnseen_ = true;
    }
    unawakened_.clear();
}

// The name plays no part, so routines of one name run side by side.
void Engine::StartRoutine(Component& owner, std::string_view /*name*/, float seconds, std::function<void()> then) {
    routines_.push_back({&owner, time_ + static_cast<double>(seconds), std::move(then)});
}

void Engine::RunFrame(float dt, Outside outside) {
    time_ += static_cast<double>(dt);
    rewardedVideo_.Step(dt);
    announcer_.Follow(time_);
    AwakePending();

    // First-frame calls of the components created since the last frame (once they are shown).
    if (!unstarted_.empty()) {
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
        if (!ready_.empty()) frameListStale_ = true;
        for (Component* c : ready_) {
            if (c->destroyed_) continue;
            c->started_ = true;
            c->Start();
            watchedUnseen_ = true;
        }
    }

    // Every component's frame work, in creation order; components made meanwhile begin next frame.
    // Whatever happened between frames (a test's or a tool's direct write) may have written the
    // record, unless the caller knows that every write since then was marked.
    if (outside == Outside::MayHaveWritten) {
        watchedUnseen_ = true;
    } else if (kFrameChecks && !watchedUnseen_) {
        CheckWatchedUnchanged("the last frame (something wrote the record between frames unmarked)");
    }
    if (frameListStale_) RebuildFrameList();
    // The components before each run of change-driven ones, then the run: a run whose components
    // all skipped at this very revision skips at once. The last run ends the list.
    std::size_t next = 0;
    for (ChangeRun& r : changeRuns_) {
        for (; next < r.begin; ++next) UpdateOne<false>(*frameList_[next], dt);
        if (next == r.end) break;
        next = r.end;
        if (watchedUnseen_) LookAtWatched();
        if (r.upToDate == stateRevision_) continue;
        const std::uint64_t start = stateRevision_;
        bool ran = false;
        for (std::size_t k = r.begin; k < r.end; ++k) ran = UpdateOne<true>(*frameList_[k], dt) || ran;
        r.upToDate = !ran && stateRevision_ == start ? start : Component::kNeverSeen;
    }

    // The timed routines whose time has come; routines started meanwhile wait for a later frame.
    for (std::size_t i = 0, n = routines_.size(); i < n && i < routines_.size(); ++i) {
        Routine& r = routines_[i];
        if (r.owner == nullptr || time_ + kTimeTolerance < r.due) continue;
        std::function<void()> then = std::move(r.then);
        r.owner = nullptr;
        MarkStateChange();
        then();
    }
    std::erase_if(routines_, [](const Routine& r) { return r.owner == nullptr; });

    StepAnimators(dt);

    RunRemovals();  // those whose delay is over
    Compact();
    BetweenFrames();
    if (frameObserver_) frameObserver_();
}

void Engine::RebuildFrameList() {
    frameListStale_ = false;
    frameList_.clear();
    changeRuns_.clear();
    for (Component* c : components_) {
        if (c == nullptr || !c->started_ || c->frameless_ || c->destroyed_) continue;
        if (kFrameChecks && c->changeDriven_ && c->owner_->displayOnly_) {
            BrokenPromise(std::string(c->ClassName()) + " is change-driven on a display-only object");
        }
        if (c->changeDriven_) {
            if (changeRuns_.empty() || changeRuns_.back().end != frameList_.size()) {
                changeRuns_.push_back({frameList_.size(), frameList_.size(), Component::kNeverSeen});
            }
            ++changeRuns_.back().end;
        }
        frameList_.push_back(c);
    }
    // The walk takes the components after the last run as the run of none that ends the list.
    changeRuns_.push_back({frameList_.size(), frameList_.size(), Component::kNeverSeen});
}

template <bool kInChangeRun>
inline bool Engine::UpdateOne(Component& c, float dt) {
    if (c.destroyed_) return false;
    if (!c.owner_->activeInHierarchy()) {
        c.seenRevision_ = Component::kNeverSeen;  // shown again, it looks afresh
        return false;
    }
    if constexpr (kInChangeRun) {
        // Only a component that would otherwise be skipped needs the record looked at.
        if (c.seenRevision_ == RevisionFor(c)) {
            if (watchedUnseen_) LookAtWatched();
            if (c.seenRevision_ == RevisionFor(c)) {
                if (kFrameChecks && c.seenWholeRevision_ != stateRevision_) CheckBusiestIgnored(c, dt);
                return false;
            }
        }
        c.seenRevision_ = RevisionFor(c);
        if (kFrameChecks) c.seenWholeRevision_ = stateRevision_;
    }
    c.Update(dt);
    if (kFrameChecks && c.reportsRecordWrites_ && !watchedUnseen_) CheckWatchedUnchanged(c.ClassName());
    if (!c.reportsRecordWrites_) watchedUnseen_ = true;
    return true;
}

void Engine::LookAtWatched() {
    watchedUnseen_ = false;
    if (watched_ == nullptr) return;
    const RecordChange change = watched_->ChangedSinceLastLook();
    if (change == RecordChange::None) return;
    ++stateRevision_;
    if (change == RecordChange::BusiestOnly) ++busiestOnlyChanges_;
}

void Engine::CheckBusiestIgnored(Component& c, float dt) {
    // Run as it would have been without the rule: nothing it shows or keeps may change.
    const std::uint64_t visual = visualRevision_;
    const std::uint64_t state = stateRevision_;
    c.Update(dt);
    c.seenWholeRevision_ = stateRevision_;
    if (visualRevision_ == visual && stateRevision_ == state &&
        (watched_ == nullptr || watched_->ChangedSinceLastLook() == RecordChange::None)) {
        return;
    }
    BrokenPromise(std::string(c.ClassName()) + " changed what it shows on a change of the gold alone, which it says it ignores");
}

void Engine::CheckQuietRun(std::string_view who) {
    if (kFrameChecks && !watchedUnseen_) CheckWatchedUnchanged(who);
}

void Engine::CheckWatchedUnchanged(std::string_view who) {
    if (watched_ == nullptr || watched_->ChangedSinceLastLook() == RecordChange::None) return;
    BrokenPromise("The player's record changed unseen after " + std::string(who));
}

void Engine::BrokenPromise(const std::string& what) {
    log_.Error(what);
    std::fprintf(stderr, "tapforge: %s\n", what.c_str());
    std::abort();
}

void Engine::SetFocus(bool hasFocus) {
    MarkStateChange();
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
