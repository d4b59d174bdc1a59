/*
 * Copies fields between Player and the snapshot by visiting each member pointer, with slot i
 * matching saved field i both ways.
 */
#include "state/PlayerData.h"

namespace tf {

PlayerData::PlayerData(const Player& player) {
    const auto fields = SavedPlayerFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The member's own type picks the variant alternative, which CopyTo later tests for.
        std::visit([&](auto member) { values[i] = player.*member; }, fields[i]->member);
    }
}

void PlayerData::CopyTo(Player& player) const {
    const auto fields = SavedPlayerFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(player.*member)>;
                // A slot holding another kind gives null here, and that field keeps its current
                // value.
                if (const T* v = std::get_if<T>(&values[i])) player.*member = *v;
            },
            fields[i]->member);
    }
}

}  // namespace tf
