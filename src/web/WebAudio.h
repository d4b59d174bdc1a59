#pragma once
// The page's sound: each clip's samples go once to Web Audio, which plays them; the audio
// mixer's "volume" (decibels, 0 full level, -80 silent) sets the master gain. Browsers start
// sound only after the player's first touch or key, so clips asked for before then are silent.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Engine.h"

namespace tf {

class WebAudio final : public AudioOutput {
public:
    static constexpr int kRate = 44100;

    // The clips' samples come from the art, asked once per clip.
    WebAudio(Log& log, const Assets& assets) : log_(log), assets_(assets) {}

    void Play(std::string_view clip) override;
    // Follows the mixer's volume; cheap when it did not change.
    void Follow(const AudioMixer& mixer);

private:
    Log& log_;
    const Assets& assets_;
    std::vector<std::string> known_;  // clip names in the order the page holds their samples
    float gain_ = -1.0f;               // the master gain set last; none yet
};

}  // namespace tf
