#pragma once
// Files of the per-application data directory.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

// The per-user data directory of the game: $XDG_DATA_HOME/tapforge, or ~/.local/share/tapforge.
std::string DefaultDataDirectory();

// Creates the directory and its parents; true when it exists afterwards.
bool EnsureDirectory(const std::string& path);

bool FileExists(const std::string& path);

// The whole file, or nothing when it cannot be read or is larger than maxBytes. Only regular
// files are read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes);
// At most the first maxBytes of the file, or nothing when it cannot be read; `whole` says
// whether that is all of it.
std::optional<std::string> ReadFileStart(const std::string& path, std::size_t maxBytes, bool& whole);

// Replaces the file so that it is either the old one or the new one, never a mix: writes a
// temporary file of a unique name beside it, flushes it to storage, then renames it over the
// old one. On failure the old file is untouched, no temporary file is left and error says why.
// The new file is readable by the user alone.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// Renames the file (replacing whatever file is at `to`): needs no space and works on a file
// the user cannot read. On failure error says why.
bool MoveFile(const std::string& from, const std::string& to, std::string& error);

}  // namespace tf
