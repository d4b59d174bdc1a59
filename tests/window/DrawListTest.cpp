// Drawing only what changed must leave the same pixels as drawing the whole frame. Each case draws
// a frame whole, changes the scene, draws the next frame by the changed parts over it, as the
// window does, and compares it with the next frame drawn whole. And
// the recording and comparison of a settled main scene allocate nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "CountAllocations.h"
#include "render/DrawList.h"
#include "render/SceneRenderer.h"
#include "render/SoftPainter.h"
#include "scenes/Scenes.h"
#include "sdl/GameWindow.h"
#include "state/Player.h"

namespace tf {
namespace {

// Checks the incremental drawing of DrawList with a real Engine and scenes built by hand. Most
// pixel checks go through DrawTwice: a list records a frame and replays it into one Target, the
// scene is changed, and a second recording tells which parts to redraw over the old pixels. A
// second Target gets the changed scene straight from SceneRenderer, and the two framebuffers are
// compared byte by byte. The remaining tests look at the list's changed rectangles without
// comparing pixels, and one counts allocations over many frames. The two recordings must go into
// the same list, since the second is compared with the first.
class NoArt final : public Assets {
public:
    // An empty picture will do, as the scenes drawn with these assets hold only panels, labels and
    // buttons.
    Picture PaintSprite(std::string_view, int, int) const override { return {}; }
    std::vector<std::int16_t> Sound(std::string_view, int) const override { return {}; }
};

// A framebuffer in memory and our own rasteriser drawing into it, as in the window.
class Target {
public:
    // The framebuffer gets its size here, before anything draws, and every Target gets the same
    // one, which FirstDifference relies on.
    Target(const Assets& art, Log& log) : painter_(log, art) { painter_.FitTo(kWidth, kHeight); }

    SoftPainter& painter() { return painter_; }
    // The first pixel that differs, as "x,y", or empty.
    std::string FirstDifference(const Target& other) const {
        // Both buffers are read as tightly packed rows of four bytes a pixel, 270 * 480 * 4 =
        // 518400 bytes, and alpha counts as much as colour.
        const std::uint8_t* a = painter_.pixels();
        const std::uint8_t* b = other.painter_.pixels();
        for (int i = 0; i < kWidth * kHeight * 4; ++i) {
            // The byte index becomes a pixel index, then a column and a row: byte 1084 is in pixel
            // 271, which is "1,1" at a width of 270. These are framebuffer pixels, so double them
            // for canvas units.
            if (a[i] != b[i]) return std::to_string(i / 4 % kWidth) + "," + std::to_string(i / 4 / kWidth);
        }
        return {};
    }

