#pragma once
// Shared fixtures of the unit tests: a fresh data directory, an engine with the game's scenes,
// and scripted play whose output is captured.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "play/ScriptRunner.h"
#include "scenes/Scenes.h"

namespace tf::test {

// A data directory of its own for every test, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Runs the game binary headless on `dataDir` with the script and returns its standard output: a
// run of its own, so two runs on one data directory are two starts of the game.
std::string PlayHeadless(const std::string& dataDir, const std::string& script);

// What a run of the game binary gave.
struct Ran {
    int status = -1;  // 137 when it was killed at the end of its time
    std::string out;  // standard output
    std::string err;  // standard error
    std::chrono::steady_clock::duration took{};
};

// The word quoted for the shell.
std::string Quote(const std::string& word);

// How a run of the game binary is fed: standard input from `input`, killed after `seconds`, so
// that a hang fails the test instead of stopping the suite.
struct RunFeed {
    std::string input = "/dev/null";
    int seconds = 20;
};

// Runs the game binary with the words; `scratch` is a directory for its standard output and error.
Ran RunBinary(const std::vector<std::string>& words, const std::string& scratch, const RunFeed& feed = {});

// The engine's first object of that name, depth first from its roots in order, or null.
GameObject* FindObject(const Engine& engine, std::string_view name);

// An engine with the game's scenes and a fresh data directory; opens a scene on request.
class GameTest : public ::testing::Test {
protected:
    GameTest();

    // Opens the scene (by default the main scene) as the application would, seeded.
    void Open(int scene = 2, std::uint64_t seed = 1);
    void Frame(float dt = 1.0f / 60.0f) { engine.RunFrame(dt); }

    template <class T>
    T& Get(std::string_view className) {
        Component* c = engine.FindComponent(className);
        if (c == nullptr) throw std::runtime_error("no live " + std::string(className));
        return dynamic_cast<T&>(*c);
    }

    // The live scene's first object of that name, depth first; throws when there is none.
    GameObject& Object(std::string_view name);

    // Runs script lines and returns what they printed, one entry per line.
    std::vector<std::string> Script(const std::vector<std::string>& lines);

    TempDir dir;
    Engine engine;
};

}  // namespace tf::test
