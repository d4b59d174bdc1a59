#pragma once
// Finds the font files of the game's typeface on this machine: DejaVu Sans, or another common sans
// typeface where it is missing, in the font folders of the desktop's data directories.
#include <string>
#include <vector>

namespace tf {

struct FontFiles {
    std::string regular;  // empty when no typeface was found
    std::string bold;     // the regular file when the typeface has no bold one
};

// $XDG_DATA_HOME/fonts (or ~/.local/share/fonts), ~/.fonts, then fonts/ in each of
// $XDG_DATA_DIRS (or /usr/local/share and /usr/share): the user's fonts before the system's; last
// the fonts installed with the game, for a machine that has none of its typefaces.
std::vector<std::string> FontFolders();

// share/tapforge/fonts of the prefix the running binary is installed in (PREFIX/bin/tapforge);
// empty where the binary's own path cannot be read.
std::string InstalledFontFolder();

// The first typeface of the game's list that the folders hold, anywhere below them; the earlier
// folder wins for the same file.
FontFiles FindFonts(const std::vector<std::string>& folders);

}  // namespace tf
