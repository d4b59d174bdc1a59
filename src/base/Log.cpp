/*
 * Passes every line through Write, which hands it to whichever of the file, standard error and the
 * in-memory list are switched on.
 */
#include "base/Log.h"

namespace tf {

namespace {
// Unread lines beyond this are dropped, so a long unattended run cannot grow without bound.
constexpr std::size_t kMaxRecent = 100000;
}

Log::~Log() {
    if (file_ != nullptr) std::fclose(file_);
}

void Log::OpenFile(const std::string& path) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::Debug(std::string_view line) { Write("", line); }

void Log::Error(std::string_view line) { Write("error: ", line); }

void Log::Write(std::string_view tag, std::string_view line) {
    if (file_ != nullptr) {
        // The views need not end in a null character, so their lengths bound the output.
        std::fprintf(file_, "%.*s%.*s\n", static_cast<int>(tag.size()), tag.data(),
                     static_cast<int>(line.size()), line.data());
        std::fflush(file_);
    }
    if (echo_) {
        std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(tag.size()), tag.data(),
                     static_cast<int>(line.size()), line.data());
    }
    // Kept without its tag: an error reads here like a debug line.
    if (keepRecent_ && recent_.size() < kMaxRecent) recent_.emplace_back(line);
}

std::vector<std::string> Log::TakeRecent() {
    std::vector<std::string> out;
    // The swap empties the list without copying lines, so the cap counts from zero again.
    out.swap(recent_);
    return out;
}

}  // namespace tf
