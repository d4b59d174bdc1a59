#pragma once
// The one live record of a player's progress: name, sound setting, currencies, level, and for
// every item its price, level, value, stored value and worn flag, with the interface flags that
// must survive a restart. Every component of the main scene reads and writes it directly.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Component.h"

namespace tf {

class Player : public Component {
public:
    std::string_view ClassName() const override { return "Player"; }

    // Writes the snapshot of this record to the save file.
    void Save();
    // Replaces the saved fields with the save file's snapshot, if there is one.
    void Load();
    // Saves whenever the player leaves, so nothing earned since the last purchase is lost.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

    // A player as a new game starts, with the defaults below: what reincarnation returns to.
    static const Player& NewGame();

    // The fields, in declaration order (the save file and scripted play name them by the table in
    // PlayerFields.cpp). Amounts, prices, levels and values are doubles; levels hold whole numbers.
    std::optional<std::string> playerName;
    bool soundState = false;
    double goldMinePrice = 10;
    double goldMineLevel = 0;
    double goldMine = 1;
    double swordPrice = 10;
    double swordLevel = 0;
    double sword = 1;
    double swordStoredValue = 1;
    double bowPrice = 10;
    double bowLevel = 0;
    double bow = 1;
    double bowStoredValue = 1;
    double staffPrice = 10;
    double staffLevel = 0;
    double staff = 1;
    double staffStoredValue = 1;
    double macePrice = 10;
    double maceLevel = 0;
    double mace = 1;
    bool swordEquiped = false;
    bool bowEquiped = false;
    bool staffEquiped = false;
    bool maceEquiped = false;
    double lightHelmetPrice = 1000;
    double lightHelmetLevel = 0;
    double lightHelmet = 10;
    double lightHelmetStoredValue = 1;
    double mediumHelmetPrice = 1000;
    double mediumHelmetLevel = 0;
    double mediumHelmet = 10;
    double mediumHelmetStoredValue = 1;
    double heavyHelmetPrice = 1000;
    double heavyHelmetLevel = 0;
    double heavyHelmet = 10;
    double heavyHelmetStoredValue = 1;
    bool lightHelmetEquiped = false;
    bool mediumHelmetEquiped = false;
    bool heavyHelmetEquiped = false;
    double lightArmorPrice = 10000;
    double lightArmorLevel = 0;
    double lightArmor = 100;
    double lightArmorStoredValue = 1;
    double mediumArmorPrice = 10000;
    double mediumArmorLevel = 0;
    double mediumArmor = 100;
    double mediumArmorStoredValue = 1;
    double heavyArmorPrice = 10000;
    double heavyArmorLevel = 0;
    double heavyArmor = 100;
    double heavyArmorStoredValue = 1;
    bool lightArmorEquiped = false;
    bool mediumArmorEquiped = false;
    bool heavyArmorEquiped = false;
    double lightShieldPrice = 100000;
    double lightShieldLevel = 0;
    double lightShield = 1000;
    double lightShieldStoredValue = 1;
    double mediumShieldPrice = 100000;
    double mediumShieldLevel = 0;
    double mediumShield = 1000;
    double mediumShieldStoredValue = 1;
    double heavyShieldPrice = 100000;
    double heavyShieldLevel = 0;
    double heavyShield = 1000;
    double heavyShieldStoredValue = 1;
    bool lightShieldEquiped = false;
    bool mediumShieldEquiped = false;
    bool heavyShieldEquiped = false;
    bool heavyShieldEquipedStoredValue = false;
    double lightGlovesPrice = 1000000;
    double lightGlovesLevel = 0;
    double lightGloves = 10000;
    double lightGlovesStoredValue = 1;
    double mediumGlovesPrice = 1000000;
    double mediumGlovesLevel = 0;
    double mediumGloves = 10000;
    double mediumGlovesStoredValue = 1;
    double heavyGlovesPrice = 1000000;
    double heavyGlovesLevel = 0;
    double heavyGloves = 10000;
    double heavyGlovesStoredValue = 1;
    bool lightGlovesEquiped = false;
    bool mediumGlovesEquiped = false;
    bool heavyGlovesEquiped = false;
    double lightBootsPrice = 1e8;
    double lightBootsLevel = 0;
    double lightBoots = 100000;
    double lightBootsStoredValue = 1;
    double mediumBootsPrice = 1e8;
    double mediumBootsLevel = 0;
    double mediumBoots = 100000;
    double mediumBootsStoredValue = 1;
    double heavyBootsPrice = 1e8;
    double heavyBootsLevel = 0;
    double heavyBoots = 100000;
    double heavyBootsStoredValue = 1;
    bool lightBootsEquiped = false;
    bool mediumBootsEquiped = false;
    bool heavyBootsEquiped = false;
    double goldRingPrice = 1e10;
    double goldRingLevel = 0;
    double goldRing = 1e6;
    double goldRingStoredValue = 1;
    double bloodRingPrice = 1e10;
    double bloodRingLevel = 0;
    double bloodRing = 1e6;
    double bloodRingStoredValue = 1;
    double earthRingPrice = 1e10;
    double earthRingLevel = 0;
    double earthRing = 1e6;
    double earthRingStoredValue = 1;
    bool goldRingEquiped = false;
    bool bloodRingEquiped = false;
    bool earthRingEquiped = false;
    double mortalNecklacePrice = 1e12;
    double mortalNecklaceLevel = 0;
    double mortalNeckLace = 1e7;
    double mortalNeckLaceStoredValue = 1;
    double deathNecklacePrice = 1e12;
    double deathNecklaceLevel = 0;
    double deathNecklace = 1e7;
    double deathNecklaceStoredValue = 1;
    double seaNecklacePrice = 1e12;
    double seaNecklaceLevel = 0;
    double seaNecklace = 1e7;
    double seaNecklaceStoredValue = 1;
    bool mortalNecklaceEquiped = false;
    bool deathNecklaceEquiped = false;
    bool seaNecklaceEquiped = false;
    double bookOfLifePrice = 100;
    double bookOfLifeLevel = 0;
    double bookOfLife = 1;
    double fireGodPillPrice = 2000;
    double fireGodPillLevel = 0;
    double fireGodPill = 1;
    double scrollOfSinsPrice = 2000;
    double scrollOfSinsLevel = 0;
    double scrollOfSins = 1;
    double havensWritPrice = 7000;
    double havensWritLevel = 0;
    double havensWrit = 1;
    double offlineGold = 0;
    double gold = 0;
    double diamond = 0;
    double goldPerClick = 1;
    double goldPerSec = 1;
    double level = 0;
    double playerAttack = 0;
    double addedRewardCoins = 0;
    bool millionGold = false;
    bool billionGold = false;
    bool helmeteUnlocked = false;
    bool armorUnlocked = false;
    bool shieldUnlocked = false;
    bool glovesUnlocked = false;
    bool bootsUnlocked = false;
    bool ringsUnlocked = false;
    bool necklaceUnlocked = false;
    bool helmeteUiUnlocked = false;
    bool armorUiUnlocked = false;
    bool shieldUiUnlocked = false;
    bool glovesUiUnlocked = false;
    bool bootsUiUnlocked = false;
    bool ringsUiUnlocked = false;
    bool necklaceUiUnlocked = false;
    bool allTutorial = false;
    std::int32_t bossDeafeated = 0;
};

}  // namespace tf
