// The frame's animator step: which animators it steps and when an event's work on another one
// takes effect, when a clip's events fire, and when the picture is said to have moved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace tf {
namespace {

constexpr float kStep = 0.125f;  // frames that add up exactly

// An event of one animator (the actor) works on another (the target) in the frame it fires; the
// target's clip notes the frame of its first step after it started. One further on in creation
// order sees the work in this very step, one already stepped in the next; objects made meanwhile
// begin next frame, and a removal waits for the frame's end. 128 animators, so the step spans two
// words of its bookkeeping, and the clone's animator outgrows the engine's list of them mid-step.
TEST(AnimatorStep, WhatAnEventDoesToAnotherAnimatorTakesEffectInCreationOrder) {
    enum class Act { Trigger, Hide, Show, Destroy, Clone };
    struct Case {
        Act act;
        std::size_t actor;
        std::size_t target;
        int firesInFrame;  // 0: not in the frames played
    };
    const Case cases[] = {
        {Act::Trigger, 40, 50, 2}, {Act::Trigger, 40, 100, 2}, {Act::Trigger, 40, 10, 3}, {Act::Trigger, 100, 10, 3},
        {Act::Hide, 40, 50, 0},    {Act::Hide, 40, 100, 0},    {Act::Hide, 40, 10, 1},    {Act::Hide, 100, 10, 1},
        {Act::Show, 40, 50, 1},    {Act::Show, 40, 100, 1},    {Act::Show, 40, 10, 2},    {Act::Show, 100, 10, 2},
        {Act::Destroy, 40, 50, 1}, {Act::Destroy, 40, 100, 1}, {Act::Destroy, 40, 10, 1}, {Act::Destroy, 100, 10, 1},
        {Act::Clone, 40, 50, 3},   {Act::Clone, 100, 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.act) << " by " << c.actor << " on " << c.target);
        Engine engine;
        int frame = 0;
        std::vector<int> fired;
        const auto note = [&fired, &frame] { fired.push_back(frame); };
        // Each animator on an object of its own in a holder, which the work hides, shows or removes.
        std::vector<GameObject*> holders;
        std::vector<Animator*> animators;
        for (std::size_t i = 0; i < 128; ++i) {
            GameObject& holder = engine.CreateObject("h" + std::to_string(i));
            Animator& a = engine.CreateObject("a" + std::to_string(i), &holder).AddElement<Animator>();
            a.AddClip({"go", 10.0f, Motion::None, {}});
            holders.push_back(&holder);
            animators.push_back(&a);
        }
        Animator& target = *animators[c.target];
        target.AddClip({"noted", 10.0f, Motion::None, {{kStep * 0.5f, note}}});
        GameObject& made = engine.CreateTemplate("made");
        made.AddElement<Animator>().AddClip({"noted", 10.0f, Motion::None, {{kStep * 0.5f, note}}});
        made.GetElement<Animator>()->SetTrigger("noted");
        GameObject& targetHolder = *holders[c.target];
        const auto work = [&] {
            switch (c.act) {
                case Act::Trigger:
                    target.SetTrigger("noted");
                    break;
                case Act::Hide:
                    targetHolder.SetActive(false);
                    break;
                case Act::Show:
                    targetHolder.SetActive(true);
                    break;
                case Act::Destroy:
                    engine.Destroy(targetHolder);
                    break;
                case Act::Clone:
                    engine.Instantiate(made, *holders[0]);
                    break;
            }
        };
        animators[c.actor]->AddClip({"act", 10.0f, Motion::None, {{0.0f, work}}});
        for (Animator* a : animators) {
            if (a != &target) a->SetTrigger("go");
        }
        if (c.act == Act::Hide || c.act == Act::Show || c.act == Act::Destroy) target.SetTrigger("noted");
        engine.RunFrame(kStep);  // every clip but the actor's work starts at 0
        if (c.act == Act::Show) targetHolder.SetActive(false);
        animators[c.actor]->SetTrigger("act");
        for (frame = 1; frame <= 4; ++frame) engine.RunFrame(kStep);

        EXPECT_EQ(fired, c.firesInFrame == 0 ? std::vector<int>{} : std::vector<int>{c.firesInFrame});
        // The others all played on, each stepped once a frame whatever the work did.
        for (std::size_t i = 0; i < animators.size(); ++i) {
            if (i == c.actor || i == c.target) continue;
            ASSERT_NE(animators[i]->playing(), nullptr) << i;
            EXPECT_EQ(animators[i]->playTime(), 4 * kStep) << i;
        }
    }
}

