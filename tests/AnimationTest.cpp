// The effects behind the triggers: transitions as objects come into view, clip and button sounds,
// motions that depend on game time alone, and the floating damage text of a tap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "battle/Clicks.h"
#include "render/SceneRenderer.h"
#include "scenes/FloatingText.h"
#include "scenes/Layout.h"
#include "state/Player.h"

namespace tf {
namespace {

class HeardSounds final : public AudioOutput {
public:
    void Play(std::string_view clip) override { played.emplace_back(clip); }
    std::vector<std::string> played;
};

TEST(Animation, WhatComesIntoViewAppearsAndWhatStaysHiddenWaits) {
    Engine engine;
    HeardSounds heard;
    engine.SetAudioOutput(&heard);
    GameObject& window = engine.CreateObject("window");
    window.SetActive(false);
    GameObject& box = engine.CreateObject("box", &window);
    GameObject& hidden = engine.CreateObject("hidden", &window);
    hidden.SetActive(false);
    GameObject* objects[3] = {&window, &box, &hidden};
    Animator* animators[3];
    for (int i = 0; i < 3; ++i) {
        animators[i] = &objects[i]->AddElement<Animator>();
        // The window chimes as it appears.
        animators[i]->AddClip({std::string(kAppearTrigger), 0.2f, Motion::Appear, {}, 0.0f, 0.0f, i == 0 ? "chime" : ""});
    }
    engine.RunFrame(0.1f);
    EXPECT_EQ(animators[0]->playing(), nullptr) << "nothing appears that was never shown";

    window.SetActive(true);
    engine.RunFrame(0.05f);
    EXPECT_NE(animators[0]->playing(), nullptr);
    EXPECT_NE(animators[1]->playing(), nullptr);
    EXPECT_EQ(animators[2]->playing(), nullptr);
    EXPECT_EQ(heard.played, (std::vector<std::string>{"chime"}));
    // It starts from nothing and grows into place.
    EXPECT_EQ(PoseOf(*animators[1]).alpha, 0.0f);
    engine.RunFrame(0.1f);
    const MotionPose mid = PoseOf(*animators[1]);
    EXPECT_GT(mid.alpha, 0.5f);
    EXPECT_LT(mid.scale, 1.0f);
    engine.RunFrame(0.1f);
    EXPECT_EQ(animators[1]->playing(), nullptr);

    // Showing it again while it is shown changes nothing; the hidden child appears when shown.
    window.SetActive(true);
    hidden.SetActive(true);
    engine.RunFrame(0.01f);
    EXPECT_EQ(animators[0]->playing(), nullptr);
    EXPECT_NE(animators[2]->playing(), nullptr);
    engine.SetAudioOutput(nullptr);
}

TEST(Animation, AButtonClicksOnlyWhenItsPressCounts) {
    Engine engine;
    HeardSounds heard;
    engine.SetAudioOutput(&heard);
    Button& button = engine.CreateObject("button").AddElement<Button>();
    button.clickSound = "click";
    int presses = 0;
    button.onClick.push_back([&] { ++presses; });
    EXPECT_TRUE(button.Press());
    button.SetInteractable(false);
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(heard.played, (std::vector<std::string>{"click"}));
    engine.SetAudioOutput(nullptr);
}

// The pose of a clip after the same game time, reached in frames of different lengths.
MotionPose PoseAfter(Motion motion, float seconds, float dt) {
    Engine engine;
    Animator& a = engine.CreateObject("o").AddElement<Animator>();
    a.AddClip({"go", 0.6f, motion, {}, 10.0f, -80.0f});
    a.SetTrigger("go");
    engine.RunFrame(dt);  // starts at 0
    for (float t = 0.0f; t + dt * 0.5f < seconds; t += dt) engine.RunFrame(dt);
    return PoseOf(a);
}

TEST(Animation, MotionsFollowGameTimeWhateverTheFrames) {
    struct Case {
        Motion motion;
        bool moves;
        bool fades;
        bool tints;
    };
    const Case cases[] = {
        {Motion::Recoil, true, false, true}, {Motion::Fall, true, true, false},   {Motion::Rise, true, true, false},
        {Motion::Float, true, true, false},  {Motion::Fly, true, true, false},    {Motion::Pulse, false, false, false},
        {Motion::Appear, false, true, false}, {Motion::FadeIn, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.motion));
        const MotionPose window = PoseAfter(c.motion, 0.3f, 1.0f / 60.0f);
        const MotionPose headless = PoseAfter(c.motion, 0.3f, 0.05f);
        EXPECT_NEAR(window.dx, headless.dx, 0.05f);
        EXPECT_NEAR(window.dy, headless.dy, 0.05f);
        EXPECT_NEAR(window.scale, headless.scale, 1e-3f);
        EXPECT_NEAR(window.alpha, headless.alpha, 1e-3f);
        EXPECT_EQ(window.dx != 0.0f || window.dy != 0.0f, c.moves);
        EXPECT_EQ(window.alpha < 1.0f, c.fades);
        EXPECT_EQ(window.tint.g < 1.0f, c.tints);
        const MotionPose over = PoseAfter(c.motion, 0.7f, 0.05f);
        EXPECT_EQ(over.dx, 0.0f);
        EXPECT_EQ(over.alpha, 1.0f) << "back at rest once the clip is over";
    }
}

class FloatingTextTest : public test::GameTest {
protected:
    FloatingTextTest() {
        Open();
        Frame();
        clicks = &Get<Clicks>("Clicks");
    }
    // The floating texts in flight, oldest first.
    std::vector<const GameObject*> Texts() const {
        std::vector<const GameObject*> out;
        for (const auto& c : clicks->enemyWindow->children()) {
            if (IsFloatingText(*c)) out.push_back(c.get());
        }
        return out;
    }
    static Point Centre(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }
    // The animator of the monster's death.
    const Animator* monsterDeath() const {
        for (const auto& [name, field] : engine.FindComponent("EnemyManager")->wiredFields()) {
            if (name == "enemyDeadAnimation") return *std::get<Animator* const*>(field);
        }
        return nullptr;
    }

