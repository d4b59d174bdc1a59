// The battle part of the main scene: the currency labels of the top bar, the monster with its
// tap button, health bar and effects, and the floating damage text.
#include "battle/Clicks.h"
#include "battle/Destroy.h"
#include "battle/EnemyStats.h"
#include "scenes/MainScene.h"
#include "scenes/SceneKit.h"
#include "state/Player.h"

namespace tf {

namespace {

Animator& AddEffect(GameObject& object, std::string trigger, float duration, Motion motion) {
    Animator& animator = object.AddElement<Animator>();
    animator.AddClip({std::move(trigger), duration, motion, {}});
    return animator;
}

void BuildTopBar(MainScene& s) {
    Engine& e = s.engine;
    Clicks& c = *s.clicks;
    GameObject& bar = *s.topBar;
    Label& gold = kit::MakeLabel(e, bar, "GoldDisplay", {150, 6, 240, 36}, "Gold: 0", kit::kAmountSize, kit::kGold,
                                 TextAlign::Center, true);
    Label& perSec = kit::MakeLabel(e, bar, "GoldPerSecText", {190, 44, 160, 22}, "+1", kit::kRowSize, kit::kGold,
                                   TextAlign::Center, true);
    AddEffect(perSec.gameObject(), "add", 0.4f, Motion::Pulse);
    kit::MakeImage(e, bar, "DiamondIcon", {404, 10, 22, 22},
                   &kit::MakeSprite(e, "Diamond", SpriteShape::Icon, 0x5ad1e8ff, 0x2a8fa8ff));
    Label& diamonds = kit::MakeLabel(e, bar, "DiamondDisplay", {430, 8, 70, 26}, "0", kit::kRowSize + 2, kit::kCyan,
                                     TextAlign::Left, true);
    Label& gpc = kit::MakeLabel(e, bar, "Gpc", {404, 44, 96, 22}, "1gpc", kit::kSmallSize, kit::kGold, TextAlign::Left);

    Wire(c, "gpc", c.gpc, &gpc);
    Wire(c, "goldDisplay", c.goldDisplay, &gold);
    Wire(c, "goldPerSecText", c.goldPerSecText, &perSec);
    Wire(c, "diamondDisplay", c.diamondDisplay, &diamonds);
    Wire(c, "goldPerSecAnimtaion", c.goldPerSecAnimtaion, perSec.gameObject().GetElement<Animator>());
}

void BuildMonster(MainScene& s) {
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
    const Sprite& monster = kit::MakeSprite(e, "Slime", SpriteShape::Monster, 0x4cc38aff, 0x1d5c3fff);
    Image& picture = kit::MakeImage(e, tap, "EnemyImage", {0, 0, 240, 240}, &monster);
    // A tap on a live monster fires "hit"; the hit clip deals the damage as it starts.
    Animator& hit = picture.gameObject().AddElement<Animator>();
    hit.AddClip({"hit", 0.25f, Motion::Shake, {{0.0f, [&c] { c.DamageEnemy(); }}}});

    Bar& health = kit::MakeBar(e, stage, "EnemyHealthBar", {120, 322, 300, 24}, kit::kRed);
    health.SetMaxValue(10.0f);
    Label& healthText = kit::MakeLabel(e, health.gameObject(), "EnemyHealthText", {0, 0, 300, 24}, "HP: 10",
                                       kit::kSmallSize, kit::kWhite, TextAlign::Center, true);

    Label& perClick = kit::MakeLabel(e, stage, "GoldPerClickText", {392, 150, 120, 26}, "+1", kit::kRowSize + 2,
                                     kit::kGold, TextAlign::Left, true);
    AddEffect(perClick.gameObject(), "click", 0.4f, Motion::Rise);

    // The floating damage text: each tap clones it into the stage, and it removes itself.
    GameObject& damage = e.CreateTemplate("DamageText");
    damage.SetRect({250, 120, 80, 30});
    Label& damageLabel = damage.AddElement<Label>();
    damageLabel.SetText("Hit!");
    damageLabel.fontSize = kit::kRowSize + 4;
    damageLabel.bold = true;
    damageLabel.color = kit::kRed;
    AddEffect(damage, "rise", 0.6f, Motion::Rise).SetTrigger("rise");  // every clone rises from its start
    damage.AddComponent<Destroy>();

    Wire(c, "goldPerClickText", c.goldPerClickText, &perClick);
    Wire(c, "goldPerClickAnimtaion", c.goldPerClickAnimtaion, perClick.gameObject().GetElement<Animator>());
    Wire(c, "player", c.player, s.player);
    Wire(c, "enemyStats", c.enemyStats, &stats);
    Wire(c, "enemyAnimation", c.enemyAnimation, &hit);
    Wire(c, "damagePerSecondsText", c.damagePerSecondsText, static_cast<const GameObject*>(&damage));
    Wire(c, "enemyWindow", c.enemyWindow, &stage);

    // Until the monster rows exist, the first monster has a little health of its own.
    stats.enemyHealth = 10;
    Wire(stats, "enemyHealthText", stats.enemyHealthText, &healthText);
    Wire(stats, "enemyHealthBar", stats.enemyHealthBar, &health);
}

}  // namespace

void BuildBattle(MainScene& s) {
    BuildTopBar(s);
    BuildMonster(s);
}

}  // namespace tf
