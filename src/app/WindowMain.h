#pragma once
// The window build's entry: the game in a window, or one picture of it with --screenshot.
#include "app/CommandLine.h"

namespace tf {

// Plays in a window until it is closed (0, or 1 when a watched script had an error). With
// --screenshot, runs the frames without a display and writes the last as a PNG. Exits 2 when no
// window can be opened, the script cannot be read or the picture cannot be written.
int RunWindowed(const CommandLine& options);

}  // namespace tf
