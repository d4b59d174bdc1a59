// The window's input against a small scene: what a tap reaches, shortcuts, typing, scrolling,
// fingers at once, and forgetting what was removed.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "InputScene.h"

namespace tf {
namespace {

class WindowInputTest : public test::InputSceneTest {
protected:
    // A button with a panel behind it that counts its presses.
    Button& AddButton(const char* name, Rect rect, int& presses, GameObject* parent = nullptr) {
        Button& b = AddPanelButton(name, rect, parent);
        b.onClick.push_back([&presses] { ++presses; });
        return b;
    }
    void Tap(float x, float y) {
        input.PointerDown(x, y);
        input.PointerUp(x, y);
    }
};

TEST_F(WindowInputTest, TapReachesOnlyTheTopmostShownInteractableButton) {
    int back = 0;
    int front = 0;
    AddButton("Back", {0, 0, 200, 200}, back);
    Button& frontButton = AddButton("Front", {50, 50, 100, 100}, front);
    Tap(75, 75);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);  // nothing behind the button hears the tap
    frontButton.SetInteractable(false);
    Tap(75, 75);
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);  // a button that cannot be pressed still covers what is behind it
    frontButton.gameObject().SetActive(false);
    Tap(75, 75);
    EXPECT_EQ(back, 1);  // a hidden one does not
    // Back spans 0 to 200 and Front 50 to 150, so this point lies on Back alone.
    Tap(190, 190);
    EXPECT_EQ(back, 2);
    Tap(250, 250);  // beside everything
    EXPECT_EQ(back, 2);
}

TEST_F(WindowInputTest, APressKnowsWhereThePointerLandedAndAKeyDoesNot) {
    int presses = 0;
    Button& button = AddButton("Monster", {100, 100, 200, 200}, presses);
    button.hotkey = "Space";
    std::vector<std::optional<Point>> seen;
    // A handler runs during the press, which is when pressPoint can be read; the key press below
    // must leave it empty.
    button.onClick.push_back([&] { seen.push_back(engine.pressPoint()); });
    Tap(130, 250);
    input.Key("Space", false);
    ASSERT_EQ(seen.size(), 2u);
    ASSERT_TRUE(seen[0].has_value());
    EXPECT_EQ(seen[0]->x, 130.0f);
    EXPECT_EQ(seen[0]->y, 250.0f);
    EXPECT_FALSE(seen[1].has_value());
    EXPECT_FALSE(engine.pressPoint().has_value()) << "only while the press runs";
}

// Effects such as flying coins, and the tutorial's shade over the scene, let taps through to what
// lies behind them.
TEST_F(WindowInputTest, AnUntouchablePictureOrShadeLetsTapsThrough) {
    int presses = 0;
    AddButton("Monster", {0, 0, 200, 200}, presses);
    Image& coin = Add("Coin", {50, 50, 40, 40}).AddElement<Image>();
    // The coin covers 50 to 90 both ways and has no button, so at (60, 60) it swallows the tap
    // until touchable is cleared.
    coin.SetSprite(&engine.sprites().Add("Coins"));
    Tap(60, 60);
    EXPECT_EQ(presses, 0);
    coin.touchable = false;
    Tap(60, 60);
    EXPECT_EQ(presses, 1);
    Panel& shade = Add("Shade", {0, 0, 540, 960}).AddElement<Panel>();
    shade.color = Rgba(0x00000099);
    Tap(60, 60);
    EXPECT_EQ(presses, 1);
    shade.touchable = false;
    Tap(60, 60);
    EXPECT_EQ(presses, 2);
}

TEST_F(WindowInputTest, PanelOverAButtonBlocksButItsCaptionAndChildImageDoNot) {
    int presses = 0;
    Button& button = AddButton("Buy", {0, 0, 100, 50}, presses);
    GameObject& caption = Add("Caption", {0, 0, 100, 50}, &button.gameObject());
    caption.AddElement<Label>().SetText("BUY");
    Tap(10, 10);
    EXPECT_EQ(presses, 1);
    // Unlike the coin in the test above, this image is a child of the button, so a tap on it still
    // counts for the button without clearing touchable.
    Add("Icon", {0, 0, 40, 40}, &button.gameObject()).AddElement<Image>().SetSprite(&engine.sprites().Add({"Icon"}));
    Tap(10, 10);
    EXPECT_EQ(presses, 2);  // the picture on the button is part of it
    // Added last and not a child of the button, the panel lies on top and takes the tap, though it
    // has nothing to press.
    Add("Modal", {0, 0, 540, 960}).AddElement<Panel>().color = Rgba(0x00000099);
    Tap(10, 10);
    EXPECT_EQ(presses, 2);
}

