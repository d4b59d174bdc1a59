#pragma once
// The Painter of the SDL2 front end: draws the canvas letterboxed into a renderer's output,
// with the art's pictures made once into textures and texts kept in a cache.
#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "base/Log.h"
#include "engine/Assets.h"
#include "render/Painter.h"
#include "sdl/TextCache.h"

namespace tf {

class SdlPainter final : public Painter {
public:
    SdlPainter(SDL_Renderer* renderer, const Assets& assets, Log& log);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Fits the canvas into an output of that many pixels, centred, bars around it.
    void FitTo(int outputWidth, int outputHeight);
    // Canvas coordinates of an output pixel.
    void ToCanvas(float px, float py, float& x, float& y) const;

    // Clears the output to the letterbox colour and clips drawing to the canvas.
    void BeginFrame();
    void EndFrame() { texts_.EndFrame(); }
    // Begins drawing over only this part of the last frame: clears it (and a pixel around it, for
    // soft edges) and clips to it. Returns the output pixels it cleared (empty outside the canvas).
    SDL_Rect BeginRegion(const Rect& region);
    // The part of the canvas that output pixels show: what must be drawn again into them.
    Rect CanvasArea(const SDL_Rect& pixels) const;
    // Where DrawText puts the text, in canvas units (the box's corner and no size for nothing).
    Rect TextBounds(std::string_view text, const Rect& box, const TextStyle& style) override;

    void FillRect(const Rect& r, const Color& color) override;
    void FillRoundedRect(const Rect& r, float radius, const Color& color) override;
    void StrokeRoundedRect(const Rect& r, float radius, float width, const Color& color) override;
    void DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint) override;
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style) override;
    float TextWidth(std::string_view text, const TextStyle& style) override;
    void PushClip(const Rect& r) override;
    void PopClip() override;

private:
    SDL_FRect ToPixels(const Rect& r) const;
    SDL_Texture* SpriteTexture(const Sprite& sprite);
    const TextCache::Text* PlaceText(std::string_view text, const Rect& box, const TextStyle& style, SDL_FRect& dst);
    // The outline of a rounded rectangle in pixels, corners of `steps` segments.
    void Outline(const SDL_FRect& r, float radius, int steps, std::vector<SDL_FPoint>& out) const;
    int StepsFor(float radius) const;
    void ApplyClip();

    SDL_Renderer* renderer_;
    const Assets& assets_;
    Log& log_;
    TextCache texts_;
    std::unordered_map<const Sprite*, SDL_Texture*> sprites_;  // sprites live as long as the engine
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_FPoint> outer_;
    std::vector<SDL_FPoint> inner_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    float scale_ = 1.0f;  // pixels per canvas unit
    float left_ = 0.0f;
    float top_ = 0.0f;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
};

}  // namespace tf
