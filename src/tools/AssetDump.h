#pragma once
// tapforge --dump-assets DIR [NAME...]: every sprite's picture (or those named) as DIR/NAME.png, at
// its own size, for review, and a contact sheet of them (contact-sheet.png, with contact-sheet.txt
// naming its cells).
// PNG files are written with libpng, so this needs no window or display.
#include <string>
#include <vector>

namespace tf {

// Writes the pictures; 0 when all were written, 1 when a file could not be, 2 when DIR cannot be
// made or a name has no picture. Says what it did, or why not, on standard output and standard
// error.
int DumpAssets(const std::string& dir, const std::vector<std::string>& only);

}  // namespace tf
