// The screenshot set: each script of tests/screens brings the game to one screen, as
// scripts/screenshots does for its pictures. Each screen is drawn as --screenshot draws it (the
// same start, the script, two frames, our own rasteriser) and must be a finished one: not blank,
// its key labels (the script's "#! shows NAME..." lines) shown and drawn in their colour where
// the layout puts them, no text outside its box and no text over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "InkCheck.h"
#include "TestSupport.h"
#include "app/Game.h"
#include "app/NameLookup.h"
#include "app/ScriptRunner.h"
#include "art/GameArt.h"
#include "render/SceneRenderer.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr float kFrame = 1.0f / 60.0f;  // as --screenshot runs its frames
constexpr int kFrames = 2;
constexpr std::size_t kLeastColours = 200;  // a blank or flat picture has far fewer
constexpr int kTolerance = 40;              // per channel, so the cores of smooth glyphs count
constexpr int kLeastInk = 12;               // pixels of a label's colour in its box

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

const GameObject* FindObject(const GameObject& o, std::string_view name) {
    if (o.name() == name) return &o;
    for (const auto& child : o.children()) {
        if (const GameObject* found = FindObject(*child, name)) return found;
    }
    return nullptr;
}

class ScreensTest : public ::testing::TestWithParam<std::string> {
protected:
    ScreensTest() : painter(engine.log(), art), check(engine.log(), art) {}

    // Starts the game as the binary does and plays the screen's script, then its frames.
    void Play(const fs::path& script) {
        CommandLine options;
        options.dataDir = dir.path();
        options.screenshot = dir.path() + "/screen.png";
        options.seed = 1;
        options.clock = ClockTime{12, 0};
        ASSERT_TRUE(StartGame(engine, options));
        std::ifstream file(script);
        ASSERT_TRUE(file.good()) << script;
        std::FILE* out = std::fopen("/dev/null", "w");
        ASSERT_NE(out, nullptr);
        ScriptRunner runner(engine, out);
        const int status = runner.Run(file);
        std::fclose(out);
        ASSERT_EQ(status, 0) << "the script " << script << " fails";
        for (int i = 0; i < kFrames && !engine.quitRequested(); ++i) engine.RunFrame(kFrame);
    }

    void Draw() {
        painter.FitTo(kWidth, kHeight);
        painter.BeginFrame();
        SceneRenderer().Draw(engine, painter);
        painter.EndFrame();
        SceneRenderer().Draw(engine, check);
    }

    std::size_t Colours() const {
        std::set<std::uint32_t> colours;
        const std::uint8_t* p = painter.pixels();
        for (int i = 0; i < kWidth * kHeight; ++i, p += 4) {
            colours.insert(static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
        }
        return colours.size();
    }

    // Pixels close to the colour inside the rect.
    int InkOf(const Rect& r, const Color& c) const {
        const int want[3] = {static_cast<int>(c.r * 255.0f + 0.5f), static_cast<int>(c.g * 255.0f + 0.5f),
                             static_cast<int>(c.b * 255.0f + 0.5f)};
        const int x0 = std::max(0, static_cast<int>(r.x)), x1 = std::min(kWidth, static_cast<int>(r.x + r.w));
        const int y0 = std::max(0, static_cast<int>(r.y)), y1 = std::min(kHeight, static_cast<int>(r.y + r.h));
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t* p = painter.pixels() + (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4u;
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
            for (const auto& root : engine.roots()) {
                if (object == nullptr) object = FindObject(*root, name);
            }
        }
        ASSERT_NE(object, nullptr) << "no such object";
        const Label* label = object->GetElement<Label>();
        ASSERT_NE(label, nullptr) << "not a label";
        EXPECT_TRUE(object->activeInHierarchy()) << "hidden";
        EXPECT_FALSE(label->text().empty());
        const Rect r = PlaceOnCanvas(*object);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= kWidth && r.y + r.h <= kHeight)
            << "off the canvas at " << r.x << ", " << r.y << " (" << r.w << " x " << r.h << ")";
        EXPECT_GE(InkOf(r, label->color), kLeastInk) << "\"" << label->text().substr(0, 40) << "\" is not drawn in "
                                                     << r.x << ", " << r.y << " (" << r.w << " x " << r.h << ")";
    }

    test::TempDir dir;
    Engine engine;
    GameArt art;
    SoftPainter painter;
    test::InkCheck check;
};

TEST_P(ScreensTest, IsAFinishedScreen) {
    const fs::path script = fs::path(TAPFORGE_TEST_DIR) / "screens" / (GetParam() + ".script");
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
}

INSTANTIATE_TEST_SUITE_P(Set, ScreensTest, ::testing::ValuesIn(ScreenNames()),
                         [](const ::testing::TestParamInfo<std::string>& screen) { return screen.param; });

}  // namespace
}  // namespace tf
