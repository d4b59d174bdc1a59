// Feeds arbitrary bytes to the save file reader. Besides the sanitizers' findings, it stops on:
// the shortcut for the game's own layout disagreeing with the general reader, a name read as
// anything but UTF-8, and a snapshot that does not survive being written and read again.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/Utf8.h"
#include "state/SaveSystem.h"

namespace {

// Bit for bit: a not-a-number equals itself, and negative zero differs from zero.
bool Same(const tf::PlayerData& a, const tf::PlayerData& b) {
    for (std::size_t i = 0; i < a.values.size(); ++i) {
        const auto* x = std::get_if<double>(&a.values[i]);
        const auto* y = std::get_if<double>(&b.values[i]);
        if (x != nullptr && y != nullptr) {
            if (std::bit_cast<std::uint64_t>(*x) != std::bit_cast<std::uint64_t>(*y)) return false;
        } else if (a.values[i] != b.values[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto decoded = tf::SaveSystem::Decode(bytes, error);
    const auto general = tf::SaveSystem::DecodeAnyLayout(bytes, error);
    if (decoded.has_value() != general.has_value()) std::abort();
    if (!decoded) return 0;
    if (!Same(*decoded, *general)) std::abort();
    const auto& name = std::get<std::optional<std::string>>(decoded->values[0]);
    if (name && !tf::IsValidUtf8(*name)) std::abort();
    const auto again = tf::SaveSystem::Decode(tf::SaveSystem::Encode(*decoded), error);
    if (!again || !Same(*decoded, *again)) std::abort();
    return 0;
}
