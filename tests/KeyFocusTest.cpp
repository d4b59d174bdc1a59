// Keyboard play against a small scene: the order Tab walks, what it skips, lists scrolled to the
// one reached, windows taking the focus and giving it back, and what Enter, Space and Escape do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputScene.h"

namespace tf {
namespace {

class KeyFocusTest : public test::InputSceneTest {
protected:
    Button& AddButton(const char* name, Rect rect, GameObject* parent = nullptr) {
        Button& b = AddPanelButton(name, rect, parent);
        b.onClick.push_back([this, name] { pressed.push_back(name); });
        return b;
    }
    // A window over the whole canvas, hidden, whose close button hides it.
    GameObject& AddWindow(const char* name) {
        GameObject& window = Add(name, {0, 0, 540, 960});
        window.AddElement<Panel>();
        Button& close = AddButton("Close", {440, 100, 60, 60}, &window);
        close.onClick.push_back([&window] { window.SetActive(false); });
        engine.AddWindow(window, close);
        window.SetActive(false);
        return window;
    }
    std::string Focused() const {
        const Element* e = engine.keyFocus().focused();
        return e != nullptr ? e->gameObject().name() : "none";
    }
    // The names Tab (or Shift+Tab) reaches, `count` presses from here.
    std::vector<std::string> Walk(std::size_t count, const char* key = "Tab") {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < count; ++i) {
            input.Key(key, false);
            names.push_back(Focused());
        }
        return names;
    }

