#pragma once
// Restores the saved snapshot into Player while the main scene is being created.
#include "engine/Component.h"

namespace tf {

class Player;

class LoadManager : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "LoadManager";
        static constexpr std::string_view player = "player";
    };

    std::string_view ClassName() const override { return Names::kClass; }
    void Awake() override;

    Player* player = nullptr;
};

}  // namespace tf
