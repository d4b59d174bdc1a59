// Reading and replacing the data directory's files, where anything may stand at a file's path.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "base/Files.h"
#include "TestSupport.h"

namespace tf {
namespace {

TEST(Files, OnlyRegularFilesWithinTheLimitAreRead) {
    test::TempDir dir;
    const std::string file = dir.path() + "/save";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, "abc", error)) << error;
    EXPECT_EQ(ReadWholeFile(file, 3), "abc");
    EXPECT_EQ(ReadWholeFile(file, 2), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));

    // A pipe would block a plain open until someone writes to it; a directory is no file either.
    const std::string pipe = dir.path() + "/pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(ReadWholeFile(pipe, 100), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir.path(), 100), std::nullopt);
    EXPECT_EQ(ReadWholeFile(dir.path() + "/missing", 100), std::nullopt);
}

TEST(Files, AFailedReplaceKeepsTheOldFile) {
    test::TempDir dir;
    const std::string file = dir.path() + "/save";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file, "old", error));
    // The temporary file cannot be made where a directory of its name stands.
    std::filesystem::create_directory(file + ".tmp");
    EXPECT_FALSE(WriteFileAtomically(file, "new", error));
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(file, 100), "old");
}

}  // namespace
}  // namespace tf
