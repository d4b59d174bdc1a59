#pragma once
// Which monster of the level's row of five the player is fighting: five pips under the level
// line, lit up to the present monster, the fifth (the boss's) a crown; on the boss a mark shows
// too. Redrawn only when the monster changes.
#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/Elements.h"

namespace tf {

class EnemyManager;

class RowPips : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "RowPips";
    };

    static constexpr std::size_t kPips = 5;

    RowPips() { ReportsRecordWrites(); }
    std::string_view ClassName() const override { return Names::kClass; }
    void Update(float dt) override;

    const EnemyManager* enemyManager = nullptr;
    std::array<Image*, kPips> pips{};
    GameObject* bossMark = nullptr;  // shown while the boss is fought
    Color lit;
    Color unlit;

private:
    // Kept out of the frame's own code, which then needs no registers saved for the rare change.
    [[gnu::noinline]] void Show(std::int32_t monster);

    std::int32_t shown_ = -1;
};

}  // namespace tf
