#pragma once
// The current monster's health, shown as a label and a bar.
#include <cstdint>
#include <optional>

#include "engine/Component.h"

namespace tf {

class Label;
class Bar;

class EnemyStats : public Component {
public:
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "EnemyStats";
        static constexpr std::string_view enemyHealthText = "enemyHealthText";
        static constexpr std::string_view enemyHealthBar = "enemyHealthBar";
        static constexpr std::string_view enemyHealth = "enemyHealth";
    };

    EnemyStats() { ReportsRecordWrites(); }
    std::string_view ClassName() const override { return Names::kClass; }
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // At or below 0 the monster is dead; hits do not stop at 0.
    double enemyHealth = 0;
    Label* enemyHealthText = nullptr;
    Bar* enemyHealthBar = nullptr;

private:
    // Kept out of the frame's own code, which then needs no registers saved for the rare change.
    [[gnu::noinline]] void Show(std::uint64_t healthBits);

    // The health, as bits, the label and the bar's value were last written from; only this
    // component writes them. None before the first frame.
    std::optional<std::uint64_t> shownHealth_;
};

}  // namespace tf
