#pragma once
// The game's art as the front ends take it: the pictures of the sprite registry and the sounds,
// by name.
#include "engine/Assets.h"

namespace tf {

class GameArt final : public Assets {
public:
    Picture PaintSprite(std::string_view name, int width, int height) const override;
    Picture PaintSpriteRows(std::string_view name, int from, int to) const override;
    std::vector<std::int16_t> Sound(std::string_view name, int rate) const override;
};

}  // namespace tf
