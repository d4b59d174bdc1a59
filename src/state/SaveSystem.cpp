#include "state/SaveSystem.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <ctime>
#include <map>
#include <utility>

#include "engine/Engine.h"
#include "base/Files.h"
#include "base/Utf8.h"
#include "nrbf/NrbfReader.h"
#include "nrbf/NrbfWriter.h"

namespace tf {

namespace {

constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNameId = 3;
constexpr std::string_view kClassName = "PlayerData";
constexpr std::string_view kLibraryName = "tapforge, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

template <class T>
constexpr NrbfMember MemberOf(std::string_view name) {
    if constexpr (std::is_same_v<T, std::optional<std::string>>) return {name, NrbfBinaryType::String};
    if constexpr (std::is_same_v<T, bool>) return {name, NrbfBinaryType::Primitive, NrbfPrimitive::Boolean};
    if constexpr (std::is_same_v<T, double>) return {name, NrbfBinaryType::Primitive, NrbfPrimitive::Double};
    if constexpr (std::is_same_v<T, std::int32_t>) return {name, NrbfBinaryType::Primitive, NrbfPrimitive::Int32};
}

template <class T>
using FieldType = std::remove_reference_t<decltype(std::declval<Player&>().*std::declval<T>())>;

// The saved fields as the class record declares them, from the field table.
const std::array<NrbfMember, kSavedPlayerFieldCount>& SavedMembers() {
    static const auto members = [] {
        std::array<NrbfMember, kSavedPlayerFieldCount> m{};
        const auto fields = SavedPlayerFields();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            std::visit([&](auto member) { m[i] = MemberOf<FieldType<decltype(member)>>(fields[i]->name); },
                       fields[i]->member);
        }
        return m;
    }();
    return members;
}

// Everything before the member values is the same in every save: built once.
const std::string& Prefix() {
    static const std::string prefix = [] {
        std::string out;
        NrbfWriter w(out);
        w.Header(kRootId);
        w.Library(kLibraryId, kLibraryName);
        w.ClassWithMembersAndTypes(kRootId, kClassName, SavedMembers(), kLibraryId);
        return out;
    }();
    return prefix;
}

// Saved field indices sorted by name, for members that a writer put in another order.
std::optional<std::size_t> FieldIndex(std::string_view name) {
    static const auto byName = [] {
        std::array<std::pair<std::string_view, std::size_t>, kSavedPlayerFieldCount> a{};
        const auto fields = SavedPlayerFields();
        for (std::size_t i = 0; i < fields.size(); ++i) a[i] = {fields[i]->name, i};
        std::sort(a.begin(), a.end());
        return a;
    }();
    auto it = std::lower_bound(byName.begin(), byName.end(), name,
                               [](const auto& entry, std::string_view n) { return entry.first < n; });
    if (it == byName.end() || it->first != name) return std::nullopt;
    return it->second;
}

const PlayerData& Blank() {
    static const PlayerData blank{Player{}};
    return blank;
}

bool Assign(const NrbfStream& stream, const NrbfMember& member, const NrbfValue& v, PlayerData::Value& out,
            std::string& error) {
    auto mismatch = [&] {
        error = "member " + std::string(member.name) + " has another type";
        return false;
    };
    auto primitive = [&](NrbfPrimitive p) { return member.type == NrbfBinaryType::Primitive && member.primitive == p; };
    if (std::holds_alternative<std::optional<std::string>>(out)) {
        if (member.type != NrbfBinaryType::String) return mismatch();
        std::string_view text = v.text;
        if (v.kind == NrbfValue::Kind::Null) {
            out = std::optional<std::string>();
            return true;
        }
        if (v.kind == NrbfValue::Kind::Reference) {
            const NrbfString* s = stream.FindString(v.id);
            if (s == nullptr) return mismatch();
            text = s->text;
        } else if (v.kind != NrbfValue::Kind::String) {
            return mismatch();
        }
        out = std::optional<std::string>(ToValidUtf8(text));
    } else if (std::holds_alternative<bool>(out)) {
        if (!primitive(NrbfPrimitive::Boolean)) return mismatch();
        out = v.bits != 0;
    } else if (std::holds_alternative<double>(out)) {
        if (!primitive(NrbfPrimitive::Double)) return mismatch();
        out = std::bit_cast<double>(v.bits);
    } else {
        if (!primitive(NrbfPrimitive::Int32)) return mismatch();
        out = static_cast<std::int32_t>(static_cast<std::uint32_t>(v.bits));
    }
    return true;
}

// The game's own files, whose bytes before the member values are exactly those it writes, are
// read straight in field order. Whatever else they hold (a long name, an id the general reader
// refuses, records after the values) is left to the general reader, which decides.
bool ReadOwnLayout(std::string_view bytes, PlayerData& data) {
    if (!bytes.starts_with(Prefix())) return false;
    std::size_t pos = Prefix().size();
    auto fixed = [&](std::size_t n, std::uint64_t& v) {
        if (bytes.size() - pos < n) return false;
        v = 0;
        for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t{static_cast<std::uint8_t>(bytes[pos + i])} << (8 * i);
        pos += n;
        return true;
    };
    std::uint64_t v = 0;
    for (PlayerData::Value& value : data.values) {
        if (auto* name = std::get_if<std::optional<std::string>>(&value)) {
            if (!fixed(1, v)) return false;
            if (v == static_cast<std::uint8_t>(NrbfRecord::ObjectNull)) continue;
            // A string record of an id other than the root's, with a one-byte length.
            std::uint64_t id = 0, length = 0;
            if (v != static_cast<std::uint8_t>(NrbfRecord::BinaryObjectString) || !fixed(4, id) ||
                id == static_cast<std::uint32_t>(kRootId) || !fixed(1, length) || length >= 0x80 ||
                bytes.size() - pos < length) {
                return false;
            }
            *name = ToValidUtf8(bytes.substr(pos, length));
            pos += length;
        } else if (bool* b = std::get_if<bool>(&value)) {
            if (!fixed(1, v)) return false;
            *b = v != 0;
        } else if (double* d = std::get_if<double>(&value)) {
            if (!fixed(8, v)) return false;
            *d = std::bit_cast<double>(v);
        } else {
            if (!fixed(4, v)) return false;
            value = static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
        }
    }
    if (!fixed(1, v) || v != static_cast<std::uint8_t>(NrbfRecord::MessageEnd)) return false;
    return true;
}

// Every member of the snapshot from a stream of any conforming writer; the ones it lacks make it
// no snapshot, so all of `data` is written when this succeeds.
bool ReadAnyLayout(std::string_view bytes, PlayerData& data, std::string& error) {
    NrbfStream stream;
    if (!NrbfReader::Read(bytes, stream, error)) return false;
    const NrbfObject* root = stream.FindObject(stream.rootId);
    if (root == nullptr) {
        error = "the root is not an object of a class";
        return false;
    }
    const NrbfClass& cls = stream.ClassOf(*root);
    if (cls.name != kClassName) {
        error = "the root is of class " + std::string(cls.name) + ", not PlayerData";
        return false;
    }
    const auto members = stream.MembersOf(cls);
    const auto values = stream.ValuesOf(*root);
    const auto fields = SavedPlayerFields();
    std::bitset<kSavedPlayerFieldCount> seen;
    for (std::size_t j = 0; j < members.size(); ++j) {
        // Members come in the field order from our own writer; others are matched by name.
        std::optional<std::size_t> index;
        if (j < fields.size() && fields[j]->name == members[j].name) {
            index = j;
        } else {
            index = FieldIndex(members[j].name);
        }
        if (!index) continue;  // a member this game does not know
        if (seen.test(*index)) {
            error = "member " + std::string(members[j].name) + " appears twice";
            return false;
        }
        seen.set(*index);
        if (!Assign(stream, members[j], values[j], data.values[*index], error)) return false;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!seen.test(i)) {
            error = "member " + std::string(fields[i]->name) + " is missing";
            return false;
        }
    }
    return true;
}

}  // namespace

