#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace tf {
namespace {

// Records every call the engine makes, as "name:call".
class Probe : public Component {
public:
    // The log is passed by reference but kept as a pointer, so the copy made by Clone writes to
    // the same log under the same name. That is how a test sees the calls of a cloned template.
    Probe(std::vector<std::string>& calls, std::string name) : calls_(&calls), name_(std::move(name)) {}
    std::string_view ClassName() const override { return "Probe"; }
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update(float) override { Note("update"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "focus" : "blur"); }
    void OnApplicationQuit() override { Note("quit"); }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Probe>(*this); }
    void Note(const char* what) { calls_->push_back(name_ + ":" + what); }

private:
    // Not owned: the vector belongs to the test and has to be there whenever the engine calls the
    // component.
    std::vector<std::string>* calls_;
    std::string name_;
};

TEST(Engine, CallsComponentsInCreationOrderAndStartsThemBeforeTheirFirstFrame) {
    Engine engine;
    std::vector<std::string> calls;
    GameObject& a = engine.CreateObject("a");
    a.AddComponent<Probe>(calls, "A");
    engine.CreateObject("b").AddComponent<Probe>(calls, "B");
    // Added to the first object after B was made, so a walk object by object would give A, C, B.
    // The expected order A, B, C holds only if components run in the order they were created,
    // whatever object they are on.
    a.AddComponent<Probe>(calls, "C");
    engine.AwakePending();
    engine.RunFrame(0.1f);
    // The second frame adds updates but no further awake or start, which shows that each of those
    // comes once.
    engine.RunFrame(0.1f);
    engine.SetFocus(false);
    engine.Quit();
    const std::vector<std::string> expected = {
        "A:awake",  "B:awake",  "C:awake",  "A:start", "B:start", "C:start", "A:update", "B:update", "C:update",
        "A:update", "B:update", "C:update", "A:blur",  "B:blur",  "C:blur",  "A:quit",   "B:quit",   "C:quit"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(engine.quitRequested());
}

TEST(Engine, HiddenObjectsSkipTheirFrameWorkAndShownInHierarchyNeedsEveryParent) {
    Engine engine;
    std::vector<std::string> calls;
    GameObject& root = engine.CreateObject("root");
    GameObject& child = engine.CreateObject("child", &root);
    child.AddComponent<Probe>(calls, "P");
    root.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    // Being hidden holds back start and update but not awake, so the log has one entry after this
    // frame. The start comes with the first frame in which the object shows.
    engine.RunFrame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"P:awake"}));
    root.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    engine.RunFrame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"P:awake", "P:start", "P:update"}));
}

TEST(Engine, TheShownFlagFollowsEveryContainerThroughShowsHidesAndClones) {
    Engine engine;
    GameObject& root = engine.CreateObject("root");
    GameObject& middle = engine.CreateObject("middle", &root);
    GameObject& leaf = engine.CreateObject("leaf", &middle);
    GameObject& hiddenLeaf = engine.CreateObject("hiddenLeaf", &middle);
    hiddenLeaf.SetActive(false);
    GameObject& templ = engine.CreateTemplate("templ");
    // The template's first child is hidden by its own flag and the second is not. The clone has to
    // copy those flags, so later its children()[0] stays hidden while children()[1] shows.
    engine.CreateObject("part", &templ).SetActive(false);
    engine.CreateObject("shownPart", &templ);

    root.SetActive(false);
    // Made while an ancestor two levels up is hidden, as is the clone below. Both must take their
    // state from the container at birth, since no later hide reaches them to set it.
    GameObject& bornHidden = engine.CreateObject("bornHidden", &middle);
    GameObject& clone = engine.Instantiate(templ, leaf);
    for (const GameObject* o : {&middle, &leaf, &hiddenLeaf, &bornHidden, &clone, clone.children()[1].get()}) {
        EXPECT_FALSE(o->activeInHierarchy()) << o->name();
    }
    middle.SetActive(false);
    root.SetActive(true);  // the middle still hides what it holds
    EXPECT_TRUE(root.activeInHierarchy());
    EXPECT_FALSE(leaf.activeInHierarchy());
    // With root already shown, this one call has to reach the whole subtree, down to the clone's
    // children three levels below the middle.
    middle.SetActive(true);
    for (const GameObject* o : {&middle, &leaf, &bornHidden, &clone, clone.children()[1].get()}) {
        EXPECT_TRUE(o->activeInHierarchy()) << o->name();
    }
    EXPECT_FALSE(hiddenLeaf.activeInHierarchy());
    EXPECT_FALSE(clone.children()[0]->activeInHierarchy());
    // Its containers are all shown by now, so its own flag was the last thing hiding it.
    hiddenLeaf.SetActive(true);
    EXPECT_TRUE(hiddenLeaf.activeInHierarchy());
}

