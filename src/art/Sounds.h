#pragma once
// The game's sounds, each a few tones swept in pitch with a share of noise for the rough ones,
// until recorded sounds come: "hurt" as a tap strikes the monster, "coins" as a kill pays.
#include <cstdint>
#include <string_view>
#include <vector>

namespace tf {

// The sound's samples, one channel at `rate` a second; empty for a name the game has no sound of.
std::vector<std::int16_t> SynthesiseSound(std::string_view name, int rate);

}  // namespace tf
