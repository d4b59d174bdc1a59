#pragma once
// The save snapshot: a plain copy of the 167 saved fields of Player, in the order of the field
// table (heavyShieldEquippedStoredValue is not among them).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "state/PlayerFields.h"

namespace tf {

class PlayerData {
public:
    using Value = std::variant<std::optional<std::string>, bool, double, std::int32_t>;

    explicit PlayerData(const Player& player);

    // Copies every saved field back into the player; the unsaved flag is not touched.
    void CopyTo(Player& player) const;

    // values[i] belongs to SavedPlayerFields()[i] and holds that field's kind.
    std::array<Value, kSavedPlayerFieldCount> values;
};

}  // namespace tf
