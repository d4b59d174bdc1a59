#pragma once
// Turns the worn equipment into the three statistics the battle uses (the attack, the extra gold
// per kill, the gold per tap), shows the attack, and names the adventurer rank after it.
#include <cstdint>

#include "engine/Component.h"

namespace tf {

class Label;
class Player;
enum class Statistic : std::uint8_t;

class PlayerStats : public Component {
public:
    PlayerStats() { UpdateOnChangeOnly(); }
    std::string_view ClassName() const override { return "PlayerStats"; }
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // The rank label follows the attack; below the first rank it keeps its text.
    void CheckAdventurerRank();

    Player* player = nullptr;
    Label* attackText = nullptr;
    Label* infoAttackText = nullptr;
    Label* playerAdeventurerRank = nullptr;

private:
    void CheckAttackValue();
    void CheckMonsterGoldValue();
    void CheckGoldPerClickValue();
    // One statistic from the worn items; `weaponInstead`, when given, is its weapon term.
    void Compute(Statistic statistic, const double* weaponInstead);
};

}  // namespace tf
