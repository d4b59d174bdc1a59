// One game at a time on a data directory: the lock that a second game, the simulator and the
// save tool meet, and what the holder clears at start.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "FileFaults.h"
#include "TestSupport.h"
#include "base/DirectoryLock.h"
#include "state/Player.h"
#include "state/SaveSystem.h"

namespace tf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using test::Ran;
using test::RunBinary;

// Headless play on the data directory with an empty script.
std::vector<std::string> PlayEmpty(const std::string& data) {
    return {"--headless", "--data-dir", data, "--script", "-"};
}

TEST(DataDirectoryTest, TheLockIsHeldByOneAtATime) {
    test::TempDir dir;
    using State = DirectoryLock::State;
    {
        const DirectoryLock first = DirectoryLock::Take(dir.path(), 0ms, true);
        EXPECT_EQ(first.state(), State::Held) << first.why();
        const DirectoryLock second = DirectoryLock::Take(dir.path(), 0ms, true);
        EXPECT_EQ(second.state(), State::Busy);
        EXPECT_EQ(second.why(), "another game is running on " + dir.path());
    }
    EXPECT_EQ(DirectoryLock::Take(dir.path(), 0ms, false).state(), State::Held) << "let go with its holder";

    // A holder that lets go within the wait hands it over.
    auto held = std::make_unique<DirectoryLock>(DirectoryLock::Take(dir.path(), 0ms, false));
    std::thread release([&] {
        std::this_thread::sleep_for(200ms);
        held.reset();
    });
    const DirectoryLock waited = DirectoryLock::Take(dir.path(), 2000ms, false);
    release.join();
    EXPECT_EQ(waited.state(), State::Held);
}

// Nothing at the lock's path is followed or waited on; without `create` nothing is made.
TEST(DataDirectoryTest, ALockFileThatIsNotOneIsNotTaken) {
    test::TempDir dir;
    const std::string lock = dir.path() + "/tapforge.lock";
    const std::string target = dir.path() + "/elsewhere";
    EXPECT_EQ(DirectoryLock::Take(dir.path(), 0ms, false).state(), DirectoryLock::State::Unlocked);
    EXPECT_FALSE(fs::exists(lock));
    fs::create_symlink(target, lock);
    const DirectoryLock linked = DirectoryLock::Take(dir.path(), 0ms, true);
    EXPECT_EQ(linked.state(), DirectoryLock::State::Unlocked);
    EXPECT_NE(linked.why().find("symbolic link"), std::string::npos) << linked.why();
    EXPECT_FALSE(fs::exists(target));
    fs::remove(lock);
    ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
    const DirectoryLock fifo = DirectoryLock::Take(dir.path(), 0ms, true);
    EXPECT_EQ(fifo.state(), DirectoryLock::State::Unlocked);
    EXPECT_NE(fifo.why().find("not a regular file"), std::string::npos) << fifo.why();
}

// While a game holds the directory, a second one says so and exits with 2, touching nothing:
// the window's picture, headless play, the simulator, and the save tool after a second's wait.
TEST(DataDirectoryTest, ASecondGameOnTheDirectoryExitsWithTwo) {
    test::TempDir dir;
    const std::string data = dir.path() + "/data";
    fs::create_directories(data);
    const std::string save = data + "/player136.tovak";
    const std::string out = dir.path() + "/out";
    ASSERT_EQ(RunBinary(PlayEmpty(data), dir.path()).status, 0);
    const std::string before = test::ListDirectory(data);
    const DirectoryLock holder = DirectoryLock::Take(data, 0ms, false);
    ASSERT_EQ(holder.state(), DirectoryLock::State::Held);
    const struct {
        const char* what;
        std::vector<std::string> words;
        const char* program;
    } runs[] = {
        {"headless", {"--headless", "--data-dir", data}, "tapforge"},
        {"picture", {"--screenshot", out + ".png", "--data-dir", data}, "tapforge"},
        {"simulator",
         {"simulate", "--strategy", "tapper", "--hours", "0.01", "--out", out, "--data-dir", data},
         "tapforge simulate"},
        {"save tool", {"save", "set", save, "gold", "5"}, "tapforge save"},
        {"save tool", {"save", "check", save}, "tapforge save"},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.what);
        const Ran ran = RunBinary(r.words, dir.path());
        EXPECT_EQ(ran.status, 2);
        EXPECT_EQ(ran.err, std::string(r.program) + ": another game is running on " + data + "; close it first\n");
        if (std::string_view(r.program) == "tapforge save") {
            EXPECT_GE(ran.took, 900ms);
        }
    }
    EXPECT_EQ(test::ListDirectory(data), before);
    EXPECT_FALSE(fs::exists(out));
}

// The save tool waits up to a second for a game that is quitting.
TEST(DataDirectoryTest, TheSaveToolWaitsForAGameToLetGo) {
    test::TempDir dir;
    const std::string save = dir.path() + "/player136.tovak";
    ASSERT_EQ(RunBinary(PlayEmpty(dir.path()), dir.path()).status, 0);
    std::ofstream(save, std::ios::binary) << SaveSystem::Encode(PlayerData(Player{}));
    auto holder = std::make_unique<DirectoryLock>(DirectoryLock::Take(dir.path(), 0ms, false));
    ASSERT_EQ(holder->state(), DirectoryLock::State::Held);
    std::thread release([&] {
        std::this_thread::sleep_for(300ms);
        holder.reset();
    });
    const Ran ran = RunBinary({"save", "set", save, "gold", "5"}, dir.path());
    release.join();
    EXPECT_EQ(ran.status, 0) << ran.err;
}

// What a crash left in the middle of writing the save or the preferences goes when the next game
// takes the directory; nothing else does.
TEST(DataDirectoryTest, TheHolderClearsWhatACrashLeft) {
    test::TempDir dir;
    const char* leftovers[] = {"player136.tovak.tmp-a1B2c3", "preferences.txt.tmp-Zz9Yy8"};
    const char* others[] = {"player136.tovak.damaged", "notes.tmp-a1B2c3", "player136.tovak.tmp-short"};
    for (const char* name : leftovers) std::ofstream(dir.path() + "/" + name) << "partial";
    for (const char* name : others) std::ofstream(dir.path() + "/" + name) << "kept";
    ASSERT_EQ(RunBinary(PlayEmpty(dir.path()), dir.path()).status, 0);
    for (const char* name : leftovers) EXPECT_FALSE(fs::exists(dir.path() + "/" + name)) << name;
    for (const char* name : others) EXPECT_TRUE(fs::exists(dir.path() + "/" + name)) << name;
}

}  // namespace
}  // namespace tf
