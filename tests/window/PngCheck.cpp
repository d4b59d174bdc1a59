// Checks a picture's pixels: `png_check FILE [distinct N] ["X Y W H RRGGBB MIN MAX"]...`
// "distinct N": the picture has at least N different colours (it is not blank).
// A rect check: between MIN and MAX pixels of the rect are close to the colour.
// Prints what it counted; exits 1 when a check fails, 2 when the picture cannot be read.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "render/PngFile.h"

namespace {

constexpr int kTolerance = 24;  // per channel, so the cores of antialiased glyphs count

// 0xRRGGBB
std::uint32_t PixelAt(const tf::Picture& p, int x, int y) {
    const std::uint8_t* px =
        &p.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4u];
    return static_cast<std::uint32_t>(px[0]) << 16 | static_cast<std::uint32_t>(px[1]) << 8 | px[2];
}

bool Near(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xffu) - static_cast<int>((b >> shift) & 0xffu)) > kTolerance) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    tf::Picture s;
    std::string error;
    if (!tf::ReadPng(argv[1], s, error)) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], error.c_str());
        return 2;
    }
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "distinct" && i + 1 < argc) {
            const long wanted = std::strtol(argv[++i], nullptr, 10);
            std::set<std::uint32_t> colours;
            for (int y = 0; y < s.height; ++y) {
                for (int x = 0; x < s.width; ++x) colours.insert(PixelAt(s, x, y));
            }
            const bool pass = static_cast<long>(colours.size()) >= wanted;
            std::printf("%s: %zu colours, at least %ld wanted\n", pass ? "ok" : "FAIL", colours.size(), wanted);
            ok = ok && pass;
            continue;
        }
        int x = 0, y = 0, w = 0, h = 0;
        unsigned colour = 0;
        long least = 0, most = 0;
        if (std::sscanf(arg.c_str(), "%d %d %d %d %x %ld %ld", &x, &y, &w, &h, &colour, &least, &most) != 7 || x < 0 ||
            y < 0 || w < 0 || h < 0 || x + w > s.width || y + h > s.height) {
            std::fprintf(stderr, "bad check \"%s\"\n", arg.c_str());
            return 2;
        }
        long count = 0;
        for (int py = y; py < y + h; ++py) {
            for (int px = x; px < x + w; ++px) count += Near(PixelAt(s, px, py), colour) ? 1 : 0;
        }
        const bool pass = count >= least && count <= most;
        std::printf("%s: %ld pixels of %06x in %d %d %d %d, %ld to %ld wanted\n", pass ? "ok" : "FAIL", count, colour,
                    x, y, w, h, least, most);
        ok = ok && pass;
    }
    return ok ? 0 : 1;
}
