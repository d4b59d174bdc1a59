#include "state/SaveSystem.h"

#include "platform/Engine.h"

namespace tf {

// Placeholder until the save file format lands: saving does nothing, loading finds nothing.
void SaveSystem::SavePlayer(Player&) {}

std::optional<PlayerData> SaveSystem::LoadPlayer(Engine& engine) {
    engine.log().Error("Save file not found in" + SavePath(engine));
    return std::nullopt;
}

std::string SaveSystem::SavePath(const Engine& engine) { return engine.dataDirectory() + "/player136.tovak"; }

}  // namespace tf
