/*
 * Passes this record to and from SaveSystem, saving on focus loss and on quit.
 */
#include "state/Player.h"

#include "state/SaveSystem.h"

namespace tf {

const Player& Player::NewGame() {
    static const Player fresh;
    return fresh;
}

void Player::Save() { SaveSystem::SavePlayer(*this); }

void Player::Load() {
    // Without a loadable save the player keeps its current fields.
    std::optional<PlayerData> data = SaveSystem::LoadPlayer(engine());
    if (data) data->CopyTo(*this);
}

void Player::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) Save();
}

void Player::OnApplicationQuit() { Save(); }

}  // namespace tf
