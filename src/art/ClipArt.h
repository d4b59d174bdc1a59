#pragma once
// The game's generated sounds, until recorded ones come: each clip is a few tones swept in
// pitch, with a share of noise for the rough ones. Front ends play the samples as they are.
#include <string_view>
#include <vector>

namespace tf {

// The clips that have a sound of their own; any other name plays a short blip.
inline constexpr std::string_view kClipNames[] = {"hurt", "coins"};

// The clip's samples, mono at that rate, from -1 to 1.
std::vector<float> PaintClip(std::string_view name, int rate);

}  // namespace tf
