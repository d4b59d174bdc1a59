/*
 * Filters the field table at compile time into pointers to its saved entries, and looks up entries
 * by exact name.
 */
#include "state/PlayerFields.h"

namespace tf {

namespace {

constexpr auto MakeSaved() {
    // The size counts the same `saved` flags, so the loop fills every slot and leaves no null.
    std::array<const PlayerField*, kSavedPlayerFieldCount> saved{};
    std::size_t n = 0;
    for (const PlayerField& f : PlayerFields()) {
        if (f.saved) saved[n++] = &f;
    }
    return saved;
}
constexpr auto kSaved = MakeSaved();

}  // namespace

std::span<const PlayerField* const> SavedPlayerFields() { return kSaved; }

const PlayerField* FindPlayerField(std::string_view name) {
    for (const PlayerField& f : PlayerFields()) {
        if (f.name == name) return &f;
    }
    // Unsaved fields are found too; only an unknown name gives null.
    return nullptr;
}

}  // namespace tf