TEST(Engine, RemovalsInAnyOrderKeepTheOthersInOrderAndForgetAllTheRemovedHeld) {
    Engine engine;
    std::vector<std::string> calls;
    GameObject& parent = engine.CreateObject("parent");
    std::vector<GameObject*> children;
    for (int i = 0; i < 8; ++i) {
        GameObject& child = engine.CreateObject("c" + std::to_string(i), &parent);
        child.AddComponent<Probe>(calls, "P" + std::to_string(i));
        // Each child's clip fires "E<i>" 0.5 s after it begins, so the log tells whether an
        // animator still runs after its neighbours were removed.
        child.AddElement<Animator>().AddClip({"go", 1.0f, Motion::None, {{0.5f, [&calls, i] {
                                                                               calls.push_back("E" + std::to_string(i));
                                                                           }}}});
        children.push_back(&child);
    }
    GameObject& grandchild = engine.CreateObject("g", children[5]);
    grandchild.AddComponent<Probe>(calls, "G");
    engine.RunFrame(0.1f);  // everything has started
    for (GameObject* child : children) child->GetElement<Animator>()->SetTrigger("go");
    // Game time is 0.1 here, so the routine is due at 0.4. Its component goes with c6 at 0.3, and
    // the routine has to go with it.
    engine.StartRoutine(*children[6]->components()[0], "Never", 0.3f, [&] { calls.push_back("routine"); });
    // Two delays, asked for out of order; the grandchild goes with its parent before its own
    // removal is due, and one object is asked to go twice.
    engine.Destroy(*children[6], 0.2f);
    engine.Destroy(grandchild, 0.4f);
    engine.Destroy(*children[1], 0.2f);
    engine.Destroy(*children[5], 0.2f);
    engine.Destroy(*children[1], 0.2f);
    engine.Destroy(*children[3], 0.2f);
    // Due at 0.7, later than the others, so c7 outlives the first removals and its clip still
    // reaches the event at 0.5 s.
    engine.Destroy(*children[7], 0.6f);
    engine.RunFrame(0.1f);
    calls.clear();
    engine.RunFrame(0.1f);  // game time 0.3: four of them go, with the grandchild
    std::vector<std::string> names;
    for (const auto& child : parent.children()) names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"c0", "c2", "c4", "c7"}));
    // One Probe for each of the four children left. The animators are elements and aren't counted
    // here, and the grandchild's Probe has gone with c5.
    EXPECT_EQ(engine.components().size(), 4u);
    calls.clear();
    // These frames also pass 0.5, when the grandchild's own removal was due. It went at 0.3 with
    // its parent, so that request must find nothing left to remove.
    for (int i = 0; i < 6; ++i) engine.RunFrame(0.1f);  // 0.9: the routine's time and the events
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "routine"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "G:update"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "E0"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "E1"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "E7"), 1);
    names.clear();
    for (const auto& child : parent.children()) names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"c0", "c2", "c4"}));

    // What is made after the removals finds its place at the end, and can go again.
    GameObject& late = engine.CreateObject("late", &parent);
    // Without a delay the removal still waits for the next frame, so the list is unchanged when
    // late is destroyed on the next line. Of c0, c2, c4 and late, c2 and c4 remain.
    engine.Destroy(*parent.children()[0]);
    engine.Destroy(late);
    engine.RunFrame(0.1f);
    ASSERT_EQ(parent.children().size(), 2u);
    EXPECT_EQ(parent.children()[1]->name(), "c4");
}

TEST(Engine, AComponentRemovedBeforeItsFirstFrameNeverStarts) {
    Engine engine;
    std::vector<std::string> calls;
    GameObject& hidden = engine.CreateObject("hidden");
    hidden.SetActive(false);
    // Waiting has no removal of its own: it goes because the object that holds it does. It wakes
    // in the frame below but, being hidden, gets no start.
    engine.CreateObject("waiting", &hidden).AddComponent<Probe>(calls, "W");
    GameObject& soon = engine.CreateObject("soon");
    soon.AddComponent<Probe>(calls, "S");
    engine.Destroy(soon);
    engine.Destroy(hidden);
    engine.RunFrame(0.1f);  // S starts and runs this frame, then both go
    engine.RunFrame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"W:awake", "S:awake", "S:start", "S:update"}));
    EXPECT_TRUE(engine.roots().empty());
    EXPECT_TRUE(engine.components().empty());
}

