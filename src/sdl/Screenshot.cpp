#include "sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "render/SceneRenderer.h"
#include "render/SoftPainter.h"

namespace tf {

bool SaveScreenshot(Engine& engine, const Assets& assets, const std::string& path, std::string& error) {
    const int w = static_cast<int>(kCanvasWidth);
    const int h = static_cast<int>(kCanvasHeight);
    // Our own rasteriser draws the picture, as the browser page does, so the two agree; SDL only
    // writes the file.
    SoftPainter painter(engine.log(), assets);
    painter.FitTo(w, h);
    painter.BeginFrame();
    SceneRenderer().Draw(engine, painter);
    painter.EndFrame();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(painter.pixels()), painter.width(),
                                                              painter.height(), 32, painter.width() * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = SDL_GetError();
    if (surface != nullptr) SDL_FreeSurface(surface);
    return saved;
}

}  // namespace tf
