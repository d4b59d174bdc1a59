#pragma once
// Files of the per-application data directory.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tf {

// The per-user data directory of the game: $XDG_DATA_HOME/tapforge, or ~/.local/share/tapforge.
std::string DefaultDataDirectory();

// Creates the directory and its parents; true when it exists afterwards.
bool EnsureDirectory(const std::string& path);

bool FileExists(const std::string& path);

// When the file (not a link's target) was last written, in seconds since 1970; nothing when
// there is no such file.
std::optional<std::int64_t> ModifiedTime(const std::string& path);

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

// As WriteFileAtomically, and just before the new file takes the path, the old one (if there is
// one) becomes `previous` too: a hard link, so no bytes are copied, and a crash between the steps
// leaves the old file at one of the two names at least. A file system without hard links (the
// browser's) keeps no previous. A previous that cannot be kept otherwise does not stop the write:
// `previousError` says why (empty when it was kept, there was no old file or no hard links).
bool WriteFileKeepingPrevious(const std::string& path, const std::string& previous, std::string_view bytes,
                              std::string& error, std::string& previousError);

// Removes the temporary files that WriteFileAtomically leaves beside `path` when the process dies
// in the middle of a write. Only for the one process that owns the directory (see
// DirectoryLock): another one's write in progress would lose its file. Returns how many.
int RemoveLeftoverTemporaries(const std::string& path);

// Renames the file (replacing whatever file is at `to`): needs no space and works on a file
// the user cannot read. On failure error says why.
bool MoveFile(const std::string& from, const std::string& to, std::string& error);

// Renames the file to `to`, or where a file of that name is there already to `to`.2, `to`.3, …
// up to `to`.limit, never replacing a file: the name it now has, or nothing (error says why, and
// the file stays where it was).
std::optional<std::string> MoveFileBesideOthers(const std::string& from, const std::string& to, int limit,
                                                std::string& error);

}  // namespace tf
