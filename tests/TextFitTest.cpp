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

// Draw sends the whole scene to an InkCheck in place of a painter for the screen. The tests then
// read its counts of texts drawn and measured, and its list of overflows.
class TextFitTest : public test::GameTest {
protected:
    TextFitTest() : check(engine.log(), art) {}
    void Draw() { SceneRenderer().Draw(engine, check); }

    // Must stay above `check`, whose constructor is handed it: members are built in the order of
    // their declaration.
    GameArt art;
    test::InkCheck check;
};

// A one followed by n - 1 zeros, so n digits in all: Digits(301) is 1e300 written out. n must be
// at least 1, as a negative count would turn into a huge length.
std::string Digits(int n) { return "1" + std::string(static_cast<std::size_t>(n - 1), '0'); }

TEST_F(TextFitTest, LongTextsShrinkThenAreCutInTheMiddleWithinTheirBoxes) {
    // `size` is the font size asked for, and `elided` says whether the text must still be cut
    // after shrinking as far as it may.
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
    // Ten labels, nine drawn: the last one's box has no room even for an ellipsis, so nothing of
    // it reaches the painter.
    EXPECT_EQ(check.drawn, static_cast<int>(cases.size()) - 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const FittedText& fit = labels[i]->fitted;
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(labels[i]->text(), c.text) << "the label keeps its whole text";
        EXPECT_EQ(fit.elided, c.elided);
        EXPECT_LE(fit.size, c.size);
        if (!c.elided) continue;
        // A text may be cut only once it can shrink no more. That is at the least text size, or
        // below it where the box is too low for a line of that size.
        EXPECT_EQ(fit.size, std::min(kLeastTextSize, c.box.h / kLineHeight));
        if (fit.text.empty()) continue;
        // The start and the end of the text around an ellipsis, the start no shorter.
        const std::size_t cut = fit.text.find("\xE2\x80\xA6");
        ASSERT_NE(cut, std::string::npos);
        EXPECT_EQ(c.text.compare(0, cut, fit.text, 0, cut), 0);
        // The ellipsis takes 3 bytes in UTF-8. In "Gold: 1…vg", 12 bytes long, the cut is at 7 and
        // the tail is 12 - 7 - 3 = 2 bytes.
        const std::size_t tail = fit.text.size() - cut - 3;
        EXPECT_EQ(c.text.compare(c.text.size() - tail, tail, fit.text, cut + 3, tail), 0);
        // In letters, not bytes: a letter of the start may take more bytes than one of the end.
        const auto letters = [](std::string_view t) {
            // Bytes of the form 10xxxxxx continue a letter and are skipped, so the two bytes of
            // "Ü" count once.
            return std::count_if(t.begin(), t.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; });
        };
        // The end may have one letter more than the start: 5 before the ellipsis and 6 after it
        // pass, 5 and 7 fail.
        EXPECT_GE(letters(std::string_view(fit.text).substr(0, cut)) + 1, letters(std::string_view(fit.text).substr(cut + 3)));
    }
    // Index 4 is the gold case, so new cases go after it. Its first digit must survive the cut.
    EXPECT_EQ(labels[4]->fitted.text.substr(0, 7), "Gold: 1");
}

// Where a drawn text's pixels fell, and how many lines of ink it has (rows with ink between
// rows without).
struct Ink {
    // The lower bounds start huge and the upper ones at 0, so the first inked pixel sets all four.
    // x1 and y1 lie one past the last inked pixel.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = 0, y1 = 0;
    int lines = 0;
};

