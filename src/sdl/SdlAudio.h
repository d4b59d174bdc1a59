#pragma once
// The window's sound: SDL2_mixer plays each sound source's clip, made from the art's samples the
// first time it plays, and the audio mixer's "volume" parameter (decibels, 0 full level, -80
// silent) sets the master gain. Without an audio device the game runs silent and says so once in
// the log.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Engine.h"

namespace tf {

// The master gain of a level in decibels, 0 to 1; -80 and below, and nonsense, are silent.
float GainOfDecibels(float decibels);

class SdlAudio final : public AudioOutput {
public:
    SdlAudio(const Assets& assets, Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool open() const { return open_; }
    void Play(std::string_view clip) override;
    // Follows the mixer's volume; cheap when it did not change.
    void Follow(const AudioMixer& mixer);

private:
    struct Clip {
        std::string name;
        std::vector<std::int16_t> samples;  // interleaved, in the device's rate and channels
        Mix_Chunk* chunk = nullptr;         // null when the art has no such sound
    };

    const Clip& Made(std::string_view name);

    const Assets& assets_;
    Log& log_;
    bool open_ = false;
    int rate_ = 0;
    int channels_ = 0;
    int level_ = -1;          // the master volume set last, 0 to MIX_MAX_VOLUME; none yet
    std::deque<Clip> clips_;  // they stay where they are, for the chunks that play from them
};

}  // namespace tf