TEST(Engine, RoutinesAndRemovalsHappenInTheFirstFrameThatReachesTheirTime) {
    Engine engine;
    std::vector<std::string> calls;
    GameObject& o = engine.CreateObject("o");
    auto& probe = o.AddComponent<Probe>(calls, "P");
    // Steps of 0.25 are exact in binary, so the sums 0.5 and 0.75 carry no rounding and the
    // routine's due time is met exactly.
    engine.RunFrame(0.25f);  // game time 0.25
    calls.clear();
    engine.StartRoutine(probe, "Later", 0.5f, [&] { calls.push_back("routine"); });
    GameObject& doomed = engine.CreateObject("doomed");
    engine.Destroy(doomed, 0.6f);
    engine.RunFrame(0.25f);  // 0.5
    engine.RunFrame(0.25f);  // 0.75: the routine is due
    // The routine comes after the update of the frame that reaches 0.75, not before it, and is
    // absent from the frame at 0.5.
    EXPECT_EQ(calls, (std::vector<std::string>{"P:update", "P:update", "routine"}));
    EXPECT_EQ(engine.roots().size(), 2u);
    engine.RunFrame(0.1f);  // 0.85, the removal is due at 0.85
    EXPECT_EQ(engine.roots().size(), 1u);
}

TEST(Engine, AFloatingCloneRemovesItselfSixTenthsOfASecondAfterItBegins) {
    Engine engine;
    std::vector<std::string> calls;
    GameObject& parent = engine.CreateObject("parent");
    GameObject& templ = engine.CreateTemplate("text");
    // A template's components never run; only its clones' do.
    templ.AddComponent<Probe>(calls, "T");

    class SelfRemoving : public Component {
    public:
        std::string_view ClassName() const override { return "SelfRemoving"; }
        // The delay is asked for in Start, so it counts from the clone's first frame and not from
        // Instantiate. Frames in between would postpone the removal.
        void Start() override { engine().Destroy(gameObject(), 0.6f); }
        std::unique_ptr<Component> Clone() const override { return std::make_unique<SelfRemoving>(*this); }
    };
    templ.AddComponent<SelfRemoving>();
    engine.RunFrame(0.1f);
    EXPECT_TRUE(calls.empty());

    engine.Instantiate(templ, parent);  // between frames, as a tap is
    // Awake has run by the time Instantiate returns, and the clone is already among the parent's
    // children; no frame is needed for either.
    EXPECT_EQ(calls, (std::vector<std::string>{"T:awake"}));
    EXPECT_EQ(parent.children().size(), 1u);
    for (int i = 0; i < 6; ++i) engine.RunFrame(0.1f);  // starts at 0.2, due at 0.8
    EXPECT_EQ(parent.children().size(), 1u);
    engine.RunFrame(0.1f);
    EXPECT_EQ(parent.children().size(), 0u);
}

// The forms count how often they are asked for a text.
int formCalls = 0;
void Whole(std::string& text, double number) {
    ++formCalls;
    text += std::to_string(static_cast<long long>(number));
}
void Hundreds(std::string& text, double number) {
    ++formCalls;
    // Integer division drops the last two digits: 1234 and 1250 both give 12 and so the same text,
    // "1200s". The test needs two numbers that differ while their text doesn't.
    text += std::to_string(static_cast<long long>(number) / 100) + "00s";
}

