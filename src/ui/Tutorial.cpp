#include "ui/Tutorial.h"

#include "engine/Engine.h"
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
    WeaponTutorialFinish();
    TapTutorial();
}

void Tutorial::WeaponTutorialFinish() {
    if (!player->swordEquipped) return;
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
