#pragma once
// Rendered texts as textures, kept by text and style (size in pixels, weight, alignment,
// wrapping width), so a label rewritten every frame with the same text is not rasterised again.
// Texts are white; the painter colours them as it draws.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Log.h"
#include "engine/Elements.h"
#include "render/FontSearch.h"

namespace tf {

class TextCache {
public:
    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    TextCache(SDL_Renderer* renderer, Log& log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text rendered at that size; wrapWidth 0 keeps it on one line (but for its line breaks).
    // Null when nothing can be drawn (an empty text, no font).
    const Text* Get(std::string_view text, int pixelSize, bool bold, TextAlign align, int wrapWidth);
    // The width in pixels of the text on one line.
    int Width(std::string_view text, int pixelSize, bool bold);
    // Ends a drawn frame: once many texts are kept, those not drawn lately go.
    void EndFrame();
    void Clear();

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    TTF_Font* Font(int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    Log& log_;
    std::unordered_map<std::string, Text, KeyHash, std::equal_to<>> texts_;
    std::map<int, TTF_Font*> fonts_[2];
    FontFiles files_;
    bool searched_ = false;  // the font files are looked for once, when the first text is drawn
    std::string key_;        // reused to look texts up without allocating
    std::string scratch_;    // the text with its terminating zero for the font library
    std::uint64_t frame_ = 1;
    bool reportedMissingFont_ = false;
};

}  // namespace tf
