/*
 * Serves art by name: a sprite's look is found in the registry and painted whole or as a range of
 * rows, an unknown name gives an empty Picture, and sounds come from the synthesiser.
 */
#include "art/GameArt.h"

#include "art/Sounds.h"
#include "art/SpriteArt.h"
#include "art/SpriteLooks.h"

namespace tf {

Picture GameArt::PaintSprite(std::string_view name, int width, int height) const {
    const SpriteLook* look = FindLook(name);
    return look != nullptr ? tf::PaintSprite(*look, width, height) : Picture{};
}

Picture GameArt::PaintSpriteRows(std::string_view name, int from, int to) const {
    const SpriteLook* look = FindLook(name);
    return look != nullptr ? tf::PaintSpriteRows(*look, from, to) : Picture{};
}

std::vector<std::int16_t> GameArt::Sound(std::string_view name, int rate) const { return SynthesiseSound(name, rate); }

}  // namespace tf
