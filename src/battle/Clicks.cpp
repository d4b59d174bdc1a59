#include "battle/Clicks.h"

#include "battle/EnemyStats.h"
#include "engine/Engine.h"
#include "engine/Elements.h"
#include "state/CurrencyConverter.h"
#include "state/Player.h"

namespace tf {

Clicks::Clicks() : rembTime(1.0f), autoRembTime(0.6f) { ReportsRecordWrites(); }

void Clicks::Start() { hurtAudio = gameObject().GetElement<SoundSource>(); }

void Clicks::Clicked() {
    goldPerClickAnimation->SetTrigger("click");
    player->gold += player->goldPerClick;
    if (enemyStats->enemyHealth > 0) enemyAnimation->SetTrigger("hit");
    engine().Instantiate(*damagePerSecondsText, *enemyWindow);
    if (hurtAudio != nullptr) hurtAudio->Play();
}

void Clicks::DamageEnemy() { enemyStats->enemyHealth -= player->playerAttack; }

void Clicks::AutoClick() { enemyStats->enemyHealth = enemyStats->enemyHealth + player->playerAttack * -0.5; }

void Clicks::Update(float dt) {
    currentTime += dt;
    autoCurrentTime += dt;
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
    SetLabels();
    if (enemyStats->enemyHealth <= 0) enemyAnimation->ResetTrigger("hit");
}

void Clicks::SetLabels() {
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
