/*
 * Fills the advertising identifiers from three sources in rising order of weight: the defaults of
 * AdvertIds, the settings file, then the environment. One table ties each file key and variable
 * name to the member they both set. Both sources pass through the same check, so a rejected value
 * leaves the one from the weaker source standing.
 */
#include "app/AdvertSettings.h"

#include <sstream>
#include <string_view>

#include "base/Files.h"
#include "base/Log.h"

namespace tf {

namespace {

constexpr std::size_t kMaxSettingsBytes = 64 * 1024;
constexpr std::size_t kMaxIdLength = 256;

struct Setting {
    std::string_view key;
    const char* environment;
    std::string AdvertIds::*field;
};

constexpr Setting kSettings[] = {
    {"advertAppId", "TAPFORGE_ADVERT_APP_ID", &AdvertIds::appId},
    {"advertRewardedVideoId", "TAPFORGE_ADVERT_VIDEO_ID", &AdvertIds::rewardedVideoId},
};

bool IsIdentifier(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    for (char c : id) {
        // Bytes above 0x7E fail whether char is signed or not: signed, they are negative and fall
        // under the first test; unsigned, they fall under the second.
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

std::string_view Trimmed(std::string_view s) {
    // std::getline cuts only at the newline, so the carriage return of a CRLF file is trimmed
    // here.
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

void Apply(AdvertIds& ids, const Setting& setting, std::string_view value, std::string_view from, Log& log) {
    if (!IsIdentifier(value)) {
        log.Error(std::string(from) + ": " + std::string(setting.key) + " is not an identifier; it is ignored");
        return;
    }
    ids.*setting.field = std::string(value);
}

void ReadFile(AdvertIds& ids, const std::string& path, Log& log) {
    // Having no settings file is a normal case and is not logged.
    if (!FileExists(path)) return;
    const std::optional<std::string> text = ReadWholeFile(path, kMaxSettingsBytes);
    if (!text) {
        log.Error("Settings file " + path + " cannot be read; the built-in settings apply");
        return;
    }
    std::istringstream in(*text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string_view content = Trimmed(line);
        if (content.empty() || content.front() == '#') continue;
        // Only the first '=' splits, so "advertAppId = a=b" gives the value "a=b". Without one,
        // the key is the whole line, and the npos test below must come before equals + 1 is used.
        const std::size_t equals = content.find('=');
        const std::string_view key = Trimmed(content.substr(0, equals));
        const Setting* setting = nullptr;
        for (const Setting& s : kSettings) {
            if (s.key == key) setting = &s;
        }
        const std::string where = path + " line " + std::to_string(number);
        if (equals == std::string_view::npos || setting == nullptr) {
            log.Error(where + ": not a setting; it is ignored");
            continue;
        }
        Apply(ids, *setting, Trimmed(content.substr(equals + 1)), where, log);
    }
}

}  // namespace

AdvertIds ReadAdvertIds(const std::string& settingsPath, Log& log, EnvironmentLookup environment) {
    AdvertIds ids;
    ReadFile(ids, settingsPath, log);
    for (const Setting& s : kSettings) {
        // An empty variable counts as unset.
        const char* value = environment(s.environment);
        if (value != nullptr && *value != '\0') Apply(ids, s, value, s.environment, log);
    }
    return ids;
}

}  // namespace tf
