/*
 * Take opens the lock file, checks it, then polls flock until it gets the lock, meets an error or
 * runs out of time. The open descriptor carries the lock: an object whose fd_ is -1 holds nothing,
 * and closing the descriptor lets go. A failed attempt comes back as a state and a reason.
 */
#include "base/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

namespace tf {

namespace {
constexpr auto kRetry = std::chrono::milliseconds(20);
}  // namespace

DirectoryLock DirectoryLock::Take(const std::string& directory, std::chrono::milliseconds wait, bool create) {
    DirectoryLock lock;
    const std::string path = directory + "/" + std::string(kFileName);
    // Without O_CLOEXEC a program started by this process would inherit the descriptor and could
    // keep the lock after the game ends.
    const int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0);
    lock.fd_ = ::open(path.c_str(), flags, 0600);
    if (lock.fd_ < 0) {
        lock.why_ = path + ": " + (errno == ELOOP ? std::string("it is a symbolic link") : std::strerror(errno));
        return lock;
    }
    // Asked of the descriptor, not the path, so the file checked is the one locked.
    struct stat info {};
    if (::fstat(lock.fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        lock.why_ = path + ": it is not a regular file";
        ::close(std::exchange(lock.fd_, -1));
        return lock;
    }
    const auto until = std::chrono::steady_clock::now() + wait;
    int cause = 0;
    for (;;) {
        if (::flock(lock.fd_, LOCK_EX | LOCK_NB) == 0) {
            lock.state_ = State::Held;
            return lock;
        }
        cause = errno;
        if (cause == EINTR) continue;
        // Tested after the attempt, so a zero wait still tries once; 50 ms gives tries at about 0,
        // 20, 40 and 60.
        if (cause != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) break;
        std::this_thread::sleep_for(kRetry);
    }
    const bool busy = cause == EWOULDBLOCK;
    lock.why_ = busy ? "another game is running on " + directory : path + ": " + std::strerror(cause);
    lock.state_ = busy ? State::Busy : State::Unlocked;
    ::close(std::exchange(lock.fd_, -1));
    return lock;
}

// The source is left at -1, or its destructor would close the descriptor and drop the lock.
DirectoryLock::DirectoryLock(DirectoryLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::Unlocked)),
      why_(std::move(other.why_)) {}

DirectoryLock& DirectoryLock::operator=(DirectoryLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Unlocked);
        why_ = std::move(other.why_);
    }
    return *this;
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace tf
