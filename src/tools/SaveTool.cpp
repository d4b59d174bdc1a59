#include "tools/SaveTool.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DirectoryLock.h"
#include "base/Files.h"
#include "state/SaveSystem.h"
#include "tools/Json.h"
#include "tools/ValueText.h"

namespace tf {

namespace {

constexpr std::string_view kUsage =
    "usage: tapforge save show FILE               every saved field as one JSON object\n"
    "       tapforge save check FILE              whether FILE (and FILE.previous, the save before it) holds a\n"
    "                                             valid snapshot, and if not why\n"
    "       tapforge save set FILE FIELD VALUE    writes one field; VALUE as scripted play's set takes it\n";

void Say(std::FILE* to, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), to);
    std::fputc('\n', to);
}

int Mistake(std::string_view reason) {
    Say(stderr, "tapforge save: " + std::string(reason));
    return 2;
}

// Why a file gave no bytes to decode.
std::string WhyUnreadable(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return "there is no such file";
    if (!std::filesystem::is_regular_file(status)) return "it is not a regular file";
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size > SaveSystem::kMaxFileBytes) {
        return "it holds " + std::to_string(size) + " bytes, more than a save file's " +
               std::to_string(SaveSystem::kMaxFileBytes);
    }
    return "it cannot be read";
}

struct Snapshot {
    std::string bytes;
    PlayerData data;
};

// The file's bytes and the snapshot they hold, as the game loads them; nothing with the reason.
std::optional<Snapshot> Load(const std::string& path, std::string& error) {
    std::optional<std::string> bytes = ReadWholeFile(path, SaveSystem::kMaxFileBytes);
    if (!bytes) {
        error = WhyUnreadable(path);
        return std::nullopt;
    }
    std::optional<PlayerData> data = SaveSystem::Decode(*bytes, error);
    if (!data) return std::nullopt;
    return Snapshot{std::move(*bytes), std::move(*data)};
}

ValueField FieldOf(PlayerData::Value& value) {
    return std::visit([](auto& v) -> ValueField { return &v; }, value);
}

std::string_view FormOf(const PlayerData::Value& value) {
    if (std::holds_alternative<bool>(value)) return "true or false";
    if (std::holds_alternative<double>(value)) return "a number";
    if (std::holds_alternative<std::int32_t>(value)) return "a whole number from -2147483648 to 2147483647";
    return "a JSON string, such as \"Name: Hero\", or null";
}

int Show(const std::string& path) {
    std::string error;
    std::optional<Snapshot> file = Load(path, error);
    if (!file) {
        Say(stderr, "tapforge save: " + path + " holds no valid snapshot: " + error);
        return 1;
    }
    const auto fields = SavedPlayerFields();
    std::string out = "{\n";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out += "  ";
        AppendJsonString(out, fields[i]->name);
        out += ": ";
        out += ValueJson(FieldOf(file->data.values[i]));
        out += i + 1 < fields.size() ? ",\n" : "\n";
    }
    out += '}';
    Say(stdout, out);
    return 0;
}

// One line on the file; false when it holds no valid snapshot.
bool Report(const std::string& path) {
    std::string error;
    const std::optional<Snapshot> file = Load(path, error);
    if (!file) {
        Say(stdout, path + ": not a valid snapshot: " + error);
        return false;
    }
    // Another writer's layout, or a name that was not valid UTF-8, reads well but is written
    // anew by the game.
    const bool own = SaveSystem::Encode(file->data) == file->bytes;
    Say(stdout, path + (own ? ": a valid snapshot, in the bytes the game writes"
                            : ": a valid snapshot, in bytes other than the game's: its next save rewrites them"));
    return true;
}

// The save, then the previous one that the game loads when the save cannot be; the status is
// the save's.
int Check(const std::string& path) {
    const bool valid = Report(path);
    const std::string previous = path + std::string(SaveSystem::kPreviousSuffix);
    if (FileExists(previous)) {
        Report(previous);
    } else {
        Say(stdout, previous + ": there is no previous save");
    }
    return valid ? 0 : 1;
}

int Set(const std::string& path, std::string_view name, std::string_view text) {
    const auto fields = SavedPlayerFields();
    const auto field =
        std::find_if(fields.begin(), fields.end(), [&](const PlayerField* f) { return f->name == name; });
    if (field == fields.end()) {
        return Mistake(FindPlayerField(name) != nullptr ? std::string(name) + " is not kept in the save file"
                                                        : "unknown field " + std::string(name));
    }
    // The value first, so a mistake leaves the file alone whatever it holds.
    PlayerData::Value value = std::visit(
        [](auto member) -> PlayerData::Value {
            return std::remove_reference_t<decltype(std::declval<Player&>().*member)>{};
        },
        (*field)->member);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!SetValue(FieldOf(value), text)) {
        return Mistake("bad value " + std::string(text) + " for " + std::string(name) + ", which takes " +
                       std::string(FormOf(value)));
    }
    std::string error;
    std::optional<Snapshot> file = Load(path, error);
    if (!file) {
        Say(stderr, "tapforge save: " + path + " holds no valid snapshot, so it is left as it is: " + error);
        return 1;
    }
    file->data.values[static_cast<std::size_t>(field - fields.begin())] = std::move(value);
    // As a save of the game, the file it replaces stays as the previous one.
    std::string previousError;
    if (!WriteFileKeepingPrevious(path, path + std::string(SaveSystem::kPreviousSuffix),
                                  SaveSystem::Encode(file->data), error, previousError)) {
        Say(stderr, "tapforge save: " + path + " is left as it was: " + error);
        return 1;
    }
    if (!previousError.empty()) Say(stderr, "tapforge save: " + previousError);
    return 0;
}

// The directory of the file, as a game that plays on it has it.
std::string DirectoryOf(const std::string& path) {
    const std::string directory = std::filesystem::path(path).parent_path().string();
    return directory.empty() ? "." : directory;
}

}  // namespace

int RunSaveTool(std::span<char* const> args) {
    const std::vector<std::string_view> words(args.begin(), args.end());
    const std::string_view command = words.empty() ? "" : words[0];
    const bool known = (command == "show" && words.size() == 2) || (command == "check" && words.size() == 2) ||
                       (command == "set" && words.size() == 4);
    if (!known) {
        std::fwrite(kUsage.data(), 1, kUsage.size(), stderr);
        return 2;
    }
    // Not while a game plays on the file's directory: it would save over an edit, or be read in
    // the middle of its saves. A game about to quit is given a second. The game makes the lock
    // file as it starts: where there is none, no game plays there.
    const std::string path = args[1];
    const DirectoryLock lock = DirectoryLock::Take(DirectoryOf(path), std::chrono::milliseconds(1000), false);
    if (lock.state() == DirectoryLock::State::Busy) return Mistake(lock.why() + "; close it first");
    if (command == "show") return Show(path);
    if (command == "check") return Check(path);
    return Set(path, words[2], words[3]);
}

}  // namespace tf
