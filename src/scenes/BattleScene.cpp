// The battle part of the main scene: the currency labels of the top bar, the monster with its
// tap button, health bar and effects, the floating damage text, the monster rows with their
// pictures, labels and kill effects, and the twelve battle backgrounds. The effects' timings are
// the game's: a tap's hit deals its damage as the "hit" clip starts, the next monster shows as
// the 0.4 s "dead" clip ends, the coins hide 0.8 s after a kill.
#include <cmath>
#include <numbers>

#include "art/MonsterNames.h"
#include "art/SpriteLooks.h"
#include "battle/Clicks.h"
#include "battle/Destroy.h"
#include "battle/RowPips.h"
#include "battle/EnemyManager.h"
#include "battle/EnemyStats.h"
#include "scenes/FloatingText.h"
#include "scenes/Layout.h"
#include "scenes/MainScene.h"
#include "scenes/SceneKit.h"
#include "state/Player.h"
#include "ui/UIManager.h"

namespace tf {

namespace {

using namespace layout;

constexpr float kPlateTop = 6.0f;
constexpr float kPlateHeight = 78.0f;
constexpr float kPipsTop = 27.0f;
constexpr float kPipGap = 8.0f;
constexpr Color kPipUnlit{0.35f, 0.35f, 0.4f, 0.9f};
constexpr float kBadgeTop = 100.0f;
constexpr float kBadgeGap = 8.0f;


// The coins a kill throws up from the monster, fanned out upwards at speeds of their own.
constexpr int kCoinCount = 10;
constexpr float kCoinSize = 26.0f;
constexpr float kCoinTime = 0.8f;  // the burst, after which the effect hides itself
constexpr float kFloatRise = -84.0f;
constexpr float kRewardRise = -16.0f;
constexpr float kFallDrop = 50.0f;

Animator& AddEffect(GameObject& object, std::string trigger, float duration, Motion motion, float dy = 0.0f) {
    Animator& animator = object.AddElement<Animator>();
    animator.AddClip({std::move(trigger), duration, motion, {}, 0.0f, dy});
    return animator;
}

// The coin burst, in front of the monster and behind every text of the stage: a clear object
// whose coins fly when it bursts. Taps pass through the coins to the monster.
GameObject& BuildCoins(Engine& e, GameObject& stage, const Rect& monster) {
    GameObject& coins = kit::Object(e, stage, "CoinsParticleEffect", CentredOn(monster, 200, 200), false);
    Animator& burst = coins.AddElement<Animator>();
    burst.AddClip({"burst", kCoinTime, Motion::None,
                   {{.time = kCoinTime, .call = [&coins] { coins.SetActive(false); }, .quiet = true}}});
    const Sprite& coin = e.sprites().Add("Coins");
    for (int i = 0; i < kCoinCount; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(kCoinCount - 1);
        const float angle = std::numbers::pi_v<float> * (1.1f + 0.8f * t);  // up and to both sides
        const float speed = 120.0f + 50.0f * static_cast<float>((i * 7) % 4) / 3.0f;
        Image& image = kit::MakeImage(e, coins, "Coin" + std::to_string(i), CentredOn(Fill(coins), kCoinSize, kCoinSize),
                                      &coin);
        image.touchable = false;
        image.gameObject().AddElement<Animator>().AddClip(
            {"burst", kCoinTime, Motion::Fly, {}, speed * std::cos(angle), speed * std::sin(angle)});
    }
    return coins;
}

// Sets off the burst: the coins show and fly, all from the start.
void Burst(GameObject& coins) {
    coins.SetActive(true);
    coins.GetElement<Animator>()->SetTrigger("burst");
    for (const auto& child : coins.children()) {
        if (Animator* a = child->GetElement<Animator>()) a->SetTrigger("burst");
    }
}

void BuildTopBar(MainScene& s) {
    Engine& e = s.engine;
    Clicks& c = *s.clicks;
    GameObject& bar = *s.topBar;
    kit::MakePanel(e, bar, "TopBarRule", Band(bar, kTopBarHeight - 2, 2), palette::kGoldDark, 0.0f);
    // The gold between the name and the settings button, as large as the bar allows.
    const float goldX = kPadding + kTopSideWidth + kChipGap;
    const Rect goldWell{goldX, kTopLineY, bar.rect().w - goldX - kPadding - kTouch - kChipGap, kTopLineHeight};
    Label& gold = kit::MakeAmount(e, bar, "GoldWell", goldWell, "GoldDisplay", "Gold: 0",
                                  {kit::icon::kGold, kAmountSize, palette::kGold, TextAlign::Center});
    // The strip under it; the attack's chip is the statistics' (the first).
    Label& gpc = kit::MakeAmount(e, bar, "PerTapChip", Chip(bar, 1), "Gpc", "1gpc",
                                 {kit::icon::kPerTap, kChipTextSize, palette::kGold});
    Label& perSec = kit::MakeAmount(e, bar, "IncomeChip", Chip(bar, 2), "GoldPerSecText", "+1",
                                    {kit::icon::kIncome, kChipTextSize, palette::kGold, TextAlign::Right, "/s"});
    AddEffect(perSec.gameObject(), "add", 0.4f, Motion::Pulse);
    Label& diamonds = kit::MakeAmount(e, bar, "DiamondChip", Chip(bar, 3), "DiamondDisplay", "0",
                                      {kit::icon::kDiamond, kChipTextSize, palette::kCyan});

    // They follow the record a frame after it changed, and nothing reads them back (the diamonds
    // are copied into the diamond shop, so they stay read).
    for (Label* shown : {&gold, &gpc, &perSec}) shown->gameObject().MarkDisplayOnly();
    TF_WIRE(c, gpc, &gpc);
    TF_WIRE(c, goldDisplay, &gold);
    TF_WIRE(c, goldPerSecText, &perSec);
    TF_WIRE(c, diamondDisplay, &diamonds);
    TF_WIRE(c, goldPerSecAnimation, perSec.gameObject().GetElement<Animator>());
}

// Badge `index` of the column beside the monster, under the objectives card.
Rect Badge(const MainScene& s, int index) {
    return From(s.beside, 0, kBadgeTop + static_cast<float>(index) * (kBadgeHeight + kBadgeGap), s.beside.w,
                kBadgeHeight);
}

struct Plate {
    Label& level;
    Label& name;
};

// The plate over the monster: its level line, the row's five pips (the boss's a crown, lit with
// a red rim while the boss is fought) and its name.
Plate BuildPlate(MainScene& s, std::string_view firstName) {
    Engine& e = s.engine;
    GameObject& stage = *s.stage;
    Panel& back = kit::MakePanel(e, stage, "EnemyPlate", Across(stage, kPlateTop, kLineWidth, kPlateHeight),
                                 palette::kShade);
    GameObject& plate = back.gameObject();
    Panel& rim = kit::MakePanel(e, plate, "BossRim", Fill(plate), Rgba(0x00000000), kRadius, false);
    rim.borderColor = palette::kRed;
    rim.borderWidth = 2;
    Label& level = kit::MakeLabel(e, plate, "EnemyLevelText", Band(plate, 4, 22), "Lv 0", kRowSize, palette::kWhite,
                                  TextAlign::Center, true);

    RowPips& pips = plate.AddComponent<RowPips>();
    const float step = kPipSize + kPipGap;
    const float width = step * static_cast<float>(RowPips::kPips - 1) + kCrownSize;
    float x = (plate.rect().w - width) * 0.5f;
    for (std::size_t i = 0; i < RowPips::kPips; ++i) {
        const bool boss = i + 1 == RowPips::kPips;
        const float size = boss ? kCrownSize : kPipSize;
        pips.pips[i] = &kit::MakeImage(e, plate, "RowPip" + std::to_string(i + 1),
                                       {x, kPipsTop + (kCrownSize - size) * 0.5f, size, size},
                                       &e.sprites().Add(boss ? kit::icon::kCrown : kit::icon::kPip));
        x += step;
    }
    pips.enemyManager = s.enemyManager;
    pips.bossMark = &rim.gameObject();
    pips.lit = palette::kCanTint;
    pips.unlit = kPipUnlit;

    Label& name = kit::MakeLabel(e, plate, "EnemyName", Band(plate, kPipsTop + kCrownSize + 2, 28), firstName,
                                 kTitleSize, palette::kWhite, TextAlign::Center, true);
    return {level, name};
}

struct Monster {
    GameObject& body;  // what falls as it dies
    Image& picture;    // which the monster rows drive
    Animator& hit;   // its "hit", and "spawn" as the next monster shows
    GameObject& coins;
    FloatingText& floatingText;
};

Monster BuildMonster(MainScene& s) {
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
    // The body falls as the monster dies and the picture recoils as it is hit; the tap button
    // stays, so a tap anywhere on its box counts whatever the monster is doing.
    GameObject& body = kit::Object(e, tap, "EnemyBody", Fill(tap));
    Image& picture = kit::MakeImage(e, body, "EnemyImage", Fill(body), &e.sprites().Add(MonsterName(0)));
    // A tap on a live monster fires "hit": it recoils flashing red, and the clip deals the damage
    // as it starts.
    Animator& hit = picture.gameObject().AddElement<Animator>();
    hit.AddClip({"hit", 0.25f, Motion::Recoil, {{.time = 0.0f, .call = [&c] { c.DamageEnemy(); }, .quiet = true}}});
    hit.AddClip({"spawn", 0.2f, Motion::Appear});
    GameObject& coins = BuildCoins(e, stage, tap.rect());

    // The health bar under the monster, in a dark frame that reads on every background.
    const Rect& box = tap.rect();
    const Rect bar = Across(stage, box.y + box.h + 10, kHealthWidth, kHealthHeight);
    Panel& frame = kit::MakePanel(e, stage, "EnemyHealthFrame", {bar.x - 3, bar.y - 3, bar.w + 6, bar.h + 6},
                                  palette::kWell, (bar.h + 6) * 0.25f);
    frame.borderColor = palette::kEdge;
    frame.borderWidth = 1;
    Bar& health = kit::MakeBar(e, stage, "EnemyHealthBar", bar, palette::kRed);
    health.SetMaxValue(10.0f);
    Label& healthText = kit::MakeLabel(e, health.gameObject(), "EnemyHealthText", Fill(health.gameObject()), "HP: 10",
                                       kSmallSize, palette::kWhite, TextAlign::Center, true);

    Label& perClick = kit::MakeAmount(e, stage, "PerTapBadge", Badge(s, 0), "GoldPerClickText", "+1",
                                      {kit::icon::kPerTap, kSmallSize, palette::kGold, TextAlign::Left, {}, "PER TAP",
                                       palette::kShade});
    AddEffect(perClick.gameObject(), "click", 0.4f, Motion::Pulse);

    // The floating damage text: each tap clones it into the stage, where it shows the damage of
    // a hit rising from the tap, and removes itself once it has faded.
    GameObject& damage = e.CreateTemplate("DamageText");
    damage.SetRect({0, 0, 160, 30});
    Label& damageLabel = damage.AddElement<Label>();
    damageLabel.SetText("-0");
    damageLabel.fontSize = kTitleSize + 4;
    damageLabel.bold = true;
    damageLabel.color = palette::kRed;
    damageLabel.align = TextAlign::Center;
    AddEffect(damage, "rise", 0.6f, Motion::Float, kFloatRise).SetTrigger("rise");  // every clone rises from its start
    FloatingText& floating = damage.AddComponent<FloatingText>();
    floating.origin = &tap;
    damage.AddComponent<Destroy>();

    TF_WIRE(c, goldPerClickText, &perClick);
    TF_WIRE(c, goldPerClickAnimation, perClick.gameObject().GetElement<Animator>());
    TF_WIRE(c, player, s.player);
    TF_WIRE(c, enemyStats, &stats);
    TF_WIRE(c, enemyAnimation, &hit);
    TF_WIRE(c, damagePerSecondsText, &damage);
    TF_WIRE(c, enemyWindow, &stage);

    // The first monster is weak enough for a worn sword to kill in a few seconds.
    stats.enemyHealth = 10;
    TF_WIRE(stats, enemyHealthText, &healthText);
    TF_WIRE(stats, enemyHealthBar, &health);
    return {body, picture, hit, coins, floating};
}

void BuildEnemyRows(MainScene& s, const Monster& monster) {
    Engine& e = s.engine;
    EnemyManager& m = *s.enemyManager;
    GameObject& stage = *s.stage;

    std::vector<const Sprite*> monsters;
    monsters.reserve(kMonsterCount);
    for (int i = 0; i < kMonsterCount; ++i) monsters.push_back(&e.sprites().Add(MonsterName(i)));

    // Above the picture, on a plate that reads on every background: the level line (a new
    // player's level 0 until the first level line is written), the row's pips, then the name.
    const Plate plate = BuildPlate(s, monster.picture.sprite()->name);
    Label& level = plate.level;
    Label& name = plate.name;
    // Beside it: the damage of one hit and the reward for the kill.
    Label& damage = kit::MakeAmount(e, stage, "DamageBadge", Badge(s, 1), "DamagePerSecondText", "-0",
                                    {kit::icon::kAttack, kSmallSize, palette::kRed, TextAlign::Left, {}, "PER HIT",
                                     palette::kShade});
    Label& reward = kit::MakeAmount(e, stage, "RewardBadge", Badge(s, 2), "EnemyDefetRewardCoinsText", "+5",
                                    {kit::icon::kGold, kSmallSize, palette::kGold, TextAlign::Left, {}, "PER KILL",
                                     palette::kShade});

    // Each floating text shows the damage line as it was at the tap.
    monster.floatingText.source = &damage;

    // The reward rises beside the monster and sets off the coins.
    GameObject& coins = monster.coins;
    Animator& rewardEffect = reward.gameObject().AddElement<Animator>();
    rewardEffect.AddClip(
        {"reward", 0.6f, Motion::Rise, {{.time = 0.0f, .call = [&coins] { Burst(coins); }, .quiet = true}}, 0.0f, kRewardRise});
    // The dead monster falls away fading; only then does the next one show its picture and reward.
    Animator& death = monster.body.AddElement<Animator>();
    Animator& hit = monster.hit;
    death.AddClip({"dead", 0.4f, Motion::Fall,
                   {{.time = 0.4f,
                     .call =
                         [&m, &hit] {
                             m.CheckEnemyImage();
                             hit.SetTrigger("spawn");
                         },
                     .quiet = true}},
                   0.0f, kFallDrop});

    // The coins sound sits on the manager's own object, where it looks it up.
    m.gameObject().AddElement<SoundSource>().clip = "coins";

    TF_WIRE(m, enemyImage, &monster.picture);
    TF_WIRE(m, enemyName, &name);
    TF_WIRE(m, enemyImagesList, std::move(monsters));
    TF_WIRE(m, enemyStats, s.enemyStats);
    TF_WIRE(m, player, s.player);
    TF_WIRE(m, enemyDefeatRewardCoinsAnimation, &rewardEffect);
    TF_WIRE(m, enemyDeadAnimation, &death);
    m.enemyDefeatRewardCoins = 5;
    TF_WIRE(m, enemyDefeatRewardCoinsText, &reward);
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
        panel.gameObject().SetAnchor(Anchor::Cover);  // taller, it grows whole and its sides go past the canvas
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
    // The monster with its plate, bar and badges keeps to the middle of a taller battle area.
    for (const auto& child : s.stage->children()) child->SetAnchor(Anchor::Centre);
    // The fight changes the stage all the time (the damage, the next picture and its name, the
    // pips, the flying coins and texts), and no change-driven component reads it back: it is
    // only drawn.
    s.stage->MarkDisplayOnly();
    BuildBackgrounds(s);
}

}  // namespace tf
