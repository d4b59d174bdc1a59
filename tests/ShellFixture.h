#pragma once
// A small hand-built scene for the interface shell: a Player and a UIManager whose every panel
// and label is an object of its own, the shop entries inside a shown shop panel, and everything
// as the game's scene starts it (windows, notices and objectives hidden, entries hidden).
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/Engine.h"
#include "state/Player.h"
#include "ui/UIManager.h"

namespace tf::test {

using Panel = GameObject* UIManager::*;

// The eight equipment windows and the other windows, in the order of the window operations.
inline constexpr std::array<Panel, 14> kWindows = {
    &UIManager::weaponWindow,    &UIManager::helmetWindow,   &UIManager::armorWindow,
    &UIManager::shieldWindow,   &UIManager::glovesWindow,   &UIManager::bootsWindow,
    &UIManager::ringsWindow,    &UIManager::necklaceWindow, &UIManager::reincarnationWindow,
    &UIManager::rewardsWindow,  &UIManager::settingsWindow, &UIManager::diamondShopWindow,
    &UIManager::creditsWindow, &UIManager::watchAdsWindow,
};
// Per category, helmets to necklaces.
inline constexpr std::array<Panel, 7> kEntries = {&UIManager::helmetUI,  &UIManager::armorUI, &UIManager::shieldUI,
                                                  &UIManager::glovesUI,  &UIManager::bootsUI, &UIManager::ringsUI,
                                                  &UIManager::necklaceUI};
inline constexpr std::array<Panel, 7> kNotices = {&UIManager::helmetUnlockedText,  &UIManager::armorUnlockedText,
                                                  &UIManager::shieldUnlockedText,  &UIManager::glovesUnlockedText,
                                                  &UIManager::bootsUnlockedText,   &UIManager::ringsUnlockedText,
                                                  &UIManager::necklaceUnlockedText};
inline constexpr std::array<Panel, 7> kObjectives = {
    &UIManager::objectiveHelmet, &UIManager::objectiveArmor, &UIManager::objectiveShield,  &UIManager::objectiveGloves,
    &UIManager::objectiveBoots,  &UIManager::objectiveRings, &UIManager::objectiveNecklace};
inline constexpr std::array<bool Player::*, 7> kUiFlags = {
    &Player::helmetUiUnlocked, &Player::armorUiUnlocked, &Player::shieldUiUnlocked,  &Player::glovesUiUnlocked,
    &Player::bootsUiUnlocked,   &Player::ringsUiUnlocked, &Player::necklaceUiUnlocked};
inline constexpr std::array<bool Player::*, 7> kNoticeFlags = {
    &Player::helmetUnlocked, &Player::armorUnlocked, &Player::shieldUnlocked,  &Player::glovesUnlocked,
    &Player::bootsUnlocked,   &Player::ringsUnlocked, &Player::necklaceUnlocked};

class ShellTest : public ::testing::Test {
protected:
    ShellTest();

    void Frame(float dt = 1.0f / 60.0f) { engine.RunFrame(dt); }
    GameObject& Of(Panel field) const { return *(ui->*field); }
    bool Active(Panel field) const { return Of(field).activeSelf(); }
    // Which of the seven panels are shown, as a string of 0 and 1 from helmets to necklaces.
    std::string Pattern(const std::array<Panel, 7>& fields) const;

    Engine engine;
    GameObject* shop = nullptr;  // holds the shop entries
    Player* player = nullptr;
    UIManager* ui = nullptr;
};

}  // namespace tf::test
