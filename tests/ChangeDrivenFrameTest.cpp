// Components that update only on change: they run in the frames where something they may read
// changed (the watched record, an object or element, a press, a command), and in no others.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Engine.h"
#include "state/Player.h"

namespace tf {
namespace {

// Counts its frames; change-driven or every frame.
class Counter : public Component {
public:
    explicit Counter(bool changeDriven) {
        if (changeDriven) UpdateOnChangeOnly();
    }
    std::string_view ClassName() const override { return "Counter"; }
    void Update(float) override { ++frames; }
    int frames = 0;
};

// Writes the record's gold in its frame when asked to, as the monster does on a kill.
class Writer : public Component {
public:
    std::string_view ClassName() const override { return "Writer"; }
    void Update(float) override {
        if (pay) player->gold += 1;
        pay = false;
    }
    Player* player = nullptr;
    bool pay = false;
};

struct Fixture {
    Engine engine;
    GameObject& root = engine.CreateObject("root");
    Player& player = root.AddComponent<Player>();
    Writer& writer = root.AddComponent<Writer>();
    GameObject& shown = engine.CreateObject("shown", &root);
    Counter& onChange = shown.AddComponent<Counter>(true);
    Counter& always = shown.AddComponent<Counter>(false);
    Label& label = shown.AddElement<Label>();

    Fixture() {
        writer.player = &player;
        engine.AwakePending();
        Frames(3);  // the first frame runs everything; then the scene rests
        onChange.frames = 0;
        always.frames = 0;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(1.0f / 60.0f);
    }
};

TEST(ChangeDrivenFrame, RestsWhileNothingChangesAndRunsInTheFrameOfAChangeAndTheNext) {
    Fixture f;
    f.Frames(10);
    EXPECT_EQ(f.onChange.frames, 0);
    EXPECT_EQ(f.always.frames, 10);

    // A component earlier in the order writes the record: the change reaches this very frame.
    f.writer.pay = true;
    f.Frames(1);
    EXPECT_EQ(f.onChange.frames, 1);
    f.Frames(5);
    EXPECT_LE(f.onChange.frames, 2);
    const int settled = f.onChange.frames;
    f.Frames(5);
    EXPECT_EQ(f.onChange.frames, settled);
}

TEST(ChangeDrivenFrame, EveryKindOfChangeBetweenFramesWakesIt) {
    struct Case {
        const char* what;
        void (*change)(Fixture&);
    };
    const Case cases[] = {
        {"a field of the record written directly, as a script's set", [](Fixture& f) { f.player.diamond += 1; }},
        {"the record's name", [](Fixture& f) { f.player.playerName = "Name: Someone"; }},
        {"a label's text", [](Fixture& f) { f.label.SetText("changed"); }},
        {"an object shown", [](Fixture& f) { f.engine.CreateObject("new", &f.root); }},
        {"a command or press", [](Fixture& f) { f.engine.MarkStateChange(); }},
        {"a new mixer value", [](Fixture& f) { f.engine.mixer().SetFloat("volume", -80.0f); }},
        {"focus", [](Fixture& f) { f.engine.SetFocus(false); }},
    };
    for (const Case& c : cases) {
        Fixture f;
        c.change(f);
        f.Frames(1);
        EXPECT_EQ(f.onChange.frames, 1) << c.what;
    }
    // The same value written again is no change.
    Fixture f;
    f.label.SetText(std::string(f.label.text()));
    f.player.gold = f.player.gold;
    f.Frames(1);
    EXPECT_EQ(f.onChange.frames, 0);
}

TEST(ChangeDrivenFrame, ShownAgainItRunsAtOnceEvenIfNothingChangedMeanwhile) {
    Fixture f;
    f.shown.SetActive(false);
    f.Frames(3);
    EXPECT_EQ(f.onChange.frames, 0);
    EXPECT_EQ(f.always.frames, 0);
    f.player.gold += 5;  // seen by nobody while hidden
    f.Frames(3);
    f.shown.SetActive(true);
    f.Frames(1);
    EXPECT_EQ(f.onChange.frames, 1);
    EXPECT_EQ(f.always.frames, 1);
}

TEST(ChangeDrivenFrame, TheRecordGoneTheFrameGoesOnWithoutIt) {
    Fixture f;
    f.engine.Destroy(f.root);
    f.Frames(3);
    GameObject& other = f.engine.CreateObject("other");
    Counter& later = other.AddComponent<Counter>(true);
    f.engine.AwakePending();
    f.Frames(3);
    EXPECT_EQ(later.frames, 1);
}

}  // namespace
}  // namespace tf
