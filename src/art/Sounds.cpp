#include "art/Sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tf {

namespace {

// One struck voice: a few partials of a base pitch that glides from one frequency to another,
// dying away at its own rate, with a share of filtered noise for the rough ones.
struct Strike {
    float start;       // seconds into the sound
    float fromHz;
    float toHz;
    float glide;       // seconds the pitch takes from one to the other
    float decay;       // per second: the level falls by e in 1 / decay seconds
    float level;
    float noise;       // level of the noise beside the tone
    float noiseDecay;  // per second
    float brightness;  // 0 to 1: how much of the noise's high end passes
    std::array<float, 3> partials;  // frequency ratios over the base; 0 for none
};

struct SoundLook {
    std::string_view name;
    float seconds;
    float peak;  // the loudest sample, of full scale: low enough for a few to overlap unclipped
    std::array<Strike, 4> strikes;  // unused ones have no level
};

// A metal partial set for coins and bells: the struck bar's ratios, not a string's.
constexpr std::array<float, 3> kMetal = {1.0f, 2.76f, 5.40f};
constexpr std::array<float, 3> kBell = {1.0f, 2.0f, 3.01f};
constexpr std::array<float, 3> kPure = {1.0f, 0.0f, 0.0f};
constexpr std::array<float, 3> kBody = {1.0f, 1.5f, 0.0f};

// clang-format off
constexpr SoundLook kSounds[] = {
    // A blow landing: a low thump falling in pitch, a dull smack and a puff of noise.
    {"hurt", 0.20f, 0.50f, {{
        {0.000f, 170.0f, 55.0f, 0.12f, 18.0f, 1.00f, 0.00f, 0.0f, 0.0f, kBody},
        {0.000f, 420.0f, 180.0f, 0.05f, 40.0f, 0.35f, 0.70f, 45.0f, 0.25f, kPure},
    }}},
    // Coins dropping: three bright clinks of slightly different pitches.
    {"coins", 0.55f, 0.50f, {{
        {0.000f, 2093.0f, 2093.0f, 0.0f, 14.0f, 1.00f, 0.25f, 300.0f, 0.9f, kMetal},
        {0.075f, 2489.0f, 2489.0f, 0.0f, 16.0f, 0.80f, 0.20f, 300.0f, 0.9f, kMetal},
        {0.160f, 2349.0f, 2349.0f, 0.0f, 12.0f, 0.70f, 0.20f, 300.0f, 0.9f, kMetal},
    }}},
    // A soft click: a short damped tick.
    {"click", 0.05f, 0.30f, {{
        {0.000f, 1900.0f, 1400.0f, 0.02f, 110.0f, 1.00f, 0.30f, 400.0f, 0.5f, kPure},
    }}},
    // A buy: a coin set down on the counter and a bright two-note ring rising over it.
    {"buy", 0.45f, 0.50f, {{
        {0.000f, 1568.0f, 1568.0f, 0.0f, 22.0f, 0.80f, 0.30f, 250.0f, 0.8f, kMetal},
        {0.060f, 1760.0f, 1760.0f, 0.0f, 9.0f, 0.90f, 0.0f, 0.0f, 0.0f, kBell},
        {0.130f, 2637.0f, 2637.0f, 0.0f, 8.0f, 0.80f, 0.0f, 0.0f, 0.0f, kBell},
    }}},
    // A refusal: a dull, low knock on wood that sinks and dies at once, with no ring to it.
    {"dull", 0.22f, 0.45f, {{
        {0.000f, 150.0f, 95.0f, 0.10f, 26.0f, 1.00f, 0.35f, 60.0f, 0.10f, kBody},
        {0.030f, 130.0f, 85.0f, 0.08f, 30.0f, 0.60f, 0.20f, 60.0f, 0.10f, kBody},
    }}},
    // A chime: a rising arpeggio of bells.
    {"chime", 1.10f, 0.50f, {{
        {0.000f, 1046.5f, 1046.5f, 0.0f, 4.0f, 1.00f, 0.0f, 0.0f, 0.0f, kBell},
        {0.090f, 1318.5f, 1318.5f, 0.0f, 4.0f, 0.90f, 0.0f, 0.0f, 0.0f, kBell},
        {0.180f, 1568.0f, 1568.0f, 0.0f, 4.0f, 0.85f, 0.0f, 0.0f, 0.0f, kBell},
        {0.270f, 2093.0f, 2093.0f, 0.0f, 3.5f, 0.80f, 0.0f, 0.0f, 0.0f, kBell},
    }}},
};
// clang-format on

constexpr float kEdge = 0.004f;  // seconds of fade at both ends, so no sound starts or stops with a click

const SoundLook* Find(std::string_view name) {
    for (const SoundLook& s : kSounds) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

void Play(const Strike& strike, int rate, std::vector<float>& out) {
    const auto r = static_cast<float>(rate);
    const auto first = static_cast<std::size_t>(strike.start * r);
    // The envelopes fall by a fixed factor a sample: the tone's, each partial's (higher partials
    // are quieter and die sooner) and the noise's.
    float tone = strike.level;
    const float toneFall = std::exp(-strike.decay / r);
    std::array<float, 3> partial{};
    std::array<float, 3> partialFall{};
    float weight = 1.0f;
    for (std::size_t k = 0; k < partial.size(); ++k) {
        partial[k] = weight;
        partialFall[k] = std::exp(-strike.decay * static_cast<float>(k) * 0.8f / r);
        weight *= 0.5f;
    }
    float noise = strike.noise;
    const float noiseFall = std::exp(-strike.noiseDecay / r);
    std::array<float, 3> phases{};
    std::uint32_t seed = 0x9e3779b9u ^ static_cast<std::uint32_t>(strike.fromHz);
    float low = 0.0f;  // the noise after a one-pole low-pass
    float hz = strike.fromHz;
    for (std::size_t i = first; i < out.size(); ++i) {
        const float t = static_cast<float>(i - first) / r;
        // The pitch glides along a curve of equal musical steps, then holds.
        if (strike.glide > 0.0f && t <= strike.glide) hz = strike.fromHz * std::pow(strike.toHz / strike.fromHz, t / strike.glide);
        float wave = 0.0f;
        for (std::size_t k = 0; k < phases.size(); ++k) {
            const float f = hz * strike.partials[k];
            if (f <= 0.0f || f >= r * 0.45f) continue;  // nothing above what the rate can carry
            phases[k] = std::fmod(phases[k] + f / r, 1.0f);
            wave += partial[k] * std::sin(phases[k] * 2.0f * std::numbers::pi_v<float>);
            partial[k] *= partialFall[k];
        }
        seed = seed * 1664525u + 1013904223u;
        const float white = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
        low += (0.05f + 0.9f * strike.brightness) * (white - low);
        out[i] += tone * wave + noise * low;
        tone *= toneFall;
        noise *= noiseFall;
    }
}

}  // namespace

std::span<const std::string_view> SoundNames() {
    static constexpr std::array<std::string_view, std::size(kSounds)> names = [] {
        std::array<std::string_view, std::size(kSounds)> n{};
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = kSounds[i].name;
        return n;
    }();
    return names;
}

std::vector<std::int16_t> SynthesiseSound(std::string_view name, int rate) {
    const SoundLook* look = Find(name);
    if (look == nullptr || rate <= 0 || rate > 384000) return {};
    std::vector<float> mix(static_cast<std::size_t>(look->seconds * static_cast<float>(rate)), 0.0f);
    for (const Strike& strike : look->strikes) {
        if (strike.level > 0.0f || strike.noise > 0.0f) Play(strike, rate, mix);
    }
    // The edges fade in and out, and then an offset shaped as that fade is taken away: the mean
    // is 0 and the ends stay silent.
    const auto edge = static_cast<float>(rate) * kEdge;
    double sum = 0.0;
    double window = 0.0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const float w = std::fmin(1.0f, std::fmin(static_cast<float>(i), static_cast<float>(mix.size() - 1 - i)) / edge);
        mix[i] *= w;
        sum += static_cast<double>(mix[i]);
        window += static_cast<double>(w);
    }
    const auto offset = static_cast<float>(window > 0.0 ? sum / window : 0.0);
    float loudest = 0.0f;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const float w = std::fmin(1.0f, std::fmin(static_cast<float>(i), static_cast<float>(mix.size() - 1 - i)) / edge);
        mix[i] -= offset * w;
        loudest = std::fmax(loudest, std::fabs(mix[i]));
    }
    const float gain = loudest > 0.0f ? look->peak / loudest : 0.0f;
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(mix[i] * gain, -1.0f, 1.0f) * 32767.0f));
    }
    return out;
}

}  // namespace tf
