#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "art/MonsterNames.h"
#include "battle/EnemyManager.h"
#include "battle/EnemyStats.h"
#include "engine/Engine.h"
#include "state/CurrencyConverter.h"
#include "state/Player.h"
#include "ui/UIManager.h"

namespace tf {
namespace {

// The monster rows alone: the formatter, Player, EnemyStats, UIManager with twelve backgrounds and
// EnemyManager with its elements, wired as the main scene wires them but with bare effect clips,
// so nothing but the rows themselves draws random numbers.
class EnemyManagerTest : public ::testing::Test {
protected:
    EnemyManagerTest() {
        GameObject& game = engine.CreateObject("game");
        game.AddComponent<CurrencyConverter>();
        player = &game.AddComponent<Player>();
        stats = &game.AddComponent<EnemyStats>();
        stats->enemyHealthText = &NewLabel();
        stats->enemyHealthBar = &engine.CreateObject("bar").AddElement<Bar>();
        // Only its backgrounds take part: its object stays hidden, so its own frame steps never run.
        GameObject& shell = engine.CreateObject("shell");
        shell.SetActive(false);
        ui = &shell.AddComponent<UIManager>();
        ui->player = player;
        for (int i = 0; i < 12; ++i) {
            GameObject& panel = engine.CreateObject("background");
            panel.SetActive(i == 0);
            ui->backgrounds.push_back(&panel);
        }

        GameObject& own = engine.CreateObject("enemyManager");
        coins = &own.AddElement<SoundSource>();
        m = &own.AddComponent<EnemyManager>();
        m->enemyImage = &engine.CreateObject("picture").AddElement<Image>();
        m->enemyName = &NewLabel();
        for (int i = 0; i < kMonsterCount; ++i) {
            const Sprite& sprite = engine.sprites().Add(MonsterName(i));
            m->enemyImagesList.push_back(&sprite);
            indexOf[&sprite] = i;
        }
        m->enemyImage->SetSprite(m->enemyImagesList[0]);
        m->enemyStats = stats;
        m->player = player;
        m->enemyDefeatRewardCoinsAnimation = &Effect("reward");
        m->enemyDeadAnimation = &Effect("dead");
        m->enemyDefeatRewardCoins = 5;
        m->enemyDefeatRewardCoinsText = &NewLabel();
        m->enemyLevelText = &NewLabel();
        m->damagePerSecondText = &NewLabel();
        m->coinsParticleEffect = &engine.CreateObject("coins");
        m->coinsParticleEffect->SetActive(false);
        m->uiManager = ui;
        engine.AwakePending();
        stats->enemyHealth = 10;
    }
    Label& NewLabel() { return engine.CreateObject("label").AddElement<Label>(); }
    Animator& Effect(const char* trigger) {
        Animator& a = engine.CreateObject(trigger).AddElement<Animator>();
        a.AddClip({trigger, 0.5f, Motion::None, {}});
        return a;
    }
    void Frame() { engine.RunFrame(1.0f / 60.0f); }
    // The first frame: the rows set up their first monster, then run once.
    void Begin(std::uint64_t seed = 7) {
        engine.random().Seed(seed);
        Frame();
    }
    int ShownBackgrounds() const {
        int shown = 0;
        for (GameObject* b : ui->backgrounds) shown += b->activeSelf() ? 1 : 0;
        return shown;
    }

