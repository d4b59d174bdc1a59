/*
 * Renders a named sound from a small table: the name picks up to three tones, which are written
 * one after another into a single buffer. Phase and noise state run on from tone to tone and start
 * from fixed values, so the same name and rate give the same samples.
 */
#include "art/ClipArt.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tf {

namespace {

struct Tone {
    float fromHz;
    float toHz;
    float seconds;
    float noise;  // 0 a clean tone, 1 all noise
};

struct ClipLook {
    std::string_view name;
    std::array<Tone, 3> tones;
};

// The last entry is the fallback that PaintClip starts from, so new clips go before it.
constexpr std::array<ClipLook, 3> kClips = {{
    {"hurt", {{{340.0f, 90.0f, 0.16f, 0.45f}, {}, {}}}},
    {"coins", {{{1320.0f, 1320.0f, 0.07f, 0.0f}, {1760.0f, 1760.0f, 0.16f, 0.0f}, {}}}},
    // Any other clip the scene names plays this short blip until it has its own sound.
    {"", {{{660.0f, 620.0f, 0.06f, 0.0f}, {}, {}}}},
}};

}  // namespace

std::vector<float> PaintClip(std::string_view name, int rate) {
    const ClipLook* look = &kClips.back();
    for (const ClipLook& clip : kClips) {
        if (clip.name == name) look = &clip;
    }
    std::vector<float> out;
    if (rate <= 0 || rate > 384000) return out;
    std::uint32_t noise = 0x9e3779b9u;
    float phase = 0.0f;
    for (const Tone& tone : look->tones) {
        // An unused tone lasts 0 seconds, so its count is 0 and it adds no samples.
        const int count = static_cast<int>(tone.seconds * static_cast<float>(rate));
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(count);
            const float hz = tone.fromHz + (tone.toHz - tone.fromHz) * t;
            // Adding up steps in cycles keeps the wave unbroken while the pitch sweeps.
            phase = std::fmod(phase + hz / static_cast<float>(rate), 1.0f);
            noise = noise * 1664525u + 1013904223u;
            // The upper 24 bits, 0 to 16777215, become -1 to just under 1.
            const float white = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
            const float wave = std::sin(phase * 2.0f * std::numbers::pi_v<float>);
            const float attack = std::fmin(1.0f, static_cast<float>(i) / (0.004f * static_cast<float>(rate)));
            const float level = 0.35f * attack * std::exp(-4.0f * t);
            const float v = level * (wave * (1.0f - tone.noise) + white * tone.noise);
            out.push_back(std::fmax(-1.0f, std::fmin(1.0f, v)));
        }
    }
    return out;
}

}  // namespace tf
