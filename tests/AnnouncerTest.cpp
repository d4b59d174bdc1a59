#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/Announcer.h"
#include "engine/Engine.h"
#include "play/NameLookup.h"

namespace tf {
namespace {

using Topic = Announcer::Topic;

std::vector<std::string> Take(Announcer& announcer) {
    std::vector<std::string> said;
    announcer.TakeSpoken(said);
    return said;
}

// One a second: what comes sooner waits in the order its topic first came, a newer sentence of
// a waiting topic taking the older one's place; a withdrawn one is never said.
TEST(AnnouncerTest, LetsOutOneASecondInTheOrderTopicsCame) {
    Announcer a;
    a.Say(Topic::Level, 10.0, "Level 2 reached");
    a.Say(Topic::Boss, 10.1, "Boss of level 2");
    a.Say(Topic::Level, 10.2, "Level 3 reached");
    a.Say(Topic::Purchase, 10.3, "Bought");
    a.Say(Topic::Focus, 10.4, "Weapons");
    a.Withdraw(Topic::Focus);
    EXPECT_EQ(Take(a), std::vector<std::string>{"Level 2 reached"});
    a.Follow(10.99);
    EXPECT_TRUE(Take(a).empty());
    a.Follow(11.0);
    a.Follow(11.5);
    EXPECT_EQ(Take(a), std::vector<std::string>{"Boss of level 2"});
    a.Follow(12.0);
    a.Follow(13.0);
    a.Follow(14.0);
    EXPECT_EQ(Take(a), (std::vector<std::string>{"Level 3 reached", "Bought"}));
    EXPECT_EQ(a.spokenCount(), 4u);
    EXPECT_EQ(a.lastSpoken(), "Bought");
    // Quiet for longer than the gap: the next is said at once; unlocks that wait are said together.
    a.Say(Topic::Unlock, 20.0, "HELMETS UNLOCKED!");
    EXPECT_EQ(a.lastSpoken(), "HELMETS UNLOCKED!");
    a.Say(Topic::Unlock, 20.5, "ARMOUR UNLOCKED!");
    a.Say(Topic::Unlock, 20.5, "SHIELDS UNLOCKED!");
    a.Follow(21.0);
    EXPECT_EQ(a.lastSpoken(), "ARMOUR UNLOCKED! SHIELDS UNLOCKED!");
}

// Scripts that read seldom get the latest ones kept; a page that never reads costs nothing more.
TEST(AnnouncerTest, KeepsTheLatestForScripts) {
    Announcer a;
    for (std::size_t i = 0; i < Announcer::kKept + 5; ++i) {
        a.Say(Topic::Level, static_cast<double>(i) * Announcer::kGap, [i](std::string& text) { text += std::to_string(i); });
    }
    const std::vector<std::string> said = Take(a);
    ASSERT_EQ(said.size(), Announcer::kKept);
    EXPECT_EQ(said.front(), "5");
    EXPECT_EQ(said.back(), std::to_string(Announcer::kKept + 4));
    EXPECT_TRUE(Take(a).empty());
}

TEST(AnnouncerTest, WritesCodeNamesAsWords) {
    for (const auto& [name, words] : std::vector<std::pair<std::string, std::string>>{
             {"mortalNecklace", "mortal necklace"}, {"goldMine", "gold mine"}, {"sword", "sword"}, {"", ""}}) {
        std::string text;
        Announcer::AppendWords(text, name);
        EXPECT_EQ(text, words) << name;
    }
}

}  // namespace
}  // namespace tf

namespace tf {
namespace {

class FocusWordsTest : public test::GameTest {
protected:
    FocusWordsTest() {
        Open();
        Frame();
    }
    SpokenFocus Describe(const std::string& name) {
        std::string error;
        const std::optional<Target> target = Resolve(engine, name, error);
        const GameObject* object = target ? (target->element != nullptr ? &target->element->gameObject() : target->object) : nullptr;
        EXPECT_NE(object, nullptr) << error;
        // The button it is, or lies on.
        while (object != nullptr && object->GetElement<Button>() == nullptr) object = object->parent();
        SpokenFocus out;
        engine.announcer().DescribeFocus(object != nullptr ? object->GetElement<Button>() : nullptr, out);
        return out;
    }
};

// A buy button is heard by its row, the price it shows and whether the gold meets it; another
// button by the labels on it and whether it can be pressed.
TEST_F(FocusWordsTest, AButtonIsHeardByItsNamePriceAndWhetherItCanBeBought) {
    SpokenFocus weapons = Describe("Upgrades.weponsButtonImage");
    EXPECT_EQ(weapons.name, "Weapons");
    EXPECT_EQ(weapons.state, "choose one to buy");
    Script({"set Player.swordEquiped true", "set Player.gold 0", "frame"});
    weapons = Describe("Upgrades.weponsButtonImage");
    EXPECT_EQ(weapons.state, "not enough to buy");
    EXPECT_FALSE(weapons.price.empty());
    Script({"set Player.gold 1e9", "frame"});
    EXPECT_EQ(Describe("Upgrades.weponsButtonImage").state, "can be bought");
    const SpokenFocus bulk = Describe("Upgrades.bulkBuyText");
    EXPECT_EQ(bulk.name, "BUY \u00d71");
    EXPECT_EQ(bulk.state, "button");
    SpokenFocus none;
    engine.announcer().DescribeFocus(nullptr, none);
    EXPECT_EQ(none.focused, nullptr);
}

}  // namespace
}  // namespace tf