    // Half the canvas's size: every canvas unit lands between pixels, as in a scaled window.
    static constexpr int kWidth = 270;
    static constexpr int kHeight = 480;

private:
    SoftPainter painter_;
};

// The panel comes back rather than its object; callers reach the object through gameObject() to
// hide it or make it a button. Panels added later to the same parent are drawn over earlier ones.
Panel& AddPanel(Engine& engine, GameObject& parent, const Rect& r, std::uint32_t rgba, float radius = 0.0f) {
    GameObject& o = engine.CreateObject("panel", &parent);
    o.SetRect(r);
    Panel& p = o.AddElement<Panel>();
    p.color = Rgba(rgba);
    p.radius = radius;
    return p;
}

// The canvas's root, filled with the interface's dark ground.
GameObject& AddCanvas(Engine& engine) {
    GameObject& root = engine.CreateObject("Canvas");
    root.SetRect({0, 0, kCanvasWidth, kCanvasHeight});
    // This ground becomes the root's child 0, so the panels a case adds start at child 1.
    AddPanel(engine, root, {0, 0, kCanvasWidth, kCanvasHeight}, 0x1d2230ff);
    return root;
}

// The two functions share nothing but the scene: change finds its objects again by their place
// under the root, so the order in which build adds them matters.
struct Case {
    // This becomes part of the test's name, for which GoogleTest takes only letters, digits and
    // underscores, and it must be unique among the cases.
    const char* name;
    const char* what;
    std::function<void(Engine&, GameObject&)> build;  // the first frame's scene
    std::function<void(GameObject&)> change;          // what differs in the next
};

// GoogleTest finds this by the argument's namespace, so it has to stay in the same one as Case.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class DrawListTest : public ::testing::TestWithParam<Case> {};

// Draws the scene whole, changes it, draws it by the changed parts and whole; the first pixel in
// which the two differ, or empty. `parts` is how many changed parts there were.
std::string DrawTwice(const std::function<void(Engine&, GameObject&)>& build,
                      const std::function<void(GameObject&)>& change, std::size_t& parts) {
    Log log;
    const NoArt art;
    Engine engine;
    GameObject& root = AddCanvas(engine);
    build(engine, root);

    const SceneRenderer look;
    DrawList list;
    Target shown(art, log);
    // The recording takes the painter because texts are measured by the painter that will draw
    // them. Nothing came before this frame, so it is replayed whole, without a region.
    list.Record(engine, look, shown.painter());
    shown.painter().BeginFrame();
    list.Replay(shown.painter());
    shown.painter().EndFrame();

    change(root);
    // This recording is compared with the previous one in the same list; a fresh list would have
    // no earlier frame to differ from.
    list.Record(engine, look, shown.painter());
    std::vector<SDL_Rect> updated;
    // The painter still holds the first frame's pixels. Whatever the changed parts fail to cover
    // stays as it was and shows up in the comparison below.
    GameWindow::DrawChangedParts(list, shown.painter(), updated);
    parts = updated.size();

    Target whole(art, log);
    whole.painter().BeginFrame();
    // The reference bypasses the list altogether, so a mistake in recording or replaying cannot
    // appear on both sides and cancel out.
    look.Draw(engine, whole.painter());
    whole.painter().EndFrame();
    return shown.FirstDifference(whole);
}

TEST_P(DrawListTest, DrawingTheChangedPartsGivesThePixelsOfTheWholeFrame) {
    const Case& c = GetParam();
    std::size_t parts = 0;
    EXPECT_EQ(DrawTwice(c.build, c.change, parts), "") << c.what;
    // Without this a case whose change had no effect would pass, as both frames would look alike.
    // DrawTwice has filled in the count by now.
    EXPECT_GT(parts, 0u) << c.what;
}

GameObject& Child(GameObject& root, std::size_t i) { return *root.children()[i]; }

const Case kCases[] = {
    {"SwapOrder", "two overlapping see-through panels swap places in the drawing order",
     [](Engine& e, GameObject& root) {
         // The panels share the square from 180 to 300 both ways. Being see-through, they blend
         // there to a different colour when their order swaps, though the same two looks are still
         // in the scene.
         AddPanel(e, root, {100, 100, 200, 200}, 0xe5484d99);
         AddPanel(e, root, {180, 180, 200, 200}, 0x5ad1e899);
     },
     [](GameObject& root) {
         Panel& a = *Child(root, 1).GetElement<Panel>();
         Panel& b = *Child(root, 2).GetElement<Panel>();
         const Rect ra = Child(root, 1).rect();
         const Color ca = a.color;
         Child(root, 1).SetRect(Child(root, 2).rect());
         a.color = b.color;
         Child(root, 2).SetRect(ra);
         b.color = ca;
     }},
    {"TwoBecomeOne", "two identical see-through panels become one",
     [](Engine& e, GameObject& root) {
         // Equal rectangles, colours and radii leave only the count to tell the frames apart. At
         // alpha 0x80 one panel covers about 50% of the ground and two about 75%, so losing one
         // must be noticed.
         AddPanel(e, root, {120, 300, 240, 120}, 0x4cc38a80, 10);
         AddPanel(e, root, {120, 300, 240, 120}, 0x4cc38a80, 10);
     },
     [](GameObject& root) { Child(root, 2).SetActive(false); }},
    {"OneBecomesTwo", "one see-through panel becomes two",
     [](Engine& e, GameObject& root) {
         AddPanel(e, root, {120, 300, 240, 120}, 0x4cc38a80, 10);
         // The twin is there from the start but hidden, so the change only has to show it and the
         // children keep their places.
         AddPanel(e, root, {120, 300, 240, 120}, 0x4cc38a80, 10).gameObject().SetActive(false);
     },
     [](GameObject& root) { Child(root, 2).SetActive(true); }},
    {"TextChanges", "a label's text changes over a panel",
     [](Engine& e, GameObject& root) {
         AddPanel(e, root, {20, 20, 300, 60}, 0x2a3142ff, 10);
         // The label is child 2, after the ground and the panel, and lies inside the panel: the
         // panel must be drawn again beneath the new text or the old letters would show through.
         GameObject& o = e.CreateObject("label", &root);
         o.SetRect({30, 30, 280, 40});
         o.AddElement<Label>().SetText("Gold: 1.50K");
     },
     [](GameObject& root) { Child(root, 2).GetElement<Label>()->SetText("Gold: 12.75M"); }},
    {"PanelsMove", "panels move, apart and onto each other, and one far away changes colour",
     [](Engine& e, GameObject& root) {
         AddPanel(e, root, {10, 10, 50, 50}, 0xf5c542ff, 10);
         AddPanel(e, root, {300, 500, 100, 40}, 0xe5484dcc);
         AddPanel(e, root, {400, 900, 100, 40}, 0xffffffff);
     },
     [](GameObject& root) {
         // Fractional places put the edges inside pixels: 33.3 on the canvas is 16.65 in the
         // half-size framebuffer. The redrawn part has to take in such partly covered pixels too.
         Child(root, 1).SetRect({33.3f, 17.7f, 50, 50});
         Child(root, 2).SetRect({320.5f, 510.25f, 100, 40});
         Child(root, 3).GetElement<Panel>()->color = Rgba(0x000000ff);
     }},
    {"StackReverses", "a stack of see-through panels reverses",
     [](Engine& e, GameObject& root) {
         for (int i = 0; i < 5; ++i) {
             // Each panel starts 20 further right and is 120 wide, so all five overlap between 180
             // and 220. Adding i to the top byte gives each its own colour, from 0x20408066 to
             // 0x24408066.
             AddPanel(e, root, {100.0f + 20.0f * static_cast<float>(i), 600, 120, 120},
                      0x20408066u + (static_cast<std::uint32_t>(i) << 24));
         }
     },
     [](GameObject& root) {
         // Children 1 and 5 trade looks, then 2 and 4; child 3 is the middle and stays.
         for (std::size_t i = 1; i <= 2; ++i) {
             GameObject& a = Child(root, i);
             GameObject& b = Child(root, 6 - i);
             const Rect r = a.rect();
             const Color color = a.GetElement<Panel>()->color;
             a.SetRect(b.rect());
             a.GetElement<Panel>()->color = b.GetElement<Panel>()->color;
             b.SetRect(r);
             b.GetElement<Panel>()->color = color;
         }
     }},
    {"FocusMoves", "the keyboard's focus ring moves from one button to another",
     [](Engine& e, GameObject& root) {
         AddPanel(e, root, {40, 100, 200, 60}, 0xf5c542ff, 10).gameObject().AddElement<Button>();
         AddPanel(e, root, {40, 300, 200, 60}, 0xf5c542ff, 10).gameObject().AddElement<Button>();
         // The first frame must already show a ring, so that the change has both an old ring to
         // erase and a new one to draw.
         e.keyFocus().Next();
     },
     [](GameObject& root) { root.engine().keyFocus().Next(); }},
};

INSTANTIATE_TEST_SUITE_P(Cases, DrawListTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// Scenes of overlapping see-through panels in which a few swap places, move, hide or show.
TEST(DrawList, RandomChangesToOverlappingPanelsLeaveNoStalePixels) {
    for (unsigned seed = 1; seed <= 24; ++seed) {
        // The seed alone sets the sequence of numbers, so a failure can be run again from the seed
        // in its message.
        std::mt19937 random(seed);
        auto number = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)); };
        // Both lambdas draw from the one generator, so the changes carry on where the building
        // stopped. DrawTwice calls each once, in that order.
        const auto build = [&](Engine& e, GameObject& root) {
            for (int i = 0; i < 24; ++i) {
                AddPanel(e, root,
                         {static_cast<float>(number(400)), static_cast<float>(number(800)),
                          static_cast<float>(20 + number(200)), static_cast<float>(20 + number(200))},
                         static_cast<std::uint32_t>(random()) | 0x40u, static_cast<float>(number(3) * 6))
                    .gameObject()
                    .SetActive(number(4) != 0);
            }
        };
        const auto change = [&](GameObject& root) {
            for (int n = 0; n < 4; ++n) {
                // The 1 skips the ground at child 0. Both picks may be the same panel, or hidden
                // ones, so a round can change nothing visible; that is why the number of parts is
                // not checked here.
                GameObject& a = Child(root, 1 + static_cast<std::size_t>(number(24)));
                GameObject& b = Child(root, 1 + static_cast<std::size_t>(number(24)));
                switch (number(3)) {
                    case 0: {  // a and b trade looks, so their order in the drawing swaps
                        const Rect r = a.rect();
                        // A copy of the whole panel, taken before a is overwritten, as b needs a's
                        // old colour and radius afterwards.
                        const Panel pa = *a.GetElement<Panel>();
                        a.SetRect(b.rect());
                        a.GetElement<Panel>()->color = b.GetElement<Panel>()->color;
                        a.GetElement<Panel>()->radius = b.GetElement<Panel>()->radius;
                        b.SetRect(r);
                        b.GetElement<Panel>()->color = pa.color;
                        b.GetElement<Panel>()->radius = pa.radius;
                        break;
                    }
                    case 1:  // a takes b's look: two of the same
                        a.SetRect(b.rect());
                        a.GetElement<Panel>()->color = b.GetElement<Panel>()->color;
                        a.GetElement<Panel>()->radius = b.GetElement<Panel>()->radius;
                        break;
                    default:
                        a.SetActive(!a.activeSelf());
                        break;
                }
            }
        };
        std::size_t parts = 0;
        EXPECT_EQ(DrawTwice(build, change, parts), "") << "seed " << seed;
    }
}

