// Reading and replacing the data directory's files, where anything may stand at a file's path.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "FileFaults.h"
#include "TestSupport.h"
#include "base/Files.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

TEST(Files, OnlyRegularFilesWithinTheLimitAreRead) {
    test::TempDir dir;
    const std::string file = dir.path() + "/save";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, "abc", error)) << error;
    EXPECT_EQ(ReadWholeFile(file, 3), "abc");
    EXPECT_EQ(ReadWholeFile(file, 2), std::nullopt);
    bool whole = true;
    EXPECT_EQ(ReadFileStart(file, 2, whole), "ab");
    EXPECT_FALSE(whole);
    EXPECT_EQ(ReadFileStart(file, 3, whole), "abc");
    EXPECT_TRUE(whole);
    EXPECT_EQ(test::ListDirectory(dir.path()), "save");

    // A pipe would block a plain open until someone writes to it; a directory is no file either.
    const std::string pipe = dir.path() + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(ReadWholeFile(pipe, 100), std::nullopt);
    EXPECT_EQ(ReadFileStart(pipe, 100, whole), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir.path(), 100), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir.path() + "/missing", 100), std::nullopt);
}

// The file is written under a name of its own beside the target, created afresh: a link left at
// any name there is never followed, and the new file is the user's alone.
TEST(Files, TheNewFileIsCreatedAfreshAndPrivate) {
    test::TempDir dir;
    const std::string file = dir.path() + "/save";
    const std::string victim = dir.path() + "/victim";
    std::ofstream(victim) << "precious";
    for (const char* name : {"/save.tmp", "/save.tmp-000000", "/save.new"}) fs::create_symlink(victim, dir.path() + name);
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, "new", error)) << error;
    EXPECT_EQ(ReadWholeFile(victim, 100), "precious");
    EXPECT_EQ(ReadWholeFile(file, 100), "new");
    EXPECT_FALSE(fs::is_symlink(file));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Two instances of the game saving into one data directory at the same time never trip over
// each other's temporary file; the file is always one of the two.
TEST(Files, WritersAtTheSameTimeDoNotShareATemporaryFile) {
    test::TempDir dir;
    const std::string file = dir.path() + "/save";
    std::atomic<int> failures{0};
    std::string firstError;
    auto writer = [&](std::string bytes) {
        for (int i = 0; i < 150; ++i) {
            std::string error;
            if (!WriteFileAtomically(file, bytes, error) && failures++ == 0) firstError = error;
        }
    };
    std::thread a(writer, std::string(3000, 'a'));
    std::thread b(writer, std::string(3000, 'b'));
    a.join();
    b.join();
    EXPECT_EQ(failures, 0) << firstError;
    const std::string now = ReadWholeFile(file, 10000).value_or("");
    EXPECT_TRUE(now == std::string(3000, 'a') || now == std::string(3000, 'b'));
    EXPECT_EQ(test::ListDirectory(dir.path()), "save");
}

// Whatever step fails, the old file stays as it was and no temporary file is left behind.
TEST(Files, AFailedReplaceKeepsTheOldFileAndLeavesNothing) {
    std::string error;
    {
        SCOPED_TRACE("a directory where the file should be");
        test::TempDir dir;
        const std::string file = dir.path() + "/save";
        fs::create_directories(file + "/inside");
        EXPECT_FALSE(WriteFileAtomically(file, "new", error));
        EXPECT_NE(error.find("cannot replace"), std::string::npos) << error;
        EXPECT_EQ(test::ListDirectory(dir.path()), "save");
    }
    {
        SCOPED_TRACE("no directory");
        test::TempDir dir;
        EXPECT_FALSE(WriteFileAtomically(dir.path() + "/gone/save", "new", error));
        EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    }
}

TEST(Files, AReadOnlyDirectoryKeepsTheOldFile) {
    test::TempDir dir;
    const std::string file = dir.path() + "/save";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, "old", error));
    test::ReadOnlyDirectory readOnly(dir.path());
    if (!readOnly.ok()) GTEST_SKIP() << "no read-only directory: " << readOnly.why();
    EXPECT_FALSE(WriteFileAtomically(file, "new", error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(file, 100), "old");
    EXPECT_EQ(test::ListDirectory(dir.path()), "save");
}

