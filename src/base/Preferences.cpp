#include "base/Preferences.h"

#include <charconv>
#include <sstream>

#include "base/Files.h"
#include "base/Log.h"
#include "base/NumberText.h"

namespace tf {

namespace {
constexpr std::string_view kHeader = "tapforge-preferences 1";
constexpr std::size_t kMaxFileBytes = 1 << 20;
}  // namespace

bool IsValidPreferenceKey(std::string_view key) {
    if (key.empty() || key.size() > 256) return false;
    for (char c : key) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    }
    return true;
}

void Preferences::Open(const std::string& path, Log& log) {
    path_ = path;
    log_ = &log;
    entries_.clear();
    if (path_.empty() || !FileExists(path_)) return;
    const std::optional<std::string> text = ReadWholeFile(path_, kMaxFileBytes);
    auto parsed = text ? Parse(*text) : std::nullopt;
    if (!parsed) {
        log.Error("Preferences file " + path_ + " is damaged; starting with empty preferences");
        return;
    }
    entries_ = std::move(*parsed);
}

std::optional<std::map<std::string, Preferences::Entry, std::less<>>> Preferences::Parse(
    const std::string& text) {
    std::map<std::string, Entry, std::less<>> out;
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream words(line);
        std::string kind, key, value, extra;
        if (!(words >> kind >> key >> value) || (words >> extra)) return std::nullopt;
        if (!IsValidPreferenceKey(key)) return std::nullopt;
        Entry entry;
        const char* first = value.data();
        const char* last = value.data() + value.size();
        if (kind == "int") {
            auto [ptr, ec] = std::from_chars(first, last, entry.i);
            if (ec != std::errc() || ptr != last) return std::nullopt;
        } else if (kind == "float") {
            entry.isFloat = true;
            auto [ptr, ec] = std::from_chars(first, last, entry.f);
            if (ec != std::errc() || ptr != last) return std::nullopt;
        } else {
            return std::nullopt;
        }
        out[key] = entry;
    }
    return out;
}

std::int32_t Preferences::GetInt(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() || it->second.isFloat ? 0 : it->second.i;
}

float Preferences::GetFloat(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() || !it->second.isFloat ? 0.0f : it->second.f;
}

bool Preferences::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Entry& e = entries_[std::string(key)];
    e = Entry{false, value, 0.0f};
    Store();
}

void Preferences::SetFloat(std::string_view key, float value) {
    Entry& e = entries_[std::string(key)];
    e = Entry{true, 0, value};
    Store();
}

std::string Preferences::Describe(std::string_view key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return "absent";
    return it->second.isFloat ? ShortestText(it->second.f) : std::to_string(it->second.i);
}

void Preferences::Store() {
    if (path_.empty()) return;
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, e] : entries_) {
        if (!IsValidPreferenceKey(key)) continue;  // such a key could not be read back
        text += e.isFloat ? "float " : "int ";
        text += key;
        text += ' ';
        text += e.isFloat ? ShortestText(e.f) : std::to_string(e.i);
        text += '\n';
    }
    std::string error;
    if (!WriteFileAtomically(path_, text, error) && log_ != nullptr) {
        log_->Error("Cannot store the preferences: " + error);
    }
}

}  // namespace tf
