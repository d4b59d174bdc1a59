#pragma once
// The game's debug and error log: a file in the data directory, standard error in headless play,
// and the lines since the last read for scripted play.
#include <cstdint>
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

    // Opens (appends to) the log file; an empty path keeps the log in memory only. Only a regular
    // file is written, never through a link and never waiting on the open: anything else at the
    // path sends the lines to standard error, said once.
    void OpenFile(const std::string& path);
    void SetEchoToStderr(bool echo) { echo_ = echo; }
    // Keeps the written lines for TakeRecent; off in the window, where nobody reads them.
    void SetKeepRecent(bool keep) { keepRecent_ = keep; }

    void Debug(std::string_view line);
    void Error(std::string_view line);

    // The lines written since the previous call.
    std::vector<std::string> TakeRecent();

    // A file that reaches this size moves to the path with ".1" added, replacing the one there,
    // and the log starts a new file.
    static constexpr std::uint64_t kMaxFileBytes = 1 << 20;

private:
    void Write(std::string_view tag, std::string_view line);
    // Opens the file at path_, or says why not and logs to standard error instead.
    void Reopen();
    void Close();

    std::string path_;
    std::FILE* file_ = nullptr;
    std::uint64_t fileBytes_ = 0;
    // The file could not be used: the lines go to standard error.
    bool toStderr_ = false;
    bool echo_ = false;
    bool keepRecent_ = true;
    std::vector<std::string> recent_;
};

}  // namespace tf
