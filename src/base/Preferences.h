#pragma once
// The persistent preferences store: whole numbers and floats under text keys, 0 for a missing
// key, kept in one file that every write replaces atomically.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tf {

class Log;

class Preferences {
public:
    // An empty path keeps the store in memory only. Every good line of the file is kept; each
    // bad one is logged and skipped, and a damaged file is kept beside it as ".damaged" when the
    // first write replaces it.
    void Open(const std::string& path, Log& log);

    std::int32_t GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);

    // The value under the key as scripted play prints it ("absent" when there is none).
    std::string Describe(std::string_view key) const;

    // A file is read up to this size; what lies beyond is ignored.
    static constexpr std::size_t kMaxFileBytes = 16 << 20;

private:
    struct Entry {
        bool isFloat = false;
        std::int32_t i = 0;
        float f = 0.0f;
    };
    void Parse(std::string_view text, bool whole);
    void Damaged(std::string_view why);
    void Store();

    std::map<std::string, Entry, std::less<>> entries_;
    std::string path_;
    Log* log_ = nullptr;
    // The file held something that the next write would lose.
    bool damaged_ = false;
    std::size_t damageReports_ = 0;
};

// The player's settings beside the game's own keys; a missing key is the default, 0.
namespace settings_key {
inline constexpr std::string_view kNumberNotation = "numberNotation";  // 0 letters ("1.23Qa"), 1 scientific
inline constexpr std::string_view kVibrationOff = "vibrationOff";      // 1: no haptic tap on the page
inline constexpr std::string_view kReducedMotion = "reducedMotion";    // 1: the window shakes and flies nothing
}  // namespace settings_key

// A key the store can hold: one word of printable characters.
bool IsValidPreferenceKey(std::string_view key);

}  // namespace tf
