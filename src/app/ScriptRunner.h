#pragma once
// Scripted play: reads commands one line at a time and answers each that prints with exactly one
// line, flushed at once, so another program can drive the game through a pipe.
#include <cstdio>
#include <fstream>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace tf {

// The script to read: standard input for "-", else the file, opened into `file`. Null when the
// file cannot be read, which is reported on standard error.
std::istream* OpenScript(const std::string& script, std::ifstream& file);

class ScriptRunner {
public:
    ScriptRunner(Engine& engine, std::FILE* out) : engine_(engine), out_(out) {}

    // Runs commands until the input ends or the player quits; 0 when no command failed, else 1.
    int Run(std::istream& in);
    // One line of the script (comments and blank lines do nothing).
    void Execute(std::string_view line);
    bool hadError() const { return hadError_; }

private:
    void Print(std::string_view line);
    void Fail(std::string_view reason);

    void Frames(long long count, float dt);
    void Wait(double seconds, float dt);
    void Click(std::string_view name);
    void Type(std::string_view name, std::string_view text);
    void Get(std::string_view name);
    void Set(std::string_view name, std::string_view value);
    void DumpPlayer();
    void Inspect(std::string_view command, std::string_view name);
    void Pref(std::string_view rest);
    void Ad(std::string_view rest);

    Engine& engine_;
    std::FILE* out_;
    bool hadError_ = false;
};

}  // namespace tf
