/*
 * Turns the environment and the binary's own location into an ordered list of font folders, then
 * picks a regular and a bold file from such a list. The search first probes a few fixed subfolders
 * for the preferred typeface and walks whole trees only when that finds nothing. File checks and
 * walks report through error codes, so a missing or unreadable folder simply yields no match.
 */
#include "render/FontSearch.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

namespace tf {

namespace {

namespace fs = std::filesystem;

struct Typeface {
    std::string_view regular;
    std::string_view bold;
};

// In the order the game prefers them; DejaVu Sans is the one it is drawn with.
constexpr std::array<Typeface, 4> kTypefaces = {{
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
    {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {"FreeSans.ttf", "FreeSansBold.ttf"},
}};

// Where distributions put a typeface's files within a font folder; looked at before a whole walk.
constexpr std::array<std::string_view, 5> kUsualPlaces = {"truetype/dejavu", "dejavu-sans-fonts", "dejavu", "TTF", ""};

// Follows symbolic links, so a link to a font file counts; a missing path or a failed query gives
// false instead of throwing.
bool IsFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Every candidate file name below the folders, the first found for each (folder order, then walk order).
std::array<std::array<std::string, 2>, kTypefaces.size()> Walk(const std::vector<std::string>& folders) {
    std::array<std::array<std::string, 2>, kTypefaces.size()> found;
    for (const std::string& folder : folders) {
        std::error_code ec;
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
        // An error while opening or advancing ends this folder's walk only; what was found so far
        // stays, and the next folder starts with a fresh code.
        for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            for (std::size_t t = 0; t < kTypefaces.size(); ++t) {
                std::string* slot = name == kTypefaces[t].regular ? &found[t][0]
                                    : name == kTypefaces[t].bold  ? &found[t][1]
                                                                  : nullptr;
                // A filled slot is never replaced, which is what lets earlier folders win; the
                // disk is asked last, only for a matching name.
                if (slot != nullptr && slot->empty() && IsFile(it->path())) *slot = it->path().string();
            }
        }
    }
    return found;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::vector<std::string> FontFolders() {
    std::vector<std::string> folders;
    const std::string home = Env("HOME");
    const std::string dataHome = Env("XDG_DATA_HOME");
    if (!dataHome.empty()) {
        folders.push_back(dataHome + "/fonts");
    } else if (!home.empty()) {
        folders.push_back(home + "/.local/share/fonts");
    }
    if (!home.empty()) folders.push_back(home + "/.fonts");
    std::string dirs = Env("XDG_DATA_DIRS");
    if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        // Empty entries are dropped: "/a::/b" gives /a/fonts and /b/fonts. After the last entry
        // start becomes size + 1, which ends the loop.
        if (end > start) folders.push_back(dirs.substr(start, end - start) + "/fonts");
        start = end + 1;
    }
    std::string own = InstalledFontFolder();
    if (!own.empty()) folders.push_back(std::move(own));
    return folders;
}

std::string InstalledFontFolder() {
    // The binary lies in PREFIX/bin; its fonts in PREFIX/share/tapforge/fonts.
    std::error_code ec;
    const fs::path binary = fs::read_symlink("/proc/self/exe", ec);
    if (ec || !binary.has_parent_path()) return "";
    // One parent_path drops the file name, the next drops bin: /usr/bin/tapforge gives
    // /usr/share/tapforge/fonts.
    return (binary.parent_path().parent_path() / "share/tapforge/fonts").string();
}

FontFiles FindFonts(const std::vector<std::string>& folders) {
    // The usual places first: a start without walking every font the machine has.
    for (const std::string& folder : folders) {
        for (std::string_view place : kUsualPlaces) {
            const fs::path dir = fs::path(folder) / place;
            const Typeface& preferred = kTypefaces.front();
            if (IsFile(dir / preferred.regular)) {
                const fs::path bold = dir / preferred.bold;
                return {(dir / preferred.regular).string(), (IsFile(bold) ? bold : dir / preferred.regular).string()};
            }
        }
    }
    const auto found = Walk(folders);
    // Typeface order outranks folder order here: Liberation Sans in the last folder beats Noto
    // Sans in the first. A typeface with only its bold file is passed over, and the two files may
    // come from different folders.
    for (const auto& [regular, bold] : found) {
        if (!regular.empty()) return {regular, bold.empty() ? regular : bold};
    }
    return {};
}

}  // namespace tf
