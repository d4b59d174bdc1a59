#include "battle/Clicks.h"

#include "battle/EnemyStats.h"
#include "engine/Engine.h"
#include "engine/Elements.h"
#include "state/CureencyConverter.h"
#include "state/Player.h"

namespace tf {

Clicks::Clicks() : rembTime(1.0f), autoRembTime(0.6f) {}

void Clicks::Start() { hurtAudio = gameObject().GetElement<SoundSource>(); }

void Clicks::Clicked() {
    goldPerClickAnimtaion->SetTrigger("click");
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
        goldPerSecAnimtaion->SetTrigger("add");
        player->gold += player->goldPerSec;
        currentTime = 0.0f;
    }
    SetLabels();
    if (enemyStats->enemyHealth <= 0) enemyAnimation->ResetTrigger("hit");
}

void Clicks::SetLabels() {
    goldDisplay->SetNumber(player->gold, [](std::string& text, double gold) {
        text += "Gold: ";
        CureencyConverter::AppendAmount(text, gold);
    });
    gpc->SetNumber(player->goldPerClick, [](std::string& text, double perClick) {
        CureencyConverter::Instance()->AppendCurrency(text, perClick, false, true);
    });
    goldPerClickText->SetNumber(player->goldPerClick, [](std::string& text, double perClick) {
        text += '+';
        CureencyConverter::AppendAmount(text, perClick);
    });
    goldPerSecText->SetNumber(player->goldPerSec, [](std::string& text, double perSec) {
        CureencyConverter::Instance()->AppendCurrency(text, perSec, true, false);
    });
    diamondDisplay->SetNumber(player->diamond, CureencyConverter::AppendAmount);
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
