#pragma once
// The current monster's health, shown as a label and a bar.
#include "engine/Component.h"

namespace tf {

class Label;
class Bar;

class EnemyStats : public Component {
public:
    std::string_view ClassName() const override { return "EnemyStats"; }
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // At or below 0 the monster is dead; hits do not stop at 0.
    double enemyHealth = 0;
    Label* enemyHealthText = nullptr;
    Bar* enemyHealthBar = nullptr;
};

}  // namespace tf
