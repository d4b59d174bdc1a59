// The loading scene (0): the game's title over a showcase of its monsters, and a bar that fills
// over the pause before the next scene opens, with a tip for the first fights under it.
#include <string>

#include "art/MonsterNames.h"
#include "art/SpriteLooks.h"
#include "lifecycle/GameLoading.h"
#include "lifecycle/LoadingBar.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"
#include "scenes/ShowAfterStart.h"

namespace tf {

namespace {

using namespace layout;

constexpr float kCrestSize = 72.0f;
constexpr Color kGlow = Rgba(0x2a314280);
constexpr float kMottoHeight = 24.0f;
constexpr float kBarTop = 700.0f;
constexpr float kBarWidth = 340.0f;
constexpr float kBarHeight = 16.0f;
constexpr float kTipTop = 850.0f;
constexpr float kTipWidth = 440.0f;
// The showcase's monsters, left to right: two of the first fields' and, larger, a boss of theirs.
constexpr int kShowcaseMonsters[] = {1, 4, 2};

}  // namespace

TitleScreen BuildTitleScreen(Engine& engine) {
    GameObject& canvas = engine.CreateObject("Canvas");
    canvas.SetRect({0, 0, kCanvasWidth, kCanvasHeight});
    canvas.AddElement<Panel>().color = palette::kSlate;
    // A soft light behind the crest and the title.
    kit::MakePanel(engine, canvas, "TitleGlow", Across(canvas, kGameTitleTop - 130, 320, 280), kGlow, 140.0f);
    kit::MakeImage(engine, canvas, "TitleCrest", Across(canvas, kGameTitleTop - kCrestSize - 4, kCrestSize, kCrestSize),
                   &engine.sprites().Add(kit::icon::kAttack));
    kit::MakeLabel(engine, canvas, "Title", Across(canvas, kGameTitleTop, kWindowWidth, kGameTitleHeight), kGameTitle,
                   kGameTitleSize, palette::kGold, TextAlign::Center, true);
    kit::MakeLabel(engine, canvas, "Motto", Across(canvas, kGameTitleTop + kGameTitleHeight, kWindowWidth, kMottoHeight),
                   "Tap the monsters. Forge a legend.", kRowSize, palette::kMuted, TextAlign::Center);

    // What is costly to paint fades in from the first frame on; the first picture is the title
    // alone.
    GameObject& later = kit::Object(engine, canvas, "TitleLater", Fill(canvas), false);
    kit::AddAppear(later, Motion::FadeIn);
    canvas.AddComponent<ShowAfterStart>().target = &later;
    Panel& frame = kit::MakePanel(engine, later, "Showcase", Across(later, kShowcaseTop, kWindowWidth, kShowcaseHeight),
                                  palette::kWell, 3.0f);
    frame.sprite = &engine.sprites().Add(BackdropName(0));
    frame.borderColor = palette::kGoldDark;
    frame.borderWidth = 2;
    GameObject& show = frame.gameObject();
    constexpr float kSizes[] = {140, 200, 140};
    const float gap = (show.rect().w - 480) / 4;
    float x = gap;
    for (std::size_t i = 0; i < std::size(kShowcaseMonsters); ++i) {
        const float size = kSizes[i];
        kit::MakeImage(engine, show, "ShowcaseMonster" + std::to_string(i + 1),
                       {x, show.rect().h - size - 4, size, size},
                       &engine.sprites().Add(MonsterName(kShowcaseMonsters[i])));
        x += size + gap;
    }
    return {canvas, later};
}

void BuildLoadingScene(Engine& engine) {
    const TitleScreen title = BuildTitleScreen(engine);
    GameObject& canvas = title.canvas;
    const Rect bar = Across(canvas, kBarTop, kBarWidth, kBarHeight);
    Panel& frame = kit::MakePanel(engine, canvas, "LoadingFrame", {bar.x - 4, bar.y - 4, bar.w + 8, bar.h + 8},
                                  palette::kWell, (bar.h + 8) * 0.5f);
    frame.borderColor = palette::kEdge;
    frame.borderWidth = 1;
    Bar& filling = kit::MakeBar(engine, canvas, "LoadingBar", bar, palette::kGold);
    kit::MakeLabel(engine, canvas, "LoadingText", Across(canvas, kBarTop + kBarHeight + 14, kBarWidth, 24), "Loading",
                   kRowSize, palette::kWhite, TextAlign::Center, true);
    kit::MakeLabel(engine, title.later, "LoadingTip", Across(title.later, kTipTop, kTipWidth, 44),
                   "Every fifth monster of a row is its boss: it takes more hits and pays far more gold.", kSmallSize,
                   palette::kMuted, TextAlign::Center)
        .wrap = true;

    kit::KeepToMiddle(canvas);

    GameObject& loader = engine.CreateObject("GameLoading");
    loader.AddComponent<GameLoading>();
    LoadingBar& fill = loader.AddComponent<LoadingBar>();
    fill.seconds = GameLoading::kPauseSeconds;
    TF_WIRE(fill, bar, &filling);
}

}  // namespace tf