std::span<const NrbfMember> SaveSystem::Members() { return SavedMembers(); }

std::string SaveSystem::Encode(const PlayerData& data) {
    std::string out;
    out.reserve(Prefix().size() + 32 + 8 * kSavedPlayerFieldCount);
    out = Prefix();
    NrbfWriter w(out);
    for (const PlayerData::Value& value : data.values) {
        if (const auto* name = std::get_if<std::optional<std::string>>(&value)) {
            if (*name) {
                // Whatever put bytes into the name that are not UTF-8, no reader of the file
                // may stumble over them.
                if (IsValidUtf8(**name)) {
                    w.String(kNameId, **name);
                } else {
                    w.String(kNameId, ToValidUtf8(**name));
                }
            } else {
                w.Null();
            }
        } else if (const bool* b = std::get_if<bool>(&value)) {
            w.Boolean(*b);
        } else if (const double* d = std::get_if<double>(&value)) {
            w.Double(*d);
        } else {
            w.Int32(std::get<std::int32_t>(value));
        }
    }
    w.MessageEnd();
    return out;
}

std::optional<PlayerData> SaveSystem::Decode(std::string_view bytes, std::string& error) {
    std::optional<PlayerData> data = Blank();
    if (!ReadOwnLayout(bytes, *data) && !ReadAnyLayout(bytes, *data, error)) data.reset();
    return data;
}

std::optional<PlayerData> SaveSystem::DecodeAnyLayout(std::string_view bytes, std::string& error) {
    std::optional<PlayerData> data = Blank();
    if (!ReadAnyLayout(bytes, *data, error)) data.reset();
    return data;
}

