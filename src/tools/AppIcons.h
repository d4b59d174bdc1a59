#pragma once
// tapforge --write-icons DIR: the game's own icon (art::PaintAppIcon, the desktop's too) as the
// files a home screen and a browser's tab take:
//   DIR/tapforge-N.png           N x N, for N in kAppIconSizes (the tile, clear around it)
//   DIR/tapforge-maskable-N.png  N x N for 192 and 512, slate to the edges and the picture inside
//                                the middle circle that any mask keeps
//   DIR/favicon.ico              the 16, 32 and 48 pixel icons in one file
// The page's manifest names the 192 and 512 ones, Safari's home screen the 180 one.
// tapforge --write-icons --hicolor DIR: the same icon in the desktop icon theme's sizes and
// layout, DIR/NxN/apps/tapforge.png for N in kHicolorSizes, which the package installs under
// share/icons/hicolor.
#include <array>
#include <string>

#include "art/Canvas.h"

namespace tf {

inline constexpr std::array<int, 6> kAppIconSizes{16, 32, 48, 180, 192, 512};
inline constexpr std::array<int, 9> kHicolorSizes{16, 22, 24, 32, 48, 64, 128, 256, 512};

// The icon at size x size pixels filling the whole square, for a home screen that cuts its shape.
art::Pixels PaintMaskableIcon(int size);

// Writes the files above; 0 when all were written, 1 when one could not be (said on standard
// error), 2 when DIR cannot be made.
int WriteAppIcons(const std::string& dir);
int WriteHicolorIcons(const std::string& dir);

}  // namespace tf