TEST(Engine, ALabelGivenTheSameNumberInTheSameFormDoesNothing) {
    Engine engine;
    Label& label = engine.CreateObject("o").AddElement<Label>();
    formCalls = 0;
    label.SetNumber(1234.0, Whole);
    EXPECT_EQ(label.text(), "1234");
    // The revision stands for what has to be drawn again. It is taken after the first write, so
    // later comparisons count only the changes made from here on.
    const auto revision = engine.visualRevision();
    label.SetNumber(1234.0, Whole);
    EXPECT_EQ(formCalls, 1);
    EXPECT_EQ(engine.visualRevision(), revision);

    label.SetNumber(1234.0, Hundreds);  // another form of the same number
    EXPECT_EQ(label.text(), "1200s");
    label.SetNumber(1250.0, Hundreds);  // another number, the same text: formatted, nothing to draw
    EXPECT_EQ(formCalls, 3);
    // Up by one for two calls: "1234" to "1200s" changed the text, while 1250 was formatted again
    // but gave the text already there.
    EXPECT_EQ(engine.visualRevision(), revision + 1);
    label.SetNumber(-0.0, Whole);  // equal to 0 but not the same bits
    label.SetNumber(0.0, Whole);
    EXPECT_EQ(formCalls, 5);
    // NaN is unequal even to itself, so a label comparing with == would format it on every call.
    // Compared by bits, the second call is skipped and the count rises by one, from 5 to 6.
    const double nan = std::nan("");
    label.SetNumber(nan, Whole);
    label.SetNumber(nan, Whole);
    EXPECT_EQ(formCalls, 6);

    // A text set directly forgets the number, so the same number is written again.
    label.SetNumber(1234.0, Whole);
    label.SetText("words");
    label.SetNumber(1234.0, Whole);
    EXPECT_EQ(label.text(), "1234");
    EXPECT_EQ(formCalls, 8);

    // A lasting text is known by where it lives; any other write makes the label forget it.
    static constexpr std::string_view kName = "SWORD";
    label.SetLastingText(kName);
    EXPECT_EQ(label.text(), "SWORD");
    label.SetLastingText(kName.substr(0, 3));  // the same place, fewer letters
    EXPECT_EQ(label.text(), "SWO");
    label.SetText("words");
    // The same place and length as the last lasting text, but "words" was written in between. Were
    // the old address still remembered, this call would be skipped and "words" would stay.
    label.SetLastingText(kName.substr(0, 3));
    EXPECT_EQ(label.text(), "SWO");
    label.SetNumber(7.0, Whole);
    label.SetLastingText(kName.substr(0, 3));
    EXPECT_EQ(label.text(), "SWO");
    // A default view has a null pointer and length 0; it must clear the label rather than count as
    // nothing given.
    label.SetLastingText({});
    EXPECT_EQ(label.text(), "");
}

TEST(Engine, ATriggerFiredTwiceIsConsumedOnceAndAResetCancelsIt) {
    Engine engine;
    GameObject& o = engine.CreateObject("o");
    Animator& animator = o.AddElement<Animator>();
    int hits = 0;
    int ends = 0;
    // One event at the very start and one at the very end of the clip, the two edges where an
    // event is easily missed or fired twice.
    animator.AddClip({"hit", 0.5f, Motion::Shake, {{0.0f, [&] { ++hits; }}, {0.5f, [&] { ++ends; }}}});
    animator.SetTrigger("hit");
    animator.SetTrigger("hit");
    engine.RunFrame(0.1f);
    EXPECT_EQ(hits, 1);
    animator.SetTrigger("hit");
    // Cancels only the trigger still waiting. The clip begun in the first frame plays on, as the
    // end event further down shows.
    animator.ResetTrigger("hit");
    engine.RunFrame(0.1f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(ends, 0);
    // The steps add up to 0.6 s, past the clip's 0.5 s, so the end event must fire in the same
    // frame that finishes the clip.
    engine.RunFrame(0.4f);  // the clip reaches its end
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(animator.playing(), nullptr);
}

TEST(Engine, AnimatorsStepInCreationOrderOnlyWhileShownAndBusy) {
    Engine engine;
    std::vector<std::string> calls;
    // Seventy animators, so their step spans more than one word of its bookkeeping.
    std::vector<Animator*> animators;
    for (int i = 0; i < 70; ++i) {
        Animator& a = engine.CreateObject("a" + std::to_string(i)).AddElement<Animator>();
        // The event sits at 0 s, so "go<i>" is logged in the frame the clip begins and marks when
        // each animator took its first step.
        a.AddClip({"go", 0.3f, Motion::None, {{0.0f, [&calls, i] { calls.push_back("go" + std::to_string(i)); }}}});
        animators.push_back(&a);
    }
    // An event that wakes one animator further on (it starts this frame) and one before (next frame).
    animators[65]->AddClip({"wake", 0.1f, Motion::None, {{0.0f, [&] {
                                                           animators[69]->SetTrigger("go");
                                                           animators[2]->SetTrigger("go");
                                                       }}}});
    animators[65]->SetTrigger("wake");
    // The step goes through the animators in creation order. When 65 fires its event, 69 is still
    // ahead and starts in this frame, while 2 has been passed and waits for the next.
    engine.RunFrame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"go69"}));
    engine.RunFrame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"go69", "go2"}));

    // A trigger set while hidden waits for the object to show; a clip hidden while it plays stands
    // still until then.
    calls.clear();
    GameObject& hidden = animators[40]->gameObject();
    hidden.SetActive(false);
    animators[40]->SetTrigger("go");
    engine.RunFrame(0.1f);
    EXPECT_TRUE(calls.empty());
    hidden.SetActive(true);
    engine.RunFrame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"go40"}));
    hidden.SetActive(false);
    for (int i = 0; i < 5; ++i) engine.RunFrame(0.1f);
    // Five hidden frames make 0.5 s, more than the clip's 0.3 s. Had its time run on while hidden,
    // nothing would be playing here.
    EXPECT_NE(animators[40]->playing(), nullptr);
    hidden.SetActive(true);
    engine.RunFrame(0.1f);
    engine.RunFrame(0.1f);
    EXPECT_NE(animators[40]->playing(), nullptr);  // 0.3 s of play, of which 0.1 s before it was hidden
    engine.RunFrame(0.1f);
    EXPECT_EQ(animators[40]->playing(), nullptr);
}

