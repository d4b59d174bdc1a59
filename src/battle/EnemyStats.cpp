#include "battle/EnemyStats.h"

#include "engine/Elements.h"
#include "base/Numbers.h"
#include "state/CurrencyConverter.h"

namespace tf {

void EnemyStats::Update(float) {
    enemyHealthText->SetNumber(enemyHealth, [](std::string& text, double health) {
        text += "HP: ";
        CurrencyConverter::AppendAmount(text, health);
    });
    enemyHealthBar->SetValue(ToFloat(enemyHealth));
}

void EnemyStats::Describe(Inspector& in) { in.Value(Names::enemyHealth, &enemyHealth); }

}  // namespace tf
