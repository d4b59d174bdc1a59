// tapforge_icons DIR SIZE...: the game's icon painted at each size in pixels, written as
// DIR/SIZExSIZE/apps/tapforge.png, the hicolor theme's layout, for the desktop's install.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "art/IconArt.h"
#include "render/PngFile.h"

// Handles the sizes one at a time, each checked, painted and written before the next is read, so a
// bad size or a failed write ends the run with the earlier icons already on disk. It returns 2 for
// bad arguments and 1 when a folder or picture cannot be written.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tapforge_icons DIR SIZE...\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        int size = 0;
        const auto [end, failure] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
        // The end check refuses trailing characters: "48px" parses as 48 but stops at the p.
        if (failure != std::errc() || end != arg.data() + arg.size() || size < 1 || size > 4096) {
            std::fprintf(stderr, "tapforge_icons: %s is not a size from 1 to 4096\n", argv[i]);
            return 2;
        }
        const std::string side = std::to_string(size);
        const std::filesystem::path folder = dir / (side + "x" + side) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        std::string error;
        // A folder that already exists leaves ec clear, so a rerun goes on; when ec is set,
        // nothing is painted and error stays empty, hence the choice of message below.
        if (ec || !tf::WritePng((folder / "tapforge.png").string(), tf::art::PaintAppIcon(size), error)) {
            std::fprintf(stderr, "tapforge_icons: %s: %s\n", folder.string().c_str(),
                         ec ? ec.message().c_str() : error.c_str());
            return 1;
        }
    }
    return 0;
}