TEST(Files, AFullFileSystemKeepsTheOldFileAndLeavesNothing) {
    test::TempDir dir;
    test::SmallFileSystem small(dir.path(), 64 << 10);
    if (!small.ok()) GTEST_SKIP() << "no small file system: " << small.why();
    const std::string file = dir.path() + "/save";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, "old", error)) << error;
    small.Fill();
    EXPECT_FALSE(WriteFileAtomically(file, std::string(16 << 10, 'n'), error));
    EXPECT_NE(error.find("No space left"), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(file, 100), "old");
    EXPECT_EQ(test::ListDirectory(dir.path()), "filler save");
}

// The copy takes the first free name and never replaces a file, a link (dangling or not) or a
// directory; with every name taken the file stays where it was.
TEST(Files, AMoveBesideOthersNeverReplacesOne) {
    test::TempDir dir;
    const std::string file = dir.path() + "/save";
    const std::string aside = file + ".damaged";
    std::string error;
    std::ofstream(aside) << "first";
    fs::create_symlink(dir.path() + "/nowhere", aside + ".2");
    fs::create_directories(aside + ".3");
    std::ofstream(file) << "second";
    EXPECT_EQ(MoveFileBesideOthers(file, aside, 5, error), aside + ".4") << error;
    EXPECT_EQ(ReadWholeFile(aside, 100), "first");
    EXPECT_EQ(ReadWholeFile(aside + ".4", 100), "second");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(dir.path() + "/nowhere"));

    std::ofstream(file) << "third";
    EXPECT_EQ(MoveFileBesideOthers(file, aside, 5, error), aside + ".5") << error;
    std::ofstream(file) << "fourth";
    EXPECT_EQ(MoveFileBesideOthers(file, aside, 5, error), std::nullopt);
    EXPECT_NE(error.find("every name from " + aside + " to " + aside + ".5 is taken"), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(file, 100), "fourth");
    EXPECT_EQ(MoveFileBesideOthers(dir.path() + "/missing", dir.path() + "/else", 5, error), std::nullopt);
    EXPECT_FALSE(fs::exists(dir.path() + "/else"));
}

// The old file becomes the previous one, replacing an older previous; with no old file an older
// previous stays.
TEST(Files, AWriteKeepsTheFileItReplacesAsThePrevious) {
    test::TempDir dir;
    const std::string file = dir.path() + "/save";
    const std::string previous = file + ".previous";
    std::string error;
    std::string previousError;
    std::ofstream(previous) << "older";
    ASSERT_TRUE(WriteFileKeepingPrevious(file, previous, "one", error, previousError)) << error;
    EXPECT_EQ(previousError, "");
    EXPECT_EQ(ReadWholeFile(previous, 100), "older");
    for (const char* next : {"two", "three"}) {
        const std::string before = ReadWholeFile(file, 100).value_or("");
        ASSERT_TRUE(WriteFileKeepingPrevious(file, previous, next, error, previousError)) << error;
        EXPECT_EQ(previousError, "");
        EXPECT_EQ(ReadWholeFile(previous, 100), before);
        EXPECT_EQ(ReadWholeFile(file, 100), next);
    }
    EXPECT_EQ(test::ListDirectory(dir.path()), "save save.previous");

    // A previous that cannot be kept (a directory holds its name) leaves the write done.
    fs::remove(previous);
    fs::create_directories(previous + "/inside");
    ASSERT_TRUE(WriteFileKeepingPrevious(file, previous, "four", error, previousError)) << error;
    EXPECT_NE(previousError.find("cannot keep"), std::string::npos) << previousError;
    EXPECT_EQ(ReadWholeFile(file, 100), "four");
}

// What a crash in the middle of a write leaves (the temporary files of that one name) goes, and
// nothing else does.
TEST(Files, LeftoverTemporariesOfTheFileAreRemoved) {
    test::TempDir dir;
    const std::string file = dir.path() + "/save";
    const char* leftovers[] = {"save.tmp-a1B2c3", "save.tmp-XXXXXX"};
    const char* others[] = {"save", "save.tmp-a1B2c", "save.tmp-a1B2c34", "save.tmp-a1.2c3", "other.tmp-a1B2c3",
                            "save.previous"};
    for (const char* name : leftovers) std::ofstream(dir.path() + "/" + name) << "partial";
    for (const char* name : others) std::ofstream(dir.path() + "/" + name) << "kept";
    fs::create_symlink(file, dir.path() + "/save.tmp-linked");
    EXPECT_EQ(RemoveLeftoverTemporaries(file), 3);
    EXPECT_EQ(test::ListDirectory(dir.path()),
              "other.tmp-a1B2c3 save save.previous save.tmp-a1.2c3 save.tmp-a1B2c save.tmp-a1B2c34");
    EXPECT_EQ(ReadWholeFile(file, 100), "kept");
}

}  // namespace
}  // namespace tf