TEST_F(WindowInputTest, PressCountsOnlyWhenReleasedOverTheSameButton) {
    int a = 0;
    int b = 0;
    AddButton("A", {0, 0, 100, 100}, a);
    AddButton("B", {200, 0, 100, 100}, b);
    input.PointerDown(50, 50);
    EXPECT_NE(look.pressed, nullptr);
    // The release at x = 250 falls on B, yet B was not the button pressed, so neither counts and
    // the pressed state is cleared.
    input.PointerUp(250, 50);
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(look.pressed, nullptr);
}

TEST_F(WindowInputTest, HotkeysPressTheirButtonButNotOnRepeatOrWhileTyping) {
    int taps = 0;
    Button& tap = AddButton("Tap", {0, 0, 100, 100}, taps);
    tap.hotkey = "Space";
    // Lower case on purpose: key names match the hotkey whatever their case. Of these three keys
    // this is the one that counts.
    input.Key("space", false);
    input.Key("Space", true);  // a held key
    input.Key("Return", false);
    EXPECT_EQ(taps, 1);
    GameObject& field = Add("Field", {0, 200, 300, 40});
    TextInput& text = field.AddElement<TextInput>();
    // Focuses the field, after which the space bar is typing: Key must not press the button, and
    // the character itself arrives through Text.
    Tap(10, 210);
    input.Key("Space", false);
    input.Text(" ");
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(text.text(), " ");
    tap.gameObject().SetActive(false);
    // Focus has to go first, or the next Space would be ignored for typing and prove nothing about
    // the hidden button.
    input.Key("Escape", false);  // leaves the input
    input.Key("Space", false);
    EXPECT_EQ(taps, 1);  // a hidden button has no shortcut
}

TEST_F(WindowInputTest, TypingGoesToTheFocusedInputWithinItsLimit) {
    TextInput& text = Add("Name", {0, 0, 300, 40}).AddElement<TextInput>();
    text.characterLimit = 5;
    input.Text("abc");
    EXPECT_EQ(text.text(), "");  // not focused yet
    Tap(10, 10);
    EXPECT_TRUE(input.wantsText());
    input.Text("abc");
    // The limit counts characters, not bytes: "abc" plus "d" and "é" makes five characters in six
    // bytes, and "xyz" is dropped.
    input.Text("d\xc3\xa9xyz");  // "é" is one character of two bytes
    EXPECT_EQ(text.text(), "abcd\xc3\xa9");
    // Must take away both bytes of "é"; removing one would leave broken UTF-8 behind.
    input.Key("Backspace", false);
    EXPECT_EQ(text.text(), "abcd");
    Tap(400, 400);  // a tap elsewhere leaves the input
    EXPECT_FALSE(input.wantsText());
    input.Text("q");
    EXPECT_EQ(text.text(), "abcd");
}