// Counts each pixel that differs from the background as ink, so the frame must hold nothing but
// the text. Ink in rows 30 to 41 and 50 to 61 gives two lines, y0 = 30 and y1 = 62.
Ink InkOf(const SoftPainter& painter) {
    Ink ink;
    const std::uint8_t* px = painter.pixels();
    // The first pixel of the middle row, at 4 bytes a pixel. The boxes tested end at 220 of the
    // canvas's 960 units, well above the middle; a case reaching down there could spoil this
    // sample.
    const std::uint8_t* back = px + (static_cast<std::size_t>(painter.height() / 2) * static_cast<std::size_t>(painter.width())) * 4u;
    const std::uint8_t bare[3] = {back[0], back[1], back[2]};  // the canvas's middle is left bare
    bool inLine = false;
    for (int y = 0; y < painter.height(); ++y) {
        bool any = false;
        for (int x = 0; x < painter.width(); ++x) {
            const std::uint8_t* p = px + (static_cast<std::size_t>(y) * static_cast<std::size_t>(painter.width()) + static_cast<std::size_t>(x)) * 4u;
            if (p[0] == bare[0] && p[1] == bare[1] && p[2] == bare[2]) continue;
            any = true;
            ink.x0 = std::min(ink.x0, x);
            ink.x1 = std::max(ink.x1, x + 1);
            ink.y0 = std::min(ink.y0, y);
            ink.y1 = std::max(ink.y1, y + 1);
        }
        // A line is counted at its first inked row only, when the row above was bare.
        if (any && !inLine) ++ink.lines;
        inLine = any;
    }
    return ink;
}

