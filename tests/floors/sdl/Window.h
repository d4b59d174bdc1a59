#pragma once
// SDL in its own room, a room below it, and a header named without its room.
#include <SDL.h>

#include "Painter.h"
#include "render/Painter.h"
