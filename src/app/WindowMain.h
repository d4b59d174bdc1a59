#pragma once
// The window build's entry: the game in a window.
#include "app/CommandLine.h"

namespace tf {

// Plays in a window until it is closed (0, or 1 when a watched script had an error). Exits 2 when
// no window can be opened or the script cannot be read.
int RunWindowed(const CommandLine& options);

}  // namespace tf
