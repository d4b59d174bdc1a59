#include "art/Sounds.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tf {

namespace {

struct Tone {
    float fromHz;
    float toHz;
    float seconds;
    float noise;  // 0 a clean tone, 1 all noise
};

struct SoundLook {
    std::string_view name;
    std::array<Tone, 2> tones;  // played one after the other; unused ones last no time
};

constexpr SoundLook kSounds[] = {
    {"hurt", {{{340.0f, 90.0f, 0.16f, 0.45f}, {}}}},
    {"coins", {{{1320.0f, 1320.0f, 0.07f, 0.0f}, {1760.0f, 1760.0f, 0.16f, 0.0f}}}},
};

}  // namespace

std::vector<std::int16_t> SynthesiseSound(std::string_view name, int rate) {
    std::vector<std::int16_t> out;
    const SoundLook* look = nullptr;
    for (const SoundLook& s : kSounds) {
        if (s.name == name) look = &s;
    }
    if (look == nullptr || rate <= 0) return out;
    std::uint32_t noise = 0x9e3779b9u;
    float phase = 0.0f;
    for (const Tone& tone : look->tones) {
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
            out.push_back(static_cast<std::int16_t>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, v)) * 32767.0f)));
        }
    }
    return out;
}

}  // namespace tf
