#include "ui/Tutorail.h"

#include "engine/Engine.h"
#include "state/Player.h"

namespace tf {

namespace {
constexpr double kFirstLevelPrice = 10;  // a sword level's starting price
}

void Tutorail::Start() {
    if (player->allTutorial) {
        tutorailUi->SetActive(false);
        return;
    }
    tutorailUi->SetActive(true);
    engine().log().Debug("Tutorial shown");
}

void Tutorail::ClickOnCircle() {
    weaponsWindow->SetActive(true);
    weaponsWindowTutorial->SetActive(true);
    tutorailCorsor->SetActive(false);
    pickEquipmentTutorial->SetActive(false);
    welcomeTextInfo->SetActive(false);
    equipmentInfo->SetActive(true);
}

// The steps are conditions on Player, not a stored step: every frame applies each one that
// holds, so a player who already owns a weapon level is through on the first frame.
void Tutorail::Update(float /*dt*/) {
    WeponTutorialFinish();
    TapTutorial();
}

void Tutorail::WeponTutorialFinish() {
    if (!player->swordEquiped) return;
    weaponsWindow->SetActive(false);
    weaponsWindowTutorial->SetActive(false);
    dialogBox->SetActive(false);
    tapTutorialWindow->SetActive(true);
}

void Tutorail::TapTutorial() {
    const Player& p = *player;
    if (p.gold >= kFirstLevelPrice && p.swordEquiped) {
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

void Tutorail::Describe(Inspector& in) {
    in.Operation(Names::ClickOnCircle, [this] { ClickOnCircle(); });
}

}  // namespace tf
