#pragma once
// The battle's heartbeat: a tap pays gold and plays a hit, the hero strikes on his own every
// 0.6 s for half the attack, the gold mine pays once a second, and the currency labels follow.
#include <cstdint>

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
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "Clicks";
        static constexpr std::string_view gpc = "gpc";
        static constexpr std::string_view goldDisplay = "goldDisplay";
        static constexpr std::string_view goldPerSecText = "goldPerSecText";
        static constexpr std::string_view goldPerClickText = "goldPerClickText";
        static constexpr std::string_view diamondDisplay = "diamondDisplay";
        static constexpr std::string_view goldPerSecAnimation = "goldPerSecAnimtaion";
        static constexpr std::string_view goldPerClickAnimation = "goldPerClickAnimtaion";
        static constexpr std::string_view player = "player";
        static constexpr std::string_view enemyStats = "enemyStats";
        static constexpr std::string_view enemyAnimation = "enemyAnimation";
        static constexpr std::string_view damagePerSecondsText = "damagePerSecondsText";
        static constexpr std::string_view enemyWindow = "enemyWindow";
        static constexpr std::string_view currentTime = "currentTime";
        static constexpr std::string_view rembTime = "rembTime";
        static constexpr std::string_view autoCurrentTime = "autoCurrentTime";
        static constexpr std::string_view autoRembTime = "autoRembTime";
        static constexpr std::string_view Clicked = "Clicked";
        static constexpr std::string_view DamageEnemy = "DamageEnemy";
    };

    Clicks();
    std::string_view ClassName() const override { return Names::kClass; }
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
    // The record's numbers the currency labels were last written from, as bits: while none of them
    // moved, the five labels still show them, so a frame asks nothing of the labels. In the
    // record's order, so that remembering them is a plain copy.
    struct LabelNumbers {
        std::uint64_t gold;
        std::uint64_t diamond;
        std::uint64_t goldPerClick;
        std::uint64_t goldPerSec;
    };

    void AutoClick();
    void SetLabels();
    bool LabelsShowTheRecord() const;

    float currentTime = 0.0f;
    float rembTime;
    float autoCurrentTime = 0.0f;
    float autoRembTime;
    LabelNumbers labelsWrittenFrom_{};
    bool labelsWritten_ = false;  // not before the first frame

public:
    Animator* goldPerSecAnimation = nullptr;
    Animator* goldPerClickAnimation = nullptr;
    Player* player = nullptr;
    EnemyStats* enemyStats = nullptr;
    Animator* enemyAnimation = nullptr;
    const GameObject* damagePerSecondsText = nullptr;  // the template of the floating damage text
    GameObject* enemyWindow = nullptr;
    SoundSource* hurtAudio = nullptr;
};

}  // namespace tf
