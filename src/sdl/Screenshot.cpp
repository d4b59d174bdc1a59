#include "sdl/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "render/SceneRenderer.h"
#include "sdl/SdlPainter.h"

namespace tf {

bool SaveScreenshot(Engine& engine, const Assets& assets, const std::string& path, std::string& error) {
    const int w = static_cast<int>(kCanvasWidth);
    const int h = static_cast<int>(kCanvasHeight);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    bool saved = false;
    if (renderer != nullptr) {
        {
            SdlPainter painter(renderer, assets, engine.log());
            painter.FitTo(w, h);
            painter.BeginFrame();
            SceneRenderer().Draw(engine, painter);
            painter.EndFrame();
            SDL_RenderFlush(renderer);
        }
        saved = IMG_SavePNG(surface, path.c_str()) == 0;
        SDL_DestroyRenderer(renderer);
    }
    if (!saved) error = SDL_GetError();
    if (surface != nullptr) SDL_FreeSurface(surface);
    return saved;
}

}  // namespace tf
