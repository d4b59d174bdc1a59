// The player's settings beside the sound toggle: the number notation rewrites every amount shown
// at once and holds from the next start, with the save file the same bytes either way; the
// vibration switch is a preference the page reads.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/Files.h"
#include "base/Preferences.h"
#include "state/CurrencyConverter.h"
#include "ui/PlayerSettings.h"

namespace tf {
namespace {

// A text of a fixed amount that the scene writes once, and the switch writes again.
const std::string kLettersObjective = "\"Gather 1.00K gold to unlock helmets\"";
const std::string kScientificObjective = "\"Gather 1.00e3 gold to unlock helmets\"";

class PlayerSettingsTest : public test::GameTest {
protected:
    std::string SaveFile() { return ReadWholeFile(dir.path() + "/player136.tovak", 1 << 20).value_or("<none>"); }
};

TEST_F(PlayerSettingsTest, TheNotationRewritesEveryAmountAtOnceAndLastsBeyondTheScene) {
    Open();
    Frame();
    const std::vector<std::string> amounts = {"text Clicks.goldDisplay", "text Clicks.goldPerSecText",
                                              "text Upgrades.goldMinePriceText", "text PlayerStats.attackText",
                                              "text UIManager.objectiveHelmet"};
    auto shown = [&] {
        std::vector<std::string> lines = {"set Player.gold 2.48e6", "set Player.goldPerSec 1520",
                                          "set Player.goldMinePrice 1.83e5", "set Player.playerAttack 4210", "frame"};
        lines.insert(lines.end(), amounts.begin(), amounts.end());
        return Script(lines);
    };
    EXPECT_EQ(shown(), (std::vector<std::string>{"\"Gold: 2.48M\"", "\"+1.52K\"", "\"183.00K\"", "\"ATK: 4.21K\"", kLettersObjective}));
    Script({"call Player.Save"});
    const std::string lettersSave = SaveFile();

    // The press alone rewrites the labels: no frame runs between it and the look.
    Script({"call PlayerSettings.NotationPressed"});
    EXPECT_EQ(Script(amounts), (std::vector<std::string>{"\"Gold: 2.48e6\"", "\"+1.52e3\"", "\"1.83e5\"", "\"ATK: 4.21e3\"", kScientificObjective}));
    EXPECT_EQ(Script({"text PlayerSettings.notationText", "pref get numberNotation"}),
              (std::vector<std::string>{"\"1.23e15\"", "1"}));
    Script({"call Player.Save"});
    EXPECT_EQ(SaveFile(), lettersSave);

    // A new main scene (a reincarnation's, the next start's) reads the choice back.
    Open();
    Frame();
    EXPECT_EQ(shown(), (std::vector<std::string>{"\"Gold: 2.48e6\"", "\"+1.52e3\"", "\"1.83e5\"", "\"ATK: 4.21e3\"", kScientificObjective}));
    Script({"call PlayerSettings.NotationPressed"});
    EXPECT_EQ(Script(amounts), (std::vector<std::string>{"\"Gold: 2.48M\"", "\"+1.52K\"", "\"183.00K\"", "\"ATK: 4.21K\"", kLettersObjective}));
    EXPECT_EQ(Script({"text PlayerSettings.notationText", "pref get numberNotation"}),
              (std::vector<std::string>{"\"1.23Qa\"", "0"}));
}

TEST_F(PlayerSettingsTest, TheVibrationSwitchFlipsItsPreference) {
    Open();
    Frame();
    EXPECT_TRUE(PlayerSettings::VibrationOn(engine.preferences()));
    EXPECT_EQ(Script({"text PlayerSettings.vibrationText", "call PlayerSettings.VibrationPressed",
                      "text PlayerSettings.vibrationText", "pref get vibrationOff"}),
              (std::vector<std::string>{"\"ON\"", "\"OFF\"", "1"}));
    EXPECT_FALSE(PlayerSettings::VibrationOn(engine.preferences()));
    Open();
    Frame();
    EXPECT_EQ(Script({"text PlayerSettings.vibrationText", "call PlayerSettings.VibrationPressed",
                      "text PlayerSettings.vibrationText"}),
              (std::vector<std::string>{"\"OFF\"", "\"ON\""}));
    EXPECT_TRUE(PlayerSettings::VibrationOn(engine.preferences()));
}

}  // namespace
}  // namespace tf
