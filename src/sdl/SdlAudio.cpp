#include "sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "art/ClipArt.h"

namespace tf {

namespace {

constexpr float kSilentDecibels = -80.0f;

}  // namespace

float GainOfDecibels(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0f;  // NaN too
    if (decibels >= 0.0f) return 1.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

SdlAudio::SdlAudio(Log& log) : log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Debug(std::string("No audio device (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log_.Debug(std::string("No audio device (") + Mix_GetError() + "); the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    open_ = true;
    Mix_AllocateChannels(16);  // quick taps overlap their sounds
    MakeClips(rate, channels);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (Clip& clip : clips_) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::MakeClips(int rate, int channels) {
    clips_.reserve(std::size(kClipNames) + 1);
    auto make = [&](std::string_view name) {
        Clip& clip = clips_.emplace_back();
        clip.name = name;
        for (const float v : PaintClip(name, rate)) {
            const auto sample = static_cast<std::int16_t>(std::lround(v * 32767.0f));
            for (int c = 0; c < channels; ++c) clip.samples.push_back(sample);
        }
        // The chunk plays straight from the samples, which live as long as the clip.
        clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                       static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
    };
    for (const std::string_view name : kClipNames) make(name);
    make("");  // the blip of any other clip, last
}

void SdlAudio::Play(std::string_view name) {
    if (!open_) return;
    const Clip* found = &clips_.back();
    for (const Clip& clip : clips_) {
        if (clip.name == name) found = &clip;
    }
    if (found == &clips_.back() && std::find(unknown_.begin(), unknown_.end(), name) == unknown_.end()) {
        unknown_.emplace_back(name);
        log_.Debug("There is no sound \"" + std::string(name) + "\"; a plain blip plays instead");
    }
    if (found->chunk != nullptr) Mix_PlayChannel(-1, found->chunk, 0);
}

void SdlAudio::Follow(const AudioMixer& mixer) {
    if (!open_) return;
    const int level = static_cast<int>(std::lround(GainOfDecibels(mixer.GetFloat("volume")) * MIX_MAX_VOLUME));
    if (level == level_) return;
    level_ = level;
    Mix_MasterVolume(level);
}

}  // namespace tf
