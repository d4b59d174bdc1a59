// What the advert panel's screen shows while a video plays: a short picture of the game itself,
// a boss in its glow on the volcano's slopes under the title.
#include "art/MonsterNames.h"
#include "art/SpriteLooks.h"
#include "scenes/SceneKit.h"
#include "scenes/Scenes.h"

namespace tf {

namespace {
constexpr int kBackdrop = 7;               // the volcano
constexpr int kMonster = kMonsterCount - 1;  // the grandest of them
constexpr float kFigureSize = 190.0f;
}  // namespace

void DressAdvertScreen(GameObject& screen) {
    using namespace layout;
    Engine& e = screen.engine();
    if (Panel* look = screen.GetElement<Panel>()) {
        look->sprite = &e.sprites().Add(BackdropName(kBackdrop));
        look->radius = 4.0f;  // the picture's corners are square
    }
    const Rect stand = Across(screen, screen.rect().h - kFigureSize - 8, kFigureSize, kFigureSize);
    kit::MakeImage(e, screen, "AdvertGlow", CentredOn(stand, kFigureSize + 40, kFigureSize + 40),
                   &e.sprites().Add("BossGlow"));
    kit::MakeImage(e, screen, "AdvertMonster", stand, &e.sprites().Add(MonsterName(kMonster)));
    Panel& plate = kit::MakePanel(e, screen, "AdvertPlate", Across(screen, 14, 300, 76), palette::kShade);
    GameObject& words = plate.gameObject();
    kit::MakeLabel(e, words, "AdvertGame", Band(words, 4, 40), kGameTitle, kAmountSize + 4, palette::kGold,
                   TextAlign::Center, true);
    kit::MakeLabel(e, words, "AdvertLine", Band(words, 44, 24), "Every boss pays a fortune", kRowSize, palette::kWhite,
                   TextAlign::Center, true);
}

}  // namespace tf
