#pragma once
// Writes the player's snapshot to the save file in the data directory and reads it back. The file
// is one PlayerData in the MS-NRBF format, replaced whole and atomically at every save.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "nrbf/Nrbf.h"
#include "state/PlayerData.h"

namespace tf {

class Engine;

class SaveSystem {
public:
    // Writes the player's snapshot; when that fails the old file stays and the failure is logged.
    // The save it replaces stays as PreviousPath. A file that holds no snapshot is moved aside
    // first (see LoadPlayer); one that cannot be moved is never saved over while it is there.
    static void SavePlayer(Player& player);
    // The snapshot of the save file, or nothing when there is none or neither it nor the previous
    // save can be decoded. A file that cannot be decoded is moved to DamagedPath (or, that name
    // being taken, to DamagedPath.2, .3, …, never over an earlier copy), to be recovered by hand,
    // and the previous save is loaded instead, the log saying when each was written.
    static std::optional<PlayerData> LoadPlayer(Engine& engine);
    // The data directory joined with "/player136.tovak".
    static std::string SavePath(const Engine& engine);
    static std::string DamagedPath(const Engine& engine) { return SavePath(engine) + ".damaged"; }
    static std::string PreviousPath(const Engine& engine) { return SavePath(engine) + std::string(kPreviousSuffix); }

    static constexpr std::string_view kFileName = "player136.tovak";
    static constexpr std::string_view kPreviousSuffix = ".previous";
    // Damaged copies kept beside the save before a damaged one stays where it is.
    static constexpr int kMaxDamagedCopies = 100;

    // The save file's bytes for a snapshot.
    static std::string Encode(const PlayerData& data);
    // The snapshot that a save file's bytes hold, or nothing with the reason in `error`.
    static std::optional<PlayerData> Decode(std::string_view bytes, std::string& error);
    // The same through the general reader alone, without the shortcut for the game's own layout;
    // both must always agree.
    static std::optional<PlayerData> DecodeAnyLayout(std::string_view bytes, std::string& error);

    // The saved fields as the class record declares them, in the order the game writes them.
    static std::span<const NrbfMember> Members();

    // A save file is a few kilobytes; anything far beyond that is not one of ours.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;
};

}  // namespace tf
