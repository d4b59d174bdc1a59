#pragma once
// Sprites: pictures known by their asset name. The name is part of the game (a monster's name is
// its picture's name); what the picture looks like is the art's, which a front end asks for by
// that name.
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tf {

struct Sprite {
    std::string name;
};

// Owns every sprite, one per name; addresses stay valid for the life of the atlas.
class SpriteAtlas {
public:
    // The sprite of that name, made the first time it is asked for.
    const Sprite& Add(std::string_view name);
    const std::deque<Sprite>& all() const { return sprites_; }

private:
    std::deque<Sprite> sprites_;
    std::unordered_map<std::string_view, const Sprite*> byName_;  // views of the names in sprites_
};

}  // namespace tf
