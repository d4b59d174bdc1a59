// The screenshot set: each script of tests/screens brings the game to one screen, as
// scripts/screenshots does for its pictures. Each screen is drawn as --screenshot draws it (the
// same start, the script, two frames, our own rasteriser), at the canvas's own size, at smaller
// and larger scales and on taller screens, and must be a finished one: not blank, its key labels
// (the script's "#! shows NAME..." lines) shown and drawn in their colour where the layout puts
// them, every shown text inked, inside its box, over no other and no smaller than the least text
// size, and every shown button taking taps over at least 61 x 61 units. With
// TAPFORGE_SCREENS_OUT=DIR set, each picture is written there as SURFACE_SCREEN.ppm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "InkCheck.h"
#include "TestSupport.h"
#include "art/GameArt.h"
#include "play/Game.h"
#include "play/NameLookup.h"
#include "play/ScriptRunner.h"
#include "render/SceneRenderer.h"
#include "render/TextFit.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;  // as --screenshot runs its frames
constexpr int kFrames = 2;
constexpr std::size_t kLeastColours = 200;  // a blank or flat picture has far fewer
constexpr int kTolerance = 40;              // per channel, so the cores of smooth glyphs count
constexpr int kLeastInk = 12;               // pixels of a label's colour in its box

// A surface the screens are drawn on, in pixels: the scales a window or a phone's pixel ratio
// gives a 9:16 canvas, and the taller screens, whose canvas grows to 9:19.5 and 9:21.
struct Surface {
    const char* name;
    int width;
    int height;
};
constexpr Surface kSurfaces[] = {
    {"Scale1", 540, 960},      {"Scale0_83", 448, 797},   {"Scale0_976", 527, 937}, {"Scale1_03", 556, 989},
    {"Scale1_11", 599, 1066},  {"Scale1_5", 810, 1440},   {"Scale2", 1080, 1920},   {"Scale3", 1620, 2880},
    {"Tall19_5", 1080, 2340},  {"Tall21", 1080, 2520},    {"Tall21Small", 540, 1260},
};

std::vector<std::string> ScreenNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(TAPFORGE_TEST_DIR) / "screens")) {
        if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The names after "#! shows" in the script.
std::vector<std::string> KeyLabels(const fs::path& script) {
    std::vector<std::string> names;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string mark, verb;
        if (!(words >> mark >> verb) || mark != "#!" || verb != "shows") continue;
        for (std::string name; words >> name;) names.push_back(name);
    }
    return names;
}

using Case = std::tuple<std::string, Surface>;

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Surface& surface : kSurfaces) {
        for (const std::string& name : ScreenNames()) cases.emplace_back(name, surface);
    }
    return cases;
}

class ScreensTest : public ::testing::TestWithParam<Case> {
protected:
    ScreensTest() : painter(engine.log(), art), check(engine.log(), art) {}

    const Surface& surface() const { return std::get<1>(GetParam()); }
    float canvasHeight() const { return engine.canvasHeight(); }

    // Starts the game as the binary does and plays the screen's script, then its frames.
    void Play(const fs::path& script) {
        GameStart options;  // as --screenshot starts
        options.dataDir = dir.path();
        options.keepRecentLog = true;
        options.seed = 1;
        options.clock = ClockTime{12, 0};
        // A tall surface is known before the game starts, as a phone's is; the 9:19.5 one is
        // told afterwards, as a phone turned upright mid-game.
        const float tall = CanvasHeightFor(surface().width, surface().height);
        const bool later = surface().height * 18 == surface().width * 39;
        if (!later) engine.SetCanvasHeight(tall);
        ASSERT_TRUE(StartGame(engine, options));
        std::ifstream file(script);
        ASSERT_TRUE(file.good()) << script;
        std::FILE* out = std::fopen("/dev/null", "w");
        ASSERT_NE(out, nullptr);
        ScriptRunner runner(engine, out);
        const int status = runner.Run(file);
        std::fclose(out);
        ASSERT_EQ(status, 0) << "the script " << script << " fails";
        if (later) engine.SetCanvasHeight(tall);
        for (int i = 0; i < kFrames && !engine.quitRequested(); ++i) engine.RunFrame(kFrame);
    }

    void Draw() {
        painter.FitTo(surface().width, surface().height, canvasHeight());
        check.FitTo(surface().width, surface().height, canvasHeight());
        painter.BeginFrame();
        SceneRenderer().Draw(engine, painter);
        painter.EndFrame();
        SceneRenderer().Draw(engine, check);
        if (const char* out = std::getenv("TAPFORGE_SCREENS_OUT")) Save(fs::path(out) / (PictureName() + ".ppm"));
    }

