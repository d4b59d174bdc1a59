// The equipment windows and the rewards as the main scene builds them, seen through scripted
// play's names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "base/NumberText.h"
#include "art/EquipmentLooks.h"
#include "equipment/EquipmentWindow.h"
#include "equipment/Rewards.h"

namespace tf {
namespace {

class EquipmentSceneTest : public test::GameTest {
protected:
    void SetUp() override { Open(); }

    // Every field of the window resolves under its class's name, and each picture is named after
    // the field it fills ("swordLevel7" for the field swordLevel7, "lightArmorLevel2" for entry 0
    // of the list lightArmorLevel), so names that stray from the pictures show up here.
    void CheckWindow(EquipmentKind kind) {
        const WindowKind& names = WindowKindOf(kind);
        const std::string cls(names.className);
        const auto items = VariantsOf(kind);
        std::vector<std::string> lines = {"shown " + cls + "." + std::string(names.window),
                                          "text " + cls + "." + std::string(names.wornText),
                                          "sprite " + cls + "." + std::string(names.current)};
        std::vector<std::string> expected = {"0", "\"NOTHING WORN\""};
        expected.push_back("\"" + std::string(items[0].name) + "Level1\"");
        for (std::size_t i = 0; i < items.size(); ++i) {
            const WindowVariantKind& v = names.variants[i];
            const std::string name(items[i].name);
            lines.push_back("sprite " + cls + "." + std::string(v.present));
            lines.push_back("sprite " + cls + "." + std::string(v.listImage));
            expected.insert(expected.end(), 2, "\"" + name + "Level1\"");
            const std::string pictures(v.pictures);
            if (!names.pictureFields) {
                lines.push_back("sprites " + cls + "." + pictures);
                std::string list = "[";
                for (int k = 0; k < v.bands; ++k) {
                    list += (k > 0 ? ",\"" : "\"") + name + "Level" + std::to_string(k + 2) + "\"";
                }
                expected.push_back(list + "]");
            } else {
                for (int k = 0; k < v.bands; ++k) {
                    const std::string field = pictures + std::to_string(k + 2);
                    lines.push_back("sprite " + cls + "." + field);
                    expected.push_back("\"" + field + "\"");
                }
            }
        }
        EXPECT_EQ(Script(lines), expected) << cls;
    }
};

TEST_F(EquipmentSceneTest, EveryWindowFieldIsWiredToItsNamedPicture) {
    for (std::size_t k = 0; k < kEquipmentKindCount; ++k) CheckWindow(static_cast<EquipmentKind>(k));
}

// A variant's picture in the list is its button: a player's click wears it once the window is
// open, and the back button closes it.
TEST_F(EquipmentSceneTest, TheVariantsPicturesAreItsButtons) {
    EXPECT_EQ(Script({"click NecklaceManager.uiDeathNecklaceImage"}), std::vector<std::string>{"ignored"});
    Get<EquipmentWindow>("NecklaceManager").window->SetActive(true);
    EXPECT_EQ(Script({"click NecklaceManager.uiDeathNecklaceImage", "get Player.deathNecklaceEquiped", "frame",
                      "text NecklaceManager.necklaceEquipedText", "call NecklaceManager.GoBack",
                      "shown NecklaceManager.necklaceWindow"}),
              (std::vector<std::string>{"ok", "true", "\"DEATH NECKLACE\"", "0"}));
}

// Every card says what its variant feeds, its value and level, and the worn one carries the
// badge; choosing another moves the badge. A closed window's cards wait until it opens.
TEST_F(EquipmentSceneTest, EachCardShowsWhatItFeedsItsValueAndLevelAndTheWornOneABadge) {
    struct Case {
        EquipmentKind kind;
        std::size_t worn;
        std::string_view feeds;  // of the variant worn
    };
    const Case cases[] = {{EquipmentKind::Helmets, 0, "GOLD/TAP"},
                          {EquipmentKind::Weapons, 3, "ATTACK"},
                          {EquipmentKind::Weapons, 1, "GOLD/KILL"},
                          {EquipmentKind::Necklaces, 2, "ATTACK"}};
    Player& player = Get<Player>("Player");
    for (const Case& c : cases) {
        EquipmentWindow& w = *dynamic_cast<EquipmentWindow*>(engine.FindComponent(WindowKindOf(c.kind).className));
        const auto items = w.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            player.*items[i].value = 1.2 + static_cast<double>(i);
            player.*items[i].level = 10.0 * static_cast<double>(i + 1);
        }
        player.*items[0].value = 2.5e6;  // past 1000 the short form
        w.Press(c.worn);
        Frame();
        // (The new player's tutorial opens the weapons window for a moment in the first frame.)
        if (&c == &cases[0]) {
            EXPECT_EQ(w.slot(0).levelText->text(), "Lv0") << "the window is closed: its cards wait";
        }
        w.window->SetActive(true);
        Frame();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const EquipmentWindow::Slot& slot = w.slot(i);
            EXPECT_EQ(slot.valueText->text(), i == 0 ? "2.50M" : FormatFixed(1.2 + static_cast<double>(i), 2));
            EXPECT_EQ(slot.levelText->text(), "Lv" + std::to_string(10 * (i + 1)));
            EXPECT_EQ(slot.wornBadge->activeSelf(), i == c.worn) << items[i].name;
        }
        EXPECT_EQ(FeedName(items[c.worn].feeds), c.feeds);
        w.Press((c.worn + 1) % items.size());
        Frame();
        EXPECT_FALSE(w.slot(c.worn).wornBadge->activeSelf()) << "the badge moves with the choice";
        EXPECT_TRUE(w.slot((c.worn + 1) % items.size()).wornBadge->activeSelf());
        w.GoBack();
        for (std::size_t i = 0; i < items.size(); ++i) player.*items[i].equipped = false;
        Frame();
    }
}

