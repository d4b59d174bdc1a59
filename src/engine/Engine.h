#pragma once
// The engine: the scene tree, numbered scenes, the frame in its fixed order, timed routines,
// clones and delayed removals, and the services the game uses (log, preferences, random
// numbers, clock, data directory, sprites, audio). One main thread; nothing is locked.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Clock.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "base/Random.h"
#include "engine/Announcer.h"
#include "engine/Component.h"
#include "engine/Elements.h"
#include "engine/GameObject.h"
#include "engine/KeyFocus.h"
#include "engine/LocalRewardedVideo.h"
#include "engine/Sprite.h"

namespace tf {

// Where sounds go: the window plays them, headless play only counts them.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(std::string_view clip) = 0;
};

// A modal window: what shows and hides it (its dim backdrop, with the window's box in it) and the
// button that closes it.
struct ModalWindow {
    GameObject* window = nullptr;
    Button* close = nullptr;
};

class Engine {
public:
    using SceneBuilder = std::function<void(Engine&)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- services
    Log& log() { return log_; }
    Preferences& preferences() { return preferences_; }
    Random& random() { return random_; }
    Clock& clock() { return clock_; }
    SpriteAtlas& sprites() { return sprites_; }
    AudioMixer& mixer() { return mixer_; }
    const std::string& dataDirectory() const { return dataDirectory_; }
    void SetDataDirectory(std::string path) { dataDirectory_ = std::move(path); }
    void SetAudioOutput(AudioOutput* output) { audio_ = output; }
    AudioOutput* audioOutput() const { return audio_; }
    // What a listener who cannot see the canvas is told, at most once a second of game time.
    Announcer& announcer() { return announcer_; }
    const Announcer& announcer() const { return announcer_; }
    // The rewarded-video advertising service, as the game sees it and as its front ends drive it.
    RewardedVideoAd& rewardedVideo() { return rewardedVideo_; }
    LocalRewardedVideo& localRewardedVideo() { return rewardedVideo_; }
    // Where on the canvas the press being handled landed, while a front end presses a button
    // under the pointer; nothing for keys and scripted presses.
    const std::optional<Point>& pressPoint() const { return pressPoint_; }
    void SetPressPoint(std::optional<Point> point) { pressPoint_ = point; }
    // The canvas is 540 units wide and this tall (960 on a 9:16 screen, more on a taller one):
    // the front end sets it from its surface's shape, the scenes lay themselves out to it.
    // Every scene is laid out for the least height and follows the present one through the
    // anchors of its objects (GameObject::SetAnchor), at once and for scenes built later.
    static constexpr float kCanvasWidth = 540.0f;
    static constexpr float kLaidOutHeight = 960.0f;
    static constexpr float kTallestHeight = kCanvasWidth * 21.0f / 9.0f;  // 9:21
    float canvasHeight() const { return canvasHeight_; }
    // Held between the least and the tallest height.
    void SetCanvasHeight(float height);
    // The height the roots are placed for now: the least while a scene is being built.
    float laidOutHeight() const { return laidOutHeight_; }

    // --- scenes
    void RegisterScene(int number, SceneBuilder builder);
    // Opens the scene at the end of the current frame or command.
    void LoadScene(int number);
    int activeScene() const { return activeScene_; }
    // Performs a requested scene load now: the old scene's objects go (all but the surviving
    // ones), the new scene is built and its components are created.
    void ApplySceneLoad();
    // What happens between frames, at the end of every frame and of every scripted command: the
    // advert events that came in are handled, then a requested scene load is performed.
    void BetweenFrames();
    // The object survives scene loads (it must be a root object).
    void DontDestroyOnLoad(GameObject& object);

    // --- objects
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // An object outside the tree, never shown, to be cloned; it lives as long as the scene.
    GameObject& CreateTemplate(std::string name);
    // Copies the template with its elements, components and children under the parent.
    GameObject& Instantiate(const GameObject& templ, GameObject& parent);
    // Removes the object (with all it holds) in the removal step of the first frame whose game
    // time is at least now + delay.
    void Destroy(GameObject& object, float delay = 0.0f);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // --- windows
    // Keeps the window, so that Escape, a phone's back and a tap on its backdrop can close it
    // while it is the topmost; it is forgotten when it is removed.
    void AddWindow(GameObject& window, Button& close);
    // The shown window drawn over every other shown one, or null when none is open.
    const ModalWindow* TopmostWindow() const;
    // Closes the topmost window as its close button does (a press: its sound, its operations);
    // false when no window is open or its close button cannot be pressed.
    bool CloseTopmostWindow();
    // How many of the windows are shown.
    std::size_t OpenWindowCount() const;
    // What Tab moves and Enter presses, for every front end and scripts alike.
    KeyFocus& keyFocus() { return keyFocus_; }
    const KeyFocus& keyFocus() const { return keyFocus_; }

