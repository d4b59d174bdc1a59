/*
 * Switches between three tabs by hiding the other two before showing the chosen one. No current
 * tab is stored, so pressing the same button again changes nothing, and all three pointers must be
 * set before a press.
 */
#include "ui/SceneManager.h"

#include "engine/GameObject.h"

namespace tf {

void SceneManager::WeaponsPressed() {
    statsTab->SetActive(false);
    mainUpgradesTab->SetActive(false);
    relicsTab->SetActive(true);
}

void SceneManager::MainPressed() {
    statsTab->SetActive(false);
    relicsTab->SetActive(false);
    mainUpgradesTab->SetActive(true);
}

void SceneManager::StatsPressed() {
    relicsTab->SetActive(false);
    mainUpgradesTab->SetActive(false);
    statsTab->SetActive(true);
}

void SceneManager::Describe(Inspector& in) {
    in.Operation(Names::WeaponsPressed, [this] { WeaponsPressed(); });
    in.Operation(Names::MainPressed, [this] { MainPressed(); });
    in.Operation(Names::StatsPressed, [this] { StatsPressed(); });
}

}  // namespace tf
