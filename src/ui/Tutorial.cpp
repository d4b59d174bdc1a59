#include "ui/Tutorial.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "state/Player.h"

namespace tf {

namespace {
constexpr double kFirstLevelPrice = 10;  // a sword level's starting price
}

void Tutorial::Start() {
    if (player->allTutorial) {
        tutorialUi->SetActive(false);
        return;
    }
    tutorialUi->SetActive(true);
    engine().log().Debug("Tutorial shown");
}

void Tutorial::ClickOnCircle() {
    weaponsWindow->SetActive(true);
    weaponsWindowTutorial->SetActive(true);
    tutorialCursor->SetActive(false);
    pickEquipmentTutorial->SetActive(false);
    welcomeTextInfo->SetActive(false);
    equipmentInfo->SetActive(true);
}

// The steps are conditions on Player, not a stored step: every frame applies each one that
// holds, so a player who already owns a weapon level is through on the first frame.
void Tutorial::Update(float /*dt*/) {
    KeepUnderWindows();
    FollowShopList();
    WeaponTutorialFinish();
    TapTutorial();
}

void Tutorial::KeepUnderWindows() {
    if (windows == nullptr || content == nullptr) return;
    bool covered = false;
    for (const auto& window : windows->children()) {
        if (window.get() != weaponsWindow && window->activeSelf()) {
            covered = true;
            break;
        }
    }
    content->SetActive(!covered);
}

void Tutorial::FollowShopList() {
    if (shopList == nullptr || pointedRow == nullptr) return;
    const float offset = shopList->offset();
    const Rect& row = pointedRow->rect();
    const bool inView = row.y >= offset && row.y + row.h <= offset + shopList->gameObject().rect().h;
    for (GameObject* mark : rowMarks) {
        if (mark == nullptr) continue;
        const Rect& at = mark->rect();
        if (at.y != -offset || at.x != 0.0f) mark->SetRect({0.0f, -offset, at.w, at.h});
        mark->SetActive(inView);
    }
}

// Once the sword is worn, the circle and its pointer have done their part: a start with the sword
// already worn (a reload mid-tutorial) goes on with the tap hint and its pointer alone.
void Tutorial::WeaponTutorialFinish() {
    if (!player->swordEquipped) return;
    pickEquipmentTutorial->SetActive(false);
    tutorialCursor->SetActive(false);
    weaponsWindow->SetActive(false);
    weaponsWindowTutorial->SetActive(false);
    dialogBox->SetActive(false);
    tapTutorialWindow->SetActive(true);
}

void Tutorial::TapTutorial() {
    const Player& p = *player;
    if (p.gold >= kFirstLevelPrice && p.swordEquipped) {
        tapIndicator->SetActive(false);
        levelUpIndicator->SetActive(true);
    }
    // A mace level is no weapon level of the tutorial's: the mace is bought straight into the attack.
    if (p.swordLevel >= 1 || p.bowLevel >= 1 || p.staffLevel >= 1) {
        tapTutorialWindow->SetActive(false);
        player->allTutorial = true;
        gameObject().SetActive(false);
    }
}

void Tutorial::Describe(Inspector& in) {
    in.Operation(Names::ClickOnCircle, [this] { ClickOnCircle(); });
}

}  // namespace tf