// The ring moving redraws where it was and where it went, nothing else.
TEST(DrawList, AMoveOfTheFocusRedrawsOnlyTheRings) {
    Log log;
    const NoArt art;
    Engine engine;
    GameObject& root = AddCanvas(engine);
    const Rect buttons[] = {{40, 100, 200, 60}, {300, 600, 40, 40}};
    for (const Rect& r : buttons) AddPanel(engine, root, r, 0xf5c542ff, 10).gameObject().AddElement<Button>();
    const SceneRenderer look;
    DrawList list;
    Target target(art, log);
    // The focus is set before the first recording, so the second differs from it only by the
    // ring's move. Nothing is drawn: the comparison alone is under test.
    engine.keyFocus().Next();
    list.Record(engine, look, target.painter());
    engine.keyFocus().Next();
    list.Record(engine, look, target.painter());
    const std::vector<Rect>& changed = list.Changed();
    ASSERT_FALSE(changed.empty());
    const auto within = [](const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    };
    for (const Rect& r : changed) {
        bool onARing = false;
        for (const Rect& b : buttons) {
            const Rect ring = SceneRenderer::TouchArea(b);
            const float edge = SceneRenderer::kFocusEdge + 1.0f;  // and a pixel's rounding
            // A changed rectangle must fit wholly inside one ring's surroundings. One rectangle
            // spanning both buttons, from 40,100 to 340,640, would fit neither and fail.
            onARing = onARing || within(r, {ring.x - edge, ring.y - edge, ring.w + 2 * edge, ring.h + 2 * edge});
        }
        EXPECT_TRUE(onARing) << r.x << ", " << r.y << " (" << r.w << " x " << r.h << ") is redrawn";
    }
}