// A clip that only moves is stepped in line from what the animator keeps of it; what it keeps must
// follow the clip that plays: a clip with events started over it, a moving one after that, a copy.
TEST(Engine, AClipThatOnlyMovesGivesWayToOneWithEventsAndEndsOnTime) {
    Engine engine;
    GameObject& o = engine.CreateObject("o");
    Animator& animator = o.AddElement<Animator>();
    int marks = 0;
    animator.AddClip({"drift", 0.5f, Motion::Float});
    animator.AddClip({"hit", 0.375f, Motion::Shake, {{0.25f, [&] { ++marks; }}}});
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(0.125f);
    };
    animator.SetTrigger("drift");
    frames(2);
    animator.SetTrigger("hit");  // over the drift, which has no events
    frames(1);
    ASSERT_NE(animator.playing(), nullptr);
    EXPECT_EQ(animator.playing()->trigger, "hit");
    frames(1);
    EXPECT_EQ(marks, 0);
    frames(1);
    EXPECT_EQ(marks, 1);
    frames(1);
    EXPECT_EQ(animator.playing(), nullptr);

    animator.SetTrigger("drift");
    frames(2);
    Animator& copied = *engine.Instantiate(o, engine.CreateObject("parent")).GetElement<Animator>();
    frames(2);
    EXPECT_NE(animator.playing(), nullptr);
    EXPECT_NE(copied.playing(), nullptr);
    frames(1);  // 0.5 s of drift for both
    EXPECT_EQ(animator.playing(), nullptr);
    EXPECT_EQ(copied.playing(), nullptr);
    EXPECT_EQ(marks, 1);
}

