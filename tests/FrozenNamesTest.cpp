// Scripts know the game by the names its save file's game gave it, misspellings included, while
// the C++ is spelled right: in the live main scene each old name reaches the member it always
// named, and the member's own spelling is no script name.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include "TestSupport.h"
#include "battle/Clicks.h"
#include "battle/EnemyManager.h"
#include "economy/PlayerStats.h"
#include "economy/Upgrades.h"
#include "equipment/Rewards.h"
#include "play/Game.h"
#include "play/NameLookup.h"
#include "play/ScriptRunner.h"
#include "state/Player.h"
#include "ui/Tutorial.h"
#include "ui/UIManager.h"

namespace tf {
namespace {

// Starts a headless game, scripts it past the loading scene, then compares addresses: what a
// script name resolves to against the member of the live C++ component. The constructor does all
// the starting, so the components exist by the time Live looks them up. Reached turns each kind of
// target into one untyped pointer, which lets a single table cover elements, objects and plain
// fields. An operation is tried by both spellings at the end.
class FrozenNamesTest : public ::testing::Test {
protected:
    FrozenNamesTest() {
        GameStart options;
        options.headless = true;
        options.dataDir = dir.path();
        options.clock = ClockTime{12, 0};
        EXPECT_TRUE(StartGame(engine, options));
        // A player who has given a name: past the loading scene into the game.
        std::istringstream script("pref set oneTimeInt1 int 1\nwait 1.6\n");
        std::FILE* out = std::fopen("/dev/null", "w");
        // The runner is a temporary, gone when this statement ends, so it never outlives the file
        // closed next.
        ScriptRunner(engine, out).Run(script);
        std::fclose(out);
    }
    template <class C>
    C& Live() {
        // Casting to a reference makes a component of another type throw std::bad_cast.
        return dynamic_cast<C&>(*engine.FindComponent(C::Names::kClass));
    }
    // The object or element a script name refers to, or null.
    const void* Reached(std::string_view name) {
        std::string error;
        const auto target = Resolve(engine, name, error);
        if (!target) return nullptr;
        // The address of the field itself, not its contents, so two bools that are both false
        // still count as different members.
        if (target->value) return std::visit([](auto* field) -> const void* { return field; }, *target->value);
        // A dynamic_cast to void gives the start of the whole object, whichever base class the
        // pointer was held through.
        if (target->element != nullptr) return dynamic_cast<const void*>(target->element);
        return target->object;
    }

    // Declared before the engine, so it is destroyed after it.
    test::TempDir dir;
    Engine engine;
};

TEST_F(FrozenNamesTest, TheOldSpellingsReachTheRenamedMembersAndTheNewOnesAreNoScriptNames) {
    Tutorial& tutorial = Live<Tutorial>();
    UIManager& ui = Live<UIManager>();
    Player& player = Live<Player>();
    // The last column holds what Reached should return: the pointer itself for elements and
    // objects, the member's address for plain fields. The first row respells class and member, the
    // second only the member.
    const struct {
        std::string_view frozen;
        std::string_view spelled;
        const void* member;
    } kCases[] = {
        {"Tutorail.tutorailUi", "Tutorial.tutorialUi", tutorial.tutorialUi},
        {"Tutorail.tutorailCorsor", "Tutorail.tutorialCursor", tutorial.tutorialCursor},
        {"UIManager.reincarnatioIcon", "UIManager.reincarnationIcon", ui.reincarnationIcon},
        {"UIManager.creaditsWindow", "UIManager.creditsWindow", ui.creditsWindow},
        {"UIManager.weponWindow", "UIManager.weaponWindow", ui.weaponWindow},
        {"Upgrades.helmateButtonImage", "Upgrades.helmetButtonImage", Live<Upgrades>().helmetButtonImage},
        {"Rewards.swordRequiermentText", "Rewards.swordRequirementText", Live<Rewards>().swordRequirementText},
        {"Rewards.swordLevelRequirment", "Rewards.swordLevelRequirement", &Live<Rewards>().swordLevelRequirement},
        {"EnemyManager.enemyDefetRewardCoinsText", "EnemyManager.enemyDefeatRewardCoinsText",
         Live<EnemyManager>().enemyDefeatRewardCoinsText},
        {"Clicks.goldPerSecAnimtaion", "Clicks.goldPerSecAnimation", Live<Clicks>().goldPerSecAnimation},
        {"PlayerStats.playerAdeventurerRank", "PlayerStats.playerAdventurerRank",
         Live<PlayerStats>().playerAdventurerRank},
        {"Player.swordEquiped", "Player.swordEquipped", &player.swordEquipped},
        {"Player.bossDeafeated", "Player.bossDefeated", &player.bossDefeated},
        {"Player.mortalNeckLace", "Player.mortalNecklace", &player.mortalNecklace},
        {"Player.helmeteUnlocked", "Player.helmetUnlocked", &player.helmetUnlocked},
    };
    for (const auto& c : kCases) {
        // A null member would equal the null Reached gives for an unknown name, and the next check
        // would prove nothing.
        ASSERT_NE(c.member, nullptr) << c.frozen << " is wired";
        EXPECT_EQ(Reached(c.frozen), c.member) << c.frozen;
        EXPECT_EQ(Reached(c.spelled), nullptr) << c.spelled;
    }
    std::string error;
    EXPECT_TRUE(CallOperation(engine, "UIManager.OpenCreaditsWindow", error)) << error;
    EXPECT_TRUE(ui.creditsWindow->activeSelf());
    // The window is already open, so only the returned false shows that this spelling was refused.
    EXPECT_FALSE(CallOperation(engine, "UIManager.OpenCreditsWindow", error));
}

}  // namespace
}  // namespace tf
