#pragma once
// tapforge --write-icons DIR: the game's own icon, painted by its art, as the files a home screen,
// a browser tab and a desktop's menu take:
//   DIR/tapforge-N.png           N x N, for N in kAppIconSizes (a rounded plate, clear corners)
//   DIR/tapforge-maskable-N.png  N x N for 192 and 512, the plate's colour to the edges and the
//                                picture inside the middle circle that any mask keeps
//   DIR/favicon.ico              the 16, 32 and 48 pixel icons in one file
// The desktop's hicolor theme takes tapforge-N.png as NxN/apps/tapforge.png; the page's manifest
// names the 192 and 512 ones.
#include <array>
#include <string>

#include "art/Canvas.h"

namespace tf {

inline constexpr std::array<int, 11> kAppIconSizes{16, 22, 24, 32, 48, 64, 128, 180, 192, 256, 512};

// The icon at size x size pixels; maskable fills the whole square (a home screen cuts its shape).
art::Pixels PaintAppIcon(int size, bool maskable);

// Writes the files above; 0 when all were written, 1 when one could not be (said on standard
// error), 2 when DIR cannot be made.
int WriteAppIcons(const std::string& dir);

}  // namespace tf
