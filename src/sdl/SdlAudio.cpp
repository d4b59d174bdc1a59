#include "sdl/SdlAudio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tf {

namespace {

constexpr float kSilentDecibels = -80.0f;

// Until the art issue brings recorded sounds, each clip is a few tones swept in pitch, with a
// share of noise for the rough ones.
struct Tone {
    float fromHz;
    float toHz;
    float seconds;
    float noise;  // 0 a clean tone, 1 all noise
};

struct ClipLook {
    const char* name;
    std::array<Tone, 3> tones;
};

constexpr std::array<ClipLook, 3> kClips = {{
    {"hurt", {{{340.0f, 90.0f, 0.16f, 0.45f}, {}, {}}}},
    {"coins", {{{1320.0f, 1320.0f, 0.07f, 0.0f}, {1760.0f, 1760.0f, 0.16f, 0.0f}, {}}}},
    // Any other clip the scene names plays this short blip until it has its own sound.
    {"", {{{660.0f, 620.0f, 0.06f, 0.0f}, {}, {}}}},
}};

void Synthesise(const ClipLook& look, int rate, int channels, std::vector<std::int16_t>& out) {
    std::uint32_t noise = 0x9e3779b9u;
    float phase = 0.0f;
    for (const Tone& tone : look.tones) {
        const int count = static_cast<int>(tone.seconds * static_cast<float>(rate));
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            const float hz = tone.fromHz + (tone.toHz - tone.fromHz) * t;
            phase = std::fmod(phase + hz / static_cast<float>(rate), 1.0f);
            noise = noise * 1664525u + 1013904223u;
            const float white = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
            const float wave = std::sin(phase * 2.0f * std::numbers::pi_v<float>);
            const float attack = std::fmin(1.0f, static_cast<float>(i) / (0.004f * static_cast<float>(rate)));
            const float level = 0.35f * attack * std::exp(-4.0f * t);
            const float v = level * (wave * (1.0f - tone.noise) + white * tone.noise);
            const auto sample = static_cast<std::int16_t>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, v)) * 32767.0f));
            for (int c = 0; c < channels; ++c) out.push_back(sample);
        }
    }
}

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
    clips_.reserve(kClips.size());
    for (const ClipLook& look : kClips) {
        Clip& clip = clips_.emplace_back();
        clip.name = look.name;
        Synthesise(look, rate, channels, clip.samples);
        // The chunk plays straight from the samples, which live as long as the clip.
        clip.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip.samples.data()),
                                       static_cast<Uint32>(clip.samples.size() * sizeof(std::int16_t)));
    }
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