TEST(DrawList, WhenNearlyEverythingChangesTheWholeCanvasIsDrawn) {
    std::size_t parts = 0;
    const auto build = [](Engine& e, GameObject& root) {
        for (int i = 0; i < 200; ++i) {
            // Twenty columns 27 apart and ten rows 96 apart span the 540 x 960 canvas. Each panel
            // is 30 x 100, so neighbours overlap by 3 and 4 and no gap is left.
            AddPanel(e, root, {static_cast<float>(i % 20) * 27.0f, static_cast<float>(i / 20) * 96.0f, 30, 100},
                     0x80808080);
        }
    };
    const auto change = [](GameObject& root) {
        // The ground at child 0 keeps its colour; the other 200 panels change.
        for (std::size_t i = 1; i < root.children().size(); ++i) {
            root.children()[i]->GetElement<Panel>()->color = Rgba(0x40c04080);
        }
    };
    EXPECT_EQ(DrawTwice(build, change, parts), "");
    // A single part shows that the many changes were drawn in one go instead of panel by panel;
    // the line above shows the pixels are still right.
    EXPECT_EQ(parts, 1u);
}

// Measures texts as their boxes and draws nothing: the recording and comparison alone.
class NoPainter final : public Painter {
public:
    void FillRect(const Rect&, const Color&) override {}
    void FillRoundedRect(const Rect&, float, const Color&) override {}
    void StrokeRoundedRect(const Rect&, float, float, const Color&) override {}
    void DrawSprite(const Sprite&, const Rect&, const Color&) override {}
    void DrawText(std::string_view, const Rect&, const TextStyle&) override {}
    float TextWidth(std::string_view text, const TextStyle& style) override {
        // Half the text size for each byte: 10 bytes at size 20 measure 100. It needs no font and
        // no memory, so the painter adds nothing to the count.
        return static_cast<float>(text.size()) * style.size * 0.5f;
    }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
};

