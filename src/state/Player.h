#pragma once
// The one live record of a player's progress: name, sound setting, currencies, level, and for
// every item its price, level, value, stored value and worn flag, with the interface flags that
// must survive a restart. Every component of the main scene reads and writes it directly.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace tf {

// The kinds of value a field of Player holds. Amounts, prices, levels and values are numbers;
// levels hold whole numbers.
namespace field_kind {
using Text = std::optional<std::string>;
using Flag = bool;
using Number = double;
using Count = std::int32_t;
}  // namespace field_kind

// Every field of Player, once: its kind, its member, the name the save file and scripted play
// know it by, and what a new game starts with. The order is the save file's member order, and
// the names are frozen, misspellings included, because existing save files and scripts use them;
// the members may be renamed here alone. SAVED fields are kept in the save file, the UNSAVED one
// is not. The members, the field table (PlayerFields.h), the save snapshot and the equipment
// table's bindings are all made from this list. C++ cannot list a class's members by itself,
// hence the macro.
// clang-format off
#define TF_PLAYER_FIELDS(SAVED, UNSAVED) \
    SAVED(Text, playerName, "playerName", {})                                            \
    SAVED(Flag, soundState, "soundState", false)                                         \
    SAVED(Number, goldMinePrice, "goldMinePrice", 10)                                    \
    SAVED(Number, goldMineLevel, "goldMineLevel", 0)                                     \
    SAVED(Number, goldMine, "goldMine", 1)                                               \
    SAVED(Number, swordPrice, "swordPrice", 10)                                          \
    SAVED(Number, swordLevel, "swordLevel", 0)                                           \
    SAVED(Number, sword, "sword", 1)                                                     \
    SAVED(Number, swordStoredValue, "swordStoredValue", 1)                               \
    SAVED(Number, bowPrice, "bowPrice", 10)                                              \
    SAVED(Number, bowLevel, "bowLevel", 0)                                               \
    SAVED(Number, bow, "bow", 1)                                                         \
    SAVED(Number, bowStoredValue, "bowStoredValue", 1)                                   \
    SAVED(Number, staffPrice, "staffPrice", 10)                                          \
    SAVED(Number, staffLevel, "staffLevel", 0)                                           \
    SAVED(Number, staff, "staff", 1)                                                     \
    SAVED(Number, staffStoredValue, "staffStoredValue", 1)                               \
    SAVED(Number, macePrice, "macePrice", 10)                                            \
    SAVED(Number, maceLevel, "maceLevel", 0)                                             \
    SAVED(Number, mace, "mace", 1)                                                       \
    SAVED(Flag, swordEquipped, "swordEquiped", false)                                     \
    SAVED(Flag, bowEquipped, "bowEquiped", false)                                         \
    SAVED(Flag, staffEquipped, "staffEquiped", false)                                     \
    SAVED(Flag, maceEquipped, "maceEquiped", false)                                       \
    SAVED(Number, lightHelmetPrice, "lightHelmetPrice", 1000)                            \
    SAVED(Number, lightHelmetLevel, "lightHelmetLevel", 0)                               \
    SAVED(Number, lightHelmet, "lightHelmet", 10)                                        \
    SAVED(Number, lightHelmetStoredValue, "lightHelmetStoredValue", 1)                   \
    SAVED(Number, mediumHelmetPrice, "mediumHelmetPrice", 1000)                          \
    SAVED(Number, mediumHelmetLevel, "mediumHelmetLevel", 0)                             \
    SAVED(Number, mediumHelmet, "mediumHelmet", 10)                                      \
    SAVED(Number, mediumHelmetStoredValue, "mediumHelmetStoredValue", 1)                 \
    SAVED(Number, heavyHelmetPrice, "heavyHelmetPrice", 1000)                            \
    SAVED(Number, heavyHelmetLevel, "heavyHelmetLevel", 0)                               \
    SAVED(Number, heavyHelmet, "heavyHelmet", 10)                                        \
    SAVED(Number, heavyHelmetStoredValue, "heavyHelmetStoredValue", 1)                   \
    SAVED(Flag, lightHelmetEquipped, "lightHelmetEquiped", false)                         \
    SAVED(Flag, mediumHelmetEquipped, "mediumHelmetEquiped", false)                       \
    SAVED(Flag, heavyHelmetEquipped, "heavyHelmetEquiped", false)                         \
    SAVED(Number, lightArmorPrice, "lightArmorPrice", 10000)                             \
    SAVED(Number, lightArmorLevel, "lightArmorLevel", 0)                                 \
    SAVED(Number, lightArmor, "lightArmor", 100)                                         \
    SAVED(Number, lightArmorStoredValue, "lightArmorStoredValue", 1)                     \
    SAVED(Number, mediumArmorPrice, "mediumArmorPrice", 10000)                           \
    SAVED(Number, mediumArmorLevel, "mediumArmorLevel", 0)                               \
    SAVED(Number, mediumArmor, "mediumArmor", 100)                                       \
    SAVED(Number, mediumArmorStoredValue, "mediumArmorStoredValue", 1)                   \
    SAVED(Number, heavyArmorPrice, "heavyArmorPrice", 10000)                             \
    SAVED(Number, heavyArmorLevel, "heavyArmorLevel", 0)                                 \
    SAVED(Number, heavyArmor, "heavyArmor", 100)                                         \
    SAVED(Number, heavyArmorStoredValue, "heavyArmorStoredValue", 1)                     \
    SAVED(Flag, lightArmorEquipped, "lightArmorEquiped", false)                           \
    SAVED(Flag, mediumArmorEquipped, "mediumArmorEquiped", false)                         \
    SAVED(Flag, heavyArmorEquipped, "heavyArmorEquiped", false)                           \
    SAVED(Number, lightShieldPrice, "lightShieldPrice", 100000)                          \
    SAVED(Number, lightShieldLevel, "lightShieldLevel", 0)                               \
    SAVED(Number, lightShield, "lightShield", 1000)                                      \
    SAVED(Number, lightShieldStoredValue, "lightShieldStoredValue", 1)                   \
    SAVED(Number, mediumShieldPrice, "mediumShieldPrice", 100000)                        \
    SAVED(Number, mediumShieldLevel, "mediumShieldLevel", 0)                             \
    SAVED(Number, mediumShield, "mediumShield", 1000)                                    \
    SAVED(Number, mediumShieldStoredValue, "mediumShieldStoredValue", 1)                 \
    SAVED(Number, heavyShieldPrice, "heavyShieldPrice", 100000)                          \
    SAVED(Number, heavyShieldLevel, "heavyShieldLevel", 0)                               \
    SAVED(Number, heavyShield, "heavyShield", 1000)                                      \
    SAVED(Number, heavyShieldStoredValue, "heavyShieldStoredValue", 1)                   \
    SAVED(Flag, lightShieldEquipped, "lightShieldEquiped", false)                         \
    SAVED(Flag, mediumShieldEquipped, "mediumShieldEquiped", false)                       \
    SAVED(Flag, heavyShieldEquipped, "heavyShieldEquiped", false)                         \
    UNSAVED(Flag, heavyShieldEquippedStoredValue, "heavyShieldEquipedStoredValue", false) \
    SAVED(Number, lightGlovesPrice, "lightGlovesPrice", 1000000)                         \
    SAVED(Number, lightGlovesLevel, "lightGlovesLevel", 0)                               \
    SAVED(Number, lightGloves, "lightGloves", 10000)                                     \
    SAVED(Number, lightGlovesStoredValue, "lightGlovesStoredValue", 1)                   \
    SAVED(Number, mediumGlovesPrice, "mediumGlovesPrice", 1000000)                       \
    SAVED(Number, mediumGlovesLevel, "mediumGlovesLevel", 0)                             \
    SAVED(Number, mediumGloves, "mediumGloves", 10000)                                   \
    SAVED(Number, mediumGlovesStoredValue, "mediumGlovesStoredValue", 1)                 \
    SAVED(Number, heavyGlovesPrice, "heavyGlovesPrice", 1000000)                         \
    SAVED(Number, heavyGlovesLevel, "heavyGlovesLevel", 0)                               \
    SAVED(Number, heavyGloves, "heavyGloves", 10000)                                     \
    SAVED(Number, heavyGlovesStoredValue, "heavyGlovesStoredValue", 1)                   \
    SAVED(Flag, lightGlovesEquipped, "lightGlovesEquiped", false)                         \
    SAVED(Flag, mediumGlovesEquipped, "mediumGlovesEquiped", false)                       \
    SAVED(Flag, heavyGlovesEquipped, "heavyGlovesEquiped", false)                         \
    SAVED(Number, lightBootsPrice, "lightBootsPrice", 1e8)                               \
    SAVED(Number, lightBootsLevel, "lightBootsLevel", 0)                                 \
    SAVED(Number, lightBoots, "lightBoots", 100000)                                      \
    SAVED(Number, lightBootsStoredValue, "lightBootsStoredValue", 1)                     \
    SAVED(Number, mediumBootsPrice, "mediumBootsPrice", 1e8)                             \
    SAVED(Number, mediumBootsLevel, "mediumBootsLevel", 0)                               \
    SAVED(Number, mediumBoots, "mediumBoots", 100000)                                    \
    SAVED(Number, mediumBootsStoredValue, "mediumBootsStoredValue", 1)                   \
    SAVED(Number, heavyBootsPrice, "heavyBootsPrice", 1e8)                               \
    SAVED(Number, heavyBootsLevel, "heavyBootsLevel", 0)                                 \
    SAVED(Number, heavyBoots, "heavyBoots", 100000)                                      \
    SAVED(Number, heavyBootsStoredValue, "heavyBootsStoredValue", 1)                     \
    SAVED(Flag, lightBootsEquipped, "lightBootsEquiped", false)                           \
    SAVED(Flag, mediumBootsEquipped, "mediumBootsEquiped", false)                         \
    SAVED(Flag, heavyBootsEquipped, "heavyBootsEquiped", false)                           \
    SAVED(Number, goldRingPrice, "goldRingPrice", 1e10)                                  \
    SAVED(Number, goldRingLevel, "goldRingLevel", 0)                                     \
    SAVED(Number, goldRing, "goldRing", 1e6)                                             \
    SAVED(Number, goldRingStoredValue, "goldRingStoredValue", 1)                         \
    SAVED(Number, bloodRingPrice, "bloodRingPrice", 1e10)                                \
    SAVED(Number, bloodRingLevel, "bloodRingLevel", 0)                                   \
    SAVED(Number, bloodRing, "bloodRing", 1e6)                                           \
    SAVED(Number, bloodRingStoredValue, "bloodRingStoredValue", 1)                       \
    SAVED(Number, earthRingPrice, "earthRingPrice", 1e10)                                \
    SAVED(Number, earthRingLevel, "earthRingLevel", 0)                                   \
    SAVED(Number, earthRing, "earthRing", 1e6)                                           \
    SAVED(Number, earthRingStoredValue, "earthRingStoredValue", 1)                       \
    SAVED(Flag, goldRingEquipped, "goldRingEquiped", false)                               \
    SAVED(Flag, bloodRingEquipped, "bloodRingEquiped", false)                             \
    SAVED(Flag, earthRingEquipped, "earthRingEquiped", false)                             \
    SAVED(Number, mortalNecklacePrice, "mortalNecklacePrice", 1e12)                      \
    SAVED(Number, mortalNecklaceLevel, "mortalNecklaceLevel", 0)                         \
    SAVED(Number, mortalNecklace, "mortalNeckLace", 1e7)                                 \
    SAVED(Number, mortalNecklaceStoredValue, "mortalNeckLaceStoredValue", 1)             \
    SAVED(Number, deathNecklacePrice, "deathNecklacePrice", 1e12)                        \
    SAVED(Number, deathNecklaceLevel, "deathNecklaceLevel", 0)                           \
    SAVED(Number, deathNecklace, "deathNecklace", 1e7)                                   \
    SAVED(Number, deathNecklaceStoredValue, "deathNecklaceStoredValue", 1)               \
    SAVED(Number, seaNecklacePrice, "seaNecklacePrice", 1e12)                            \
    SAVED(Number, seaNecklaceLevel, "seaNecklaceLevel", 0)                               \
    SAVED(Number, seaNecklace, "seaNecklace", 1e7)                                       \
    SAVED(Number, seaNecklaceStoredValue, "seaNecklaceStoredValue", 1)                   \
    SAVED(Flag, mortalNecklaceEquipped, "mortalNecklaceEquiped", false)                   \
    SAVED(Flag, deathNecklaceEquipped, "deathNecklaceEquiped", false)                     \
    SAVED(Flag, seaNecklaceEquipped, "seaNecklaceEquiped", false)                         \
    SAVED(Number, bookOfLifePrice, "bookOfLifePrice", 100)                               \
    SAVED(Number, bookOfLifeLevel, "bookOfLifeLevel", 0)                                 \
    SAVED(Number, bookOfLife, "bookOfLife", 1)                                           \
    SAVED(Number, fireGodPillPrice, "fireGodPillPrice", 2000)                            \
    SAVED(Number, fireGodPillLevel, "fireGodPillLevel", 0)                               \
    SAVED(Number, fireGodPill, "fireGodPill", 1)                                         \
    SAVED(Number, scrollOfSinsPrice, "scrollOfSinsPrice", 2000)                          \
    SAVED(Number, scrollOfSinsLevel, "scrollOfSinsLevel", 0)                             \
    SAVED(Number, scrollOfSins, "scrollOfSins", 1)                                       \
    SAVED(Number, havensWritPrice, "havensWritPrice", 7000)                              \
    SAVED(Number, havensWritLevel, "havensWritLevel", 0)                                 \
    SAVED(Number, havensWrit, "havensWrit", 1)                                           \
    SAVED(Number, offlineGold, "offlineGold", 0)                                         \
    SAVED(Number, gold, "gold", 0)                                                       \
    SAVED(Number, diamond, "diamond", 0)                                                 \
    SAVED(Number, goldPerClick, "goldPerClick", 1)                                       \
    SAVED(Number, goldPerSec, "goldPerSec", 1)                                           \
    SAVED(Number, level, "level", 0)                                                     \
    SAVED(Number, playerAttack, "playerAttack", 0)                                       \
    SAVED(Number, addedRewardCoins, "addedRewardCoins", 0)                               \
    SAVED(Flag, millionGold, "millionGold", false)                                       \
    SAVED(Flag, billionGold, "billionGold", false)                                       \
    SAVED(Flag, helmetUnlocked, "helmeteUnlocked", false)                               \
    SAVED(Flag, armorUnlocked, "armorUnlocked", false)                                   \
    SAVED(Flag, shieldUnlocked, "shieldUnlocked", false)                                 \
    SAVED(Flag, glovesUnlocked, "glovesUnlocked", false)                                 \
    SAVED(Flag, bootsUnlocked, "bootsUnlocked", false)                                   \
    SAVED(Flag, ringsUnlocked, "ringsUnlocked", false)                                   \
    SAVED(Flag, necklaceUnlocked, "necklaceUnlocked", false)                             \
    SAVED(Flag, helmetUiUnlocked, "helmeteUiUnlocked", false)                           \
    SAVED(Flag, armorUiUnlocked, "armorUiUnlocked", false)                               \
    SAVED(Flag, shieldUiUnlocked, "shieldUiUnlocked", false)                             \
    SAVED(Flag, glovesUiUnlocked, "glovesUiUnlocked", false)                             \
    SAVED(Flag, bootsUiUnlocked, "bootsUiUnlocked", false)                               \
    SAVED(Flag, ringsUiUnlocked, "ringsUiUnlocked", false)                               \
    SAVED(Flag, necklaceUiUnlocked, "necklaceUiUnlocked", false)                         \
    SAVED(Flag, allTutorial, "allTutorial", false)                                       \
    SAVED(Count, bossDefeated, "bossDeafeated", 0)