// A step that reaches none of the playing clip's events only moves it on; each event still fires
// in the step that first reaches its time, those a step reaches in the order the clip lists them,
// and a trigger set and reset meanwhile, or another animator's, changes none of that.
TEST(AnimatorStep, AClipsEventsFireInTheStepThatReachesThem) {
    Engine engine;
    GameObject& o = engine.CreateObject("o");
    Animator& a = o.AddElement<Animator>();
    Animator& other = engine.CreateObject("other").AddElement<Animator>();
    std::vector<std::string> fired;
    const auto mark = [&fired](const char* name) { return [&fired, name] { fired.emplace_back(name); }; };
    a.AddClip({"play",
               1.0f,
               Motion::None,
               {{0.5f, mark("half")},
                {0.125f, mark("eighth")},
                {0.3f, mark("a")},
                {0.3f, mark("b")},
                {0.75f, nullptr},
                {1.0f, mark("end")},
                {0.0f, mark("start")},
                {-1.0f, mark("never")}}});
    a.AddClip({"pause", 0.5f});
    other.AddClip({"spin", 0.25f, Motion::None, {{0.25f, mark("spun")}}});
    const auto frame = [&](float dt) {
        fired.clear();
        engine.RunFrame(dt);
        return fired;
    };
    using Marks = std::vector<std::string>;

    a.SetTrigger("play");
    EXPECT_EQ(frame(kStep), Marks{"start"});
    EXPECT_EQ(frame(kStep), Marks{"eighth"});  // 0.125 exactly
    a.SetTrigger("pause");
    a.ResetTrigger("pause");
    other.SetTrigger("spin");
    EXPECT_EQ(frame(kStep), Marks{});  // 0.25
    EXPECT_EQ(frame(kStep), (Marks{"a", "b"}));
    other.SetTrigger("spin");
    other.ResetTrigger("spin");  // set and cancelled while it plays: it plays on to its event
    EXPECT_EQ(frame(kStep), (Marks{"half", "spun"}));
    EXPECT_EQ(frame(0.5f), Marks{"end"});  // past the event without a call
    EXPECT_EQ(a.playing(), nullptr);
    EXPECT_EQ(other.playing(), nullptr);

    // Started again, a long step reaches four events at once; set again while it plays, it
    // starts over from its beginning.
    a.SetTrigger("play");
    EXPECT_EQ(frame(kStep), Marks{"start"});
    EXPECT_EQ(frame(0.5f), (Marks{"half", "eighth", "a", "b"}));
    a.SetTrigger("play");
    EXPECT_EQ(frame(kStep), Marks{"start"});
    EXPECT_EQ(frame(kStep), Marks{"eighth"});
    // Hidden while it plays it stands still, shown again it goes on from where it stood.
    o.SetActive(false);
    EXPECT_EQ(frame(1.0f), Marks{});
    o.SetActive(true);
    EXPECT_EQ(frame(0.25f), (Marks{"a", "b"}));
    EXPECT_NE(a.playing(), nullptr);
    // A step back in time, which no front end makes, reaches the events it passes again.
    EXPECT_EQ(frame(-0.25f), Marks{});
    EXPECT_EQ(frame(0.25f), (Marks{"a", "b"}));
}

// The picture is said to have moved in a frame exactly when a clip played or started in it; a
// trigger set and reset, or one of a hidden animator, moves nothing.
TEST(AnimatorStep, AFrameMovesThePictureOnlyWhileAClipPlays) {
    Engine engine;
    GameObject& o = engine.CreateObject("o");
    Animator& a = o.AddElement<Animator>();
    a.AddClip({"go", 2 * kStep});
    engine.RunFrame(kStep);
    const auto moves = [&engine] {
        const std::uint64_t before = engine.visualRevision();
        engine.RunFrame(kStep);
        return engine.visualRevision() != before;
    };
    EXPECT_FALSE(moves());
    a.SetTrigger("go");
    a.ResetTrigger("go");
    EXPECT_FALSE(moves());
    a.SetTrigger("go");
    EXPECT_TRUE(moves());  // it starts
    EXPECT_TRUE(moves());
    EXPECT_TRUE(moves());  // and reaches its end
    EXPECT_FALSE(moves());

    o.SetActive(false);
    a.SetTrigger("go");
    EXPECT_FALSE(moves());
    o.SetActive(true);
    EXPECT_TRUE(moves());
    EXPECT_NE(a.playing(), nullptr);
}

// A trigger is found by its whole name, whatever its length: a name that differs in any one byte,
// or is one byte shorter or longer, sets nothing.
TEST(AnimatorStep, ATriggerIsFoundByItsWholeName) {
    Engine engine;
    for (std::size_t n = 2; n <= 20; ++n) {
        SCOPED_TRACE(n);
        std::string name;
        for (std::size_t i = 0; i < n; ++i) name += static_cast<char>('a' + i);
        Animator& a = engine.CreateObject(name).AddElement<Animator>();
        a.AddClip({name + "z", 1.0f});
        a.AddClip({name, 1.0f});
        a.AddClip({name.substr(1), 1.0f});
        for (std::size_t i = 0; i < n; ++i) {
            std::string other = name;
            other[i] = 'Z';
            a.SetTrigger(other);
        }
        a.SetTrigger(name.substr(0, n - 1));
        EXPECT_FALSE(a.busy());
        a.SetTrigger(std::string(name));  // the same text elsewhere
        EXPECT_TRUE(a.IsTriggerSet(name));
        EXPECT_FALSE(a.IsTriggerSet(name + "z"));
        EXPECT_FALSE(a.IsTriggerSet(name.substr(1)));
    }
    Animator& one = engine.CreateObject("one").AddElement<Animator>();
    one.AddClip({"a", 1.0f});
    one.SetTrigger("b");
    one.SetTrigger("");
    EXPECT_FALSE(one.busy());
    one.SetTrigger("a");
    EXPECT_TRUE(one.IsTriggerSet("a"));
}

}  // namespace
}  // namespace tf
