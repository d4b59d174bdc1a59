/*
 * Plays sounds by name through SDL_mixer and turns the mixer's decibels into its master volume.
 * The constructor opens the device and notes the rate and channel count it got. Play has Made
 * build a clip on first use and finds it by name afterwards, while Follow passes volume changes
 * on. When no device opened, open_ stays false and Play, Follow and the destructor return at once.
 */
#include "sdl/SdlAudio.h"

#include <cmath>

namespace tf {

namespace {

constexpr float kSilentDecibels = -80.0f;

}  // namespace

// Twenty decibels are a factor of ten: -20 gives 0.1, which Follow turns into 12.8 of 128, rounded
// to 13.
float GainOfDecibels(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0f;  // NaN too
    if (decibels >= 0.0f) return 1.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

SdlAudio::SdlAudio(const Assets& assets, Log& log) : assets_(assets), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Debug(std::string("No audio device (") + SDL_GetError() + "); the game runs silent");
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log_.Debug(std::string("No audio device (") + Mix_GetError() + "); the game runs silent");
        // Undoes the init above, because the destructor returns early while open_ is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    // The device may open with another rate or channel count than asked for, and Made builds its
    // samples to fit these.
    Mix_QuerySpec(&rate_, &format, &channels_);
    open_ = true;
    Mix_AllocateChannels(16);  // quick taps overlap their sounds
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Playing channels read from the clips' samples, so they stop before the chunks and their
    // memory go.
    Mix_HaltChannel(-1);
    for (Clip& clip : clips_) Mix_FreeChunk(clip.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SdlAudio::Clip& SdlAudio::Made(std::string_view name) {
    for (const Clip& clip : clips_) {
        if (clip.name == name) return clip;
    }
    Clip& clip = clips_.emplace_back();
    clip.name = name;
    // An unknown name keeps its entry with a null chunk, so it is looked up and logged once.
    const std::vector<std::int16_t> mono = assets_.Sound(name, rate_);
    if (mono.empty()) {
        log_.Debug("There is no sound \"" + clip.name + "\"; it plays silent");
        return clip;
    }
    clip.samples.reserve(mono.size() * static_cast<std::size_t>(channels_));
    for (const std::int16_t sample : mono)
        clip.samples.insert(clip.samples.end(), static_cast<std::size_t>(channels_), sample);
    // The chunk plays straight from the samples, which live as long as the clip.
    clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                   static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
    return clip;
}

void SdlAudio::Play(std::string_view name) {
    if (!open_) return;
    const Clip& clip = Made(name);
    if (clip.chunk != nullptr) Mix_PlayChannel(-1, clip.chunk, 0);
}

void SdlAudio::Follow(const AudioMixer& mixer) {
    if (!open_) return;
    const int level = static_cast<int>(std::lround(GainOfDecibels(mixer.GetFloat("volume")) * MIX_MAX_VOLUME));
    // level_ starts at -1, which no volume equals, so the first call sets the volume.
    if (level == level_) return;
    level_ = level;
    Mix_MasterVolume(level);
}

}  // namespace tf
