#include "web/WebAudio.h"

#include <algorithm>
#include <cmath>

extern "C" {
// library.js: keeps a clip's samples under the next number, plays one, sets the master gain.
void tf_js_clip_add(const float* samples, int count, int rate);
void tf_js_clip_play(int index);
void tf_js_gain(float gain);
}

namespace tf {

namespace {

constexpr float kSilentDecibels = -80.0f;

float Gain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0f;  // NaN too
    if (decibels >= 0.0f) return 1.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

}  // namespace

void WebAudio::Play(std::string_view clip) {
    auto it = std::find(known_.begin(), known_.end(), clip);
    if (it == known_.end()) {
        // Each clip is made once, when it is first played.
        const std::vector<std::int16_t> sound = assets_.Sound(clip, kRate);
        std::vector<float> samples(sound.size());
        for (std::size_t i = 0; i < sound.size(); ++i) samples[i] = static_cast<float>(sound[i]) / 32768.0f;
        if (samples.empty()) log_.Debug("There is no sound \"" + std::string(clip) + "\"");
        tf_js_clip_add(samples.data(), static_cast<int>(samples.size()), kRate);
        known_.emplace_back(clip);
        it = known_.end() - 1;
    }
    tf_js_clip_play(static_cast<int>(it - known_.begin()));
}

void WebAudio::Follow(const AudioMixer& mixer) {
    const float gain = Gain(mixer.GetFloat("volume"));
    if (gain == gain_) return;
    gain_ = gain;
    tf_js_gain(gain);
}

}  // namespace tf
