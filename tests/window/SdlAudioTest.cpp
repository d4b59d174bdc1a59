// The master gain from the mixer's "volume" in decibels, and a silent start without a device.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "sdl/SdlAudio.h"

namespace tf {
namespace {

TEST(SdlAudioTest, GainOfDecibels) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float decibels;
        float gain;
    } cases[] = {{0.0f, 1.0f},    {6.0f, 1.0f}, {-20.0f, 0.1f}, {-6.0f, 0.501f}, {-80.0f, 0.0f},
                 {-200.0f, 0.0f}, {nan, 0.0f},  {-inf, 0.0f},   {inf, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(GainOfDecibels(c.decibels), c.gain, 1e-3) << c.decibels;
}

TEST(SdlAudioTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log log;
    {
        SdlAudio audio(log);
        EXPECT_FALSE(audio.open());
        audio.Play("hurt");
        AudioMixer mixer;
        mixer.SetFloat("volume", -80.0f);
        audio.Follow(mixer);
    }
    const auto lines = log.TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silent"), std::string::npos);
}

}  // namespace
}  // namespace tf
