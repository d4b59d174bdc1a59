// The log file is outside input like the save: a fifo or a link put at its path neither hangs
// the start nor takes the lines elsewhere, and the file stays bounded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "TestSupport.h"
#include "base/Files.h"
#include "base/Log.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// A fifo starts the game at once; a link is not followed, whether to a file or nowhere. The
// lines go to standard error, after one line saying why.
TEST(LogTest, AFifoOrALinkAtTheLogsPathIsNotWritten) {
    test::TempDir dir;
    const std::string target = dir.path() + "/elsewhere";
    std::ofstream(target) << "";
    const struct {
        const char* name;
        std::function<void(const std::string&)> plant;
        const char* why;
    } cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "it is not a regular file"},
        {"link", [&](const std::string& p) { fs::create_symlink(target, p); },
         "it is a symbolic link"},
        {"dangling link", [&](const std::string& p) { fs::create_symlink(dir.path() + "/nowhere", p); },
         "it is a symbolic link"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string data = dir.path() + "/" + c.name;
        fs::create_directories(data);
        c.plant(data + "/tapforge.log");
        const test::Ran r = test::RunBinary({"--headless", "--data-dir", data, "--script", "-"}, data, {.seconds = 10});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("The log file " + data + "/tapforge.log is not written (" + c.why), std::string::npos)
            << r.err;
        EXPECT_EQ(fs::file_size(target), 0u);
        EXPECT_FALSE(fs::exists(dir.path() + "/nowhere"));
    }
}

// At 1 MiB the file moves to tapforge.log.1, replacing the older one; no line is cut.
TEST(LogTest, TheFileMovesAsideAtOneMebibyte) {
    test::TempDir dir;
    const std::string path = dir.path() + "/tapforge.log";
    const std::string line(999, 'x');  // 1000 bytes with its newline
    std::ofstream(path + ".1") << "an older log\n";
    Log log;
    log.SetKeepRecent(false);
    log.OpenFile(path);
    const auto size = [](const std::string& p) { return fs::file_size(p); };
    for (int i = 0; i < 1048; ++i) log.Debug(line);
    EXPECT_EQ(size(path), 1048000u);
    EXPECT_EQ(ReadWholeFile(path + ".1", 100), "an older log\n");
    log.Debug(line);
    EXPECT_EQ(size(path + ".1"), 1048000u);
    EXPECT_EQ(size(path), 1000u);

    // A log opened on a file near the limit carries on counting from its size.
    Log again;
    again.OpenFile(path + ".1");
    again.Debug(line);
    EXPECT_EQ(size(path + ".1.1"), 1048000u);
    EXPECT_EQ(size(path + ".1"), 1000u);
}

}  // namespace
}  // namespace tf
