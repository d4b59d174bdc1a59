#pragma once
// The row of five monsters per level, the fifth a boss: pays each kill, sets the next monster's
// health and reward from the level tables, names the monster after its picture, raises the level
// after the boss and asks for a new background at every fifth level change.
#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace tf {

class Image;
class Label;
class Animator;
class GameObject;
class SoundSource;
class Player;
class EnemyStats;
class UIManager;
struct Sprite;

class EnemyManager : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "EnemyManager";
        static constexpr std::string_view enemyImage = "enemyImage";
        static constexpr std::string_view enemyName = "enemyName";
        static constexpr std::string_view enemyImagesList = "enemyImagesList";
        static constexpr std::string_view enemyStats = "enemyStats";
        static constexpr std::string_view player = "player";
        static constexpr std::string_view enemyDefeatRewardCoinsAnimation = "enemyDefetRewardCoinsAnimation";
        static constexpr std::string_view enemyDeadAnimation = "enemyDeadAnimation";
        static constexpr std::string_view enemyDefeatRewardCoinsText = "enemyDefetRewardCoinsText";
        static constexpr std::string_view enemyLevelText = "enemyLevelText";
        static constexpr std::string_view damagePerSecondText = "damagePerSecondText";
        static constexpr std::string_view coinsParticleEffect = "coinsParticleEffect";
        static constexpr std::string_view uiManager = "uiManager";
        static constexpr std::string_view enemyDefeatRewardCoins = "enemyDefetRewardCoins";
        static constexpr std::string_view enemyLevel = "enemyLevel";
        static constexpr std::string_view CheckEnemyName = "CheckEnemyName";
        static constexpr std::string_view CheckEnemyImage = "CheckEnemyImage";
        static constexpr std::string_view EnemyDead = "EnemyDead";
        static constexpr std::string_view CheckEnemyLevel = "CheckEnemyLevel";
        static constexpr std::string_view CheckEnemyHealth = "CheckEnemyHealth";
        static constexpr std::string_view CheckReward = "CheckReward";
        static constexpr std::string_view CheckEnemyBossHealth = "CheckEnemyBossHealth";
    };

    EnemyManager() { ReportsRecordWrites(); }
    std::string_view ClassName() const override { return Names::kClass; }
    void Start() override;
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // Names the monster after the sprite it shows.
    void CheckEnemyName();
    // Shows the reward and, from level 1, picks a picture from the level's range.
    void CheckEnemyImage();
    // Pays a kill, if the monster is dead, and moves to the next monster.
    void EnemyDead();
    // After the boss, the next level; then the monster's health.
    void CheckEnemyLevel();
    // The level line and the health of the current monster.
    void CheckEnemyHealth();
    // The reward of the current monster and the damage line.
    void CheckReward();
    // A steeper health setting that the game itself leaves unused.
    void CheckEnemyBossHealth();

    Image* enemyImage = nullptr;
    Label* enemyName = nullptr;
    std::vector<const Sprite*> enemyImagesList;
    EnemyStats* enemyStats = nullptr;
    Player* player = nullptr;
    Animator* enemyDefeatRewardCoinsAnimation = nullptr;
    Animator* enemyDeadAnimation = nullptr;
    double enemyDefeatRewardCoins = 0;
    Label* enemyDefeatRewardCoinsText = nullptr;
    Label* enemyLevelText = nullptr;
    Label* damagePerSecondText = nullptr;
    GameObject* coinsParticleEffect = nullptr;
    // 1 to 4 an ordinary monster, 5 the boss, 0 between a boss kill and the next level's first.
    std::int32_t enemyLevel = 0;
    SoundSource* coinsDropAudio = nullptr;
    UIManager* uiManager = nullptr;

private:
    void AnnounceBoss();
    void SetHealthBarMaximum();
    void FindRewardMultiplier(std::uint64_t levelBits);

    // What a kill's reward is multiplied from, for the level (as bits) and the monster it was
    // found for: both change far less often than the frame runs. Level 0 and the gap after a boss
    // have none, so that is where it starts.
    std::uint64_t rewardLevel_ = 0;
    std::int32_t rewardMonster_ = 0;
    bool rewardFound_ = false;
    double rewardMultiplier_ = 0;
    // The picture the name was last written for; only this component writes the name.
    const Sprite* namedAfter_ = nullptr;
    bool named_ = false;
};

}  // namespace tf