TEST(TypeIntoTest, KeepsWholeCharactersAndDropsBrokenBytesAndControls) {
    struct Case {
        const char* before;
        // Counted in characters; 0 means no limit, as the first case shows.
        std::size_t limit;
        const char* typed;
        const char* after;
    };
    // With "ab" and a limit of 3, one euro sign fits and the second is dropped whole. Bad bytes
    // are skipped while the good text around them stays. The literal with the surrogate is split
    // because "b" and "c" are hex digits and would otherwise be read as part of the escape before
    // them.
    const Case cases[] = {
        {"", 0, "Hero", "Hero"},
        {"", 3, "Heroic", "Her"},
        {"ab", 3, "\xe2\x82\xac\xe2\x82\xac", "ab\xe2\x82\xac"},  // euro signs, three bytes each
        {"", 0, "a\nb\tc\x7f", "abc"},
        {"", 0, "a\xe2\x82", "a"},  // a character cut short
        {"", 0, "\xff\xc0\x80z", "z"},
        {"", 0, "a\xe0\x80\xaf" "b\xed\xa0\x80" "c", "abc"},  // an overlong slash, a surrogate
        {"", 0, "\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        {"full", 4, "x", "full"},
    };
    for (const Case& c : cases) {
        // A new engine for each case, so no text or limit carries over.
        Engine engine;
        TextInput& input = engine.CreateObject("Input").AddElement<TextInput>();
        input.SetText(c.before);
        input.characterLimit = c.limit;
        TypeInto(input, c.typed);
        EXPECT_EQ(input.text(), c.after) << c.typed;
    }
}

TEST(TypeIntoTest, EraseLastRemovesOneWholeCharacter) {
    Engine engine;
    TextInput& input = engine.CreateObject("Input").AddElement<TextInput>();
    // One letter followed by one character of four bytes.
    input.SetText("a\xf0\x9f\x98\x80");
    EraseLast(input);
    EXPECT_EQ(input.text(), "a");
    EraseLast(input);
    // Erasing from an empty text must leave it empty.
    EraseLast(input);
    EXPECT_EQ(input.text(), "");
}

TEST_F(WindowInputTest, DragScrollsWithinTheContentInsteadOfPressing) {
    int presses = 0;
    GameObject& list = Add("List", {0, 0, 300, 200});
    ScrollView& view = list.AddElement<ScrollView>();
    // The list is 200 high, so the offset runs from 0 to 500 - 200 = 300.
    view.contentHeight = 500;
    AddButton("Row", {0, 0, 300, 72}, presses, &list);
    input.PointerDown(10, 60);
    // Moving up by 40 scrolls down by 40. The row is 72 high and, once scrolled, spans -40 to 32,
    // so the release at 20 is still over it; it is the drag that cancels the press.
    input.PointerMove(10, 20);
    input.PointerUp(10, 20);
    EXPECT_EQ(presses, 0);
    EXPECT_FLOAT_EQ(view.offset(), 40.0f);
    input.Wheel(10, 20, -100.0f);  // far past the end
    EXPECT_FLOAT_EQ(view.offset(), 300.0f);
    // A positive wheel step scrolls back towards the top and stops at 0, which also puts the row
    // back under the tap below.
    input.Wheel(10, 20, 100.0f);
    EXPECT_FLOAT_EQ(view.offset(), 0.0f);
    Tap(10, 10);
    EXPECT_EQ(presses, 1);
}

TEST_F(WindowInputTest, ForgetsButtonsAndInputsThatWereRemovedOrHidden) {
    int presses = 0;
    Button& button = AddButton("Gone", {0, 0, 100, 100}, presses);
    TextInput& text = Add("Name", {0, 200, 300, 40}).AddElement<TextInput>();
    // Hover comes from the move and the pressed state from PointerDown, so both point at the
    // button when it is destroyed.
    input.PointerMove(50, 50);
    EXPECT_EQ(look.hovered, &button);
    input.PointerDown(50, 50);
    engine.Destroy(button.gameObject());
    engine.RunFrame(0.0f);
    // Comes after the frame that follows Destroy and before the next pointer event, since look
    // holds plain pointers to elements.
    input.ForgetHidden();
    EXPECT_EQ(look.hovered, nullptr);
    EXPECT_EQ(look.pressed, nullptr);
    input.PointerUp(50, 50);  // must not touch the removed button
    EXPECT_EQ(presses, 0);
    Tap(10, 210);
    EXPECT_EQ(look.focused, &text);
    // The input still exists here; being hidden is enough to lose the focus.
    text.gameObject().SetActive(false);
    input.ForgetHidden();
    EXPECT_EQ(look.focused, nullptr);
    EXPECT_TRUE(input.TakeLookChange());
}

// A touch screen: every finger presses on its own, the look shows the latest held press, and a
// finger beyond the fifth is not heard.
TEST_F(WindowInputTest, EveryFingerPressesOnItsOwn) {
    int monster = 0;
    int other = 0;
    Button& monsterButton = AddButton("Monster", {0, 0, 200, 200}, monster);
    Button& otherButton = AddButton("Other", {300, 0, 100, 100}, other);
    for (int finger = 1; finger <= 6; ++finger) input.PointerDown(10.0f * static_cast<float>(finger), 50, 100 + finger);
    EXPECT_EQ(look.pressed, &monsterButton);
    for (int finger = 1; finger <= 6; ++finger) input.PointerUp(10.0f * static_cast<float>(finger), 50, 100 + finger);
    EXPECT_EQ(monster, 5);
    EXPECT_EQ(look.pressed, nullptr);

    input.PointerDown(50, 50, 1);
    input.PointerDown(350, 50, 2);
    EXPECT_EQ(look.pressed, &otherButton);
    EXPECT_FALSE(input.PointerUp(50, 50, 3)) << "a finger that never went down";
    EXPECT_TRUE(input.PointerUp(350, 50, 2));
    EXPECT_EQ(look.pressed, &monsterButton) << "the finger still down shows its press";
    monsterButton.gameObject().SetActive(false);
    input.ForgetHidden();
    EXPECT_EQ(look.pressed, nullptr);
    EXPECT_FALSE(input.PointerUp(50, 50, 1));
    EXPECT_EQ(monster, 5);
    EXPECT_EQ(other, 1);
}

// One finger scrolls a list while another taps beside it; the second finger never drags.
TEST_F(WindowInputTest, OneFingerDragsWhileAnotherTaps) {
    int rows = 0;
    int monster = 0;
    GameObject& list = Add("List", {0, 300, 300, 200});
    ScrollView& view = list.AddElement<ScrollView>();
    view.contentHeight = 500;
    AddButton("Row", {0, 0, 300, 72}, rows, &list);
    AddButton("Monster", {0, 0, 200, 200}, monster);
    input.PointerDown(10, 360, 7);
    input.PointerMove(10, 330, 7);
    input.PointerDown(50, 50, 8);
    input.PointerMove(50, 20, 8);  // moves of the second finger scroll nothing
    input.PointerMove(10, 320, 7);
    EXPECT_TRUE(input.PointerUp(50, 20, 8));
    input.PointerUp(10, 320, 7);
    EXPECT_FLOAT_EQ(view.offset(), 40.0f);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(monster, 1);
}

}  // namespace
}  // namespace tf