    Clicks* clicks = nullptr;
};

TEST_F(FloatingTextTest, ATapFloatsTheDamageOfAHitFromWhereItLanded) {
    Script({"set Player.swordEquiped true", "set Player.sword 1500", "frames 2"});
    const Rect& monster = clicks->gameObject().rect();
    // A scripted tap: from the monster's centre, a little above it.
    clicks->Clicked();
    ASSERT_EQ(Texts().size(), 1u);
    const GameObject& first = *Texts()[0];
    const Rect firstPlace = first.rect();
    EXPECT_EQ(first.GetElement<Label>()->text(), "-1.50K");
    EXPECT_NEAR(Centre(first.rect()).x, Centre(monster).x, 0.5f);
    EXPECT_LT(Centre(first.rect()).y, Centre(monster).y);
    EXPECT_GT(Centre(first.rect()).y, Centre(monster).y - 60.0f);

    // A tap of the pointer at (150, 300) of the canvas, below the stage's top by what the top bar leaves.
    engine.SetPressPoint(Point{150, 300});
    clicks->Clicked();
    engine.SetPressPoint(std::nullopt);
    ASSERT_EQ(Texts().size(), 2u);
    const Point second = Centre(Texts()[1]->rect());
    EXPECT_NEAR(second.x, 150.0f, 50.0f);
    EXPECT_NEAR(second.y, 300.0f - layout::kTopBarHeight, 50.0f);

    // Quick taps at one place fan out: no two texts in flight start at the same place.
    for (int i = 0; i < 4; ++i) clicks->Clicked();
    const std::vector<const GameObject*> texts = Texts();
    ASSERT_EQ(texts.size(), 6u);
    for (std::size_t i = 2; i < texts.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (j == 1) continue;  // the pointer's own
            EXPECT_FALSE(texts[i]->rect().x == texts[j]->rect().x && texts[i]->rect().y == texts[j]->rect().y)
                << i << " and " << j;
        }
    }
    // Each lives its 0.6 s.
    Script({"wait 0.6 0.01"});
    EXPECT_TRUE(Texts().empty());
    // With none in flight, the next starts where the first did.
    clicks->Clicked();
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0]->rect().x, firstPlace.x);
    EXPECT_EQ(Texts()[0]->rect().y, firstPlace.y);
}