TEST(Engine, ASceneOpenedDuringAFrameReplacesTheOldOneAtItsEndButSparesSurvivors) {
    Engine engine;
    std::vector<std::string> calls;
    int builds = 0;
    // The builder runs once per load, and the counter goes into the component's name, so S1 and S2
    // tell the first scene's component from the second's.
    engine.RegisterScene(1, [&](Engine& e) {
        ++builds;
        e.CreateObject("scene").AddComponent<Probe>(calls, "S" + std::to_string(builds));
    });
    engine.LoadScene(1);
    // LoadScene only asks for the scene. Outside a frame this call carries the request out, so the
    // keeper below is created after the first scene's object.
    engine.ApplySceneLoad();
    GameObject& keeper = engine.CreateObject("keeper");
    keeper.AddComponent<Probe>(calls, "K");
    engine.DontDestroyOnLoad(keeper);
    engine.RunFrame(0.1f);
    calls.clear();

    engine.LoadScene(1);
    engine.RunFrame(0.1f);  // the old scene runs this frame, the new one is built at its end
    // S2 has woken but not started: it is built after this frame's updates, so its start belongs
    // to the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"S1:update", "K:update", "S2:awake"}));
    ASSERT_EQ(engine.roots().size(), 2u);
    // The old scene's root stood before the keeper. With it gone the survivor moves to the front
    // and the new scene's root comes after it.
    EXPECT_EQ(engine.roots()[0]->name(), "keeper");
    EXPECT_EQ(engine.activeScene(), 1);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// A scene laid out for the least height: a canvas that grows, holding one object of each anchor.
void BuildAnchors(Engine& engine) {
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.SetRect({0, 0, 540, 960});
    const auto add = [&](const char* name, Rect r, Anchor anchor) -> GameObject& {
        GameObject& o = engine.CreateObject(name, &canvas);
        o.SetRect(r);
        o.SetAnchor(anchor);
        return o;
    };
    add("Top", {0, 0, 540, 100}, Anchor::Top);
    add("Bottom", {0, 540, 540, 420}, Anchor::Bottom);
    GameObject& area = add("Area", {0, 100, 540, 440}, Anchor::Stretch);
    add("Middle", {150, 400, 240, 240}, Anchor::Centre);
    GameObject& picture = engine.CreateObject("Picture", &area);
    picture.SetRect({0, 0, 540, 440});
    picture.SetAnchor(Anchor::Cover);
    GameObject& list = engine.CreateObject("List", &area);
    list.SetRect({0, 0, 540, 440});
    list.AddElement<ScrollView>().contentHeight = 1000;
    list.SetAnchor(Anchor::Stretch);
    canvas.SetAnchor(Anchor::Stretch);
}

GameObject* Find(GameObject& o, std::string_view name) {
    if (o.name() == name) return &o;
    for (const auto& c : o.children()) {
        if (GameObject* found = Find(*c, name)) return found;
    }
    return nullptr;
}

Rect RectOf(const Engine& engine, std::string_view name) {
    const GameObject* o = engine.roots().empty() ? nullptr : Find(*engine.roots().front(), name);
    EXPECT_NE(o, nullptr) << name;
    return o != nullptr ? o->rect() : Rect{};
}

TEST(Engine, AnchoredObjectsFollowTheCanvasHeightAndComeBackExactly) {
    Engine engine;
    engine.RegisterScene(0, BuildAnchors);
    engine.LoadScene(0);
    engine.ApplySceneLoad();
    const auto rect = [&](std::string_view name) { return RectOf(engine, name); };
    const Rect before[] = {rect("Top"), rect("Bottom"), rect("Area"), rect("Middle"), rect("Picture")};

    ScrollView& list = *Find(*engine.roots().front(), "List")->GetElement<ScrollView>();
    list.SetOffset(560);  // at the end of the list
    engine.SetCanvasHeight(1260);
    EXPECT_EQ(engine.roots().front()->rect().h, 1260);
    EXPECT_EQ(list.offset(), 260);  // the taller view shows the end from higher up
    EXPECT_EQ(rect("Top").y, 0);
    EXPECT_EQ(rect("Bottom").y, 840);  // still ending at the canvas's foot
    EXPECT_EQ(rect("Area").h, 740);
    EXPECT_EQ(rect("Middle").y, 550);
    // The picture fills the taller area keeping its shape, its sides past the canvas's.
    const Rect picture = rect("Picture");
    EXPECT_EQ(picture.h, 740);
    EXPECT_NEAR(picture.w / picture.h, 540.0f / 440.0f, 1e-4f);
    EXPECT_NEAR(picture.x + picture.w * 0.5f, 270.0f, 1e-3f);

    // Turned back, and through heights out of range, every rect is what it was.
    for (float h : {1100.0f, 5000.0f, std::nanf(""), -3.0f, 960.0f}) engine.SetCanvasHeight(h);
    const Rect after[] = {rect("Top"), rect("Bottom"), rect("Area"), rect("Middle"), rect("Picture")};
    for (std::size_t i = 0; i < std::size(before); ++i) {
        EXPECT_EQ(after[i].x, before[i].x);
        EXPECT_EQ(after[i].y, before[i].y);
        EXPECT_EQ(after[i].w, before[i].w);
        EXPECT_EQ(after[i].h, before[i].h);
    }
    engine.SetCanvasHeight(5000);
    EXPECT_EQ(engine.canvasHeight(), Engine::kTallestHeight);
    engine.SetCanvasHeight(std::nanf(""));
    EXPECT_EQ(engine.canvasHeight(), Engine::kLaidOutHeight);

    // A scene built while the canvas is tall is laid out for it at once.
    engine.SetCanvasHeight(1170);
    engine.LoadScene(0);
    engine.ApplySceneLoad();
    EXPECT_EQ(rect("Bottom").y, 750);
    EXPECT_EQ(rect("Area").h, 650);
    EXPECT_EQ(rect("Middle").y, 505);
}

}  // namespace
}  // namespace tf
