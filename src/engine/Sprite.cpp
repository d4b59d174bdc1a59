#include "engine/Sprite.h"

namespace tf {

const Sprite& SpriteAtlas::Add(Sprite sprite) {
    auto it = byName_.find(sprite.name);
    if (it != byName_.end()) return *it->second;
    const Sprite& stored = sprites_.emplace_back(std::move(sprite));
    byName_.emplace(stored.name, &stored);
    return stored;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace tf
