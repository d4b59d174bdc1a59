#include "battle/EnemyStats.h"

#include "engine/Elements.h"
#include "base/Numbers.h"
#include "state/CureencyConverter.h"

namespace tf {

void EnemyStats::Update(float) {
    text_.assign("HP: ");
    CureencyConverter::Instance()->AppendCurrency(text_, enemyHealth, false, false);
    enemyHealthText->SetText(text_);
    enemyHealthBar->SetValue(ToFloat(enemyHealth));
}

void EnemyStats::Describe(Inspector& in) { in.Value("enemyHealth", &enemyHealth); }

}  // namespace tf
