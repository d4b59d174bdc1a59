// Texts fit their boxes: drawn by our own rasteriser, no pixel of a text lies outside its label's
// box, at the longest values the game can reach; the label keeps its whole text, and an unchanged
// text is not measured again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CountAllocations.h"
#include "InkCheck.h"
#include "TestSupport.h"
#include "art/GameArt.h"
#include "render/SceneRenderer.h"
#include "render/SoftPainter.h"
#include "render/TextFit.h"

namespace tf {
namespace {

class TextFitTest : public test::GameTest {
protected:
    TextFitTest() : check(engine.log(), art) {}
    void Draw() { SceneRenderer().Draw(engine, check); }

    GameArt art;
    test::InkCheck check;
};

std::string Digits(int n) { return "1" + std::string(static_cast<std::size_t>(n - 1), '0'); }

TEST_F(TextFitTest, LongTextsShrinkThenAreCutInTheMiddleWithinTheirBoxes) {
    struct Case {
        std::string text;
        float size;
        Rect box;
        bool wrap;
        bool elided;
    };
    const std::string gold = "Gold: " + Digits(301) + ".00Ocvg";
    const std::vector<Case> cases = {
        {"999.99Qivg", 18, {20, 20, 110, 44}, false, false},
        {"Lv1E+300", 18, {20, 80, 96, 24}, false, false},
        {"HEAVNLY IMMORTAL", 17, {20, 120, 176, 20}, false, false},
        {"Name: WWWWWWWWWWWWWWWWWWWW", 18, {20, 150, 176, 26}, false, true},
        {gold, 28, {150, 200, 240, 36}, false, true},
        {"ATK: 1e+300", 17, {20, 250, 60, 20}, false, true},
        {"Ünïcödé ✓ ÄÖÜ ünïcödé ✓ äöü", 20, {20, 280, 120, 30}, false, true},
        {"fits", 18, {20, 320, 100, 24}, false, false},
        {"a text that wraps over a few lines and still is too long for its box by far", 18, {20, 360, 270, 80},
         true, false},
        {"x", 18, {20, 420, 4, 24}, false, true},  // not even the ellipsis: nothing
    };
    GameObject& root = engine.CreateObject("Root");
    root.SetRect({0, 0, 540, 960});
    std::vector<const Label*> labels;
    for (const Case& c : cases) {
        GameObject& o = engine.CreateObject("Label", &root);
        o.SetRect(c.box);
        Label& label = o.AddElement<Label>();
        label.SetText(c.text);
        label.fontSize = c.size;
        label.wrap = c.wrap;
        labels.push_back(&label);
    }
    Draw();
    EXPECT_TRUE(check.overflows.empty()) << check.Describe();
    EXPECT_EQ(check.drawn, static_cast<int>(cases.size()) - 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const FittedText& fit = labels[i]->fitted;
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(labels[i]->text(), c.text) << "the label keeps its whole text";
        EXPECT_EQ(fit.elided, c.elided);
        EXPECT_LE(fit.size, c.size);
        if (!c.elided) continue;
        EXPECT_EQ(fit.size, std::min(kLeastTextSize, c.box.h / kLineHeight));
        if (fit.text.empty()) continue;
        // The start and the end of the text around an ellipsis, the start no shorter.
        const std::size_t cut = fit.text.find("\xE2\x80\xA6");
        ASSERT_NE(cut, std::string::npos);
        EXPECT_EQ(c.text.compare(0, cut, fit.text, 0, cut), 0);
        const std::size_t tail = fit.text.size() - cut - 3;
        EXPECT_EQ(c.text.compare(c.text.size() - tail, tail, fit.text, cut + 3, tail), 0);
        // In letters, not bytes: a letter of the start may take more bytes than one of the end.
        const auto letters = [](std::string_view t) {
            return std::count_if(t.begin(), t.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; });
        };
        EXPECT_GE(letters(std::string_view(fit.text).substr(0, cut)) + 1, letters(std::string_view(fit.text).substr(cut + 3)));
    }
    EXPECT_EQ(labels[4]->fitted.text.substr(0, 7), "Gold: 1");
}

TEST_F(TextFitTest, TheMainSceneAtTheLongestValuesDrawsEveryTextInItsBox) {
    Open();
    const std::string longest = "999.99e78";  // "999.99Qivg", the longest price
    std::vector<std::string> script = {"set Player.gold 1e300",        "set Player.diamond 999e75",
                                       "set Player.swordEquiped true", "set Player.sword 1e300",
                                       "set Player.staffEquiped true", "set Player.staff 1e300",
                                       "set Player.goldPerSec 1e300",  "set Player.level 1e300",
                                       "set Player.goldMineLevel 1e300",
                                       "set Player.playerName \"Name: WWWWWWWWWWWWWWWWWWWW\""};
    for (const char* price : {"goldMinePrice", "swordPrice", "lightHelmetPrice", "lightArmorPrice",
                              "lightShieldPrice", "lightGlovesPrice", "lightBootsPrice", "goldRingPrice",
                              "mortalNecklacePrice", "bookOfLifePrice", "fireGodPillPrice", "scrollOfSinsPrice",
                              "havensWritPrice"}) {
        script.push_back(std::string("set Player.") + price + " " + longest);
    }
    for (const char* level : {"swordLevel", "lightHelmetLevel", "lightArmorLevel", "bookOfLifeLevel"}) {
        script.push_back(std::string("set Player.") + level + " 1e300");
    }
    script.push_back("frames 3");
    script.push_back("text Clicks.goldDisplay");
    const std::vector<std::string> printed = Script(script);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].size(), std::string("\"Gold: ").size() + 214 + std::string(".00Ocvg\"").size())
        << "the label keeps the whole amount";
    // Every tab's texts: the main tab is shown, the others are shown in turn.
    Draw();
    for (const char* tab : {"RelicsTab", "StatsTab"}) {
        for (const auto& root : engine.roots()) {
            std::function<void(GameObject&)> show = [&](GameObject& o) {
                if (o.name() == tab) o.SetActive(true);
                for (const auto& child : o.children()) show(*child);
            };
            show(*root);
        }
    }
    Draw();
    // And every window over it, one at a time.
    for (const auto& root : engine.roots()) {
        std::function<void(GameObject&)> each = [&](GameObject& o) {
            if (o.name() == "Windows") {
                for (const auto& window : o.children()) {
                    const bool was = window->activeSelf();
                    window->SetActive(true);
                    Draw();
                    window->SetActive(was);
                }
                return;
            }
            for (const auto& child : o.children()) each(*child);
        };
        each(*root);
    }
    EXPECT_GT(check.drawn, 40);
    EXPECT_TRUE(check.overflows.empty()) << check.Describe();
}

TEST_F(TextFitTest, AnUnchangedTextIsNotMeasuredAgain) {
    Open();
    Script({"set Player.gold 1e300", "frame"});
    Draw();
    EXPECT_GT(check.measured, 0);
    check.measured = 0;
    Draw();
    EXPECT_EQ(check.measured, 0);
    // A changed text is measured again, and only it.
    Script({"set Player.gold 1e299", "frame"});
    Draw();
    EXPECT_GT(check.measured, 0);
    EXPECT_LT(check.measured, 40);
}

TEST_F(TextFitTest, DrawingASettledSceneAllocatesNothing) {
    Open();
    Script({"set Player.gold 1e300", "frames 3"});
    SoftPainter painter(engine.log(), art);
    painter.FitTo(540, 960);
    const SceneRenderer look;
    const auto draw = [&] {
        painter.BeginFrame();
        look.Draw(engine, painter);
        painter.EndFrame();
    };
    draw();
    draw();
    const long before = test::Allocations();
    draw();
    EXPECT_EQ(test::Allocations() - before, 0);
}

}  // namespace
}  // namespace tf
