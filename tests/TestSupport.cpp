/*
 * Gives a test its own data directory and two ways to play by script: on the fixture's engine, or
 * in a separate run of the game binary. The fixture's constructor sets the directory, opens the
 * preferences and registers the scenes, but a scene is loaded only when a test opens one.
 */
#include "TestSupport.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tf::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = (std::filesystem::temp_directory_path() /
             ("tapforge-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                .string();
    // Process ids get reused, so a directory left under this name by an earlier run is cleared
    // first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

GameTest::GameTest() {
    engine.SetDataDirectory(dir.path());
    engine.preferences().Open(dir.path() + "/preferences.txt", engine.log());
    RegisterScenes(engine);
}

void GameTest::Open(int scene, std::uint64_t seed) {
    engine.random().Seed(seed);
    engine.LoadScene(scene);
    engine.ApplySceneLoad();
}

std::string PlayHeadless(const std::string& dataDir, const std::string& script) {
    const std::string scriptPath = dataDir + "/run.script";
    // The unnamed stream closes at the end of this statement, so the whole script is written
    // before the game reads it.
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
    // Closing brings buffer and size up to date, so it must come after the last output and before
    // the read.
    std::fclose(out);
    std::vector<std::string> printed;
    std::istringstream in(std::string(buffer, size));
    std::free(buffer);
    for (std::string line; std::getline(in, line);) printed.push_back(line);
    return printed;
}

}  // namespace tf::test
