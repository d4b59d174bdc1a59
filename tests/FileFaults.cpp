/*
 * Puts a directory or file into a failing state and undoes it when the object goes. Each
 * constructor acts at once and leaves a reason in why_ if a step fails, so callers test ok()
 * before relying on the fault. As root the directory faults are mounts, which first need the
 * process's own mount namespace from PrivateMounts. The unreadable file switches the user that
 * file access runs as instead, and without root plain permission bits do the work.
 */
#include "FileFaults.h"

#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace tf::test {

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody
constexpr gid_t kOtherGroup = 65534;

// Mounts made after this stay in the test process: its own mount namespace, nothing shared.
bool PrivateMounts(std::string& why) {
    // The static runs this once per process, and later callers get the same answer, a failure
    // included.
    static std::string failure = [] {
        if (::geteuid() != 0) return std::string("needs root");
        if (::unshare(CLONE_NEWNS) != 0) return std::string("no mount namespace: ") + std::strerror(errno);
        // A new namespace starts with copies of the mounts that may still pass changes on to the
        // old one. MS_REC makes the whole tree private, not just the root mount.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return std::string("mounts not private: ") + std::strerror(errno);
        }
        return std::string();
    }();
    why = failure;
    return failure.empty();
}

}  // namespace

SmallFileSystem::SmallFileSystem(const std::string& directory, std::size_t bytes) : directory_(directory) {
    if (!PrivateMounts(why_)) return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tapforge-test", directory.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        why_ = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
}

SmallFileSystem::~SmallFileSystem() {
    // Without the check a failed mount would lead to unmounting whatever else is mounted there.
    // MNT_DETACH works even while files in it are open.
    if (ok()) ::umount2(directory_.c_str(), MNT_DETACH);
}

void SmallFileSystem::Fill() const {
    std::ofstream filler(directory_ + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    // The first write that fails turns the stream false and ends the loop. Call it only when ok(),
    // or the loop fills the disk that holds the directory.
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
}

ReadOnlyDirectory::ReadOnlyDirectory(const std::string& directory) : directory_(directory) {
    if (::geteuid() != 0) {
        if (::chmod(directory.c_str(), 0555) != 0) why_ = std::strerror(errno);
        return;
    }
    if (!PrivateMounts(why_)) return;
    if (::mount(directory.c_str(), directory.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        why_ = std::string("cannot bind: ") + std::strerror(errno);
        return;
    }
    // Set before the next step, so the destructor removes the bind mount even if making it
    // read-only fails.
    mounted_ = true;
    // Linux ignores MS_RDONLY while a bind mount is being made, so it takes this second call.
    if (::mount(nullptr, directory.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        why_ = std::string("cannot make read-only: ") + std::strerror(errno);
    }
}

ReadOnlyDirectory::~ReadOnlyDirectory() {
    if (mounted_) {
        ::umount2(directory_.c_str(), MNT_DETACH);
    } else if (::geteuid() != 0) {
        ::chmod(directory_.c_str(), 0755);
    }
}

UnreadableFile::UnreadableFile(const std::string& directory, const std::string& file) : file_(file) {
    ::chmod(file.c_str(), 0600);
    if (::geteuid() == 0) {
        // Root reads every file: act on files as a user this one is not.
        if (::chown(directory.c_str(), kOtherUser, kOtherGroup) != 0) why_ = std::strerror(errno);
        ::setfsgid(kOtherGroup);
        ::setfsuid(kOtherUser);
        // Set before the check below, so the destructor restores the ids even when that check
        // fails.
        asOtherUser_ = true;
        // The calls say nothing of failure: ask which user file access now runs as.
        if (::setfsuid(static_cast<uid_t>(-1)) != kOtherUser) why_ = "cannot act as another user";
    } else if (::chmod(file.c_str(), 0) != 0) {
        why_ = std::strerror(errno);
    }
}

UnreadableFile::~UnreadableFile() {
    if (asOtherUser_) {
        ::setfsuid(0);
        ::setfsgid(0);
    } else {
        ::chmod(file_.c_str(), 0600);
    }
}

std::string ListDirectory(const std::string& directory) {
    std::vector<std::string> names;
    std::error_code ec;
    // With ec a directory that cannot be opened yields no entries, so the result is "", as for an
    // empty one.
    for (const auto& entry : std::filesystem::directory_iterator(directory, ec)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

}  // namespace tf::test
