/*
 * Redraws the health label and bar only in a frame where the bits of enemyHealth differ from those
 * last shown.
 */
#include "battle/EnemyStats.h"

#include <bit>

#include "engine/Elements.h"
#include "base/Numbers.h"
#include "state/CurrencyConverter.h"

namespace tf {

void EnemyStats::Update(float) {
    const auto healthBits = std::bit_cast<std::uint64_t>(enemyHealth);
    // An empty optional equals no value, so the first frame draws even a health of 0.
    if (shownHealth_ != healthBits) Show(healthBits);
}

void EnemyStats::Show(std::uint64_t healthBits) {
    shownHealth_ = healthBits;
    enemyHealthText->SetNumber(enemyHealth, [](std::string& text, double health) {
        text += "HP: ";
        CurrencyConverter::AppendAmount(text, health);
    });
    enemyHealthBar->SetValue(ToFloat(enemyHealth));
}

void EnemyStats::Describe(Inspector& in) { in.Value(Names::enemyHealth, &enemyHealth); }

}  // namespace tf