// clang-format on

class Player : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "Player";
        static constexpr std::string_view Save = "Save";
        static constexpr std::string_view Load = "Load";
    };

    std::string_view ClassName() const override { return Names::kClass; }

    // Writes the snapshot of this record to the save file.
    void Save();
    // Replaces the saved fields with the save file's snapshot, if there is one.
    void Load();
    // Saves whenever the player leaves, so nothing earned since the last purchase is lost.
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void Describe(Inspector& inspector) override;

    // A player as a new game starts, with the defaults of the list: what reincarnation returns to.
    static const Player& NewGame();

    // The engine compares this record with its last look whenever other work may have written it,
    // so the components that update only on change hear of every writer, a script's set included.
    void Awake() override;
    RecordChange ChangedSinceLastLook() override;

    // The members grouped by kind, the text first and the widest plain kinds next, so that the
    // plain fields lie together without padding and the frame's look at them compares the least.
#define TF_PICK_Text(text, number, count, flag) text
#define TF_PICK_Number(text, number, count, flag) number
#define TF_PICK_Count(text, number, count, flag) count
#define TF_PICK_Flag(text, number, count, flag) flag
#define TF_PLAYER_MEMBER(kind, member, name, start) field_kind::kind member = start;
#define TF_PLAYER_TEXT(kind, member, name, start) TF_PICK_##kind(TF_PLAYER_MEMBER(kind, member, name, start), , , )
#define TF_PLAYER_NUMBER(kind, member, name, start) TF_PICK_##kind(, TF_PLAYER_MEMBER(kind, member, name, start), , )
#define TF_PLAYER_COUNT(kind, member, name, start) TF_PICK_##kind(, , TF_PLAYER_MEMBER(kind, member, name, start), )
#define TF_PLAYER_FLAG(kind, member, name, start) TF_PICK_##kind(, , , TF_PLAYER_MEMBER(kind, member, name, start))
    TF_PLAYER_FIELDS(TF_PLAYER_TEXT, TF_PLAYER_TEXT)
    TF_PLAYER_FIELDS(TF_PLAYER_NUMBER, TF_PLAYER_NUMBER)
    TF_PLAYER_FIELDS(TF_PLAYER_COUNT, TF_PLAYER_COUNT)
    TF_PLAYER_FIELDS(TF_PLAYER_FLAG, TF_PLAYER_FLAG)
#undef TF_PLAYER_FLAG
#undef TF_PLAYER_COUNT
#undef TF_PLAYER_NUMBER
#undef TF_PLAYER_TEXT
#undef TF_PLAYER_MEMBER
#undef TF_PICK_Flag
#undef TF_PICK_Count
#undef TF_PICK_Number
#undef TF_PICK_Text

private:
    // The plain fields (all but the texts) as bytes from this offset in the record, and the
    // texts, as they were at the last look.
    std::size_t plainOffset_ = 0;
    std::size_t goldOffset_ = 0;  // the gold's place among them, the field changed most often
    std::vector<unsigned char> lastPlain_;
    std::vector<field_kind::Text> lastTexts_;
};

}  // namespace tf
