#include "tools/AppIcons.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "art/IconArt.h"
#include "art/Palette.h"
#include "base/Files.h"
#include "render/PngFile.h"

namespace tf {

namespace {

// Straight-alpha `top` over `base`, its top left corner at (left, up).
void Over(art::Pixels& base, const art::Pixels& top, int left, int up) {
    for (int y = 0; y < top.height; ++y) {
        const int by = y + up;
        if (by < 0 || by >= base.height) continue;
        for (int x = 0; x < top.width; ++x) {
            const int bx = x + left;
            if (bx < 0 || bx >= base.width) continue;
            const std::uint8_t* t = &top.rgba[static_cast<std::size_t>(y * top.width + x) * 4];
            std::uint8_t* b = &base.rgba[static_cast<std::size_t>(by * base.width + bx) * 4];
            const float ta = static_cast<float>(t[3]) / 255.0f;
            const float ba = static_cast<float>(b[3]) / 255.0f;
            const float a = ta + ba * (1.0f - ta);
            if (a <= 0.0f) continue;
            for (int i = 0; i < 3; ++i) {
                const float v = (static_cast<float>(t[i]) * ta + static_cast<float>(b[i]) * ba * (1.0f - ta)) / a;
                b[i] = static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
            }
            b[3] = static_cast<std::uint8_t>(std::clamp(a * 255.0f + 0.5f, 0.0f, 255.0f));
        }
    }
}

// The most a PNG file put in the .ico may hold: the largest, of 48 pixels, is a few kilobytes.
constexpr std::size_t kMostImageBytes = 1 << 20;

void Put16(std::string& out, unsigned v) {
    out += static_cast<char>(v & 0xffu);
    out += static_cast<char>((v >> 8) & 0xffu);
}

void Put32(std::string& out, unsigned v) {
    Put16(out, v & 0xffffu);
    Put16(out, v >> 16);
}

// An .ico file whose images are the PNG files given (each at most 256 pixels square).
bool WriteIco(const std::string& path, const std::vector<std::pair<int, std::string>>& pngs, std::string& error) {
    std::string head;
    std::string images;
    Put16(head, 0);
    Put16(head, 1);  // an icon
    Put16(head, static_cast<unsigned>(pngs.size()));
    unsigned offset = static_cast<unsigned>(6 + 16 * pngs.size());
    for (const auto& [size, png] : pngs) {
        const std::optional<std::string> bytes = ReadWholeFile(png, kMostImageBytes);
        if (!bytes || bytes->empty()) {
            error = "cannot read " + png;
            return false;
        }
        const auto side = static_cast<char>(size >= 256 ? 0 : size);
        head += side;
        head += side;
        head += '\0';  // no palette
        head += '\0';
        Put16(head, 1);   // planes
        Put16(head, 32);  // bits a pixel
        Put32(head, static_cast<unsigned>(bytes->size()));
        Put32(head, offset);
        offset += static_cast<unsigned>(bytes->size());
        images += *bytes;
    }
    std::ofstream out(path, std::ios::binary);
    out << head << images;
    out.close();
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

art::Pixels PaintMaskableIcon(int size) {
    // The tile's own slate to the edges, and the game's icon over it at 64 %: what lies outside
    // its tile, and the tile's rim, is what a mask may cut; the picture lies inside the circle of
    // 40 % of the side that every mask keeps.
    art::Canvas c(size, size, 100.0f);
    c.FillRadial(art::Box(0, 0, 100, 100), {50, 30}, 90, art::Lighter(palette::kSlateLight, 0.12f),
                 art::Darker(palette::kSlate, 0.7f));
    art::Pixels icon = c.Finish();
    const int side = static_cast<int>(static_cast<float>(size) * 0.64f + 0.5f);
    if (side > 0) Over(icon, art::PaintAppIcon(side), (size - side) / 2, (size - side) / 2);
    return icon;
}

namespace {

bool MakeFolder(const std::string& dir) {
    if (EnsureDirectory(dir)) return true;
    std::fprintf(stderr, "tapforge: cannot make %s\n", dir.c_str());
    return false;
}

// Writes the icon as a PNG file, or says on standard error why not.
bool WriteIcon(const std::string& path, const art::Pixels& icon) {
    std::string error;
    if (WritePng(path, icon, error)) return true;
    std::fprintf(stderr, "tapforge: %s\n", error.c_str());
    return false;
}

}  // namespace

int WriteHicolorIcons(const std::string& dir) {
    if (!MakeFolder(dir)) return 2;
    for (const int size : kHicolorSizes) {
        const std::string side = std::to_string(size);
        const std::string folder = dir + "/" + side + "x" + side + "/apps";
        if (!MakeFolder(folder) || !WriteIcon(folder + "/tapforge.png", art::PaintAppIcon(size))) return 1;
    }
    return 0;
}

int WriteAppIcons(const std::string& dir) {
    if (!MakeFolder(dir)) return 2;
    bool all = true;
    for (const int size : kAppIconSizes) {
        all = WriteIcon(dir + "/tapforge-" + std::to_string(size) + ".png", art::PaintAppIcon(size)) && all;
    }
    for (const int size : {192, 512}) {
        all = WriteIcon(dir + "/tapforge-maskable-" + std::to_string(size) + ".png", PaintMaskableIcon(size)) && all;
    }
    std::string error;
    if (all && !WriteIco(dir + "/favicon.ico",
                         {{16, dir + "/tapforge-16.png"}, {32, dir + "/tapforge-32.png"}, {48, dir + "/tapforge-48.png"}},
                         error)) {
        std::fprintf(stderr, "tapforge: %s\n", error.c_str());
        all = false;
    }
    if (all) std::printf("wrote the icons to %s\n", dir.c_str());
    return all ? 0 : 1;
}

}  // namespace tf
