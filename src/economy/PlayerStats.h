#pragma once
// Turns the worn equipment into the three statistics the battle uses (the attack, the extra gold
// per kill, the gold per tap), shows the attack, and names the adventurer rank after it.
#include <bit>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/Component.h"

namespace tf {

class Label;
class Player;
enum class Statistic : std::uint8_t;

class PlayerStats : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "PlayerStats";
        static constexpr std::string_view player = "player";
        static constexpr std::string_view attackText = "attackText";
        static constexpr std::string_view infoAttackText = "infoAttackText";
        static constexpr std::string_view playerAdventurerRank = "playerAdeventurerRank";
        static constexpr std::string_view CheckAdventurerRank = "CheckAdventurerRank";
    };

    PlayerStats() {
        UpdateOnChangeOnly();
        IgnoresBusiestRecordField();  // the statistics follow what is worn and its levels
    }
    std::string_view ClassName() const override { return Names::kClass; }
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // The rank label follows the attack; below the first rank it keeps its text.
    void CheckAdventurerRank();

    // What the next frame works the statistic out to from the record as it stands.
    static double Projected(const Player& player, Statistic statistic);

    Player* player = nullptr;
    Label* attackText = nullptr;
    Label* infoAttackText = nullptr;
    Label* playerAdventurerRank = nullptr;

private:
    void CheckAttackValue();
    void CheckMonsterGoldValue();
    void CheckGoldPerClickValue();
    // One statistic from the worn items; `weaponInstead`, when given, is its weapon term.
    void Compute(Statistic statistic, const double* weaponInstead);

    // The attack (its bits) the rank was last looked up for, and that rank's name: none yet, as
    // for an attack that is not a number.
    std::uint64_t rankedAttack_ = std::bit_cast<std::uint64_t>(std::numeric_limits<double>::quiet_NaN());
    const std::string_view* rank_ = nullptr;
};

}  // namespace tf
