/*
 * Gathers the advert identifiers in layers: ReadAdvertIds starts from a default AdvertIds,
 * ReadFile overwrites fields from the settings file, and environment variables then overwrite them
 * again. Both layers walk kSettings and store through Apply, which refuses a malformed identifier
 * and so leaves the earlier value standing. Problems go to the log and are not returned to the
 * caller.
 */
#include "play/AdvertSettings.h"

#include <sstream>
#include <string_view>

#include "base/Files.h"
#include "base/Log.h"

namespace tf {

namespace {

constexpr std::size_t kMaxSettingsBytes = 64 * 1024;
constexpr std::size_t kMaxIdLength = 256;
// A file of junk logs this many of its bad lines, then how many more there were, as the
// preferences do.
constexpr std::size_t kMaxReportedLines = 20;

// The member pointer lets the same loops serve each identifier, so a new row in kSettings is
// enough to read one from both the file and the environment.
struct Setting {
    std::string_view key;
    const char* environment;
    std::string AdvertIds::*field;
};

constexpr Setting kSettings[] = {
    {"advertAppId", "TAPFORGE_ADVERT_APP_ID", &AdvertIds::appId},
    {"advertRewardedVideoId", "TAPFORGE_ADVERT_VIDEO_ID", &AdvertIds::rewardedVideoId},
};

// Accepts '!' to '~' only. A byte above 127 fails either way: as a signed char it is negative and
// below the space, as an unsigned one it is above '~'.
bool IsIdentifier(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    for (char c : id) {
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

// Returns a view into the caller's text. Dropping '\r' lets a file with Windows line endings read
// the same.
std::string_view Trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// False when the value is not an identifier; the caller says so.
bool Apply(AdvertIds& ids, const Setting& setting, std::string_view value) {
    if (!IsIdentifier(value)) return false;
    ids.*setting.field = std::string(value);
    return true;
}

std::string NotAnIdentifier(std::string_view from, const Setting& setting) {
    return std::string(from) + ": " + std::string(setting.key) + " is not an identifier; it is ignored";
}

void ReadFile(AdvertIds& ids, const std::string& path, Log& log) {
    if (!FileExists(path)) return;
    const std::optional<std::string> text = ReadWholeFile(path, kMaxSettingsBytes);
    if (!text) {
        log.Error("Settings file " + path + " cannot be read; the built-in settings apply");
        return;
    }
    std::size_t bad = 0;
    const auto report = [&](const std::string& why) {
        if (++bad <= kMaxReportedLines) log.Error(why);
    };
    std::istringstream in(*text);
    std::string line;
    // Lines apply in order, so when a key is repeated its last valid line wins.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string_view content = Trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        const std::size_t equals = content.find('=');
        const std::string_view key = Trimmed(content.substr(0, equals));
        const Setting* setting = nullptr;
        for (const Setting& s : kSettings) {
            if (s.key == key) setting = &s;
        }
        const std::string where = path + " line " + std::to_string(number);
        // The missing '=' must be caught first: the key is then the whole line and could still
        // match a setting.
        if (equals == std::string_view::npos || setting == nullptr) {
            report(where + ": not a setting; it is ignored");
        } else if (!Apply(ids, *setting, Trimmed(content.substr(equals + 1)))) {
            report(NotAnIdentifier(where, *setting));
        }
    }
    // With 25 bad lines, 20 are logged one by one and this adds "5 more bad lines ignored".
    if (bad > kMaxReportedLines) {
        log.Error("Settings file " + path + ": " + std::to_string(bad - kMaxReportedLines) +
                  " more bad lines ignored");
    }
}

}  // namespace

AdvertIds ReadAdvertIds(const std::string& settingsPath, Log& log, EnvironmentLookup environment) {
    AdvertIds ids;
    ReadFile(ids, settingsPath, log);
    for (const Setting& s : kSettings) {
        // An empty variable counts as unset.
        const char* value = environment(s.environment);
        if (value != nullptr && *value != '\0' && !Apply(ids, s, value)) log.Error(NotAnIdentifier(s.environment, s));
    }
    return ids;
}

}  // namespace tf
