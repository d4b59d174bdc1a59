#include "TestSupport.h"

#include <atomic>
#include <cstdlib>
#include <sstream>
#include <unistd.h>

namespace tf::test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = (std::filesystem::temp_directory_path() /
             ("tapforge-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                .string();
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

std::vector<std::string> GameTest::Script(const std::vector<std::string>& lines) {
    char* buffer = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    {
        ScriptRunner runner(engine, out);
        for (const std::string& line : lines) runner.Execute(line);
    }
    std::fclose(out);
    std::vector<std::string> printed;
    std::istringstream in(std::string(buffer, size));
    std::free(buffer);
    for (std::string line; std::getline(in, line);) printed.push_back(line);
    return printed;
}

}  // namespace tf::test
