#include "equipment/EquipmentWindow.h"

namespace tf {

namespace {

constexpr double Start(int band) { return 10.0 + 20.0 * band; }

}  // namespace

int LevelBand(double level, int bands) {
    if (bands <= 0 || !(level >= Start(0))) return -1;
    if (level >= Start(bands - 1)) return bands - 1;
    // Below the last start the quotient is small; it may round across a start, so the starts
    // themselves settle it, as a test of every start from the highest down would.
    int band = static_cast<int>((level - Start(0)) / 20.0);
    if (level < Start(band)) --band;
    if (level >= Start(band + 1)) ++band;
    return band;
}

}  // namespace tf
