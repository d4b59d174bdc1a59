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

// The whole file, or nothing when it cannot be read or is larger than maxBytes.
std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes);

// Replaces the file so that it is either the old one or the new one, never a mix: writes a
// temporary file beside it, flushes it to storage, then renames it over the old one.
// On failure the old file is untouched and error says why.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace tf
