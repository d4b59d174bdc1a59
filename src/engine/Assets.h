#pragma once
// The seam between the game's art and the front ends: the pictures of the sprites and the sounds
// of the sound sources, by asset name, in plain forms any front end can take. A front end asks
// once for each and keeps what it made of it.
#include <cstdint>
#include <string_view>
#include <vector>

namespace tf {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // four bytes a pixel, straight alpha, rows top to bottom
};

class Assets {
public:
    virtual ~Assets() = default;
    // The sprite's picture painted at width x height pixels, or at its own size when either is
    // 0; an empty picture when the art has none of that name.
    virtual Picture PaintSprite(std::string_view name, int width, int height) const = 0;
    // The picture at its own size with at least the rows [from, to) painted as PaintSprite
    // paints them (the others may be left clear), so that a large picture can be painted a band
    // at a time; this one paints it whole.
    virtual Picture PaintSpriteRows(std::string_view name, int from, int to) const {
        static_cast<void>(from);
        static_cast<void>(to);
        return PaintSprite(name, 0, 0);
    }
    // The sound as 16-bit samples of one channel at `rate` a second; empty when there is none.
    virtual std::vector<std::int16_t> Sound(std::string_view name, int rate) const = 0;
};

}  // namespace tf