    // --- the frame
    // Game time, grown by each frame's elapsed seconds as that frame begins.
    double time() const { return time_; }
    // What may have written the watched record since the last frame. Code that writes it
    // directly (a test, a tool) leaves the default, and the frame looks at the record first. The
    // game's own loops, whose every write between frames comes through a press, a command, an
    // advert event, focus or a scene load (each a state change), say Marked, and the frame looks
    // only once something has run; a build with TAPFORGE_FRAME_CHECKS looks anyway and stops
    // the game if it finds a change that nothing marked.
    enum class Outside { MayHaveWritten, Marked };
    void RunFrame(float dt, Outside outside = Outside::MayHaveWritten);
    // Called at the end of every frame; a window watching a script shows each frame with it.
    void SetFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }
    // Calls Awake of the components added since the last call, in creation order.
    void AwakePending();
    void SetFocus(bool hasFocus);
    // The player closes the application: every component hears it, then the loop ends.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // Continues `then` after `seconds` of game time, in the routine step of a later frame. The
    // name says at the call which routine it is; nothing looks routines up by it.
    void StartRoutine(Component& owner, std::string_view name, float seconds, std::function<void()> then);

    // The live component of that class (the first in creation order), or null.
    Component* FindComponent(std::string_view className) const;
    const std::vector<Component*>& components() const { return components_; }

    // Grows whenever something visible changes, so a front end redraws only then.
    std::uint64_t visualRevision() const { return visualRevision_; }
    void MarkVisualChange() {
        ++visualRevision_;
        ++stateRevision_;
    }
    // Grows whenever something a component may read could have changed: an object or element
    // (but not an animation's mere progress, nor a display-only object), a press, a command, a
    // routine, an event that is not quiet, a scene, and the watched record once its look finds it
    // changed. Components that update only on change skip the frames that begin at the revision
    // their last frame began at.
    std::uint64_t stateRevision() const { return stateRevision_; }
    // Game code ran (a press, a command, a routine, an event, focus): anything, the watched
    // record included, may have changed.
    void MarkStateChange() {
        ++stateRevision_;
        watchedUnseen_ = true;
    }
    // An animation moved on, or a display-only object changed: the picture changes, nothing a
    // change-driven component reads does.
    void MarkMotion() { ++visualRevision_; }
    // The object, or what it holds, changed: a visual change, or mere motion for a display-only
    // object (GameObject::MarkDisplayOnly).
    void MarkChangeOf(const GameObject& object);
    // The record (the player) whose plain state the frame compares with its last look before a
    // change-driven component, wherever other work may have written it; none once it is gone.
    void WatchForChanges(Component& record) { watched_ = &record; }
    // A component whose frame reports its writes of the watched record (Component::
    // ReportsRecordWrites) wrote it: the record is looked at before the next change-driven one.
    void NoteRecordWrite() { watchedUnseen_ = true; }

