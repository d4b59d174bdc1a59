#pragma once
// File system faults for the tests of the save and preferences files: a small file system that
// fills up, a directory that cannot be written, a file that the game's user cannot read. Those
// that need root make themselves only where the tests run as root (as in CI), in a mount
// namespace of the test process's own, so no mount outlives it; elsewhere the test is skipped.
#include <string>

namespace tf::test {

// A tmpfs of `bytes` mounted over the directory for the object's lifetime. ok() is false (with
// the reason in why()) where it cannot be made.
class SmallFileSystem {
public:
    SmallFileSystem(const std::string& directory, std::size_t bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool ok() const { return why_.empty(); }
    const std::string& why() const { return why_; }
    // Takes up what space is left with a file named "filler".
    void Fill() const;

private:
    std::string directory_;
    std::string why_;
};

// Nothing can be created, renamed or removed in the directory for the object's lifetime: a
// read-only bind mount as root, no write permission otherwise.
class ReadOnlyDirectory {
public:
    explicit ReadOnlyDirectory(const std::string& directory);
    ~ReadOnlyDirectory();
    ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
    ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;
    bool ok() const { return why_.empty(); }
    const std::string& why() const { return why_; }

private:
    std::string directory_;
    bool mounted_ = false;
    std::string why_;
};

// For the object's lifetime the file is one the game cannot read although its directory is the
// game's: as root, the test process acts on files as another user (the file stays root's, mode
// 0600, and the directory becomes that user's); otherwise the file loses its permissions.
class UnreadableFile {
public:
    UnreadableFile(const std::string& directory, const std::string& file);
    ~UnreadableFile();
    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;
    bool ok() const { return why_.empty(); }
    const std::string& why() const { return why_; }

private:
    std::string file_;
    bool asOtherUser_ = false;
    std::string why_;
};

// The names in the directory, sorted.
std::string ListDirectory(const std::string& directory);

}  // namespace tf::test