namespace {

// What this run knows of the file at a save path. A file that cannot be loaded is moved aside
// before anything is saved in its place; when even that fails it is the only copy of the
// player's progress, and nothing is saved over it while it stays there.
enum class PathState { Unseen, Replaceable, Kept };

PathState& StateOf(const std::string& path) {
    // Kept for the whole run, across scene loads and engines, by path.
    static std::map<std::string, PathState, std::less<>> states;
    return states[path];
}

// When a file was last written, as the log shows it.
std::string TimeText(std::optional<std::int64_t> seconds) {
    if (!seconds) return "an unknown time";
    const auto t = static_cast<std::time_t>(*seconds);
    std::tm parts{};
    char text[40];
    if (::gmtime_r(&t, &parts) == nullptr || std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts) == 0) {
        return "an unknown time";
    }
    return text;
}

// The snapshot of the file at the path, or nothing with the reason.
std::optional<PlayerData> ReadSnapshot(const std::string& path, std::string& error) {
    const std::optional<std::string> bytes = ReadWholeFile(path, SaveSystem::kMaxFileBytes);
    if (!bytes) {
        error = "it cannot be read or is larger than " + std::to_string(SaveSystem::kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    return SaveSystem::Decode(*bytes, error);
}

// Moves a file that holds no snapshot aside, beside the copies kept before; false when it stays.
// `what` begins the log line.
bool KeepAside(Engine& engine, const std::string& path, const std::string& what) {
    std::string error;
    if (auto kept = MoveFileBesideOthers(path, SaveSystem::DamagedPath(engine), SaveSystem::kMaxDamagedCopies, error)) {
        engine.log().Error(what + "it is kept as " + *kept);
        return true;
    }
    engine.log().Error(what + "it cannot be moved aside (" + error +
                       "), so progress will not be saved until that file is moved or removed");
    return false;
}

// Decodes the file at the path; when it holds no snapshot, moves it aside.
std::optional<PlayerData> Examine(Engine& engine, const std::string& path) {
    PathState& state = StateOf(path);
    std::string error;
    std::optional<PlayerData> data = ReadSnapshot(path, error);
    if (!data) {
        const bool moved = KeepAside(engine, path, "Save file " + path + " cannot be loaded (" + error + "); ");
        state = moved ? PathState::Replaceable : PathState::Kept;
        return std::nullopt;
    }
    state = PathState::Replaceable;
    return data;
}

// The previous save in place of a damaged one written at `damagedAt`.
std::optional<PlayerData> LoadPrevious(Engine& engine, std::optional<std::int64_t> damagedAt) {
    const std::string previous = SaveSystem::PreviousPath(engine);
    if (!FileExists(previous)) return std::nullopt;
    const std::optional<std::int64_t> savedAt = ModifiedTime(previous);
    std::string error;
    std::optional<PlayerData> data = ReadSnapshot(previous, error);
    if (!data) {
        KeepAside(engine, previous, "The previous save " + previous + " cannot be loaded either (" + error + "); ");
        return std::nullopt;
    }
    engine.log().Error("The previous save " + previous + ", written at " + TimeText(savedAt) +
                       ", is loaded instead: what was played after it until " + TimeText(damagedAt) + " is lost");
    return data;
}

}  // namespace

void SaveSystem::SavePlayer(Player& player) {
    Engine& engine = player.engine();
    const std::string path = SavePath(engine);
    PathState& state = StateOf(path);
    // A save before any load in this run (the name entry's first save) looks at what is there.
    if (state == PathState::Unseen && FileExists(path)) Examine(engine, path);
    if (state == PathState::Kept) {
        if (FileExists(path)) return;  // said once, when it was found
        state = PathState::Replaceable;
    }
    std::string error;
    std::string previousError;
    if (!WriteFileKeepingPrevious(path, PreviousPath(engine), Encode(PlayerData(player)), error, previousError)) {
        engine.log().Error("The game could not be saved, the previous save is kept: " + error);
        return;
    }
    // Said once a run: every later save would fail the same way.
    static bool previousFailureSaid = false;
    if (!previousError.empty() && !std::exchange(previousFailureSaid, true)) {
        engine.log().Error("The previous save is not kept beside the save: " + previousError);
    }
    state = PathState::Replaceable;
}

std::optional<PlayerData> SaveSystem::LoadPlayer(Engine& engine) {
    const std::string path = SavePath(engine);
    if (!FileExists(path)) {
        StateOf(path) = PathState::Replaceable;
        engine.log().Error("Save file not found in" + path);
        return std::nullopt;
    }
    const std::optional<std::int64_t> writtenAt = ModifiedTime(path);
    std::optional<PlayerData> data = Examine(engine, path);
    if (data) return data;
    return LoadPrevious(engine, writtenAt);
}

std::string SaveSystem::SavePath(const Engine& engine) { return engine.dataDirectory() + "/" + std::string(kFileName); }

}  // namespace tf
