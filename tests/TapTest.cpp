// Scripted taps go where the window's pointer goes: to the topmost shown element under the point,
// and `buttons` lists just the buttons that a tap at their middle reaches.
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace tf {
namespace {

class TapTest : public test::GameTest {
protected:
    TapTest() {
        canvas.SetRect({0, 0, 540, 960});
        Add(canvas, "Play", {20, 20, 100, 50});
        Add(canvas, "Off", {200, 20, 100, 50}).SetInteractable(false);
        Add(canvas, "Hidden", {20, 100, 100, 50}).gameObject().SetActive(false);
        // A list whose second row lies below its viewport until it is scrolled.
        GameObject& list = engine.CreateObject("List", &canvas);
        list.SetRect({0, 200, 540, 100});
        scroll = &list.AddElement<ScrollView>();
        scroll->contentHeight = 300;
        Add(list, "Row0", {20, 0, 100, 50});
        Add(list, "Row1", {20, 150, 100, 50});
        // A button under a panel drawn after it.
        Add(canvas, "Under", {20, 450, 100, 50});
        GameObject& cover = engine.CreateObject("Cover", &canvas);
        cover.SetRect({0, 400, 540, 200});
        cover.AddElement<Panel>();
    }

    Button& Add(GameObject& parent, const std::string& name, Rect rect) {
        GameObject& object = engine.CreateObject(name, &parent);
        object.SetRect(rect);
        Button& button = object.AddElement<Button>();
        button.onClick.push_back([this, name] { pressed += name + " "; });
        return button;
    }

    GameObject& canvas = engine.CreateObject("Canvas");
    ScrollView* scroll = nullptr;
    std::string pressed;
};

TEST_F(TapTest, ATapPressesTheTopmostShownInteractableButtonUnderThePoint) {
    const std::vector<std::string> out = Script({
        "tap 70 45",    // Play
        "tap 250 45",   // Off: not interactable
        "tap 70 125",   // Hidden
        "tap 70 225",   // Row0, inside the list
        "tap 70 375",   // Row1: below the list's viewport
        "tap 70 475",   // Under: the cover takes it
        "tap 400 150",  // nothing there
        "tap 9999 -5",  // off the canvas
        "tap 70",
        "tap 70 nan",
    });
    EXPECT_EQ(out, (std::vector<std::string>{"ok", "ignored", "ignored", "ok", "ignored", "ignored", "ignored",
                                             "ignored", "error: missing words, expected: tap X Y",
                                             "error: bad number"}));
    EXPECT_EQ(pressed, "Play Row0 ");
}

TEST_F(TapTest, ButtonsListsWhatATapReachesTopmostFirst) {
    const std::string before = R"([{"path": "Canvas/List/Row0", "x": 70, "y": 225, "interactable": true}, )"
                               R"({"path": "Canvas/Off", "x": 250, "y": 45, "interactable": false}, )"
                               R"({"path": "Canvas/Play", "x": 70, "y": 45, "interactable": true}])";
    // Scrolled by 150, the first row leaves the viewport and the second comes into it.
    const std::string scrolled = R"([{"path": "Canvas/List/Row1", "x": 70, "y": 225, "interactable": true}, )"
                                 R"({"path": "Canvas/Off", "x": 250, "y": 45, "interactable": false}, )"
                                 R"({"path": "Canvas/Play", "x": 70, "y": 45, "interactable": true}])";
    EXPECT_EQ(Script({"buttons"}), std::vector<std::string>{before});
    scroll->SetOffset(150);
    EXPECT_EQ(Script({"buttons", "tap 70 225"}), (std::vector<std::string>{scrolled, "ok"}));
    EXPECT_EQ(pressed, "Row1 ");
    canvas.SetActive(false);
    EXPECT_EQ(Script({"buttons", "buttons now"}),
              (std::vector<std::string>{"[]", "error: too many words, expected: buttons"}));
}

// A button cut by the list's edge is listed at the middle of its part inside the viewport.
TEST_F(TapTest, AButtonHalfInsideAListIsListedAtTheMiddleOfItsShownPart) {
    scroll->SetOffset(125);  // Row1 spans 225 to 275 of the canvas, Row0 75 to 125 (outside)
    const std::vector<std::string> out = Script({"buttons"});
    ASSERT_EQ(out.size(), 1u);
    EXPECT_NE(out[0].find(R"({"path": "Canvas/List/Row1", "x": 70, "y": 250, "interactable": true})"),
              std::string::npos)
        << out[0];
    scroll->SetOffset(175);  // Row1 spans 175 to 225: only 200 to 225 is inside
    EXPECT_NE(Script({"buttons"})[0].find(R"({"path": "Canvas/List/Row1", "x": 70, "y": 212.5, )"),
              std::string::npos);
}

}  // namespace
}  // namespace tf
