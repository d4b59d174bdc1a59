#include "state/PlayerFields.h"

namespace tf {

namespace {

// A member the list declares twice does not compile; a name given twice would, so it is
// checked here: the save file and scripts must tell every field by its name.
constexpr bool NamesAreUnique() {
    const auto fields = PlayerFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        for (std::size_t j = i + 1; j < fields.size(); ++j) {
            if (fields[i].name == fields[j].name) return false;
        }
    }
    return true;
}
static_assert(NamesAreUnique(), "every field of Player has a name of its own");

constexpr auto MakeSaved() {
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
    return nullptr;
}

}  // namespace tf
