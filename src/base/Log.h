#pragma once
// The game's debug and error log: a file in the data directory, standard error in headless play,
// and the lines since the last read for scripted play.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Log {
public:
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Opens (appends to) the log file; an empty path keeps the log in memory only.
    void OpenFile(const std::string& path);
    void SetEchoToStderr(bool echo) { echo_ = echo; }
    // Keeps the written lines for TakeRecent; off in the window, where nobody reads them.
    void SetKeepRecent(bool keep) { keepRecent_ = keep; }

    void Debug(std::string_view line);
    void Error(std::string_view line);

    // The lines written since the previous call.
    std::vector<std::string> TakeRecent();

private:
    void Write(std::string_view tag, std::string_view line);

    std::FILE* file_ = nullptr;
    bool echo_ = false;
    bool keepRecent_ = true;
    std::vector<std::string> recent_;
};

}  // namespace tf
