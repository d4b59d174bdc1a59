#include "economy/ReincarnationManagement.h"

#include <array>

#include "engine/Engine.h"
#include "base/NumberText.h"
#include "state/Player.h"
#include "state/SaveSystem.h"

namespace tf {

namespace {

constexpr double kDiamondsPerLevel = 2.0;

struct Reset {
    double Player::*field;
    double value;
};

// The run's own fields go back to a new game's values.
constexpr Reset kRunResets[] = {
    {&Player::level, 0},    {&Player::gold, 0},          {&Player::goldPerClick, 1},   {&Player::goldPerSec, 1},
    {&Player::goldMine, 1}, {&Player::goldMineLevel, 0}, {&Player::goldMinePrice, 10},
};

struct Variant {
    double Player::*price;
    double Player::*level;
    double Player::*value;
    double Player::*stored;
};

// The variants of one kind with the new game's price and value they return to; the level goes
// back to 0 and the stored value to 1.
struct Kind {
    double price;
    double value;
    std::array<Variant, 3> variants;
};

// clang-format off
constexpr Kind kKinds[] = {
    {10, 1,
     {{{&Player::swordPrice, &Player::swordLevel, &Player::sword, &Player::swordStoredValue},
       {&Player::bowPrice, &Player::bowLevel, &Player::bow, &Player::bowStoredValue},
       {&Player::staffPrice, &Player::staffLevel, &Player::staff, &Player::staffStoredValue}}}},
    {1000, 10,
     {{{&Player::lightHelmetPrice, &Player::lightHelmetLevel, &Player::lightHelmet, &Player::lightHelmetStoredValue},
       {&Player::mediumHelmetPrice, &Player::mediumHelmetLevel, &Player::mediumHelmet,
        &Player::mediumHelmetStoredValue},
       {&Player::heavyHelmetPrice, &Player::heavyHelmetLevel, &Player::heavyHelmet, &Player::heavyHelmetStoredValue}}}},
    {10000, 100,
     {{{&Player::lightArmorPrice, &Player::lightArmorLevel, &Player::lightArmor, &Player::lightArmorStoredValue},
       {&Player::mediumArmorPrice, &Player::mediumArmorLevel, &Player::mediumArmor, &Player::mediumArmorStoredValue},
       {&Player::heavyArmorPrice, &Player::heavyArmorLevel, &Player::heavyArmor, &Player::heavyArmorStoredValue}}}},
    {100000, 1000,
     {{{&Player::lightShieldPrice, &Player::lightShieldLevel, &Player::lightShield, &Player::lightShieldStoredValue},
       {&Player::mediumShieldPrice, &Player::mediumShieldLevel, &Player::mediumShield,
        &Player::mediumShieldStoredValue},
       {&Player::heavyShieldPrice, &Player::heavyShieldLevel, &Player::heavyShield, &Player::heavyShieldStoredValue}}}},
    {1000000, 10000,
     {{{&Player::lightGlovesPrice, &Player::lightGlovesLevel, &Player::lightGloves, &Player::lightGlovesStoredValue},
       {&Player::mediumGlovesPrice, &Player::mediumGlovesLevel, &Player::mediumGloves,
        &Player::mediumGlovesStoredValue},
       {&Player::heavyGlovesPrice, &Player::heavyGlovesLevel, &Player::heavyGloves, &Player::heavyGlovesStoredValue}}}},
    {1e8, 100000,
     {{{&Player::lightBootsPrice, &Player::lightBootsLevel, &Player::lightBoots, &Player::lightBootsStoredValue},
       {&Player::mediumBootsPrice, &Player::mediumBootsLevel, &Player::mediumBoots, &Player::mediumBootsStoredValue},
       {&Player::heavyBootsPrice, &Player::heavyBootsLevel, &Player::heavyBoots, &Player::heavyBootsStoredValue}}}},
    {1e10, 1000000,
     {{{&Player::goldRingPrice, &Player::goldRingLevel, &Player::goldRing, &Player::goldRingStoredValue},
       {&Player::bloodRingPrice, &Player::bloodRingLevel, &Player::bloodRing, &Player::bloodRingStoredValue},
       {&Player::earthRingPrice, &Player::earthRingLevel, &Player::earthRing, &Player::earthRingStoredValue}}}},
    {1e12, 10000000,
     {{{&Player::mortalNecklacePrice, &Player::mortalNecklaceLevel, &Player::mortalNeckLace,
        &Player::mortalNeckLaceStoredValue},
       {&Player::deathNecklacePrice, &Player::deathNecklaceLevel, &Player::deathNecklace,
        &Player::deathNecklaceStoredValue},
       {&Player::seaNecklacePrice, &Player::seaNecklaceLevel, &Player::seaNecklace, &Player::seaNecklaceStoredValue}}}},
};
// clang-format on

}  // namespace

void ReincarnationManagement::Update(float) {
    diamondReward = player->level * kDiamondsPerLevel;
    text_.clear();
    AppendDefault(text_, diamondReward);
    diamondRewardtext->SetText(text_);
}

void ReincarnationManagement::Reincarnate() {
    Player& p = *player;
    p.diamond += diamondReward;
    for (const Reset& reset : kRunResets) p.*reset.field = reset.value;
    for (const Kind& kind : kKinds) {
        for (const Variant& v : kind.variants) {
            p.*v.price = kind.price;
            p.*v.level = 0;
            p.*v.value = kind.value;
            p.*v.stored = 1;
        }
    }
    // The reward is paid: a second press before the reload (same frame) must not pay it again.
    diamondReward = p.level * kDiamondsPerLevel;
    SaveSystem::SavePlayer(p);
    // The reload happens at the end of this frame; every component then starts from the save.
    engine().LoadScene(engine().activeScene());
}

void ReincarnationManagement::CloseReincarnationWindow() { reincarnationWindow->SetActive(false); }

void ReincarnationManagement::Describe(Inspector& in) {
    in.Value("diamondReward", &diamondReward);
    in.Operation("Reincarnate", [this] { Reincarnate(); });
    in.Operation("CloseReincarnationWindow", [this] { CloseReincarnationWindow(); });
}

}  // namespace tf
