#include "base/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tf {

namespace {
// Unread lines beyond this are dropped, so a long unattended run cannot grow without bound.
constexpr std::size_t kMaxRecent = 100000;

// Why the file at the path could not be opened for the log (an open that found a fifo without a
// reader fails as no such device).
std::string WhyNotOpened(const std::string& path, int cause) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0) {
        if (S_ISLNK(info.st_mode)) return "it is a symbolic link";
        if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    }
    return std::strerror(cause);
}
}  // namespace

Log::~Log() { Close(); }

void Log::Close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
}

void Log::OpenFile(const std::string& path) {
    Close();
    path_ = path;
    toStderr_ = false;
    if (!path_.empty()) Reopen();
}

void Log::Reopen() {
    Close();
    // A fifo at the path would block an ordinary open for ever, and a link planted there would
    // have the game append to whatever it points at.
    const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    std::string why;
    struct stat info {};
    if (fd < 0) {
        why = WhyNotOpened(path_, errno);
    } else if (::fstat(fd, &info) != 0) {
        why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        why = "it is not a regular file";
    } else if ((file_ = ::fdopen(fd, "a")) == nullptr) {
        why = std::strerror(errno);
    }
    if (file_ != nullptr) {
        fileBytes_ = static_cast<std::uint64_t>(info.st_size);
        return;
    }
    if (fd >= 0) ::close(fd);
    toStderr_ = true;
    Error("The log file " + path_ + " is not written (" + why + "); the log goes to standard error");
}

void Log::Debug(std::string_view line) { Write("", line); }

void Log::Error(std::string_view line) { Write("error: ", line); }

void Log::Write(std::string_view tag, std::string_view line) {
    const std::uint64_t bytes = tag.size() + line.size() + 1;
    if (file_ != nullptr && fileBytes_ > 0 && fileBytes_ + bytes > kMaxFileBytes) {
        // The older part moves aside whole. Where it cannot, the file grows for another while.
        fileBytes_ = 0;
        if (std::rename(path_.c_str(), (path_ + ".1").c_str()) == 0) Reopen();
    }
    if (file_ != nullptr) {
        std::fprintf(file_, "%.*s%.*s\n", static_cast<int>(tag.size()), tag.data(),
                     static_cast<int>(line.size()), line.data());
        std::fflush(file_);
        fileBytes_ += bytes;
    }
    if (echo_ || toStderr_) {
        std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(tag.size()), tag.data(),
                     static_cast<int>(line.size()), line.data());
    }
    if (keepRecent_ && recent_.size() < kMaxRecent) recent_.emplace_back(line);
}

std::vector<std::string> Log::TakeRecent() {
    std::vector<std::string> out;
    // The swap empties the list without copying lines, so the cap counts from zero again.
    out.swap(recent_);
    return out;
}

}  // namespace tf