    Engine engine;
    Player* player = nullptr;
    EnemyStats* stats = nullptr;
    UIManager* ui = nullptr;
    EnemyManager* m = nullptr;
    SoundSource* coins = nullptr;
    std::map<const Sprite*, int> indexOf;
};

TEST_F(EnemyManagerTest, HealthRewardAndLevelLineFollowTheTables) {
    struct Case {
        double level;
        std::int32_t enemyLevel;
        double added;
        double health;
        double reward;
        const char* line;
    };
    const Case cases[] = {
        {1, 1, 0, 30, 40, "Lv 1"},
        {1, 5, 0, 100, 200, "Lv 1 BOSS"},
        {49, 4, 0, 49 * 240.0, 49 * 320.0, "Lv 49"},
        {50, 2, 0, 50 * 480.0, 50 * 640.0, "Lv 50"},
        {79, 3, 0, 79 * 480.0, 79 * 640.0, "Lv 79"},
        {80, 3, 0, 80 * 480.0, 80 * 1280.0, "Lv 80"},  // health has no row at 80, the reward has
        {100, 3, 7, 640000, 256007, "Lv 100"},
        {4000, 5, 0, 4000 * 5e10, 4000 * 13107200.0, "Lv 4000 BOSS"},
        {1e6, 1, 0, 6.5536e13, 1e6 * 2621440.0, "Lv 1000000"},
    };
    Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        player->level = c.level;
        player->addedRewardCoins = c.added;
        m->enemyLevel = c.enemyLevel;
        m->CheckEnemyHealth();
        m->CheckReward();
        EXPECT_EQ(stats->enemyHealth, c.health);
        EXPECT_EQ(m->enemyDefeatRewardCoins, c.reward);
        EXPECT_EQ(m->enemyLevelText->text(), c.line);
    }
}

TEST_F(EnemyManagerTest, NoHealthOrRewardIsSetBelowLevelOneNorInTheGapAfterABoss) {
    Begin();
    m->enemyLevelText->SetText("old");
    stats->enemyHealth = -3;
    player->level = 12;
    m->enemyLevel = 0;
    m->CheckEnemyHealth();
    m->CheckReward();
    EXPECT_EQ(stats->enemyHealth, -3);
    EXPECT_EQ(m->enemyDefeatRewardCoins, 5);
    EXPECT_EQ(m->enemyLevelText->text(), "old");

    player->level = 0;
    m->enemyLevel = 5;  // the boss line is written at any level, its health only from level 1
    m->CheckEnemyHealth();
    m->CheckReward();
    EXPECT_EQ(stats->enemyHealth, -3);
    EXPECT_EQ(m->enemyDefeatRewardCoins, 5);
    EXPECT_EQ(m->enemyLevelText->text(), "Lv 0 BOSS");
}

// What a script sets between two frames reaches the next frame's reward and name: the level (also
// across a row's start, and to no number, which has no row), the monster, the added coins, the
// reward itself, and the picture, also back to one named before.
TEST_F(EnemyManagerTest, TheRewardAndTheNameFollowWhatIsSetBetweenFrames) {
    Begin();
    struct Case {
        double level;
        std::int32_t enemyLevel;
        double added;
        double reward;
    };
    const Case cases[] = {
        {79, 2, 0, 79 * 640.0},
        {80, 2, 0, 80 * 1280.0},
        {80, 5, 0, 80 * 6400.0},
        {std::numeric_limits<double>::quiet_NaN(), 5, 0, 80 * 6400.0},
        {80, 5, 3, 80 * 6400.0 + 3},
        {80, 0, 0, 80 * 6400.0 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        player->level = c.level;
        m->enemyLevel = c.enemyLevel;
        player->addedRewardCoins = c.added;
        Frame();
        EXPECT_EQ(m->enemyDefeatRewardCoins, c.reward);
    }
    player->level = 80;
    m->enemyLevel = 2;
    Frame();
    m->enemyDefeatRewardCoins = 1;
    Frame();
    EXPECT_EQ(m->enemyDefeatRewardCoins, 80 * 1280.0);

    for (int picture : {3, 0, 3}) {
        m->enemyImage->SetSprite(m->enemyImagesList[static_cast<std::size_t>(picture)]);
        Frame();
        EXPECT_EQ(m->enemyName->text(), MonsterName(picture));
    }
    m->enemyImage->SetSprite(nullptr);
    Frame();
    EXPECT_EQ(m->enemyName->text(), "");
}

// A restored player fights the scene's first monster until it dies; the level line shows the
// restored level from the first frame all the same.
TEST_F(EnemyManagerTest, ARestoredLevelIsOnTheLevelLineFromTheFirstFrame) {
    m->enemyLevelText->SetText("Lv 0");
    player->level = 17;
    Begin();
    EXPECT_EQ(m->enemyLevelText->text(), "Lv 17");
    EXPECT_EQ(stats->enemyHealth, 10);  // the first monster is still the scene's
}

TEST_F(EnemyManagerTest, AFreshPlayerSeesSevenKillsOnSevenFramesEachPayingTheStartingReward) {
    Begin();
    EXPECT_EQ(m->enemyDefeatRewardCoinsText->text(), "+5");
    EXPECT_EQ(m->enemyName->text(), "Sickly Rat");
    EXPECT_EQ(stats->enemyHealthBar->maxValue(), 10.0f);
    EXPECT_EQ(player->gold, 0);

    stats->enemyHealth = 0;
    const std::int32_t enemyLevels[] = {1, 2, 3, 4, 5, 0, 1};
    const double levels[] = {0, 0, 0, 0, 0, 1, 1};
    for (int kill = 0; kill < 7; ++kill) {
        Frame();
        SCOPED_TRACE(kill);
        EXPECT_EQ(m->enemyLevel, enemyLevels[kill]);
        EXPECT_EQ(player->level, levels[kill]);
        EXPECT_EQ(player->gold, 5.0 * (kill + 1));
    }
    EXPECT_EQ(stats->enemyHealth, 30);
    EXPECT_EQ(stats->enemyHealthBar->maxValue(), 30.0f);
    EXPECT_EQ(player->bossDefeated, 2);
    EXPECT_EQ(m->enemyDefeatRewardCoins, 40);
    EXPECT_EQ(m->enemyLevelText->text(), "Lv 1");
    EXPECT_EQ(coins->playCount(), 7);
    EXPECT_TRUE(m->coinsParticleEffect->activeSelf());

    Frame();  // monster 1 of level 1 stands
    EXPECT_EQ(player->gold, 35);
    EXPECT_EQ(m->enemyLevel, 1);
}

TEST_F(EnemyManagerTest, TheBossOfLevelNineIsPaidTwiceOnTwoFramesThenLevelTenBegins) {
    Begin();
    player->level = 9;
    player->addedRewardCoins = 3;
    m->enemyLevel = 5;
    m->CheckReward();
    stats->enemyHealth = -1;

    Frame();
    EXPECT_EQ(player->gold, 1803);
    EXPECT_EQ(player->level, 10);
    EXPECT_EQ(m->enemyLevel, 0);
    EXPECT_EQ(stats->enemyHealth, -1);          // the dead boss's health stays
    EXPECT_EQ(m->enemyDefeatRewardCoins, 1803);  // and so does its reward
    EXPECT_TRUE(m->enemyDeadAnimation->playing() != nullptr);

    Frame();
    EXPECT_EQ(player->gold, 3606);
    EXPECT_EQ(m->enemyLevel, 1);
    EXPECT_EQ(stats->enemyHealth, 600);
    EXPECT_EQ(m->enemyDefeatRewardCoins, 803);
    EXPECT_EQ(m->enemyLevelText->text(), "Lv 10");
    EXPECT_EQ(coins->playCount(), 2);

    Frame();
    EXPECT_EQ(player->gold, 3606);
}

TEST_F(EnemyManagerTest, EveryFifthLevelChangeAsksForOneNewBackground) {
    const std::uint64_t seed = 11;
    Begin(seed);
    Random reference(seed);
    player->level = 20;
    player->bossDefeated = 3;
    // One level change: the count grows, no background is drawn.
    m->enemyLevel = 5;
    stats->enemyHealth = 0;
    Frame();
    Frame();
    EXPECT_EQ(player->bossDefeated, 4);
    EXPECT_TRUE(ui->backgrounds[0]->activeSelf());

    // The next one: SetBackground once, with its four draws, and the count starts over.
    m->enemyLevel = 5;
    stats->enemyHealth = 0;
    Frame();
    Frame();
    EXPECT_EQ(player->level, 22);
    EXPECT_EQ(player->bossDefeated, 0);
    const int a = reference.Range(0, 3);
    for (int i = 0; i < 3; ++i) reference.Range(0, 12);
    EXPECT_EQ(engine.random().Range(0, 1 << 30), reference.Range(0, 1 << 30));
    EXPECT_EQ(ShownBackgrounds(), 1);
    EXPECT_TRUE(ui->backgrounds[static_cast<std::size_t>(a)]->activeSelf());
}

TEST_F(EnemyManagerTest, PicturesComeFromTheRangeOfTheLevelsRow) {
    struct Case {
        double level;
        int lowest;
        int highest;
    };
    const Case cases[] = {
        {1, 0, 19},       {49, 0, 19},      {50, 20, 49},     {100, 30, 59},    {200, 50, 149},
        {300, 100, 249},  {400, 200, 299},  {500, 100, 299},  {700, 100, 299},  {1000, 200, 399},
        {2000, 200, 349}, {2500, 300, 449}, {3500, 200, 499}, {4000, 100, 549}, {1e6, 100, 549},
    };
    Begin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        player->level = c.level;
        // Both start values lie outside the list, so the first draw replaces them.
        int low = kMonsterCount;
        int high = -1;
        // The widest row has 450 pictures, 100 to 549, so it takes thousands of draws to meet both
        // its ends. The seed is fixed, so the outcome repeats from run to run.
        for (int draw = 0; draw < 3000; ++draw) {
            m->CheckEnemyImage();
            // For a picture that is not in the map, at throws, where [] would quietly add it with
            // index 0.
            const int index = indexOf.at(m->enemyImage->sprite());
            low = std::min(low, index);
            high = std::max(high, index);
        }
        EXPECT_EQ(low, c.lowest);
        EXPECT_EQ(high, c.highest);
    }

    // The name follows the picture on the next frame.
    Frame();
    EXPECT_EQ(m->enemyName->text(), m->enemyImage->sprite()->name);
}

TEST_F(EnemyManagerTest, BelowLevelOneThePictureStaysAndNothingIsDrawnButTheRewardIsShown) {
    const std::uint64_t seed = 3;
    Begin(seed);
    Random reference(seed);
    m->enemyDefeatRewardCoins = 6400;
    m->CheckEnemyImage();
    EXPECT_EQ(m->enemyImage->sprite(), m->enemyImagesList[0]);
    EXPECT_EQ(m->enemyDefeatRewardCoinsText->text(), "+6.40K");
    EXPECT_EQ(engine.random().Range(0, 1 << 30), reference.Range(0, 1 << 30));

    // A list shorter than the range is a fault of the scene: the picture stays.
    m->enemyImagesList.resize(10);
    player->level = 4000;
    m->CheckEnemyImage();
    EXPECT_EQ(m->enemyImage->sprite(), m->enemyImagesList[0]);
}

TEST_F(EnemyManagerTest, TheUnusedBossHealthTakesTheFirstMatchingRowFromTheTop) {
    struct Case {
        double level;
        std::int32_t enemyLevel;
        double health;  // -7: unchanged
    };
    // At level 4000 the boss and an ordinary monster have different factors, 3e16 and 3e15. At
    // level 30 the boss has a row but monster 3 has none, so -7 stays.
    const Case cases[] = {
        {4000, 5, 4000 * 3e16},
        {4000, 3, 4000 * 3e15},
        {80, 1, 80 * 1e5},
        {79, 1, 79 * 3e4},
        {30, 5, 30 * 90000.0},
        {30, 3, -7},
        {12, 0, -7},
        {1, 5, 300},
        {0, 5, -7},
    };
    Begin();
    engine.log().TakeRecent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Put back for each case, or a case that sets nothing would show the health of the one
        // before.
        stats->enemyHealth = -7;
        player->level = c.level;
        m->enemyLevel = c.enemyLevel;
        m->CheckEnemyBossHealth();
        EXPECT_EQ(stats->enemyHealth, c.health);
    }
    EXPECT_EQ(engine.log().TakeRecent(), std::vector<std::string>{"working"});  // the last row only
}

