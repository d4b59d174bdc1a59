// Components that update only on change: they run in the frames where something they may read
// changed (the watched record, an object or element, a press, a command), and in no others;
// what components, loops and events say of their writes is held to them in a test build.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/NumberText.h"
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

// Shows the record's gold or its diamonds, saying it ignores the gold.
class GoldBlind : public Component {
public:
    GoldBlind() {
        UpdateOnChangeOnly();
        IgnoresBusiestRecordField();
    }
    std::string_view ClassName() const override { return "GoldBlind"; }
    void Update(float) override {
        ++frames;
        if (shown != nullptr) shown->SetNumber(showGold ? player->gold : player->diamond, AppendDefault);
    }
    Player* player = nullptr;
    Label* shown = nullptr;
    bool showGold = false;
    int frames = 0;
};

// Writes the record when asked to, saying so or not, as the monster and the timers do.
class ReportingWriter : public Component {
public:
    ReportingWriter() { ReportsRecordWrites(); }
    std::string_view ClassName() const override { return "ReportingWriter"; }
    void Update(float) override {
        if (pay == 0) return;
        player->gold += 1;
        if (pay == 1) NoteRecordWrite();
        pay = 0;
    }
    Player* player = nullptr;
    int pay = 0;  // 1: writes and says so; 2: writes silently
};

struct Fixture {
    Engine engine;
    GameObject& root = engine.CreateObject("root");
    Player& player = root.AddComponent<Player>();
    Writer& writer = root.AddComponent<Writer>();
    ReportingWriter& reporter = root.AddComponent<ReportingWriter>();
    GameObject& shown = engine.CreateObject("shown", &root);
    Counter& onChange = shown.AddComponent<Counter>(true);
    Counter& always = shown.AddComponent<Counter>(false);
    Label& label = shown.AddElement<Label>();

    Fixture() {
        writer.player = &player;
        reporter.player = &player;
        engine.AwakePending();
        Frames(3);  // the first frame runs everything; then the scene rests
        onChange.frames = 0;
        always.frames = 0;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(1.0f / 60.0f);
    }
};

// A scene whose every-frame work reports its writes of the record, as the game's does, run as
// the game's loops run it: the record is looked at only once something may have written it.
struct ReportingFixture {
    Engine engine;
    GameObject& root = engine.CreateObject("root");
    Player& player = root.AddComponent<Player>();
    ReportingWriter& reporter = root.AddComponent<ReportingWriter>();
    Counter& onChange = root.AddComponent<Counter>(true);

    ReportingFixture() {
        reporter.player = &player;
        engine.AwakePending();
        Frames(3);
        onChange.frames = 0;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.RunFrame(1.0f / 60.0f, Engine::Outside::Marked);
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

TEST(ChangeDrivenFrame, WhatComponentsLoopsAndEventsSayOfTheirWritesIsHeldToThem) {
    {
        // A reported write reaches the change-driven component in the same frame, as any write.
        ReportingFixture f;
        f.reporter.pay = 1;
        f.Frames(1);
        EXPECT_EQ(f.onChange.frames, 1);
    }
    {
        // Under the game's own loop, a press or command between frames is seen; so is a write
        // with it.
        ReportingFixture f;
        f.Frames(3);
        EXPECT_EQ(f.onChange.frames, 0);
        f.player.gold += 2;
        f.engine.MarkStateChange();
        f.Frames(1);
        EXPECT_EQ(f.onChange.frames, 1);
    }
    {
        // Labels and objects that are only drawn wake nothing; an animation event wakes it
        // unless it is quiet.
        ReportingFixture f;
        GameObject& drawn = f.engine.CreateObject("drawn", &f.root);
        drawn.MarkDisplayOnly();
        Label& text = f.engine.CreateObject("text", &drawn).AddElement<Label>();
        Animator& animator = drawn.AddElement<Animator>();
        int calls = 0;
        animator.AddClip({"loud", 0.1f, Motion::None, {{.time = 0.0f, .call = [&calls] { ++calls; }}}});
        animator.AddClip({"quiet", 0.1f, Motion::None, {{.time = 0.0f, .call = [&calls] { ++calls; }, .quiet = true}}});
        f.Frames(3);
        const int settled = f.onChange.frames;
        text.SetText("drawn only");
        drawn.SetActive(false);
        drawn.SetActive(true);
        animator.SetTrigger("quiet");
        f.Frames(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(f.onChange.frames, settled);
        animator.SetTrigger("loud");
        f.Frames(2);
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(f.onChange.frames, settled + 1);
    }
    {
        // A component that ignores the gold rests through the gold's changes alone (a test build
        // runs it anyway, to hold it to that), and follows every other change of the record.
        ReportingFixture f;
        GoldBlind& blind = f.root.AddComponent<GoldBlind>();
        blind.player = &f.player;
        blind.shown = &f.root.AddElement<Label>();
        f.engine.AwakePending();
        f.Frames(3);
        f.onChange.frames = 0;
        f.reporter.pay = 1;  // the gold alone
        f.Frames(2);
        EXPECT_EQ(f.onChange.frames, 1);
        f.player.diamond = 7;
        f.player.gold += 1;
        f.engine.MarkStateChange();
        f.Frames(1);
        EXPECT_EQ(blind.shown->text(), "7");
    }
}

#ifdef TAPFORGE_FRAME_CHECKS
// A build for testing stops the game where a promise was broken, rather than let a component
// show stale state.
TEST(ChangeDrivenFrameDeathTest, ABrokenPromiseStopsATestBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            ReportingFixture f;
            f.reporter.pay = 2;
            f.Frames(1);
        },
        "changed unseen after ReportingWriter");
    EXPECT_DEATH(
        {
            ReportingFixture f;
            f.player.gold += 1;  // a direct write the game's loop was not told of
            f.Frames(1);
        },
        "between frames");
    EXPECT_DEATH(
        {
            ReportingFixture f;
            Animator& animator = f.root.AddElement<Animator>();
            Player& player = f.player;
            animator.AddClip({"pay", 0.1f, Motion::None,
                              {{.time = 0.0f, .call = [&player] { player.gold += 1; }, .quiet = true}}});
            f.Frames(1);
            animator.SetTrigger("pay");
            f.Frames(1);
        },
        "quiet animation event");
    EXPECT_DEATH(
        {
            ReportingFixture f;
            GameObject& drawn = f.engine.CreateObject("drawn", &f.root);
            drawn.MarkDisplayOnly();
            drawn.AddComponent<Counter>(true);
            f.engine.AwakePending();
            f.Frames(2);
        },
        "change-driven on a display-only object");
    EXPECT_DEATH(
        {
            ReportingFixture f;
            GoldBlind& blind = f.root.AddComponent<GoldBlind>();
            blind.player = &f.player;
            blind.shown = &f.root.AddElement<Label>();
            blind.showGold = true;  // it says it ignores the gold, and shows it
            f.engine.AwakePending();
            f.Frames(2);
            f.reporter.pay = 1;
            f.Frames(1);
        },
        "GoldBlind changed what it shows on a change of the gold alone");
}
#endif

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
