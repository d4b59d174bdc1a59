#pragma once
// Restores the saved snapshot into Player while the main scene is being created.
#include "engine/Component.h"

namespace tf {

class Player;

class LoadManager : public Component {
public:
    std::string_view ClassName() const override { return "LoadManager"; }
    void Awake() override;

    Player* player = nullptr;
};

}  // namespace tf
