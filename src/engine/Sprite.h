#pragma once
// Sprites: named pictures held in memory. The name is part of the game (a monster's name is its
// picture's name); the look is a few parameters from which a front end paints the picture.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tf {

// What a front end paints for a sprite: a shape in two colours with a pattern number, so that
// neighbouring sprites of a family look different.
enum class SpriteShape : std::uint8_t { Box, Round, Monster, Item, Backdrop, Icon };

struct Sprite {
    std::string name;
    SpriteShape shape = SpriteShape::Box;
    std::uint32_t primary = 0xffffffff;    // 0xRRGGBBAA
    std::uint32_t secondary = 0x000000ff;  // 0xRRGGBBAA
    std::uint32_t pattern = 0;
};

// Owns every sprite; addresses stay valid for the life of the atlas.
class SpriteAtlas {
public:
    // The sprite of that name, made with the given look the first time it is asked for.
    const Sprite& Add(Sprite sprite);
    const Sprite* Find(std::string_view name) const;
    std::size_t size() const { return sprites_.size(); }
    const std::deque<Sprite>& all() const { return sprites_; }

private:
    std::deque<Sprite> sprites_;
    std::unordered_map<std::string, const Sprite*> byName_;
};

}  // namespace tf
