#pragma once
// Writes the player's snapshot to the save file in the data directory and reads it back.
#include <optional>
#include <string>

#include "state/PlayerData.h"

namespace tf {

class Engine;

class SaveSystem {
public:
    static void SavePlayer(Player& player);
    static std::optional<PlayerData> LoadPlayer(Engine& engine);
    // The data directory joined with "/player136.tovak".
    static std::string SavePath(const Engine& engine);
};

}  // namespace tf
