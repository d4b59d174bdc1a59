// The master gain from the mixer's "volume" in decibels, a silent start without a device, and
// sounds made from the art's samples once each.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "sdl/SdlAudio.h"

namespace tf {
namespace {

// Art with one sound, "beep", that counts what it is asked for.
class CountingArt final : public Assets {
public:
    Picture PaintSprite(std::string_view, int, int) const override { return {}; }
    std::vector<std::int16_t> Sound(std::string_view name, int rate) const override {
        // The counter is mutable because Sound is const; a name asked for twice would show as 2.
        ++asked[std::string(name)];
        lastRate = rate;
        // A tenth of a second if played as one channel, so 4410 samples at a rate of 44100; an
        // empty vector stands for a sound the art lacks.
        return name == "beep" ? std::vector<std::int16_t>(static_cast<std::size_t>(rate / 10), 1000)
                              : std::vector<std::int16_t>{};
    }
    mutable std::map<std::string, int> asked;
    mutable int lastRate = 0;
};

TEST(SdlAudioTest, GainOfDecibels) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Gain is 10^(dB/20), held to at most 1: -20 gives 0.1, -6 gives 0.501, and +6 stays at 1. NaN
    // has to come out as a real 0, since EXPECT_NEAR fails on a NaN result.
    const struct {
        float decibels;
        float gain;
    } cases[] = {{0.0f, 1.0f},    {6.0f, 1.0f}, {-20.0f, 0.1f}, {-6.0f, 0.501f}, {-80.0f, 0.0f},
                 {-200.0f, 0.0f}, {nan, 0.0f},  {-inf, 0.0f},   {inf, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(GainOfDecibels(c.decibels), c.gain, 1e-3) << c.decibels;
}

TEST(SdlAudioTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    // Set before SdlAudio is built, because SDL picks its audio driver from the environment when
    // audio starts.
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log log;
    const CountingArt art;
    {
        // The inner scope destroys the audio before the log is read, so lines written on closing
        // would be counted too.
        SdlAudio audio(art, log);
        EXPECT_FALSE(audio.open());
        audio.Play("hurt");
        AudioMixer mixer;
        mixer.SetFloat("volume", -80.0f);
        audio.Follow(mixer);
    }
    const auto lines = log.TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("silent"), std::string::npos);
    EXPECT_TRUE(art.asked.empty());
}

TEST(SdlAudioTest, EachSoundIsMadeFromTheArtOnceAndAMissingOneIsReportedOnce) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log log;
    const CountingArt art;
    {
        SdlAudio audio(art, log);
        ASSERT_TRUE(audio.open());
        for (int i = 0; i < 3; ++i) {
            audio.Play("beep");
            audio.Play("nothing");
        }
    }
    // Three plays of each name lead to one request each, so the empty answer is remembered as
    // well.
    EXPECT_EQ(art.asked, (std::map<std::string, int>{{"beep", 1}, {"nothing", 1}}));
    EXPECT_GT(art.lastRate, 0);
    const auto lines = log.TakeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"nothing\""), std::string::npos);
}

}  // namespace
}  // namespace tf
