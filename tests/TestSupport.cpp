/*
 * Gives tests two ways to play. Script lines run in the fixture's own engine with their output
 * caught in memory, or the built binary runs as a child process through the shell and its output
 * is read back from a pipe or from files. The fixture's constructor registers the scenes but loads
 * none, so a test that needs the scenes' objects calls Open first.
 */
#include "TestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/Files.h"

namespace tf::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = (std::filesystem::temp_directory_path() /
             ("tapforge-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                .string();
    // A killed process with the same id may have left this directory behind; its files must not
    // leak into a new test.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // The error code overload reports a failed removal without throwing, since an exception
    // leaving a destructor would end the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

GameTest::GameTest() {
    engine.SetDataDirectory(dir.path());
    engine.preferences().Open(dir.path() + "/preferences.txt", engine.log());
    RegisterScenes(engine);
}

void GameTest::Open(int scene, std::uint64_t seed) {
    // Seeding comes before loading, so random numbers drawn while the scene is set up repeat too.
    engine.random().Seed(seed);
    engine.LoadScene(scene);
    engine.ApplySceneLoad();
}

namespace {
GameObject* FindIn(GameObject& object, std::string_view name) {
    if (object.name() == name) return &object;
    for (const auto& child : object.children()) {
        if (GameObject* found = FindIn(*child, name)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* FindObject(const Engine& engine, std::string_view name) {
    for (const auto& root : engine.roots()) {
        if (GameObject* found = FindIn(*root, name)) return found;
    }
    return nullptr;
}

GameObject& GameTest::Object(std::string_view name) {
    if (GameObject* found = FindObject(engine, name)) return *found;
    throw std::runtime_error("no object " + std::string(name));
}

std::string PlayHeadless(const std::string& dataDir, const std::string& script) {
    const std::string scriptPath = dataDir + "/run.script";
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the child reads it.
    std::ofstream(scriptPath) << script;
    const std::string command = std::string("'") + TAPFORGE_BINARY +
                                "' --headless --seed 1 --clock 12:00 --data-dir '" + dataDir + "' --script '" +
                                scriptPath + "' 2>/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return "<cannot run the game>";
    std::string out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    ::pclose(pipe);
    return out;
}

std::vector<std::string> GameTest::Script(const std::vector<std::string>& lines) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    {
        ScriptRunner runner(engine, out);
        for (const std::string& line : lines) runner.Execute(line);
    }
    // The runner is gone by now, and closing the stream brings `buffer` and `size` up to date. The
    // buffer is malloc'ed, so it is copied and then freed here.
    std::fclose(out);
    std::vector<std::string> printed;
    std::istringstream in(std::string(buffer, size));
    std::free(buffer);
    for (std::string line; std::getline(in, line);) printed.push_back(line);
    return printed;
}

std::string Quote(const std::string& word) {
    std::string out = "'";
    // A single quote closes the quoting, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

Ran RunBinary(const std::vector<std::string>& words, const std::string& scratch, const RunFeed& feed) {
    const std::string outPath = scratch + "/stdout.txt";
    const std::string errPath = scratch + "/stderr.txt";
    std::string command = "timeout -s KILL " + std::to_string(feed.seconds) + " " + Quote(TAPFORGE_BINARY);
    for (const std::string& w : words) command += " " + Quote(w);
    command += " <" + Quote(feed.input) + " >" + Quote(outPath) + " 2>" + Quote(errPath);
    Ran ran;
    const auto start = std::chrono::steady_clock::now();
    const int wait = std::system(command.c_str());
    ran.took = std::chrono::steady_clock::now() - start;
    // Stays -1 when the shell could not be started or was ended by a signal.
    ran.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    ran.out = ReadWholeFile(outPath, 64 << 20).value_or("");
    ran.err = ReadWholeFile(errPath, 1 << 20).value_or("");
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return ran;
}

}  // namespace tf::test
