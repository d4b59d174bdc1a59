#pragma once
// Scripted play: reads commands one line at a time and answers each that prints with exactly one
// line, flushed at once, so another program can drive the game through a pipe.
#include <array>
#include <cstdio>
#include <fstream>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "render/SceneRenderer.h"
#include "render/WindowInput.h"

namespace tf {

// The script to read: standard input for "-", else the file, opened into `file`. Null when the
// file cannot be read (a directory, say), which is reported on standard error.
std::istream* OpenScript(const std::string& script, std::ifstream& file);

class ScriptRunner {
public:
    ScriptRunner(Engine& engine, std::FILE* out) : engine_(engine), out_(out) {}

    // Runs commands until the input ends or the player quits: 0 when no command failed, 1 when
    // one did, 2 when the input could not be read (the reason on standard error).
    int Run(std::istream& in);
    // One line of the script (comments and blank lines do nothing).
    void Execute(std::string_view line);
    bool hadError() const { return hadError_; }

    // A longer line is refused whole, never kept.
    static constexpr std::size_t kMaxLineBytes = 1 << 20;

private:
    // The words after a command's name: `count` of them, and the rest of the line after the
    // last one it takes for a command whose last argument is the rest of the line.
    struct Args {
        std::string_view command;
        std::array<std::string_view, 3> words{};
        std::size_t count = 0;
        std::string_view rest;
    };
    using Handler = void (ScriptRunner::*)(const Args&);
    struct Command {
        std::string_view name;   // one word, or two for a family ("pref get", "focus lost")
        std::string_view usage;  // the words it takes, as an error line shows them
        std::size_t minWords;
        std::size_t maxWords;
        bool restOfLine;         // the last argument runs to the end of the line
        Handler run;
    };
    static std::span<const Command> Commands();

    void Print(std::string_view line);
    void Fail(std::string_view reason);
    // The element of kind T (`kind` as an error says it) that the script names; null, the
    // failure said, when there is none.
    template <class T>
    T* ElementNamed(std::string_view name, std::string_view kind);

    void Frame(const Args& a);
    void Frames(const Args& a);
    void Wait(const Args& a);
    void Call(const Args& a);
    void Click(const Args& a);
    void Tap(const Args& a);
    void ListButtons(const Args& a);
    void Type(const Args& a);
    void Get(const Args& a);
    void Set(const Args& a);
    void DumpPlayer(const Args& a);
    void Inspect(const Args& a);
    void PrintScene(const Args& a);
    void PrintFocused(const Args& a);
    void PrefGet(const Args& a);
    void PrefSet(const Args& a);
    void SetClock(const Args& a);
    void LoseFocus(const Args& a);
    void GainFocus(const Args& a);
    void AdLoadOk(const Args& a);
    void AdLoadFail(const Args& a);
    void AdFinish(const Args& a);
    void AdClose(const Args& a);
    void AdState(const Args& a);
    void PrintLog(const Args& a);
    void PrintAnnouncements(const Args& a);
    void Quit(const Args& a);
    // What a recorded session needs besides: a key press, a scroll at a point, the canvas's height.
    void PressKey(const Args& a);
    void Scroll(const Args& a);
    void SetCanvas(const Args& a);
    // As the window does once the scene has changed, so no pointer to a removed element is kept.
    void FollowScene();

    void AdvanceFrames(long long count, float dt);

    Engine& engine_;
    std::FILE* out_;
    bool hadError_ = false;
    // Taps go through the window's own pointer input, with a look of their own that is never drawn.
    SceneRenderer look_;
    WindowInput input_{engine_, look_};
    std::uint64_t inputRevision_ = 0;  // the scene's revision when the input last forgot what is gone
    std::vector<SceneRenderer::Reachable> reachable_;
};

}  // namespace tf
