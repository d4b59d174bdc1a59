#pragma once
// The table of Player's fields, made from the list in Player.h: name, member and whether the
// save file keeps it. It serves the snapshot, the save file, the equipment table's bindings and
// scripted play (get, set, dump player).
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

using PlayerMember = std::variant<field_kind::Text Player::*, field_kind::Flag Player::*,
                                  field_kind::Number Player::*, field_kind::Count Player::*>;

struct PlayerField {
    std::string_view name;
    PlayerMember member;
    bool saved;  // false only for heavyShieldEquippedStoredValue, which the save file leaves out
};

namespace player_fields_detail {
// clang-format off
#define TF_SAVED_FIELD(kind, member, name, start) PlayerField{name, &Player::member, true},
#define TF_UNSAVED_FIELD(kind, member, name, start) PlayerField{name, &Player::member, false},
inline constexpr std::array kFields = {TF_PLAYER_FIELDS(TF_SAVED_FIELD, TF_UNSAVED_FIELD)};
#undef TF_SAVED_FIELD
#undef TF_UNSAVED_FIELD
// clang-format on

constexpr std::size_t CountSaved() {
    std::size_t n = 0;
    for (const PlayerField& f : kFields) n += f.saved ? 1 : 0;
    return n;
}
}  // namespace player_fields_detail

inline constexpr std::size_t kPlayerFieldCount = player_fields_detail::kFields.size();
inline constexpr std::size_t kSavedPlayerFieldCount = player_fields_detail::CountSaved();

// All fields, in declaration order.
constexpr std::span<const PlayerField, kPlayerFieldCount> PlayerFields() { return player_fields_detail::kFields; }
// The saved fields, in declaration order (the save file's member order).
std::span<const PlayerField* const> SavedPlayerFields();
const PlayerField* FindPlayerField(std::string_view name);

// The member of type T whose name is `stem` followed by `suffix` ("mortalNeckLace" and
// "StoredValue"), or null when there is none of that type.
template <class T>
constexpr T Player::*FieldNamed(std::string_view stem, std::string_view suffix = {}) {
    for (const PlayerField& f : player_fields_detail::kFields) {
        if (f.name.size() != stem.size() + suffix.size() || !f.name.starts_with(stem) || !f.name.ends_with(suffix)) {
            continue;
        }
        // Not get_if: the sanitizers' null check on its pointer is no constant expression.
        if (std::holds_alternative<T Player::*>(f.member)) return std::get<T Player::*>(f.member);
    }
    return nullptr;
}

}  // namespace tf
