#pragma once
// The one table of Player's fields: name, kind and member. It serves the snapshot, the save
// file and scripted play (get, set, dump player), so the names are written once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "state/Player.h"

namespace tf {

using PlayerMember = std::variant<std::optional<std::string> Player::*, bool Player::*, double Player::*,
                                  std::int32_t Player::*>;

struct PlayerField {
    std::string_view name;
    PlayerMember member;
    bool saved;  // false only for heavyShieldEquipedStoredValue, which the save file leaves out
};

inline constexpr std::size_t kPlayerFieldCount = 168;
inline constexpr std::size_t kSavedPlayerFieldCount = 167;

// All 168 fields, in declaration order.
std::span<const PlayerField> PlayerFields();
// The 167 saved fields, in declaration order (the save file's member order).
std::span<const PlayerField* const> SavedPlayerFields();
const PlayerField* FindPlayerField(std::string_view name);

}  // namespace tf
