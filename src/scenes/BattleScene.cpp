// The battle part of the main scene: the currency labels of the top bar, the monster with its
// tap button, health bar and effects, the floating damage text, the monster rows with their
// pictures, labels and kill effects, and the twelve battle backgrounds.
#include "art/MonsterNames.h"
#include "art/SpriteLooks.h"
#include "battle/Clicks.h"
#include "battle/Destroy.h"
#include "battle/EnemyManager.h"
#include "battle/EnemyStats.h"
#include "scenes/Layout.h"
#include "scenes/MainScene.h"
#include "scenes/SceneKit.h"
#include "state/Player.h"
#include "ui/UIManager.h"

namespace tf {

namespace {

using namespace layout;

Animator& AddEffect(GameObject& object, std::string trigger, float duration, Motion motion) {
    Animator& animator = object.AddElement<Animator>();
    animator.AddClip({std::move(trigger), duration, motion, {}});
    return animator;
}

void BuildTopBar(MainScene& s) {
    Engine& e = s.engine;
    Clicks& c = *s.clicks;
    GameObject& bar = *s.topBar;
    GameObject& right = *s.topRight;
    Label& gold = kit::MakeLabel(e, bar, "GoldDisplay", Across(bar, 6, 240, 36), "Gold: 0", kAmountSize, palette::kGold,
                                 TextAlign::Center, true);
    Label& perSec = kit::MakeLabel(e, bar, "GoldPerSecText", Across(bar, 44, 160, 22), "+1", kRowSize, palette::kGold,
                                   TextAlign::Center, true);
    AddEffect(perSec.gameObject(), "add", 0.4f, Motion::Pulse);
    kit::MakeImage(e, right, "DiamondIcon", {0, 10, 22, 22}, &e.sprites().Add("Diamond"));
    Label& diamonds = kit::MakeLabel(e, right, "DiamondDisplay", FromRight(right, 0, 8, 70, 26), "0", kRowSize + 2,
                                     palette::kCyan, TextAlign::Left, true);
    Label& gpc =
        kit::MakeLabel(e, right, "Gpc", Band(right, 44, 22), "1gpc", kSmallSize, palette::kGold, TextAlign::Left);

    TF_WIRE(c, gpc, &gpc);
    TF_WIRE(c, goldDisplay, &gold);
    TF_WIRE(c, goldPerSecText, &perSec);
    TF_WIRE(c, diamondDisplay, &diamonds);
    TF_WIRE(c, goldPerSecAnimtaion, perSec.gameObject().GetElement<Animator>());
}

// Returns the monster's picture, which the monster rows drive.
Image& BuildMonster(MainScene& s) {
    Engine& e = s.engine;
    Clicks& c = *s.clicks;
    EnemyStats& stats = *s.enemyStats;
    GameObject& stage = *s.stage;

    // The tap button covers the monster; its sound source is the hurt sound.
    GameObject& tap = c.gameObject();
    Button& button = tap.AddElement<Button>();
    button.onClick.push_back([&c] { c.Clicked(); });
    button.hotkey = "Space";
    tap.AddElement<SoundSource>().clip = "hurt";
    // A new player meets the first monster of the list.
    Image& picture = kit::MakeImage(e, tap, "EnemyImage", Fill(tap), &e.sprites().Add(MonsterName(0)));
    // A tap on a live monster fires "hit"; the hit clip deals the damage as it starts.
    Animator& hit = picture.gameObject().AddElement<Animator>();
    hit.AddClip({"hit", 0.25f, Motion::Shake, {{0.0f, [&c] { c.DamageEnemy(); }}}});

    // The health bar under the monster.
    const Rect& box = tap.rect();
    Bar& health = kit::MakeBar(e, stage, "EnemyHealthBar", Across(stage, box.y + box.h + kPadding, kLineWidth, 24),
                               palette::kRed);
    health.SetMaxValue(10.0f);
    Label& healthText = kit::MakeLabel(e, health.gameObject(), "EnemyHealthText", Fill(health.gameObject()), "HP: 10",
                                       kSmallSize, palette::kWhite, TextAlign::Center, true);

    Label& perClick = kit::MakeLabel(e, stage, "GoldPerClickText", From(s.beside, 0, 150, s.beside.w, 26), "+1",
                                     kRowSize + 2, palette::kGold, TextAlign::Left, true);
    AddEffect(perClick.gameObject(), "click", 0.4f, Motion::Rise);

    // The floating damage text: each tap clones it into the stage, and it removes itself.
    GameObject& damage = e.CreateTemplate("DamageText");
    damage.SetRect(From(box, 100, 50, 80, 30));  // over the monster's right shoulder
    Label& damageLabel = damage.AddElement<Label>();
    damageLabel.SetText("Hit!");
    damageLabel.fontSize = kTitleSize;
    damageLabel.bold = true;
    damageLabel.color = palette::kRed;
    AddEffect(damage, "rise", 0.6f, Motion::Rise).SetTrigger("rise");  // every clone rises from its start
    damage.AddComponent<Destroy>();

    TF_WIRE(c, goldPerClickText, &perClick);
    TF_WIRE(c, goldPerClickAnimtaion, perClick.gameObject().GetElement<Animator>());
    TF_WIRE(c, player, s.player);
    TF_WIRE(c, enemyStats, &stats);
    TF_WIRE(c, enemyAnimation, &hit);
    TF_WIRE(c, damagePerSecondsText, &damage);
    TF_WIRE(c, enemyWindow, &stage);

    // The first monster is weak enough for a worn sword to kill in a few seconds.
    stats.enemyHealth = 10;
    TF_WIRE(stats, enemyHealthText, &healthText);
    TF_WIRE(stats, enemyHealthBar, &health);
    return picture;
}

void BuildEnemyRows(MainScene& s, Image& picture) {
    Engine& e = s.engine;
    EnemyManager& m = *s.enemyManager;
    GameObject& stage = *s.stage;
    GameObject& tap = *s.monster;

    std::vector<const Sprite*> monsters;
    monsters.reserve(kMonsterCount);
    for (int i = 0; i < kMonsterCount; ++i) monsters.push_back(&e.sprites().Add(MonsterName(i)));

    // Above the picture: the level line (a new player's level 0 until the first level line is
    // written), then the name.
    Label& level = kit::MakeLabel(e, stage, "EnemyLevelText", Across(stage, 8, kLineWidth, 26), "Lv 0", kRowSize,
                                  palette::kWhite, TextAlign::Center, true);
    Label& name = kit::MakeLabel(e, stage, "EnemyName", Across(stage, 36, kLineWidth, 30), picture.sprite()->name,
                                 kTitleSize, palette::kWhite, TextAlign::Center, true);
    // Beside it: the damage of one hit and the reward for the kill.
    Label& damage = kit::MakeLabel(e, stage, "DamagePerSecondText", From(s.beside, 0, 196, s.beside.w, 26), "-0",
                                   kRowSize, palette::kRed, TextAlign::Left, true);
    Label& reward = kit::MakeLabel(e, stage, "EnemyDefetRewardCoinsText", From(s.beside, 0, 236, s.beside.w, 28), "+5",
                                   kRowSize + 2, palette::kGold, TextAlign::Left, true);

    // The coin burst over the monster hides itself once it is over.
    GameObject& coins = kit::Object(e, stage, "CoinsParticleEffect", CentredOn(tap.rect(), 200, 200), false);
    coins.AddElement<Image>().SetSprite(&e.sprites().Add("Coins"));
    Animator& burst = coins.AddElement<Animator>();
    burst.AddClip({"burst", 0.8f, Motion::Burst, {{0.8f, [&coins] { coins.SetActive(false); }}}});

    // The reward rises beside the monster and sets off the coins.
    Animator& rewardEffect = reward.gameObject().AddElement<Animator>();
    rewardEffect.AddClip({"reward", 0.6f, Motion::Rise, {{0.0f, [&coins, &burst] {
                                                              coins.SetActive(true);
                                                              burst.SetTrigger("burst");
                                                          }}}});
    // The dead monster fades; only then does the next one show its picture and reward.
    Animator& death = tap.AddElement<Animator>();
    death.AddClip({"dead", 0.4f, Motion::FadeOut, {{0.4f, [&m] { m.CheckEnemyImage(); }}}});

    // The coins sound sits on the manager's own object, where it looks it up.
    m.gameObject().AddElement<SoundSource>().clip = "coins";

    TF_WIRE(m, enemyImage, &picture);
    TF_WIRE(m, enemyName, &name);
    TF_WIRE(m, enemyImagesList, std::move(monsters));
    TF_WIRE(m, enemyStats, s.enemyStats);
    TF_WIRE(m, player, s.player);
    TF_WIRE(m, enemyDefetRewardCoinsAnimation, &rewardEffect);
    TF_WIRE(m, enemyDeadAnimation, &death);
    m.enemyDefetRewardCoins = 5;
    TF_WIRE(m, enemyDefetRewardCoinsText, &reward);
    TF_WIRE(m, enemyLevelText, &level);
    TF_WIRE(m, damagePerSecondText, &damage);
    TF_WIRE(m, coinsParticleEffect, &coins);
    m.enemyLevel = 0;
    TF_WIRE(m, uiManager, s.uiManager);
}

// The twelve battle backgrounds, from the meadows of the first levels to the depths of the last;
// a new player starts on the first. Each picture covers its panel whole.
void BuildBackgrounds(MainScene& s) {
    Engine& e = s.engine;
    std::vector<GameObject*> panels;
    for (int i = 0; i < kBackdropCount; ++i) {
        Panel& panel = kit::MakePanel(e, *s.backdrop, "Background" + std::to_string(i), Fill(*s.backdrop),
                                      Rgba(0x00000000), 0.0f, i == 0);
        panel.sprite = &e.sprites().Add(BackdropName(i));
        panels.push_back(&panel.gameObject());
    }
    UIManager& ui = *s.uiManager;
    TF_WIRE(ui, player, s.player);
    TF_WIRE(ui, backgrounds, std::move(panels));
}

}  // namespace

void BuildBattle(MainScene& s) {
    BuildTopBar(s);
    BuildEnemyRows(s, BuildMonster(s));
    BuildBackgrounds(s);
}

}  // namespace tf
