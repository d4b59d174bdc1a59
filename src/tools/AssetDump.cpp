/*
 * Paints sprites and saves them as PNG files, together with one sheet that shows them all in small
 * and a text list of its cells. The names are checked first, then the folder is made, then the
 * names are sorted, and a single loop paints each picture, saves it, shrinks it into its cell and
 * adds its line to the list. That shared loop keeps the cells and the lines in the same order. A
 * wrong name or folder ends the run before any painting, while a file that cannot be written only
 * turns the final status to 1.
 */
#include "tools/AssetDump.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "art/GameArt.h"
#include "art/SpriteLooks.h"
#include "render/PngFile.h"

namespace tf {

namespace {

constexpr int kCell = 96;  // a contact sheet's cell, in pixels
constexpr int kColumns = 24;
constexpr std::uint8_t kSheetBack[3] = {0x1d, 0x22, 0x30};

// Reports a failure itself and returns false, so the caller can carry on with the remaining
// pictures.
bool WriteFile(const std::filesystem::path& path, const Picture& p) {
    std::string error;
    if (WritePng(path.string(), p, error)) return true;
    std::fprintf(stderr, "tapforge: %s: %s\n", path.string().c_str(), error.c_str());
    return false;
}

// A file name for a sprite name: the name itself, with the characters no file name may hold
// replaced.
std::string FileName(std::string_view name) {
    std::string file(name);
    for (char& ch : file) {
        // Names that differ only in these characters share one file: "a/b" and "a_b" both give
        // a_b.png.
        if (ch == '/' || ch == '\\' || ch == '\0') ch = '_';
    }
    return file + ".png";
}

// Lays the picture over the sheet's cell, shrunk to fit it, each sheet pixel the average of the
// picture pixels under it.
void Place(Picture& sheet, const Picture& p, int cellX, int cellY) {
    // The 8 pixels taken off leave a margin of at least 4 on each side. A picture 176 pixels wide
    // gives 176 / 88 = 2 and is halved.
    const float scale =
        std::max(static_cast<float>(p.width), static_cast<float>(p.height)) / static_cast<float>(kCell - 8);
    // Never below 1, so a small picture keeps its size and is centred, not enlarged.
    const float k = std::max(scale, 1.0f);
    const int w = static_cast<int>(static_cast<float>(p.width) / k),
              h = static_cast<int>(static_cast<float>(p.height) / k);
    const int ox = cellX + (kCell - w) / 2, oy = cellY + (kCell - h) / 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float sum[4] = {0, 0, 0, 0};
            int count = 0;
            // The source columns under this sheet pixel, at least one. With k = 1.5, pixel 0 takes
            // column 0 and pixel 1 takes columns 1 and 2.
            const int x0 = static_cast<int>(static_cast<float>(x) * k),
                      x1 = std::max(x0 + 1, static_cast<int>(static_cast<float>(x + 1) * k));
            const int y0 = static_cast<int>(static_cast<float>(y) * k),
                      y1 = std::max(y0 + 1, static_cast<int>(static_cast<float>(y + 1) * k));
            for (int sy = y0; sy < std::min(y1, p.height); ++sy) {
                for (int sx = x0; sx < std::min(x1, p.width); ++sx) {
                    const std::uint8_t* s = &p.rgba[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(p.width) +
                                                     static_cast<std::size_t>(sx)) *
                                                    4];
                    const float a = static_cast<float>(s[3]) / 255.0f;
                    // Colours are weighted by alpha, so the hidden colour of clear pixels does not
                    // tint the edges.
                    for (int c = 0; c < 3; ++c) sum[c] += static_cast<float>(s[c]) * a;
                    sum[3] += a;
                    ++count;
                }
            }
            if (count == 0) continue;
            std::uint8_t* d = &sheet.rgba[(static_cast<std::size_t>(oy + y) * static_cast<std::size_t>(sheet.width) +
                                           static_cast<std::size_t>(ox + x)) *
                                          4];
            // Clear pixels count here too, so a half-covered sheet pixel comes out half
            // transparent.
            const float a = sum[3] / static_cast<float>(count);
            for (int c = 0; c < 3; ++c) {
                // Divides the weighting out again; the test avoids dividing by zero where all is
                // clear. One opaque pixel of red 200 and one clear one give colour 200 at alpha
                // 0.5, which over the sheet's red of 29 makes 115.
                const float colour = sum[3] > 0.0f ? sum[c] / sum[3] : 0.0f;
                d[c] = static_cast<std::uint8_t>(colour * a + static_cast<float>(d[c]) * (1.0f - a) + 0.5f);
            }
        }
    }
}

}  // namespace

