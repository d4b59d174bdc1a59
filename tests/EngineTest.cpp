#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace tf {
namespace {

// Records every call the engine makes, as "name:call".
class Probe : public Component {
public:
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
    std::vector<std::string>* calls_;
    std::string name_;
};

TEST(Engine, CallsComponentsInCreationOrderAndStartsThemBeforeTheirFirstFrame) {
    Engine engine;
    std::vector<std::string> calls;
    GameObject& a = engine.CreateObject("a");
    a.AddComponent<Probe>(calls, "A");
    engine.CreateObject("b").AddComponent<Probe>(calls, "B");
    a.AddComponent<Probe>(calls, "C");
    engine.AwakePending();
    engine.RunFrame(0.1f);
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
    engine.RunFrame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"P:awake"}));
    root.SetActive(true);
    EXPECT_TRUE(child.activeInHierarchy());
    engine.RunFrame(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"P:awake", "P:start", "P:update"}));
}

TEST(Engine, RoutinesAndRemovalsHappenInTheFirstFrameThatReachesTheirTime) {
    Engine engine;
    std::vector<std::string> calls;
    GameObject& o = engine.CreateObject("o");
    auto& probe = o.AddComponent<Probe>(calls, "P");
    engine.RunFrame(0.25f);  // game time 0.25
    calls.clear();
    engine.StartRoutine(probe, "Later", 0.5f, [&] { calls.push_back("routine"); });
    GameObject& doomed = engine.CreateObject("doomed");
    engine.Destroy(doomed, 0.6f);
    engine.RunFrame(0.25f);  // 0.5
    engine.RunFrame(0.25f);  // 0.75: the routine is due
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
        void Start() override { engine().Destroy(gameObject(), 0.6f); }
        std::unique_ptr<Component> Clone() const override { return std::make_unique<SelfRemoving>(*this); }
    };
    templ.AddComponent<SelfRemoving>();
    engine.RunFrame(0.1f);
    EXPECT_TRUE(calls.empty());

    engine.Instantiate(templ, parent);  // between frames, as a tap is
    EXPECT_EQ(calls, (std::vector<std::string>{"T:awake"}));
    EXPECT_EQ(parent.children().size(), 1u);
    for (int i = 0; i < 6; ++i) engine.RunFrame(0.1f);  // starts at 0.2, due at 0.8
    EXPECT_EQ(parent.children().size(), 1u);
    engine.RunFrame(0.1f);
    EXPECT_EQ(parent.children().size(), 0u);
}

TEST(Engine, ATriggerFiredTwiceIsConsumedOnceAndAResetCancelsIt) {
    Engine engine;
    GameObject& o = engine.CreateObject("o");
    Animator& animator = o.AddElement<Animator>();
    int hits = 0;
    int ends = 0;
    animator.AddClip({"hit", 0.5f, Motion::Shake, {{0.0f, [&] { ++hits; }}, {0.5f, [&] { ++ends; }}}});
    animator.SetTrigger("hit");
    animator.SetTrigger("hit");
    engine.RunFrame(0.1f);
    EXPECT_EQ(hits, 1);
    animator.SetTrigger("hit");
    animator.ResetTrigger("hit");
    engine.RunFrame(0.1f);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(ends, 0);
    engine.RunFrame(0.4f);  // the clip reaches its end
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(animator.playing(), nullptr);
}

TEST(Engine, ASceneOpenedDuringAFrameReplacesTheOldOneAtItsEndButSparesSurvivors) {
    Engine engine;
    std::vector<std::string> calls;
    int builds = 0;
    engine.RegisterScene(1, [&](Engine& e) {
        ++builds;
        e.CreateObject("scene").AddComponent<Probe>(calls, "S" + std::to_string(builds));
    });
    engine.LoadScene(1);
    engine.ApplySceneLoad();
    GameObject& keeper = engine.CreateObject("keeper");
    keeper.AddComponent<Probe>(calls, "K");
    engine.DontDestroyOnLoad(keeper);
    engine.RunFrame(0.1f);
    calls.clear();

    engine.LoadScene(1);
    engine.RunFrame(0.1f);  // the old scene runs this frame, the new one is built at its end
    EXPECT_EQ(calls, (std::vector<std::string>{"S1:update", "K:update", "S2:awake"}));
    ASSERT_EQ(engine.roots().size(), 2u);
    EXPECT_EQ(engine.roots()[0]->name(), "keeper");
    EXPECT_EQ(engine.activeScene(), 1);
}

}  // namespace
}  // namespace tf