TEST_F(EnemyManagerTest, CountersAtTheirLimitAndHugeLevelsStayDefined) {
    Begin();
    player->level = 3;
    m->enemyLevel = std::numeric_limits<std::int32_t>::max();
    stats->enemyHealth = 0;
    Frame();  // past the boss: the next level
    EXPECT_EQ(player->level, 4);
    EXPECT_EQ(m->enemyLevel, 0);

    player->bossDefeated = std::numeric_limits<std::int32_t>::max();
    Frame();
    EXPECT_EQ(m->enemyLevel, 1);
    EXPECT_EQ(player->bossDefeated, 0);

    player->level = 1e300;  // a damaged save: the health leaves the bar's float range
    m->enemyLevel = 3;
    stats->enemyHealth = 0;
    Frame();
    EXPECT_EQ(stats->enemyHealth, 1e300 * 65536000);
    EXPECT_EQ(stats->enemyHealthBar->maxValue(), std::numeric_limits<float>::infinity());
}

// The main scene as the game builds it: the starting values of a new player and the effects that
// the scene binds to the kill.
class BattleSceneTest : public test::GameTest {
protected:
    // Takes the components from the freshly opened scene, then runs one frame so the first monster
    // is set up before a test looks.
    void SetUp() override {
        Open(2, 5);
        m = &Get<EnemyManager>("EnemyManager");
        stats = &Get<EnemyStats>("EnemyStats");
        ui = &Get<UIManager>("UIManager");
        p = &Get<Player>("Player");
        Frame();
    }
    // Searches the list by address; -1 means the sprite is not in it, which the caller has to
    // check.
    int IndexOf(const Sprite* sprite) const {
        for (std::size_t i = 0; i < m->enemyImagesList.size(); ++i) {
            if (m->enemyImagesList[i] == sprite) return static_cast<int>(i);
        }
        return -1;
    }
    // Kills monster 1 of level 5: the kill pays the starting reward and sets monster 2.
    void KillAtLevelFive() {
        p->goldPerSec = 0;  // only kills pay
        p->level = 5;
        m->enemyLevel = 1;
        stats->enemyHealth = 0;
        Frame();
    }

