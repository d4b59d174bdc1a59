#include "equipment/EquipmentWindow.h"

namespace tf {

int LevelBand(double level, int bands) {
    // From the highest start down, the first one the level reaches.
    for (int k = bands - 1; k >= 0; --k) {
        if (level >= 10.0 + 20.0 * k) return k;
    }
    return -1;
}

}  // namespace tf