TEST_F(FloatingTextTest, ATapOnTheMonstersBoxCountsWhileItFallsOrRecoils) {
    const GameObject& tap = clicks->gameObject();
    Button* button = tap.GetElement<Button>();
    // The top and bottom of the monster's box on the canvas, inside it.
    const Rect box = PlaceOnCanvas(tap);
    const float x = box.x + box.w * 0.5f;
    const float top = box.y + 4.0f;
    const float bottom = box.y + box.h - 4.0f;
    const SceneRenderer look;
    // A kill at level 1, the next monster standing: the dead one falls away.
    Script({"set Player.level 1", "set EnemyManager.enemyLevel 1", "call EnemyManager.CheckEnemyHealth", "frame 0.01",
            "set EnemyStats.enemyHealth 0", "frame 0.01", "frame 0.2"});
    ASSERT_NE(monsterDeath()->playing(), nullptr);
    EXPECT_GT(monsterDeath()->playTime(), 0.15f);
    EXPECT_EQ(look.HitTest(engine, x, top).button, button);
    EXPECT_EQ(look.HitTest(engine, x, bottom).button, button);
    Script({"set EnemyStats.enemyHealth 100", "call Clicks.Clicked", "frame 0.01", "frame 0.04"});  // a hit: it recoils
    EXPECT_EQ(look.HitTest(engine, x, top).button, button);
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

// Notes where each text is drawn.
class TextPlaces final : public Painter {
public:
    void FillRect(const Rect&, const Color&) override {}
    void FillRoundedRect(const Rect&, float, const Color&) override {}
    void StrokeRoundedRect(const Rect&, float, float, const Color&) override {}
    void DrawSprite(const Sprite&, const Rect&, const Color&) override {}
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style) override {
        if (text == wanted) places.push_back({box, style.color.a});
    }
    float TextWidth(std::string_view text, const TextStyle& style) override {
        return static_cast<float>(text.size()) * style.size * 0.5f;
    }
    void PushClip(const Rect&) override {}
    void PopClip() override {}

    struct Place {
        Rect box;
        float alpha;
    };
    std::string wanted;
    std::vector<Place> places;
};

// Less motion: the floating damage stays where it starts and still fades.
TEST_F(FloatingTextTest, LessMotionKeepsTheFloatingTextInPlaceAndFading) {
    Script({"set Player.swordEquiped true", "set Player.sword 1500", "frames 2"});
    clicks->Clicked();
    SceneRenderer look;
    auto drawn = [&] {
        TextPlaces painter;
        painter.wanted = "-1.50K";
        look.Draw(engine, painter);
        return painter.places;
    };
    Frame(0.01f);
    look.reducedMotion = true;
    const auto start = drawn();
    Frame(0.35f);
    look.reducedMotion = false;
    const auto moving = drawn();
    look.reducedMotion = true;
    const auto still = drawn();
    // The badge of the damage a second reads the same and never moves; the floating one rises
    // without the wish, and with it stays where it started, fading as ever.
    ASSERT_EQ(start.size(), moving.size());
    ASSERT_EQ(start.size(), still.size());
    int floating = 0;
    for (std::size_t i = 0; i < start.size(); ++i) {
        EXPECT_EQ(still[i].box.x, start[i].box.x) << i;
        EXPECT_EQ(still[i].box.y, start[i].box.y) << i;
        if (moving[i].box.y == start[i].box.y) continue;
        ++floating;
        EXPECT_LT(moving[i].box.y, start[i].box.y - 5.0f) << i;
        EXPECT_LT(still[i].alpha, start[i].alpha) << i;
    }
    EXPECT_EQ(floating, 1);
}

}  // namespace
}  // namespace tf