int DumpAssets(const std::string& dir, const std::vector<std::string>& only) {
    // Done before the folder is made, so a misspelt name leaves the disk alone. The sort below
    // also relies on it, as it uses what FindLook returns without a null test.
    for (const std::string& name : only) {
        if (FindLook(name) == nullptr) {
            std::fprintf(stderr, "tapforge: there is no picture \"%s\"\n", name.c_str());
            return 2;
        }
    }
    std::error_code failed;
    std::filesystem::create_directories(dir, failed);
    if (failed || !std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "tapforge: cannot make the folder %s\n", dir.c_str());
        return 2;
    }
    const GameArt art;
    // The interface first, then the backgrounds, the equipment and the monsters, each in its order.
    std::vector<std::string_view> names = AllSpriteNames();
    // The views point into the caller's strings, which outlive this call. A name given twice is
    // painted twice and gets two cells.
    if (!only.empty()) names.assign(only.begin(), only.end());
    std::stable_sort(names.begin(), names.end(), [](std::string_view a, std::string_view b) {
        const SpriteLook* la = FindLook(a);
        const SpriteLook* lb = FindLook(b);
        const auto rank = [](const SpriteLook* l) {
            const int group = l->shape == SpriteShape::Monster    ? 3
                              : l->shape == SpriteShape::Item     ? 2
                              : l->shape == SpriteShape::Backdrop ? 1
                                                                  : 0;
            // Interface pictures all rank equal, so the stable sort leaves them in the order they
            // came; the other groups go by pattern.
            return std::pair(group, group == 0 ? 0u : l->pattern);
        };
        return rank(la) < rank(lb);
    });
    // Rounds up, so 25 names take (25 + 23) / 24 = 2 rows.
    const int rows = (static_cast<int>(names.size()) + kColumns - 1) / kColumns;
    Picture sheet{kColumns * kCell, rows * kCell, {}};
    sheet.rgba.resize(static_cast<std::size_t>(sheet.width) * static_cast<std::size_t>(sheet.height) * 4);
    // Every pixel starts opaque, and Place blends colour only, without touching the sheet's alpha.
    for (std::size_t i = 0; i < sheet.rgba.size(); i += 4) {
        std::copy(std::begin(kSheetBack), std::end(kSheetBack), sheet.rgba.begin() + static_cast<std::ptrdiff_t>(i));
        sheet.rgba[i + 3] = 255;
    }
    std::ofstream index(std::filesystem::path(dir) / "contact-sheet.txt");
    index << "The cells of contact-sheet.png, left to right and top to bottom, " << kColumns << " to a row of " << kCell
          << " pixels:\n";
    bool ok = true;
    double painting = 0.0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        const Picture p = art.PaintSprite(names[i], 0, 0);
        // Only the painting is timed, not the shrinking or the writing of files.
        painting += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // WriteFile stands before the && so that it still runs after an earlier failure.
        ok = WriteFile(std::filesystem::path(dir) / FileName(names[i]), p) && ok;
        const int cell = static_cast<int>(i);
        // Cell 25 lands in column 1 of row 1, at pixel (96, 96).
        Place(sheet, p, cell % kColumns * kCell, cell / kColumns * kCell);
        index << names[i] << '\n';
    }
    ok = WriteFile(std::filesystem::path(dir) / "contact-sheet.png", sheet) && ok && index.good();
    std::printf("%zu pictures painted in %.0f ms, written to %s\n", names.size(), painting, dir.c_str());
    return ok ? 0 : 1;
}

}  // namespace tf
