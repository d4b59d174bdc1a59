/*
 * Loads a line-based text store into a sorted map and writes the whole map back after each change.
 * Opening reads the file once, up to a size limit, and parses it line by line; the getters then
 * work from memory alone, while each setter rewrites the complete file. Whatever the parser cannot
 * take over sets a damaged flag, which makes the next store move the old file aside before
 * writing. Open has to come before any setter that should reach the disk, since it supplies both
 * the path and the log.
 */
#include "base/Preferences.h"

#include <cstdio>
#include <optional>

#include "base/Files.h"
#include "base/Log.h"
#include "base/NumberText.h"
#include "base/ParseNumber.h"

namespace tf {

namespace {

// Compared as a whole first line; any other text there counts as damage, yet the lines after it
// are still read.
constexpr std::string_view kHeader = "tapforge-preferences 1";
// A file of nothing but bad lines logs this many of them, then how many more there were.
constexpr std::size_t kMaxReportedLines = 20;
constexpr std::size_t kQuotedBytes = 60;

// The start of a line as a log line can show it: bytes outside printable ASCII as \xNN.
std::string Quote(std::string_view line) {
    std::string out;
    for (char ch : line.substr(0, kQuotedBytes)) {
        const auto c = static_cast<unsigned char>(ch);
        // The backslash is escaped as well (\x5c), so an escape in the log cannot be mistaken for
        // the same characters in the file.
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += ch;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        }
    }
    if (line.size() > kQuotedBytes) out += "... (" + std::to_string(line.size()) + " bytes)";
    return out;
}

// Cuts the first word off `rest` and leaves the blank behind it for the next call to skip. An
// empty result means nothing but blanks was left, which Parse uses both to spot missing fields and
// to check that nothing follows the value.
std::string_view NextWord(std::string_view& rest) {
    const std::size_t start = rest.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    // A word that runs to the end gives npos; the minimum turns that into the remaining size,
    // which remove_prefix can take.
    const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

}  // namespace

bool IsValidPreferenceKey(std::string_view key) {
    if (key.empty() || key.size() > 256) return false;
    for (char c : key) {
        // The cast keeps bytes from 0x80 up valid where char is signed, so UTF-8 keys pass. Blanks
        // are refused because they separate the words of a line.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    }
    return true;
}

void Preferences::Open(const std::string& path, Log& log) {
    path_ = path;
    log_ = &log;
    entries_.clear();
    damaged_ = false;
    damageReports_ = 0;
    // A missing file is a normal first start, not damage.
    if (path_.empty() || !FileExists(path_)) return;
    bool whole = false;
    const std::optional<std::string> text = ReadFileStart(path_, kMaxFileBytes, whole);
    if (!text) return Damaged("cannot be read; starting with empty preferences");
    if (!whole) Damaged("is larger than " + std::to_string(kMaxFileBytes) + " bytes; the rest is ignored");
    Parse(*text, whole);
    // With 25 reports, 20 were logged as they came and this line accounts for the other 5.
    if (damageReports_ > kMaxReportedLines) {
        log.Error("Preferences file " + path_ + ": " + std::to_string(damageReports_ - kMaxReportedLines) +
                  " more bad lines skipped");
    }
}

void Preferences::Damaged(std::string_view why) {
    damaged_ = true;
    // Counting goes on past the logging limit, because Open needs the total.
    if (++damageReports_ <= kMaxReportedLines) log_->Error("Preferences file " + path_ + " " + std::string(why));
}

void Preferences::Parse(std::string_view text, bool whole) {
    if (text.empty()) return Damaged("is empty");
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // The last line of a file read only in part is cut short: not an entry.
        if (end == std::string_view::npos && !whole) break;
        std::string_view line = text.substr(0, end);
        // Without the npos case, end + 1 would wrap to 0 and the loop would never finish.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++number;
        if (line.ends_with('\r')) line.remove_suffix(1);
        const std::string where = "line " + std::to_string(number);
        if (number == 1 && line == kHeader) continue;
        // No `continue` here: a first line that is itself a good entry is still taken.
        if (number == 1) Damaged(where + " is not the header \"" + std::string(kHeader) + "\": " + Quote(line));
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;

        std::string_view rest = line;
        const std::string_view kind = NextWord(rest);
        const std::string_view key = NextWord(rest);
        const std::string_view value = NextWord(rest);
        Entry entry;
        entry.isFloat = kind == "float";
        // The kind picks the parser, so "int a 1.5" fails at the point, and "int a 5 6" fails on
        // its fourth word. A missing value is an empty text, which ParseNumber refuses.
        const bool good = (kind == "int" || entry.isFloat) && IsValidPreferenceKey(key) && NextWord(rest).empty() &&
                          (entry.isFloat ? ParseNumber(value, entry.f) : ParseNumber(value, entry.i));
        if (!good) {
            // A bad first line was already reported as a wrong header.
            if (number > 1) Damaged(where + " is not an entry, skipped: " + Quote(line));
            continue;
        }
        auto [it, added] = entries_.insert_or_assign(std::string(key), entry);
        if (!added) Damaged(where + " sets " + it->first + " again; the later value is kept");
    }
}

std::int32_t Preferences::GetInt(std::string_view key) const {
    auto it = entries_.find(key);
    // A key stored as the other type reads as 0; nothing is converted.
    return it == entries_.end() || it->second.isFloat ? 0 : it->second.i;
}

float Preferences::GetFloat(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() || !it->second.isFloat ? 0.0f : it->second.f;
}

bool Preferences::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void Preferences::SetInt(std::string_view key, std::int32_t value) {
    Entry& e = entries_[std::string(key)];
    // The whole entry is replaced, so a key that held a float becomes an int.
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
        // The entry still serves the getters until the next Open.
        if (!IsValidPreferenceKey(key)) continue;  // such a key could not be read back
        text += e.isFloat ? "float " : "int ";
        text += key;
        text += ' ';
        text += e.isFloat ? ShortestText(e.f) : std::to_string(e.i);
        text += '\n';
    }
    // What the bad lines held goes nowhere but the copy kept aside.
    const std::string damaged = path_ + ".damaged";
    std::string error;
    bool movedAside = false;
    // Moving comes before writing, since the write replaces the file at this path.
    if (damaged_ && FileExists(path_)) {
        movedAside = MoveFile(path_, damaged, error);
        if (movedAside) {
            log_->Error("The damaged preferences file is kept as " + damaged);
        } else {
            log_->Error("Cannot keep the damaged preferences file: " + error);
        }
    }
    if (!WriteFileAtomically(path_, text, error)) {
        log_->Error("Cannot store the preferences: " + error);
        // The file stays where the next start looks for it, to be read and kept aside again.
        std::string ignored;
        if (movedAside) MoveFile(damaged, path_, ignored);
        return;
    }
    // Cleared only after a successful write; if it stayed set, the next store would move the good
    // file over the damaged copy.
    damaged_ = false;
}

}  // namespace tf
