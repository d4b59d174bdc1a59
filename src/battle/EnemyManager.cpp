#include "battle/EnemyManager.h"

#include <array>
#include <bit>
#include <limits>

#include "battle/EnemyStats.h"
#include "engine/Engine.h"
#include "base/Numbers.h"
#include "base/NumberText.h"
#include "state/CurrencyConverter.h"
#include "state/Player.h"
#include "ui/UIManager.h"

namespace tf {

namespace {

// A row applies from its level on, until the next row's level.
struct LevelRow {
    double from;
    double ordinary;
    double boss;
};

// Health per level: levels 50 to 99 share one row.
constexpr std::array<LevelRow, 16> kHealth = {{
    {1, 30, 100},
    {10, 60, 200},
    {20, 120, 400},
    {30, 240, 800},
    {50, 480, 1600},
    {100, 6400, 50000},
    {200, 12800, 100000},
    {300, 25600, 500000},
    {400, 51200, 1000000},
    {500, 102400, 5000000},
    {700, 204800, 10000000},
    {1000, 409600, 50000000},
    {2000, 8192000, 100000000},
    {2500, 16384000, 5000000000},
    {3500, 32768000, 10000000000},
    {4000, 65536000, 50000000000},
}};

// Gold per kill and level; unlike health, the reward steps up at 80.
constexpr std::array<LevelRow, 17> kReward = {{
    {1, 40, 200},
    {10, 80, 400},
    {20, 160, 800},
    {30, 320, 1600},
    {50, 640, 3200},
    {80, 1280, 6400},
    {100, 2560, 12800},
    {200, 5120, 25600},
    {300, 10240, 51200},
    {400, 20480, 102400},
    {500, 40960, 204800},
    {700, 81920, 409600},
    {1000, 163840, 819200},
    {2000, 327680, 1638400},
    {2500, 655360, 3276800},
    {3500, 1310720, 6553600},
    {4000, 2621440, 13107200},
}};

// The picture is drawn from [lowest, bound) of the monster list.
struct PictureRow {
    double from;
    int lowest;
    int bound;
};

constexpr std::array<PictureRow, 13> kPictures = {{
    {1, 0, 20},
    {50, 20, 50},
    {100, 30, 60},
    {200, 50, 150},
    {300, 100, 250},
    {400, 200, 300},
    {500, 100, 300},
    {700, 100, 300},
    {1000, 200, 400},
    {2000, 200, 350},
    {2500, 300, 450},
    {3500, 200, 500},
    {4000, 100, 550},
}};

// The steeper health rows, taken top-down: the first whose level and monster both match.
struct BossRow {
    double from;
    bool bossOnly;  // otherwise any monster but the gap after a boss
    double multiplier;
};

constexpr std::array<BossRow, 16> kBossHealth = {{
    {4000, true, 3e16},
    {3500, false, 3e15},
    {2500, false, 3e14},
    {2000, false, 3e13},
    {1000, false, 3e12},
    {700, false, 3e11},
    {500, false, 3e10},
    {400, false, 3e9},
    {300, false, 3e8},
    {100, false, 3e6},
    {80, false, 1e5},
    {50, false, 3e4},
    {30, true, 90000},
    {20, true, 8000},
    {10, true, 1000},
    {1, true, 300},
}};

constexpr std::int32_t kBoss = 5;

template <class Row, std::size_t N>
constexpr bool Ascending(const std::array<Row, N>& table) {
    for (std::size_t i = 1; i < N; ++i) {
        if (!(table[i - 1].from < table[i].from)) return false;
    }
    return true;
}
static_assert(Ascending(kHealth) && Ascending(kReward) && Ascending(kPictures));

// The last row that has begun at `level`; none below the first row (nor for a level that is not a
// number). The rows ascend, so the search stops at the first row still to come.
template <class Row, std::size_t N>
const Row* RowFor(const std::array<Row, N>& table, double level) {
    const Row* found = nullptr;
    for (const Row& row : table) {
        if (!(row.from <= level)) break;
        found = &row;
    }
    return found;
}

// No reward row has begun at level 0, where the remembered reward multiplier starts.
static_assert(kReward.front().from > 0);

// One more, stopping at the top rather than overflowing (a counter can come from a damaged save).
std::int32_t OneMore(std::int32_t count) {
    return count < std::numeric_limits<std::int32_t>::max() ? count + 1 : count;
}

// The battle lines: "Lv 12", and "Lv 12 BOSS" for the fifth monster.
void LevelLine(std::string& text, double level) {
    text += "Lv ";
    AppendDefault(text, level);
}
void BossLine(std::string& text, double level) {
    LevelLine(text, level);
    text += " BOSS";
}

}  // namespace

void EnemyManager::Start() {
    // A restored player's level from the first frame: the line is otherwise written only when
    // the next monster comes.
    enemyLevelText->SetNumber(player->level, LevelLine);
    CheckReward();
    CheckEnemyImage();
    CheckEnemyLevel();
    SetHealthBarMaximum();
    coinsDropAudio = gameObject().GetElement<SoundSource>();
}

void EnemyManager::Update(float) {
    CheckEnemyName();
    EnemyDead();
    CheckReward();
}

void EnemyManager::CheckEnemyName() {
    const Sprite* shown = enemyImage->sprite();
    if (named_ && shown == namedAfter_) return;
    named_ = true;
    namedAfter_ = shown;
    enemyName->SetLastingText(shown != nullptr ? std::string_view(shown->name) : std::string_view());
}

void EnemyManager::CheckEnemyImage() {
    enemyDefeatRewardCoinsText->SetNumber(enemyDefeatRewardCoins, [](std::string& text, double reward) {
        text += '+';
        CurrencyConverter::AppendAmount(text, reward);
    });

    const PictureRow* row = RowFor(kPictures, player->level);
    if (row == nullptr) return;
    const auto index = static_cast<std::size_t>(engine().random().Range(row->lowest, row->bound));
    // A shorter list is a fault of the scene; the picture then stays.
    if (index < enemyImagesList.size() && enemyImagesList[index] != nullptr) {
        enemyImage->SetSprite(enemyImagesList[index]);
    }
}

void EnemyManager::EnemyDead() {
    if (enemyStats->enemyHealth > 0) return;
    NoteRecordWrite();  // the reward, the level, the count towards the next background
    coinsParticleEffect->SetActive(true);
    enemyDeadAnimation->SetTrigger("dead");
    enemyDefeatRewardCoinsAnimation->SetTrigger("reward");
    player->gold += enemyDefeatRewardCoins;
    if (coinsDropAudio != nullptr) coinsDropAudio->Play();
    enemyLevel = OneMore(enemyLevel);
    CheckEnemyLevel();
    SetHealthBarMaximum();
    if (enemyLevel == kBoss) AnnounceBoss();
    // A new level's first monster: one more level change towards the next background.
    if (enemyLevel == 1) {
        player->bossDefeated = OneMore(player->bossDefeated);
        if (player->bossDefeated >= 5) {
            uiManager->SetBackground();
            player->bossDefeated = 0;
        }
    }
}

void EnemyManager::CheckEnemyLevel() {
    if (enemyLevel > kBoss) {
        player->level += 1;
        enemyLevel = 0;
        engine().announcer().Say(Announcer::Topic::Level, engine().time(), [this](std::string& text) {
            text += "Level ";
            AppendDefault(text, player->level);
            text += " reached";
        });
    }
    CheckEnemyHealth();
}

// The boss is the row's fifth monster: its level line says "BOSS" as it comes.
void EnemyManager::AnnounceBoss() {
    engine().announcer().Say(Announcer::Topic::Boss, engine().time(), [this](std::string& text) {
        text += "Boss of level ";
        AppendDefault(text, player->level);
    });
}

void EnemyManager::CheckEnemyHealth() {
    if (enemyLevel == kBoss) {
        enemyLevelText->SetNumber(player->level, BossLine);
    }
    // Right after a boss, and below level 1, the dead monster's health stays: the next frame
    // counts it as killed again.
    const LevelRow* row = RowFor(kHealth, player->level);
    if (enemyLevel == 0 || row == nullptr) return;
    if (enemyLevel == kBoss) {
        enemyStats->enemyHealth = player->level * row->boss;
        return;
    }
    enemyLevelText->SetNumber(player->level, LevelLine);
    enemyStats->enemyHealth = player->level * row->ordinary;
}

void EnemyManager::FindRewardMultiplier(std::uint64_t levelBits) {
    rewardLevel_ = levelBits;
    rewardMonster_ = enemyLevel;
    const LevelRow* row = RowFor(kReward, player->level);
    rewardFound_ = enemyLevel != 0 && row != nullptr;
    if (rewardFound_) rewardMultiplier_ = enemyLevel == kBoss ? row->boss : row->ordinary;
}

void EnemyManager::CheckReward() {
    const auto level = std::bit_cast<std::uint64_t>(player->level);
    if (level != rewardLevel_ || enemyLevel != rewardMonster_) FindRewardMultiplier(level);
    if (rewardFound_) enemyDefeatRewardCoins = player->level * rewardMultiplier_ + player->addedRewardCoins;
    damagePerSecondText->SetNumber(player->playerAttack, [](std::string& text, double attack) {
        text += '-';
        CurrencyConverter::AppendAmount(text, attack);
    });
}

void EnemyManager::CheckEnemyBossHealth() {
    for (const BossRow& row : kBossHealth) {
        const bool monsterMatches = row.bossOnly ? enemyLevel == kBoss : enemyLevel != 0;
        if (!(player->level >= row.from) || !monsterMatches) continue;  // a level that is no number matches none
        enemyStats->enemyHealth = player->level * row.multiplier;
        if (&row == &kBossHealth.back()) engine().log().Debug("working");
        return;
    }
}

void EnemyManager::SetHealthBarMaximum() { enemyStats->enemyHealthBar->SetMaxValue(ToFloat(enemyStats->enemyHealth)); }

void EnemyManager::Describe(Inspector& in) {
    in.Value(Names::enemyDefeatRewardCoins, &enemyDefeatRewardCoins);
    in.Value(Names::enemyLevel, &enemyLevel);
    in.Operation(Names::CheckEnemyName, [this] { CheckEnemyName(); });
    in.Operation(Names::CheckEnemyImage, [this] { CheckEnemyImage(); });
    in.Operation(Names::EnemyDead, [this] { EnemyDead(); });
    in.Operation(Names::CheckEnemyLevel, [this] { CheckEnemyLevel(); });
    in.Operation(Names::CheckEnemyHealth, [this] { CheckEnemyHealth(); });
    in.Operation(Names::CheckReward, [this] { CheckReward(); });
    in.Operation(Names::CheckEnemyBossHealth, [this] { CheckEnemyBossHealth(); });
}

}  // namespace tf