    std::string PictureName() const { return std::string(surface().name) + "_" + std::get<0>(GetParam()); }

    // The picture as a binary PPM, to look at the screens drawn at every size.
    void Save(const fs::path& path) const {
        std::ofstream file(path, std::ios::binary);
        file << "P6\n" << painter.width() << " " << painter.height() << "\n255\n";
        const std::uint8_t* p = painter.pixels();
        for (int i = 0; i < painter.width() * painter.height(); ++i, p += 4) file.write(reinterpret_cast<const char*>(p), 3);
    }

    std::size_t Colours() const {
        std::set<std::uint32_t> colours;
        const std::uint8_t* p = painter.pixels();
        for (int i = 0; i < painter.width() * painter.height(); ++i, p += 4) {
            colours.insert(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
        }
        return colours.size();
    }

    // Pixels close to the colour inside the rect of the canvas.
    int InkOf(const Rect& place, const Color& c) const {
        const Rect r = painter.ToPixels(place);
        const int width = painter.width(), height = painter.height();
        const int want[3] = {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
                             static_cast<int>(c.b * 255.0f + 0.5f)};
        const int x0 = std::max(0, static_cast<int>(r.x)), x1 = std::min(width, static_cast<int>(r.x + r.w));
        const int y0 = std::max(0, static_cast<int>(r.y)), y1 = std::min(height, static_cast<int>(r.y + r.h));
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p =
                    painter.pixels() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4u;
                bool near = true;
                for (int k = 0; k < 3; ++k) near = near && std::abs(p[k] - want[k]) <= kTolerance;
                count += near ? 1 : 0;
            }
        }
        return count;
    }

    void ExpectShown(const std::string& name) {
        SCOPED_TRACE(name);
        const GameObject* object = nullptr;
        if (name.find('.') != std::string::npos) {
            std::string error;
            const std::optional<Target> target = Resolve(engine, name, error);
            ASSERT_TRUE(target.has_value()) << error;
            object = target->object != nullptr ? target->object
                                                : (target->element != nullptr ? &target->element->gameObject() : nullptr);
        } else {
            object = test::FindObject(engine, name);
        }
        ASSERT_NE(object, nullptr) << "no such object";
        const Label* label = object->GetElement<Label>();
        ASSERT_NE(label, nullptr) << "not a label";
        EXPECT_TRUE(object->activeInHierarchy()) << "hidden";
        EXPECT_FALSE(label->text().empty());
        const Rect r = PlaceOnCanvas(*object);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= kCanvasWidth && r.y + r.h <= canvasHeight())
            << "off the canvas at " << r.x << ", " << r.y << " (" << r.w << " x " << r.h << ")";
        const float pixelsPerUnit = painter.ToPixels({0, 0, 1, 1}).w;
        EXPECT_GE(static_cast<float>(InkOf(r, label->color)), static_cast<float>(kLeastInk) * pixelsPerUnit * pixelsPerUnit) << "\"" << label->text().substr(0, 40) << "\" is not drawn in "
                                                     << r.x << ", " << r.y << " (" << r.w << " x " << r.h << ")";
    }

    // Every shown label with a text that lies in view: fitted at the least text size or more,
    // and never cut to nothing.
    void ExpectReadable(const GameObject& o, const Rect* view) {
        if (!o.activeInHierarchy()) return;
        const Rect r = PlaceOnCanvas(o);
        const auto meets = [](const Rect& a, const Rect& b) {
            return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
        };
        if (view != nullptr && !meets(r, *view)) return;
        if (const Label* label = o.GetElement<Label>(); label != nullptr && !label->text().empty()) {
            const FittedText& fit = label->fitted;
            EXPECT_GE(fit.size, kLeastTextSize - 0.01f) << "\"" << label->text().substr(0, 40) << "\" in " << o.name();
            EXPECT_FALSE(fit.elided && fit.text.empty()) << "\"" << label->text().substr(0, 40) << "\" is cut to nothing";
            // Only the longest values the game can reach are cut.
            EXPECT_TRUE(!fit.elided || std::get<0>(GetParam()) == "longest")
                << "\"" << label->text().substr(0, 40) << "\" in " << o.name() << " is cut to \"" << fit.text << "\"";
        }
        const Rect inner = o.GetElement<ScrollView>() != nullptr ? r : Rect{};
        for (const auto& child : o.children()) ExpectReadable(*child, o.GetElement<ScrollView>() != nullptr ? &inner : view);
    }

    // Each shown button that lies whole in view takes a tap 30 units from its middle each way,
    // unless the canvas ends there.
    void ExpectTouchable() {
        SceneRenderer look;
        std::vector<SceneRenderer::Reachable> buttons;
        const Rect canvas{0, 0, kCanvasWidth, canvasHeight()};
        look.ReachableButtons(engine, canvas, buttons);
        for (const SceneRenderer::Reachable& b : buttons) {
            const Rect r = PlaceOnCanvas(*b.object);
            if (std::fabs(r.x + r.w * 0.5f - b.x) > 0.5f || std::fabs(r.y + r.h * 0.5f - b.y) > 0.5f) continue;  // cut by a view
            constexpr float kReach = SceneRenderer::kLeastTouch * 0.5f - 0.5f;
            const float probes[][2] = {{-kReach, 0}, {kReach, 0}, {0, -kReach}, {0, kReach}};
            for (const auto& d : probes) {
                const float x = b.x + d[0], y = b.y + d[1];
                if (x < 0 || y < 0 || x >= canvas.w || y >= canvas.h) continue;
                EXPECT_EQ(look.HitTest(engine, x, y).button, b.button)
                    << b.object->name() << " (" << r.w << " x " << r.h << ") takes no tap at " << x << ", " << y;
            }
        }
    }

    // The keyboard's focus ring, where a screen has one: its bright line runs whole along the top
    // and the bottom of the focused button's touch area, however large the pixels.
    void ExpectFocusRing() {
        const Element* focused = engine.keyFocus().focused();
        if (focused == nullptr) return;
        const Rect ring = SceneRenderer::TouchArea(PlaceOnCanvas(focused->gameObject()));
        constexpr float kCorner = SceneRenderer::kFocusRadius;
        constexpr float kLine = SceneRenderer::kFocusWidth;
        const Rect edges[] = {{ring.x + kCorner, ring.y, ring.w - 2 * kCorner, kLine},
                              {ring.x + kCorner, ring.y + ring.h - kLine, ring.w - 2 * kCorner, kLine}};
        for (const Rect& edge : edges) {
            // The rows the line covers whole, whatever their smoothed edges show.
            const Rect px = painter.ToPixels(edge);
            const float whole = std::floor(px.w) * (std::floor(px.h) - 1.0f);
            EXPECT_GE(static_cast<float>(InkOf(edge, SceneRenderer::kFocusColor)), 0.9f * whole)
                << "no ring around " << focused->gameObject().name() << " at " << edge.x << ", " << edge.y;
        }
    }

    test::TempDir dir;
    Engine engine;
    GameArt art;
    SoftPainter painter;
    test::InkCheck check;
};

