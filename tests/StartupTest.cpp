// Start-up and name entry: the loading scene's pause and routing by the count of name entries,
// and the name entry's first save. Each start is a new engine on the same data directory, as a
// new run of the application is.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "lifecycle/EnterInformationManager.h"
#include "lifecycle/SceneNumbers.h"
#include "play/Game.h"
#include "scenes/Scenes.h"
#include "state/Player.h"
#include "state/PlayerFields.h"
#include "state/SaveSystem.h"

namespace tf {
namespace {

using Lines = std::vector<std::string>;

class StartupTest : public ::testing::Test {
protected:
    // Starts the application as a player does; the previous run, if any, has ended.
    Engine& Start() {
        game.reset();
        game.emplace();
        GameStart options;
        options.headless = true;
        options.dataDir = dir.path();
        options.clock = ClockTime{12, 0};
        EXPECT_TRUE(StartGame(*game, options));
        return *game;
    }
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) game->RunFrame(0.1f);
    }
    Lines Log() { return game->log().TakeRecent(); }
    // The first lines of the log since the last look, where the loading scene writes.
    Lines LogStart(std::size_t lines) {
        Lines log = Log();
        log.resize(std::min(log.size(), lines));
        return log;
    }
    // Types the name into the name entry's input and presses the confirm button.
    void EnterName(const std::string& name) {
        auto& entry = dynamic_cast<EnterInformationManager&>(*game->FindComponent("EneterInformationManager"));
        entry.inputField->GetElement<TextInput>()->SetText(name);
        entry.EnterNamePressed();
        game->BetweenFrames();
    }
    // The save file's record, or null when there is none.
    std::unique_ptr<Player> Saved() {
        const std::optional<PlayerData> data = SaveSystem::LoadPlayer(*game);
        if (!data) return nullptr;
        auto player = std::make_unique<Player>();
        data->CopyTo(*player);
        return player;
    }
    Player& LivePlayer() { return dynamic_cast<Player&>(*game->FindComponent("Player")); }

    test::TempDir dir;
    std::optional<Engine> game;
};

TEST_F(StartupTest, ANewPlayerWaitsOnTheLoadingSceneThenEntersANameAndComesBackStraightToTheGame) {
    Start();
    EXPECT_EQ(game->activeScene(), kLoadingScene);
    game->RunFrame(0.1f);
    EXPECT_EQ(Log(), Lines{"0"});
    Seconds(1.35);
    EXPECT_EQ(game->activeScene(), kLoadingScene) << "the pause is 1.5 s";
    Seconds(0.1);
    EXPECT_EQ(Log(), Lines{"A"});
    EXPECT_EQ(game->activeScene(), kNameEntryScene);
    EXPECT_EQ(LivePlayer().playerName, std::nullopt);
    Log();

    EnterName("Hero");
    EXPECT_EQ(game->activeScene(), kMainGameScene);
    EXPECT_EQ(game->preferences().GetInt("oneTimeInt1"), 1);
    EXPECT_EQ(Log().front(), "1");
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->playerName, "Name: Hero");
    EXPECT_EQ(LivePlayer().playerName, "Name: Hero") << "the main scene loads the first save";

    Start();
    game->RunFrame(0.1f);
    Seconds(1.5);
    EXPECT_EQ(LogStart(2), (Lines{"1", "B"}));
    EXPECT_EQ(game->activeScene(), kMainGameScene);
    EXPECT_EQ(LivePlayer().playerName, "Name: Hero");
}

// The main scene of a new player who entered a name is the one a new player without a save gets,
// with the name: the first save holds the same starting values (sound on, offline gold).
TEST_F(StartupTest, TheFirstSaveIsANewPlayerWithAName) {
    Start();
    Seconds(1.7);
    EnterName("Hero");
    Player& named = LivePlayer();

    test::TempDir other;
    Engine fresh;
    fresh.SetDataDirectory(other.path());
    RegisterScenes(fresh);
    fresh.LoadScene(kMainGameScene);
    fresh.ApplySceneLoad();
    Player& unnamed = dynamic_cast<Player&>(*fresh.FindComponent("Player"));
    unnamed.playerName = "Name: Hero";
    for (const PlayerField& f : PlayerFields()) {
        std::visit([&](auto member) { EXPECT_EQ(named.*member, unnamed.*member) << f.name; }, f.member);
    }
    EXPECT_TRUE(named.soundState);
    EXPECT_EQ(named.offlineGold, 1);
}

TEST_F(StartupTest, AnEmptyNameIsTakenAsIs) {
    Start();
    Seconds(1.7);
    ASSERT_EQ(game->activeScene(), kNameEntryScene);
    EnterName("");
    EXPECT_EQ(LivePlayer().playerName, "Name: ");
    EXPECT_EQ(game->preferences().GetInt("oneTimeInt1"), 1);
}

TEST_F(StartupTest, AStoredCounterAboveOneActsAsOne) {
    Start().preferences().SetInt("oneTimeInt1", 5);
    Start();
    Seconds(1.7);
    EXPECT_EQ(LogStart(2), (Lines{"5", "B"}));
    EXPECT_EQ(game->activeScene(), kMainGameScene);
}

TEST_F(StartupTest, ANegativeCounterKeepsTheLoadingScene) {
    Start().preferences().SetInt("oneTimeInt1", -1);
    Start();
    Seconds(10);
    EXPECT_EQ(Log(), Lines{"-1"});
    EXPECT_EQ(game->activeScene(), kLoadingScene);
}

// The name entry is shown whenever the counter says so, also when the preferences were lost but
// an earlier game's save is still there: that progress stays, under the new name.
TEST_F(StartupTest, ANameEntryOverAnEarlierSaveKeepsItsProgress) {
    Start();
    Seconds(1.7);
    LivePlayer().gold = 500;
    LivePlayer().level = 12;
    LivePlayer().Save();
    std::filesystem::remove(dir.path() + "/preferences.txt");

    Start();
    Seconds(1.7);
    ASSERT_EQ(game->activeScene(), kNameEntryScene);
    EXPECT_EQ(LivePlayer().gold, 500);
    EnterName("Hero");
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->playerName, "Name: Hero");
    EXPECT_EQ(saved->gold, 500);
    EXPECT_EQ(saved->level, 12);
}

}  // namespace
}  // namespace tf
