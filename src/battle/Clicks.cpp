/*
 * Pays gold for clicks and over time, wears down the enemy's health and keeps five number labels
 * in step with the player record. Clicked and DamageEnemy are offered as named operations, while
 * Update advances two timers, one for automatic hits and one for income, and then refreshes the
 * labels. Gold and health live in the shared player and enemyStats objects, so a change made
 * elsewhere reaches the labels at the next Update.
 */
#include "battle/Clicks.h"

#include <bit>

#include "battle/EnemyStats.h"
#include "engine/Engine.h"
#include "engine/Elements.h"
#include "state/CurrencyConverter.h"
#include "state/Player.h"

namespace tf {

Clicks::Clicks() : rembTime(1.0f), autoRembTime(0.6f) { ReportsRecordWrites(); }

void Clicks::Start() { hurtAudio = gameObject().GetElement<SoundSource>(); }

// Pays and plays the effects but takes no health; that is DamageEnemy's part.
void Clicks::Clicked() {
    goldPerClickAnimation->SetTrigger("click");
    player->gold += player->goldPerClick;
    if (enemyStats->enemyHealth > 0) enemyAnimation->SetTrigger("hit");
    engine().Instantiate(*damagePerSecondsText, *enemyWindow);
    if (hurtAudio != nullptr) hurtAudio->Play();
}

void Clicks::DamageEnemy() { enemyStats->enemyHealth -= player->playerAttack; }

// Half of DamageEnemy's amount: with playerAttack 10, health 100 becomes 95. Health is not clamped
// and can go below zero.
void Clicks::AutoClick() { enemyStats->enemyHealth = enemyStats->enemyHealth + player->playerAttack * -0.5; }

namespace {
// Comparing bits lets a not-a-number equal itself; with == it would rewrite the labels on every
// Update.
std::uint64_t Bits(double number) { return std::bit_cast<std::uint64_t>(number); }
}  // namespace

// Only this component writes these labels, so the numbers it last wrote them from are what they
// show (a change of notation rewrites them from those very numbers).
bool Clicks::LabelsShowTheRecord() const {
    const LabelNumbers& shown = labelsWrittenFrom_;
    return labelsWritten_ && Bits(player->gold) == shown.gold && Bits(player->diamond) == shown.diamond &&
           Bits(player->goldPerClick) == shown.goldPerClick && Bits(player->goldPerSec) == shown.goldPerSec;
}

void Clicks::Update(float dt) {
    currentTime += dt;
    autoCurrentTime += dt;
    // At most one hit per Update, and the overshoot is dropped: a dt of 1.5 gives one hit, not
    // two.
    if (autoCurrentTime >= autoRembTime) {
        AutoClick();
        autoCurrentTime = 0.0f;
    }
    if (currentTime >= rembTime) {
        goldPerSecAnimation->SetTrigger("add");
        player->gold += player->goldPerSec;
        NoteRecordWrite();
        currentTime = 0.0f;
    }
    // Comes after the income, so gold paid in this Update shows at once.
    if (!LabelsShowTheRecord()) SetLabels();
    // Drops a hit still pending from a click made before the health ran out.
    if (enemyStats->enemyHealth <= 0) enemyAnimation->ResetTrigger("hit");
}

void Clicks::SetLabels() {
    labelsWrittenFrom_ = {Bits(player->gold), Bits(player->diamond), Bits(player->goldPerClick), Bits(player->goldPerSec)};
    labelsWritten_ = true;
    goldDisplay->SetNumber(player->gold, [](std::string& text, double gold) {
        text += "Gold: ";
        CurrencyConverter::AppendAmount(text, gold);
    });
    gpc->SetNumber(player->goldPerClick, [](std::string& text, double perClick) {
        CurrencyConverter::Instance()->AppendCurrency(text, perClick, false, true);
    });
    goldPerClickText->SetNumber(player->goldPerClick, [](std::string& text, double perClick) {
        text += '+';
        CurrencyConverter::AppendAmount(text, perClick);
    });
    goldPerSecText->SetNumber(player->goldPerSec, [](std::string& text, double perSec) {
        CurrencyConverter::Instance()->AppendCurrency(text, perSec, true, false);
    });
    diamondDisplay->SetNumber(player->diamond, CurrencyConverter::AppendAmount);
}

void Clicks::Describe(Inspector& in) {
    in.Value(Names::currentTime, &currentTime);
    in.Value(Names::rembTime, &rembTime);
    in.Value(Names::autoCurrentTime, &autoCurrentTime);
    in.Value(Names::autoRembTime, &autoRembTime);
    in.Operation(Names::Clicked, [this] { Clicked(); });
    in.Operation(Names::DamageEnemy, [this] { DamageEnemy(); });
}

}  // namespace tf