    std::vector<std::string> pressed;
};

using Names = std::vector<std::string>;

TEST_F(KeyFocusTest, TabReadsTopToBottomAndLeftToRightWithAListInItsPlace) {
    // Made out of order: the tree's order is not the reading order.
    AddButton("Bottom", {0, 800, 540, 100});
    // A line whose buttons differ in height and top; the tall one is first by its top, the small
    // one left of it still comes first.
    AddButton("LineRight", {300, 10, 100, 80});
    AddButton("LineLeft", {20, 30, 100, 40});
    AddButton("Hidden", {200, 30, 50, 50}).gameObject().SetActive(false);
    AddButton("Greyed", {420, 30, 50, 50}).SetInteractable(false);
    GameObject& name = Add("Name", {20, 120, 300, 50});
    name.AddElement<TextInput>();
    // A list scrolled down: its rows are read from its first, in the list's place, whatever the
    // scroll shows; a row's own buy button follows the row on its line.
    GameObject& list = Add("List", {0, 300, 540, 200});
    ScrollView& view = list.AddElement<ScrollView>();
    view.contentHeight = 600;
    view.SetOffset(300);
    GameObject& content = Add("Content", {0, 0, 540, 600}, &list);
    AddButton("Row2", {0, 200, 540, 100}, &content);
    Button& row1 = AddButton("Row1", {0, 100, 540, 100}, &content);
    AddButton("Row1Buy", {400, 20, 120, 60}, &row1.gameObject());
    AddButton("Row0", {0, 0, 540, 100}, &content);
    AddButton("Row5", {0, 500, 540, 100}, &content);

    input.Key("Tab", false);
    EXPECT_EQ(Focused(), "LineLeft");
    EXPECT_FALSE(input.wantsText());
    EXPECT_EQ(Walk(8), (Names{"LineRight", "Name", "Row0", "Row1", "Row1Buy", "Row2", "Row5", "Bottom"}));
    EXPECT_EQ(Walk(1), (Names{"LineLeft"})) << "around at the end";
    EXPECT_EQ(Walk(2, "Shift+Tab"), (Names{"Bottom", "Row5"}));

    // Each row reached is scrolled into the list's view.
    EXPECT_EQ(view.offset(), 400.0f) << "Row5 shows at the end of the list";
    Walk(4, "Shift+Tab");
    EXPECT_EQ(Focused(), "Row0");
    EXPECT_EQ(view.offset(), 0.0f);
}

TEST_F(KeyFocusTest, EnterAndSpacePressTheFocusedButtonAndSpaceStrikesWithNothingFocused) {
    Button& monster = AddButton("Monster", {0, 200, 540, 400});
    monster.hotkey = "Space";
    AddButton("Buy", {0, 700, 540, 100});
    input.Key("Space", false);
    input.Key("Return", false);  // nothing focused: Enter does nothing
    EXPECT_EQ(pressed, (Names{"Monster"}));
    Walk(2);
    ASSERT_EQ(Focused(), "Buy");
    input.Key("Return", false);
    input.Key("Keypad Enter", false);
    input.Key("Space", false);
    input.Key("Space", true);  // a held key presses once
    EXPECT_EQ(pressed, (Names{"Monster", "Buy", "Buy", "Buy"}));
    // A pointer takes over: the ring goes, and Space strikes again.
    input.PointerDown(5, 5);
    input.PointerUp(5, 5);
    EXPECT_EQ(Focused(), "none");
    input.Key("Space", false);
    EXPECT_EQ(pressed.back(), "Monster");
}

TEST_F(KeyFocusTest, TabTypesIntoAnInputAndLeavesItForTheNextButton) {
    GameObject& field = Add("Field", {20, 100, 300, 50});
    TextInput& name = field.AddElement<TextInput>();
    AddButton("Confirm", {20, 200, 300, 50});
    input.Key("Tab", false);
    EXPECT_EQ(look.focused, &name);
    input.Text("Hero");
    input.Key("Space", false);  // typed, not a shortcut
    EXPECT_EQ(name.text(), "Hero");
    input.Key("Return", false);
    EXPECT_FALSE(input.wantsText()) << "Enter leaves the input";
    EXPECT_EQ(Focused(), "Field") << "and the ring stays on it";
    input.Key("Return", false);
    EXPECT_TRUE(input.wantsText()) << "Enter on it again types into it";
    input.Key("Tab", false);
    EXPECT_FALSE(input.wantsText());
    EXPECT_EQ(Focused(), "Confirm");
    input.Key("Return", false);
    EXPECT_EQ(pressed, (Names{"Confirm"}));
}

TEST_F(KeyFocusTest, AWindowKeepsTheFocusWhileOpenAndGivesItBackToItsOpenerWhenClosed) {
    GameObject& window = AddWindow("Window");
    AddButton("InWindow", {100, 400, 300, 60}, &window);
    Button& opener = AddButton("Opener", {0, 0, 200, 60});
    opener.onClick.push_back([&window] { window.SetActive(true); });
    AddButton("Other", {300, 0, 200, 60});
    Walk(1);
    ASSERT_EQ(Focused(), "Opener");
    input.Key("Return", false);
    ASSERT_TRUE(window.activeInHierarchy());
    EXPECT_EQ(Focused(), "none") << "a window opened focuses nothing in it";
    EXPECT_EQ(Walk(3), (Names{"Close", "InWindow", "Close"})) << "only the window's own buttons";
    EXPECT_EQ(Walk(1, "Shift+Tab"), (Names{"InWindow"}));
    EXPECT_TRUE(input.Key("Escape", false));
    EXPECT_FALSE(window.activeSelf());
    EXPECT_EQ(Focused(), "Opener") << "back where it was";

    // Closed by its own button, pressed from the keyboard, the same.
    input.Key("Return", false);
    Walk(1);
    ASSERT_EQ(Focused(), "Close");
    input.Key("Space", false);
    EXPECT_FALSE(window.activeSelf());
    EXPECT_EQ(Focused(), "Opener");
    EXPECT_FALSE(input.Key("Escape", false)) << "no window left to close";
}

TEST_F(KeyFocusTest, TheAdvertsPanelKeepsTheFocusWithinItAndGivesItBackWhenItGoes) {
    LocalRewardedVideo& ads = engine.localRewardedVideo();
    ads.SetAutomatic(true);
    Button& watch = AddButton("Watch", {100, 400, 300, 60});
    watch.onClick.push_back([&ads] { ads.Show(); });
    ads.LoadAd({}, "unit");
    ASSERT_TRUE(ads.CompleteLoad());
    Walk(1);
    input.Key("Return", false);
    ASSERT_EQ(ads.state(), LocalRewardedVideo::State::Showing);
    EXPECT_EQ(Focused(), "none") << "Enter again would press what lies under the advert";
    EXPECT_EQ(Walk(2), (Names{"AdvertSkip", "AdvertSkip"})) << "only the panel's own buttons";
    input.Key("Return", false);  // skipped
    engine.RunFrame(0.0f);       // the panel goes in the removal step
    EXPECT_EQ(ads.state(), LocalRewardedVideo::State::Idle);
    EXPECT_EQ(Focused(), "Watch");
}

TEST_F(KeyFocusTest, WhatIsHiddenOrRemovedLosesTheFocusAndIsNotGivenBack) {
    GameObject& window = AddWindow("Window");
    GameObject& holder = Add("Holder", {0, 0, 540, 100});
    Button& opener = AddButton("Opener", {0, 0, 200, 60}, &holder);
    opener.onClick.push_back([&window] { window.SetActive(true); });
    Button& other = AddButton("Other", {0, 500, 200, 60});
    Walk(1);
    holder.SetActive(false);  // what holds it goes out of view
    EXPECT_EQ(Focused(), "none");
    holder.SetActive(true);
    Walk(1);
    ASSERT_EQ(Focused(), "Opener");
    input.Key("Return", false);
    engine.Destroy(holder);  // the opener goes while the window is open
    engine.RunFrame(0.0f);
    window.SetActive(false);
    EXPECT_EQ(Focused(), "none");
    input.Key("Tab", false);
    EXPECT_EQ(Focused(), "Other");
    engine.Destroy(other.gameObject());
    engine.RunFrame(0.0f);
    EXPECT_EQ(engine.keyFocus().focused(), nullptr);
    input.Key("Tab", false);  // nothing left to reach
    EXPECT_EQ(Focused(), "none");
}

TEST_F(KeyFocusTest, TheFocusMovesAreChangesToRedraw) {
    Button& buy = AddButton("Buy", {0, 0, 300, 60}, &Add("Row", {0, 100, 540, 80}));
    EXPECT_EQ(engine.keyFocus().focused(), nullptr);
    const std::uint64_t drawn = engine.visualRevision();
    const std::uint64_t state = engine.stateRevision();
    input.Key("Tab", false);
    EXPECT_GT(engine.visualRevision(), drawn);
    EXPECT_GT(engine.stateRevision(), state);
    EXPECT_EQ(engine.keyFocus().focused(), &buy);
    buy.SetInteractable(false);
    EXPECT_EQ(engine.keyFocus().focused(), &buy) << "a greyed button keeps the focus";
    const std::uint64_t still = engine.visualRevision();
    input.Key("Tab", false);  // around to itself: nothing moved
    EXPECT_EQ(Focused(), "Buy");
    EXPECT_EQ(engine.visualRevision(), still);
}

}  // namespace
}  // namespace tf
