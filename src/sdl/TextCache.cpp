/*
 * Rasterises texts into white textures and keeps them with the fonts they need. Get builds a key
 * from the text and its style and returns the stored texture, or opens the font through Font,
 * renders and stores the result. Each use stamps the entry with the current frame number, which
 * EndFrame advances and compares to drop old entries. Fonts stay open, per weight and pixel size,
 * until the cache is destroyed.
 */
#include "sdl/TextCache.h"

#include <algorithm>

namespace tf {

namespace {

constexpr std::size_t kKeepTexts = 256;
constexpr int kMaxPixelSize = 512;

// Copies the value's raw bytes, which is enough for keys that never leave this process.
template <class T>
void AppendBytes(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        log_.Error(std::string("Cannot start the font library: ") + TTF_GetError());
}

TextCache::~TextCache() {
    Clear();
    for (auto& sizes : fonts_) {
        for (auto& [size, font] : sizes) TTF_CloseFont(font);
    }
}

void TextCache::Clear() {
    for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
    texts_.clear();
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    auto& sizes = fonts_[bold ? 1 : 0];
    auto it = sizes.find(pixelSize);
    if (it != sizes.end()) return it->second;
    // The search runs once even when it finds nothing. It shares reportedMissingFont_ with the
    // failure below, so a missing font is logged once and not for every size.
    if (!searched_) {
        searched_ = true;
        files_ = FindFonts(FontFolders());
        if (files_.regular.empty()) {
            reportedMissingFont_ = true;
            log_.Error("Cannot find the font DejaVu Sans, nor another sans font; texts are not drawn");
        }
    }
    const std::string& file = bold ? files_.bold : files_.regular;
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr && !reportedMissingFont_) {
        reportedMissingFont_ = true;
        log_.Error("Cannot open the font " + file + " (" + TTF_GetError() + "); texts are not drawn");
    }
    if (font != nullptr) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    sizes.emplace(pixelSize, font);  // a missing font is not asked for again
    return font;
}

// The returned entry stays valid while others are added, since the map does not move its elements,
// but not past Clear or an EndFrame that drops it.
const TextCache::Text* TextCache::Get(std::string_view text, int pixelSize, bool bold, TextAlign align, int wrapWidth) {
    if (text.empty()) return nullptr;
    // Clamped before the key is built, so sizes 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    wrapWidth = std::max(0, wrapWidth);
    key_.assign(text);
    // What follows the text has a fixed length, so two different texts or styles cannot produce
    // the same key.
    key_ += '\0';
    AppendBytes(key_, pixelSize);
    AppendBytes(key_, wrapWidth);
    key_ += bold ? 'b' : 'r';
    key_ += static_cast<char>(align);
    if (auto it = texts_.find(std::string_view(key_)); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = Font(pixelSize, bold);
    if (font == nullptr) return nullptr;
    scratch_.assign(text);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    // The plain call does not break lines, so a text with line breaks takes the wrapped one even
    // at width 0, where it breaks at those alone.
    if (wrapWidth > 0 || scratch_.find('\n') != std::string::npos) {
        constexpr int kAlign[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
        TTF_SetFontWrappedAlign(font, kAlign[static_cast<int>(align) % 3]);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, scratch_.c_str(), white, static_cast<Uint32>(wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, scratch_.c_str(), white);
    }
    Text made;
    if (surface != nullptr) {
        made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        made.width = surface->w;
        made.height = surface->h;
        SDL_FreeSurface(surface);
    }
    if (made.texture != nullptr) {
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
    }
    made.lastUsed = frame_;
    // A text that cannot be rendered (say, broken UTF-8) is remembered as empty, not retried.
    auto [it, inserted] = texts_.emplace(key_, made);
    // A remembered failure has an entry but no texture, and callers get null for it, the same as
    // on later lookups.
    return it->second.texture != nullptr ? &it->second : nullptr;
}

// Clamps the size as Get does, so the width matches what is drawn. Nothing is rendered or stored
// but the font.
int TextCache::Width(std::string_view text, int pixelSize, bool bold) {
    if (text.empty()) return 0;
    TTF_Font* font = Font(std::clamp(pixelSize, 1, kMaxPixelSize), bold);
    if (font == nullptr) return 0;
    scratch_.assign(text);
    int w = 0;
    int h = 0;
    if (TTF_SizeUTF8(font, scratch_.c_str(), &w, &h) != 0) return 0;
    return w;
}

void TextCache::EndFrame() {
    if (texts_.size() > kKeepTexts) {
        std::erase_if(texts_, [this](auto& entry) {
            // Keeps texts used in this frame or the one before: at frame 10 a text last used in 9
            // stays and one from 8 goes. With 256 texts or fewer nothing is dropped, however old.
            if (entry.second.lastUsed + 1 >= frame_) return false;
            SDL_DestroyTexture(entry.second.texture);
            return true;
        });
    }
    ++frame_;
}

}  // namespace tf
