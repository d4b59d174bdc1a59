#pragma once
// One game at a time on a data directory: an exclusive lock (flock) on the file tapforge.lock in
// it, held for the object's lifetime, and let go by the system when the process ends, however it
// ends.
#include <chrono>
#include <string>
#include <string_view>

namespace tf {

class DirectoryLock {
public:
    enum class State {
        Held,       // this process holds the directory
        Busy,       // another process held it for the whole wait
        Unlocked,   // no lock file to take: none there (when not to be made), or one that is not a
                    // regular file or cannot be opened; nothing is held
    };

    // Takes the lock of the directory, waiting up to `wait` for another holder to let go. The
    // lock file is opened without following a link and without waiting on it; `create` makes it
    // where there is none.
    static DirectoryLock Take(const std::string& directory, std::chrono::milliseconds wait, bool create);

    DirectoryLock(DirectoryLock&& other) noexcept;
    DirectoryLock& operator=(DirectoryLock&& other) noexcept;
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

    State state() const { return state_; }
    // Why the lock is not held, for a message.
    const std::string& why() const { return why_; }

    static constexpr std::string_view kFileName = "tapforge.lock";

private:
    DirectoryLock() = default;

    int fd_ = -1;
    State state_ = State::Unlocked;
    std::string why_;
};

}  // namespace tf
