#include "ui/UIManager.h"

#include "engine/Engine.h"
#include "state/Player.h"

namespace tf {

void UIManager::SetBackground() {
    // All four are drawn on every call, whatever the level, so the random sequence after a
    // background change does not depend on the level.
    Random& random = engine().random();
    const int a = random.Range(0, 3);
    const int b = random.Range(1, 5);
    const int c = random.Range(2, 7);
    const int d = random.Range(0, 12);

    // The bands overlap at 100 and 200: both apply there and the later one stays shown.
    const double level = player->level;
    if (level >= 10 && level <= 100) {
        ShowBackground(a);
        LogChoice(a);
    }
    if (level >= 100 && level <= 200) {
        ShowBackground(b);
        LogChoice(b);
    }
    if (level >= 200 && level <= 700) ShowBackground(c);
    if (level >= 701) ShowBackground(d);
}

void UIManager::ShowBackground(int index) {
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        if (backgrounds[i] != nullptr) backgrounds[i]->SetActive(static_cast<int>(i) == index);
    }
}

void UIManager::LogChoice(int index) {
    line_.assign("rand ");
    line_ += static_cast<char>('0' + index);  // a single digit in both bands that say it
    engine().log().Debug(line_);
}

void UIManager::Describe(Inspector& in) {
    in.Operation("SetBackground", [this] { SetBackground(); });
}

}  // namespace tf