// Each band's look unlike every other band of its variant, and a kind's variants unlike each
// other (tests/PicturesTest.cpp compares the pictures themselves).
TEST(EquipmentLooksTest, EveryPictureOfAVariantLooksUnlikeItsOthers) {
    const auto same = [](const SpriteLook& a, const SpriteLook& b) {
        return a.primary == b.primary && a.secondary == b.secondary && a.pattern == b.pattern;
    };
    for (const EquipmentPictures& v : AllEquipmentPictures()) {
        for (int n = 1; n <= v.pictures; ++n) {
            const SpriteLook* look = FindLook(EquipmentPictureName(v.variant, n));
            ASSERT_NE(look, nullptr) << v.variant << n;
            EXPECT_EQ(look->shape, SpriteShape::Item);
            for (int m = 1; m < n; ++m) EXPECT_FALSE(same(*look, EquipmentLook(v, m))) << v.variant << n << " " << m;
            for (const EquipmentPictures& sibling : AllEquipmentPictures()) {
                if (sibling.item != v.item || sibling.place == v.place || n > sibling.pictures) continue;
                EXPECT_FALSE(same(*look, EquipmentLook(sibling, n))) << v.variant << " " << sibling.variant;
            }
        }
    }
}

TEST_F(EquipmentSceneTest, EveryRewardRowIsWiredAndItsRequirementNamed) {
    std::vector<std::string> lines = {"shown Rewards.rewardWindow", "shown Rewards.rewardNotification"};
    std::vector<std::string> expected = {"0", "0"};
    for (const Rewards::Row& row : Rewards::Rows()) {
        lines.push_back("get Rewards." + std::string(row.requirement.name));
        lines.push_back("text Rewards." + std::string(row.text.name));
        lines.push_back("interactable Rewards." + std::string(row.button.name));
        lines.push_back("tint Rewards." + std::string(row.buttonImage.name));
        expected.insert(expected.end(), {"50", "\"Lv 50\"", "0", "0.5 0.5 0.5 1"});
    }
    lines.insert(lines.begin(), "frame");
    EXPECT_EQ(Script(lines), expected);
}

// Depends on the game binary and the data directory: a claimed reward's doubled requirement (in
// the preferences) and its diamonds (in the save) are there on the next start.
TEST(EquipmentRestartTest, AClaimedRewardAndItsDiamondsSurviveARestart) {
    test::TempDir dir;
    const std::string first =
        "pref set oneTimeInt1 int 1\nwait 1.6\n"
        "call WeponManager.SwordPressed\nset Player.swordLevel 49\nset Player.gold 1e9\n"
        "click Upgrades.weponsButtonImage\nframe\nclick Rewards.swordRequiermentButton\n"
        "call Rewards.SwordRewardClicked\nget Player.diamond\npref get swordLevelRequirment\n";
    EXPECT_EQ(test::PlayHeadless(dir.path(), first), "ok\nignored\n20\n100\n");  // the window is closed
    const std::string next =
        "wait 1.6\nscene\nframe\nget Rewards.swordLevelRequirment\ntext Rewards.swordRequiermentText\n"
        "interactable Rewards.swordRequiermentButton\nget Rewards.bowLevelRequirment\nget Player.diamond\n"
        "get Player.swordLevel\ntext WeponManager.weaponEquipedText\n";
    EXPECT_EQ(test::PlayHeadless(dir.path(), next), "2\n100\n\"Lv 100\"\n0\n50\n20\n50\n\"SWORD\"\n");
}

}  // namespace
}  // namespace tf
