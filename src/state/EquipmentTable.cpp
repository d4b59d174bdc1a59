/*
 * Reads a variant's starting price or value through its member pointer from the shared new-game
 * Player.
 */
#include "state/EquipmentTable.h"

namespace tf {

double DefaultPrice(const EquipmentVariant& variant) { return Player::NewGame().*variant.price; }

double DefaultValue(const EquipmentVariant& variant) { return Player::NewGame().*variant.value; }

}  // namespace tf
