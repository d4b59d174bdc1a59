#pragma once
// The battle's heartbeat: a tap pays gold and plays a hit, the hero strikes on his own every
// 0.6 s for half the attack, the gold mine pays once a second, and the currency labels follow.
#include "engine/Component.h"

namespace tf {

class Label;
class Animator;
class GameObject;
class SoundSource;
class Player;
class EnemyStats;

class Clicks : public Component {
public:
    Clicks();
    std::string_view ClassName() const override { return "Clicks"; }
    void Start() override;
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // One tap on the monster.
    void Clicked();
    // One full hit; the scene binds it to the event of the "hit" animation.
    void DamageEnemy();

    Label* gpc = nullptr;
    Label* goldDisplay = nullptr;
    Label* goldPerSecText = nullptr;
    Label* goldPerClickText = nullptr;
    Label* diamondDisplay = nullptr;

private:
    void AutoClick();
    void SetLabels();

    float currentTime = 0.0f;
    float rembTime;
    float autoCurrentTime = 0.0f;
    float autoRembTime;

public:
    Animator* goldPerSecAnimtaion = nullptr;
    Animator* goldPerClickAnimtaion = nullptr;
    Player* player = nullptr;
    EnemyStats* enemyStats = nullptr;
    Animator* enemyAnimation = nullptr;
    const GameObject* damagePerSecondsText = nullptr;  // the template of the floating damage text
    GameObject* enemyWindow = nullptr;
    SoundSource* hurtAudio = nullptr;
};

}  // namespace tf
