#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace tf {

namespace {

// Makes a rename in the directory survive a power loss. Best effort: the file itself is already
// whole, and a directory that cannot be synced still holds the old or the new file.
void SyncDirectoryOf(const std::string& path) {
    const std::string directory = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string DefaultDataDirectory() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/tapforge";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/.local/share/tapforge";
    return ".";
}

bool EnsureDirectory(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

std::optional<std::int64_t> ModifiedTime(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return std::nullopt;
    return static_cast<std::int64_t>(info.st_mtime);
}

namespace {

// Not blocking on open, and regular files only: a pipe or device put where a save file belongs
// would otherwise hang or flood the game. Reads at most maxBytes; a larger file is read only
// when its start is wanted.
std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t maxBytes, bool startWanted,
                                           bool& whole) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0) {
        const auto size = static_cast<std::uint64_t>(info.st_size);
        whole = size <= maxBytes;
        if (whole || startWanted) {
            std::string buffer(static_cast<std::size_t>(std::min<std::uint64_t>(size, maxBytes)), '\0');
            std::size_t done = 0;
            bool failed = false;
            while (done < buffer.size()) {
                const ssize_t n = ::read(fd, buffer.data() + done, buffer.size() - done);
                if (n < 0 && errno == EINTR) continue;
                failed = n < 0;
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
            // A file that shrank while being read is read as it now is.
            buffer.resize(done);
            if (!failed) bytes = std::move(buffer);
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    bool whole = false;
    return ReadRegularFile(path, maxBytes, false, whole);
}

std::optional<std::string> ReadFileStart(const std::string& path, std::size_t maxBytes, bool& whole) {
    return ReadRegularFile(path, maxBytes, true, whole);
}

namespace {

// mkostemp's name: the path, ".tmp-" and six letters or digits.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kTemporaryLetters = 6;

// A file system without hard links (the browser's, a FAT stick), or a file this user may not
// link (another user's).
bool NoHardLinks(int cause) {
    return cause == EMLINK || cause == EPERM || cause == ENOTSUP || cause == ENOSYS;
}

// Makes `previous` a second name of the file at `path`, replacing an older `previous`; nothing
// when there is no file at `path` or the file system has no second names. Returns the reason
// when it fails.
std::string LinkPrevious(const std::string& path, const std::string& previous) {
    if (::link(path.c_str(), previous.c_str()) == 0) return {};
    if (errno == EEXIST) {
        // The older previous goes first: the old file keeps its own name until the rename.
        if (::unlink(previous.c_str()) == 0 && ::link(path.c_str(), previous.c_str()) == 0) return {};
    }
    if (errno == ENOENT || NoHardLinks(errno)) return {};
    return "cannot keep " + path + " as " + previous + ": " + std::strerror(errno);
}

bool Replace(const std::string& path, const std::string* previous, std::string_view bytes, std::string& error,
             std::string& previousError) {
    // A name of its own, created exclusively (never through a link someone put there, never
    // shared with another instance of the game saving at the same time), readable by the user
    // alone.
    std::string temp = path + std::string(kTemporaryMark) + std::string(kTemporaryLetters, 'X');
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        error = "cannot create a file beside " + path + ": " + std::strerror(errno);
        return false;
    }
    auto fail = [&](std::string_view what, bool open) {
        error = std::string(what) + " " + temp + ": " + std::strerror(errno);
        if (open) ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return fail("cannot write", true);
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return fail("cannot flush", true);
    if (::close(fd) != 0) return fail("cannot close", false);
    if (previous != nullptr) previousError = LinkPrevious(path, *previous);
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        ::unlink(temp.c_str());
        error = "cannot replace " + path + ": " + std::strerror(cause);
        return false;
    }
    SyncDirectoryOf(path);
    return true;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    std::string unused;
    return Replace(path, nullptr, bytes, error, unused);
}

bool WriteFileKeepingPrevious(const std::string& path, const std::string& previous, std::string_view bytes,
                              std::string& error, std::string& previousError) {
    previousError.clear();
    return Replace(path, &previous, bytes, error, previousError);
}

int RemoveLeftoverTemporaries(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string stem = file.filename().string() + std::string(kTemporaryMark);
    std::error_code ec;
    std::filesystem::directory_iterator it(file.parent_path().empty() ? "." : file.parent_path(), ec);
    int removed = 0;
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool temporary =
            name.size() == stem.size() + kTemporaryLetters && name.starts_with(stem) &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        // Whatever stands there (a link is removed, not followed), but never a directory.
        if (temporary && ::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

bool MoveFile(const std::string& from, const std::string& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = "cannot rename " + from + " to " + to + ": " + std::strerror(errno);
        return false;
    }
    SyncDirectoryOf(to);
    return true;
}

std::optional<std::string> MoveFileBesideOthers(const std::string& from, const std::string& to, int limit,
                                                std::string& error) {
    for (int n = 1; n <= limit; ++n) {
        const std::string name = n == 1 ? to : to + "." + std::to_string(n);
        // A second name first, which fails rather than replace a file; then the first goes.
        if (::link(from.c_str(), name.c_str()) == 0) {
            if (::unlink(from.c_str()) != 0) {
                error = "cannot rename " + from + " to " + name + ": " + std::strerror(errno);
                ::unlink(name.c_str());
                return std::nullopt;
            }
            SyncDirectoryOf(name);
            return name;
        }
        const int cause = errno;
        struct stat info {};
        if (cause == EEXIST || ::lstat(name.c_str(), &info) == 0) continue;
        if (cause == ENOENT) {
            error = "cannot rename " + from + " to " + name + ": " + std::strerror(cause);
            return std::nullopt;
        }
        // Where the file system has no hard links, or the file may not be linked (another
        // user's), a rename onto the name that nothing holds: the directory is this game's
        // alone, so nothing comes between the look and the rename.
        if (!MoveFile(from, name, error)) return std::nullopt;
        return name;
    }
    error = "cannot rename " + from + ": every name from " + to + " to " + to + "." + std::to_string(limit) +
            " is taken";
    return std::nullopt;
}

}  // namespace tf