TEST_F(TextFitTest, TextsFitIntoTheSameLinesAtEveryScaleAndKeepToTheirBoxes) {
    struct Case {
        std::string text;
        float size;
        Rect box;
        bool wrap;
        bool bold;
        TextAlign align;
    };
    // Capitals and figures: their lines of ink never touch, so they can be counted.
    const std::vector<Case> cases = {
        {"ROWS OF FIVE MONSTERS END IN A BOSS AND GOLD BUYS EQUIPMENT", 16, {20, 20, 150, 200}, true, false, TextAlign::Left},
        {"TAP THE MONSTER TO STRIKE IT", 22, {33.3f, 50.7f, 121.9f, 96.1f}, true, true, TextAlign::Center},
        {"GOLD: 123456789 AND MORE", 20, {10.5f, 20, 120, 26}, false, true, TextAlign::Center},
        {"999.99QIVG", 16, {20, 20, 88.2f, 44}, false, false, TextAlign::Right},
        {"WWWWWWWWWWWWWWWWWWWWWWWWWWWW", 16, {100, 50, 176, 26}, false, false, TextAlign::Left},
        {"LV 1E+300", 28, {7.7f, 9.1f, 41.3f, 19.9f}, false, true, TextAlign::Center},
    };
    // One label serves all cases. Its object needs no rectangle, because the box is passed
    // straight to FitText and DrawText.
    GameObject& object = engine.CreateObject("Label");
    Label& label = object.AddElement<Label>();
    struct Seen {
        FittedText fit;
        int lines = 0;
    };
    std::vector<Seen> atOne(cases.size());
    // Scale 1 must come first: its results fill `atOne`, which the other scales are compared with.
    for (const float scale : {1.0f, 0.83f, 1.5f, 2.0f, 3.0f}) {
        SoftPainter painter(engine.log(), art);
        painter.FitTo(static_cast<int>(std::lround(540.0f * scale)), static_cast<int>(std::lround(960.0f * scale)));
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(c.text + " at " + std::to_string(scale));
            label.SetText(c.text);
            label.fontSize = c.size;
            label.wrap = c.wrap;
            label.bold = c.bold;
            label.align = c.align;
            label.fitted = FittedText{};  // measured anew at this scale
            const FittedText fit = FitText(label, c.box.w, c.box.h, painter);
            painter.BeginFrame();
            const TextStyle style{fit.size, c.bold, Rgba(0xffffffff), c.align, c.wrap, 1.0f};
            // The shortened text is drawn only when something was cut; otherwise the label's own
            // text is.
            painter.DrawText(fit.elided ? fit.text : label.text(), c.box, style);
            const Ink ink = InkOf(painter);
            if (scale == 1.0f) {
                atOne[i] = {fit, ink.lines};
                // Without ink the bounds below would hold by themselves, so this also proves that
                // something was drawn. A wrapping case must really break into two lines or more.
                EXPECT_GE(ink.lines, c.wrap ? 2 : 1);
            } else {
                // Sizes are in canvas units, not pixels, so they must be equal at every scale. A
                // size that drifted with the scale could break lines elsewhere.
                EXPECT_EQ(fit.size, atOne[i].fit.size);
                EXPECT_EQ(fit.elided, atOne[i].fit.elided);
                EXPECT_EQ(fit.text, atOne[i].fit.text);
                EXPECT_EQ(ink.lines, atOne[i].lines) << "the same lines";
            }
            // Within the box's pixels, give or take the one a rounded up size may add.
            const Rect b = painter.ToPixels(c.box);
            EXPECT_GE(ink.x0, static_cast<int>(std::floor(b.x)));
            EXPECT_GE(ink.y0, static_cast<int>(std::floor(b.y)));
            // Only the right and bottom edges get the extra pixel. A box from 10.5 to 130.5 allows
            // ink from pixel 10 and an x1 of up to 132.
            EXPECT_LE(ink.x1, static_cast<int>(std::ceil(b.x + b.w)) + 1);
            EXPECT_LE(ink.y1, static_cast<int>(std::ceil(b.y + b.h)) + 1);
        }
    }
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
    // The frames let the game carry the new values into its labels before the text is read and
    // drawn.
    script.push_back("frames 3");
    script.push_back("text Clicks.goldDisplay");
    const std::vector<std::string> printed = Script(script);
    // Only the `text` line may print. A `set` line that failed would add an error line and stop
    // the test here.
    ASSERT_EQ(printed.size(), 1u);
    // 7 characters, 214 digits and 8 characters make 229, including the quotes that `text` prints
    // around its answer.
    EXPECT_EQ(printed[0].size(), std::string("\"Gold: ").size() + 214 + std::string(".00Ocvg\"").size())
        << "the label keeps the whole amount";
    // Every tab's texts: the main tab is shown, the others are shown in turn.
    Draw();
    // Both tabs are switched on and stay on, so the single Draw after the loop covers them
    // together.
    for (const char* tab : {"RelicsTab", "StatsTab"}) {
        for (const auto& root : engine.roots()) {
            // A std::function held by name, so that the lambda can call itself for the children.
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
                    // The window's own flag is kept and put back, so that the next window is not
                    // drawn with this one still open. No frame is run in between, so the scripts
                    // cannot react to the change.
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
    // An empty list of overflows proves nothing if hardly a text was drawn, hence this lower
    // bound.
    EXPECT_GT(check.drawn, 40);
    EXPECT_TRUE(check.overflows.empty()) << check.Describe();
}

TEST_F(TextFitTest, AnUnchangedTextIsNotMeasuredAgain) {
    Open();
    Script({"set Player.gold 1e300", "frame"});
    Draw();
    EXPECT_GT(check.measured, 0);
    // Reset between the draws, so the next check sees the second draw alone.
    check.measured = 0;
    Draw();
    EXPECT_EQ(check.measured, 0);
    // A changed text is measured again, and only it.
    Script({"set Player.gold 1e299", "frame"});
    Draw();
    EXPECT_GT(check.measured, 0);
    // Fitting one text can take several measurements as it shrinks and is cut, so this is a bound
    // and not an exact count.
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
    // Two draws to warm up: what is fitted, cached or grown on first use allocates here, ahead of
    // the count.
    draw();
    draw();
    // The counter is a running total, so only the difference across the third draw matters.
    // Nothing else may stand between the two readings.
    const long before = test::Allocations();
    draw();
    EXPECT_EQ(test::Allocations() - before, 0);
}

}  // namespace
}  // namespace tf
