// The scene data's builders: the modal window every window of the game is made with, and wiring
// that records a field under its own name.
#include <gtest/gtest.h>

#include <variant>

#include "render/SceneRenderer.h"
#include "scenes/SceneKit.h"

namespace tf {

class Player;

namespace {

class Holder : public Component {
public:
    // The table decides what scripts call a field, spelled as they always have.
    struct Names {
        static constexpr std::string_view kClass = "Holder";
        static constexpr std::string_view title = "tittle";
        static constexpr std::string_view window = "window";
        static constexpr std::string_view player = "player";
    };
    std::string_view ClassName() const override { return Names::kClass; }
    Label* title = nullptr;
    GameObject* window = nullptr;
    Player* player = nullptr;  // a reference to a component: set, not recorded
};

TEST(SceneKit, AWindowStartsHiddenCentredOverADimBackdropAndItsCloseButtonRunsTheCloseOperation) {
    Engine engine;
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.SetRect({0, 0, layout::kCanvasWidth, layout::kCanvasHeight});
    int closed = 0;
    const kit::Window w = kit::MakeWindow(engine, canvas, "Test", "A title", 400, [&closed] { ++closed; });

    EXPECT_EQ(w.window.name(), "TestWindow");
    EXPECT_FALSE(w.window.activeSelf());
    EXPECT_EQ(w.window.rect().w, layout::kCanvasWidth);
    EXPECT_EQ(w.window.rect().h, layout::kCanvasHeight);
    ASSERT_NE(w.window.GetElement<Panel>(), nullptr);
    EXPECT_EQ(w.window.GetElement<Panel>()->color, palette::kDim);  // a panel: it catches taps too
    EXPECT_EQ(w.box.parent(), &w.window);
    EXPECT_EQ(w.box.rect().x, (layout::kCanvasWidth - layout::kWindowWidth) / 2);
    EXPECT_EQ(w.box.rect().y, (layout::kCanvasHeight - 400) / 2);
    EXPECT_EQ(w.box.rect().w, layout::kWindowWidth);

    // The close button sits in the box's top right corner, a thumb wide.
    const Rect& close = w.close.gameObject().rect();
    EXPECT_GE(close.x + close.w, w.box.rect().w - 2 * layout::kPadding);
    EXPECT_LE(close.y, 2 * layout::kPadding);
    EXPECT_GE(close.h, layout::kTouch);
    const Label* title = nullptr;
    for (const auto& child : w.box.children()) {
        if (child->name() == "TestTitle") title = child->GetElement<Label>();
    }
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "A title");
    EXPECT_LE(title->gameObject().rect().x + title->gameObject().rect().w, close.x);

    EXPECT_FALSE(w.close.Press());  // hidden: nothing runs
    w.window.SetActive(true);
    EXPECT_TRUE(w.close.Press());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(w.close.clickSound, kit::kClickSound);

    // As it opens, the backdrop fades in and the box grows into place, in the time a window takes.
    engine.RunFrame(0.01f);
    for (const GameObject* o : {&w.window, &w.box}) {
        const Animator* appear = o->GetElement<Animator>();
        ASSERT_NE(appear, nullptr);
        ASSERT_NE(appear->playing(), nullptr);
        EXPECT_EQ(appear->playing()->trigger, kAppearTrigger);
        EXPECT_EQ(appear->playing()->duration, kit::kAppearTime);
    }
    EXPECT_EQ(w.window.GetElement<Animator>()->playing()->motion, Motion::FadeIn);
    EXPECT_EQ(w.box.GetElement<Animator>()->playing()->motion, Motion::Appear);
    engine.RunFrame(kit::kAppearTime);
    EXPECT_EQ(w.box.GetElement<Animator>()->playing(), nullptr);
}

TEST(SceneKit, WiringRecordsEachElementFieldUnderItsOwnName) {
    Engine engine;
    GameObject& o = engine.CreateObject("o");
    Holder& h = o.AddComponent<Holder>();
    Label& label = o.AddElement<Label>();
    TF_WIRE(h, title, &label);
    TF_WIRE(h, window, &o);
    TF_WIRE(h, player, nullptr);
    Wire(h, TF_FIELD(Holder, title), &label);
    EXPECT_EQ(h.title, &label);
    EXPECT_EQ(h.window, &o);

    const auto& wired = h.wiredFields();
    ASSERT_EQ(wired.size(), 3u);
    EXPECT_EQ(wired[0].first, "tittle");
    EXPECT_EQ(std::get<Label* const*>(wired[0].second), &h.title);
    EXPECT_EQ(wired[1].first, "window");
    EXPECT_EQ(wired[2].first, "tittle");
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

TEST(SceneKit, AButtonTakesTapsInItsMarginButNeverWhereANeighbourOrWhatLiesOverItIsDrawn) {
    Engine engine;
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.SetRect({0, 0, 540, 960});
    canvas.AddElement<Panel>().color = palette::kSlate;
    // Two small buttons 10 apart, and a row holding a buy button.
    Button& left = kit::MakeButton(engine, canvas, "Left", {100, 100, 44, 44}, "");
    Button& right = kit::MakeButton(engine, canvas, "Right", {154, 100, 44, 44}, "");
    Button& row = kit::MakeButton(engine, canvas, "Row", {0, 300, 540, 64}, "");
    Button& buy = kit::MakeButton(engine, row.gameObject(), "Buy", {376, 10, 156, 44}, "");
    SceneRenderer look;
    const auto at = [&](float x, float y) { return look.HitTest(engine, x, y).button; };

    EXPECT_EQ(at(95, 122), &left);    // in the margin, over the canvas's panel
    EXPECT_EQ(at(122, 96), &left);
    EXPECT_EQ(at(148, 122), &left);   // between them: the nearer one
    EXPECT_EQ(at(151, 122), &right);
    EXPECT_EQ(at(160, 122), &right);  // on its own shape, in the left one's margin
    EXPECT_EQ(at(60, 122), nullptr);  // past every margin
    EXPECT_EQ(at(450, 304), &buy);    // on the row, in the buy button's margin
    EXPECT_EQ(at(300, 304), &row);

    // A panel drawn over the margin keeps it.
    kit::MakePanel(engine, canvas, "Cover", {90, 90, 9, 60}, palette::kSlate);
    EXPECT_EQ(at(95, 122), nullptr);
    EXPECT_EQ(at(122, 96), &left);
}

}  // namespace
}  // namespace tf
