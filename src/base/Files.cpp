#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    // A name of its own, created exclusively (never through a link someone put there, never
    // shared with another instance of the game saving at the same time), readable by the user
    // alone.
    std::string temp = path + ".tmp-XXXXXX";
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
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        ::unlink(temp.c_str());
        error = "cannot replace " + path + ": " + std::strerror(cause);
        return false;
    }
    SyncDirectoryOf(path);
    return true;
}

bool MoveFile(const std::string& from, const std::string& to, std::string& error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        error = "cannot rename " + from + " to " + to + ": " + std::strerror(errno);
        return false;
    }
    SyncDirectoryOf(to);
    return true;
}

}  // namespace tf
