/*
 * Every press sets all three tabs outright and no current tab is stored, so the result never
 * depends on which was open; the tab pointers must be set first.
 */
#include "ui/SceneManager.h"

#include "engine/GameObject.h"

namespace tf {

void SceneManager::WeponsPressed() {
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
    // The callbacks capture this component by pointer, so it must outlive them.
    in.Operation("WeponsPressed", [this] { WeponsPressed(); });
    in.Operation("MainPressed", [this] { MainPressed(); });
    in.Operation("StatsPressed", [this] { StatsPressed(); });
}

}  // namespace tf