private:
    friend class GameObject;
    friend class Animator;
    friend class Component;
    struct Routine {
        Component* owner;
        double due;
        std::function<void()> then;
    };
    struct Removal {
        GameObject* object;
        double due;
    };

    using ObjectList = std::vector<std::unique_ptr<GameObject>>;

    void Register(Component& component);
    void Register(Animator& animator);
    // The animator has a clip playing or a trigger set, so the animator step looks at it while
    // it is shown; hidden or removed, it is out of the step (Sleep).
    void Wake(const Animator& animator);
    void Sleep(const Animator& animator);
    void StepAnimators(float dt);
    // Asks the watched record (when something ran since the last look) and counts a change.
    void LookAtWatched();
    // A promise the frame relies on was broken (a build with TAPFORGE_FRAME_CHECKS): says which,
    // and stops the game.
    [[noreturn]] void BrokenPromise(const std::string& what);
    // In a build with TAPFORGE_FRAME_CHECKS: stops the game when the record changed although
    // nothing that ran since the last look could have written it, as `who` says.
    void CheckWatchedUnchanged(std::string_view who);
    // The same after game code that says it writes no record (a quiet event), unless something
    // before it may have written the record and the look is due anyway.
    void CheckQuietRun(std::string_view who);
    // In a build with TAPFORGE_FRAME_CHECKS: runs a component skipped for a change of the record's
    // busiest field alone, which it ignores, and stops the game if the run changed anything.
    void CheckBusiestIgnored(Component& c, float dt);
    // The revision a change-driven component compares with the one its last frame began at.
    std::uint64_t RevisionFor(const Component& c) const {
        return c.ignoresBusiestField_ ? stateRevision_ - busiestOnlyChanges_ : stateRevision_;
    }
    // The started components with frame work of their own, in creation order.
    void RebuildFrameList();
    // The component's frame work, unless it is hidden or (change-driven) nothing changed for it;
    // whether it ran.
    // The change-driven components lie in the change runs alone, so the others skip that test.
    template <bool kInChangeRun>
    bool UpdateOne(Component& c, float dt);
    // Takes the object and its subtree out of the scene. Each list that refers to one of them
    // gets a gap (or is swept, for lists that keep no places) in Compact, which then deletes them.
    void RemoveNow(GameObject& object);
    void Forget(GameObject& object);
    ObjectList& ListOf(const GameObject& object);
    void Adopt(ObjectList& list, std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> CloneTree(const GameObject& source, GameObject* parent);
    void RunRemovals();
    void FitRoots();
    void Compact();

    Log log_;
    Preferences preferences_;
    Random random_;
    Clock clock_;
    SpriteAtlas sprites_;
    AudioOutput* audio_ = nullptr;
    Announcer announcer_;
    LocalRewardedVideo rewardedVideo_{*this};
    std::optional<Point> pressPoint_;
    float canvasHeight_ = kLaidOutHeight;
    float laidOutHeight_ = kLaidOutHeight;
    std::string dataDirectory_;

    std::vector<ModalWindow> windows_;  // in the order they were added
    KeyFocus keyFocus_{*this};

    std::map<int, SceneBuilder> scenes_;
    int activeScene_ = -1;
    int requestedScene_ = -1;

    ObjectList roots_;
    ObjectList templates_;
    std::vector<Component*> components_;  // creation order; null once removed, until Compact
    std::vector<Component*> unawakened_;
    std::vector<Component*> unstarted_;
    std::vector<Component*> ready_;  // scratch of the first-frame step
    // What the frame walks: components_ without the unstarted, the removed and those without
    // frame work. Made again after a start, a removal or a compaction; its entries stay valid
    // through a frame, since removed objects are deleted only by Compact at the frame's end.
    std::vector<Component*> frameList_;
    bool frameListStale_ = true;
    // The runs of consecutive change-driven components in frameList_ ([begin, end)), each with the
    // revision at which all of them last skipped or were hidden, as nothing ran among them; an
    // empty run at the list's end closes it.
    struct ChangeRun {
        std::size_t begin;
        std::size_t end;
        std::uint64_t upToDate;
    };
    std::vector<ChangeRun> changeRuns_;
    std::vector<Animator*> animators_;  // null once removed, until Compact
    // Bit i % 64 of word i / 64: animators_[i] is shown and plays or waits for a trigger.
    std::vector<std::uint64_t> awake_;
    std::vector<Routine> routines_;
    std::vector<Removal> removals_;
    double nextRemoval_ = 0.0;  // no entry of removals_ is due before this
    // What the last removals left for Compact: the removed objects, the objects whose children
    // have gaps, whether roots_ or templates_ have gaps, and whether the lists that keep no places
    // must be swept.
    ObjectList removed_;
    std::vector<GameObject*> gapped_;
    bool rootsGapped_ = false;
    bool templatesGapped_ = false;
    bool sweepRemovals_ = false;
    bool sweepPending_ = false;

    double time_ = 0.0;
    bool quitRequested_ = false;
    std::uint64_t visualRevision_ = 0;
    std::uint64_t stateRevision_ = 0;
    AudioMixer mixer_{&stateRevision_};
    Component* watched_ = nullptr;
    std::uint64_t busiestOnlyChanges_ = 0;  // the looks that found only the busiest field changed
    bool watchedUnseen_ = true;  // something may have written the watched record since the last look
    std::function<void()> frameObserver_;
};

}  // namespace tf
