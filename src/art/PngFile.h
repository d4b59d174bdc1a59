#pragma once
// Writes pictures as PNG files, without a window or a display (through libpng).
#include <string>

#include "art/Canvas.h"

namespace tf::art {

// Writes the picture to `path`; false, with the reason in `error`, when it cannot.
bool WritePng(const std::string& path, const Pixels& pixels, std::string& error);

}  // namespace tf::art