TEST(DrawList, RecordingAndComparingTheMainSceneAllocatesNothingOnceSettled) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tapforge-drawlist-allocations";
    // Leftovers of an interrupted run are removed first, so the game starts from an empty data
    // directory.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Engine engine;
    engine.SetDataDirectory(dir.string());
    engine.log().SetKeepRecent(false);  // as in the window, where no script reads the log
    RegisterScenes(engine);
    engine.LoadScene(kMainGameScene);
    // LoadScene is followed by this call before the player is looked up, since the test runs no
    // frame in between that could bring the scene in.
    engine.ApplySceneLoad();
    auto* player = dynamic_cast<Player*>(engine.FindComponent("Player"));
    ASSERT_NE(player, nullptr);
    // The worn sword kills a monster every few frames: new pictures, texts, effects and clones.
    player->swordEquipped = true;
    player->sword = 1e6;

    const SceneRenderer look;
    DrawList list;
    NoPainter painter;
    std::size_t parts = 0;
    auto frames = [&](int count) {
        // The count covers the whole loop, so the game's own frame and the replaying must not
        // allocate either.
        const long before = test::Allocations();
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(0.2f);
            list.Record(engine, look, painter);
            parts += list.Changed().size();
            // Replaying each region goes through the list's clipping path too, though the painter
            // draws nothing.
            for (const Rect& region : list.Changed()) list.Replay(painter, region);
        }
        return test::Allocations() - before;
    };
    frames(3000);  // long enough for the texts to reach their longest
    // The parts of the warm-up are dropped, so the check below sees only the 600 measured frames.
    parts = 0;
    EXPECT_EQ(frames(600), 0);
    // Guards against an idle scene, in which allocating nothing would prove little: the frames
    // must average more than one changed part.
    EXPECT_GT(parts, 600u) << "every frame changes something";
    std::filesystem::remove_all(dir);
}

TEST(DrawList, AnUnchangedFrameHasNothingToDraw) {
    Log log;
    const NoArt art;
    Engine engine;
    GameObject& root = engine.CreateObject("Canvas");
    AddPanel(engine, root, {0, 0, 100, 100}, 0x4cc38a80);
    // The twin makes the comparison pair equal items one to one; two in each frame must cancel out
    // and leave nothing changed.
    AddPanel(engine, root, {0, 0, 100, 100}, 0x4cc38a80);
    const SceneRenderer look;
    DrawList list;
    Target target(art, log);
    list.Record(engine, look, target.painter());
    list.Record(engine, look, target.painter());
    EXPECT_TRUE(list.Changed().empty());
}

}  // namespace
}  // namespace tf
