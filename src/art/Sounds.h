#pragma once
// The game's sounds, synthesised from a few struck voices each: "hurt" as a tap strikes the
// monster, "coins" as a kill pays, "click" for a button, "buy" for a purchase, "dull" for a buy
// button pressed without the gold, "chime" for a claim or an unlock. Each is made at any rate,
// peaks below full scale and has no offset from the centre line.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tf {

// The names of every sound the game has.
std::span<const std::string_view> SoundNames();

// The sound's samples, one channel at `rate` a second; empty for a name the game has no sound of.
std::vector<std::int16_t> SynthesiseSound(std::string_view name, int rate);

}  // namespace tf