    EnemyManager* m = nullptr;
    EnemyStats* stats = nullptr;
    UIManager* ui = nullptr;
    Player* p = nullptr;
};

TEST_F(BattleSceneTest, ANewPlayerMeetsTheFirstMonsterOfTheListOnTheFirstBackground) {
    EXPECT_EQ(m->enemyLevel, 0);
    EXPECT_EQ(m->enemyDefeatRewardCoins, 5);
    EXPECT_EQ(stats->enemyHealth, 10);
    EXPECT_EQ(stats->enemyHealthBar->maxValue(), 10.0f);
    ASSERT_EQ(m->enemyImagesList.size(), static_cast<std::size_t>(kMonsterCount));
    EXPECT_EQ(m->enemyImage->sprite(), m->enemyImagesList[0]);
    EXPECT_EQ(m->enemyName->text(), MonsterName(0));
    EXPECT_EQ(m->enemyDefeatRewardCoinsText->text(), "+5");
    EXPECT_FALSE(m->coinsParticleEffect->activeSelf());
    ASSERT_EQ(ui->backgrounds.size(), 12u);
    for (std::size_t i = 0; i < ui->backgrounds.size(); ++i) {
        EXPECT_EQ(ui->backgrounds[i]->activeSelf(), i == 0) << i;
    }
}

