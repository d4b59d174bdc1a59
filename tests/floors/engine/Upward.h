#pragma once
// An include that runs up from the engine to the application, and SDL outside its front end.
#include <vector>

#include "app/Screenshot.h"
#include "base/Log.h"
#include <SDL.h>
