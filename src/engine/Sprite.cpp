/*
 * Hands out one shared sprite per name.
 */
#include "engine/Sprite.h"

namespace tf {

const Sprite& SpriteAtlas::Add(std::string_view name) {
    if (auto it = byName_.find(name); it != byName_.end()) return *it->second;
    const Sprite& stored = sprites_.emplace_back(Sprite{std::string(name)});
    // The key must view the stored name, since the caller's text may not outlive the call.
    byName_.emplace(stored.name, &stored);
    return stored;
}

}  // namespace tf