TEST_F(BattleSceneTest, TheNextPictureAndRewardShowWhenTheDeathAnimationEnds) {
    KillAtLevelFive();
    EXPECT_EQ(p->gold, 5);
    EXPECT_EQ(stats->enemyHealth, 150);
    EXPECT_EQ(m->enemyDefeatRewardCoins, 200);
    EXPECT_TRUE(m->coinsParticleEffect->activeSelf());
    // The dead monster fades for 0.4 s: until then its picture and the old reward stay.
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_EQ(m->enemyImage->sprite(), m->enemyImagesList[0]);
    EXPECT_EQ(m->enemyDefeatRewardCoinsText->text(), "+5");
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(m->enemyDefeatRewardCoinsText->text(), "+200");
    const int index = IndexOf(m->enemyImage->sprite());
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 20);
    EXPECT_EQ(m->enemyName->text(), m->enemyImage->sprite()->name);
    // The coins burst for 0.8 s from the reward's start, then hide themselves.
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_FALSE(m->coinsParticleEffect->activeSelf());
    EXPECT_EQ(p->gold, 5);  // monster 2 stands
}

TEST_F(BattleSceneTest, TheCountOfLevelChangesSurvivesARestartOnceSaved) {
    p->level = 30;
    p->bossDefeated = 4;
    p->Save();
    Open(2, 5);
    p = &Get<Player>("Player");
    m = &Get<EnemyManager>("EnemyManager");
    stats = &Get<EnemyStats>("EnemyStats");
    ui = &Get<UIManager>("UIManager");
    Frame();
    EXPECT_EQ(p->bossDefeated, 4);
    // The boss of level 30, then the first monster of 31: the fifth change brings a background.
    m->enemyLevel = 5;
    stats->enemyHealth = 0;
    Frame();
    Frame();
    EXPECT_EQ(p->level, 31);
    EXPECT_EQ(m->enemyLevel, 1);
    EXPECT_EQ(p->bossDefeated, 0);
    int shown = 0;
    int which = -1;
    for (std::size_t i = 0; i < ui->backgrounds.size(); ++i) {
        if (!ui->backgrounds[i]->activeSelf()) continue;
        ++shown;
        which = static_cast<int>(i);
    }
    EXPECT_EQ(shown, 1);
    EXPECT_LE(which, 2);
}

}  // namespace
}  // namespace tf