TEST_P(ScreensTest, IsAFinishedScreen) {
    const fs::path script = fs::path(TAPFORGE_TEST_DIR) / "screens" / (std::get<0>(GetParam()) + ".script");
    const std::vector<std::string> keys = KeyLabels(script);
    ASSERT_FALSE(keys.empty()) << "the script names no key label";
    Play(script);
    if (HasFatalFailure()) return;
    Draw();
    EXPECT_GE(Colours(), kLeastColours) << "a blank picture";
    for (const std::string& key : keys) ExpectShown(key);
    EXPECT_GT(check.drawn, 0);
    EXPECT_TRUE(check.overflows.empty()) << check.Describe();
    EXPECT_EQ(check.Overlaps(), "");
    EXPECT_TRUE(check.inkless.empty()) << ::testing::PrintToString(check.inkless);
    EXPECT_TRUE(check.small.empty()) << ::testing::PrintToString(check.small);
    for (const auto& root : engine.roots()) ExpectReadable(*root, nullptr);
    // Touch areas are in canvas units: the same at every scale, told apart by the canvas's height.
    if (surface().width == 540 || surface().height * 18 == surface().width * 39) ExpectTouchable();
    ExpectFocusRing();
}

INSTANTIATE_TEST_SUITE_P(Set, ScreensTest, ::testing::ValuesIn(Cases()), [](const ::testing::TestParamInfo<Case>& c) {
    return std::get<1>(c.param).name + std::string("_") + std::get<0>(c.param);
});

}  // namespace
}  // namespace tf
