// The game's synthesised sounds: clean at any rate, every sound the scene plays exists, and all of
// them reach the one audio output, which the front ends turn down with the mixer's volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "art/GameArt.h"
#include "art/Sounds.h"
#include "state/Player.h"
#include "tools/DumpSounds.h"

namespace tf {
namespace {

// Checks each sound as numbers, at two rates, then the requests that must yield no samples at all.
TEST(Sounds, EverySoundIsCleanAtEveryRate) {
    ASSERT_EQ(SoundNames().size(), 6u);
    for (const std::string_view name : SoundNames()) {
        SCOPED_TRACE(std::string(name));
        const std::vector<std::int16_t> full = SynthesiseSound(name, 44100);
        const std::vector<std::int16_t> half = SynthesiseSound(name, 22050);
        ASSERT_GT(full.size(), 1000u);
        // Half the rate gives half the samples; the tolerance of one allows for rounding an odd
        // length.
        EXPECT_NEAR(static_cast<double>(half.size()), static_cast<double>(full.size()) / 2.0, 1.0);
        double sum = 0.0;
        int peak = 0;
        for (const std::int16_t s : full) {
            sum += s;
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        // Loud enough to hear, never at full scale, centred, and silent at both ends.
        EXPECT_GT(peak, 32767 / 4);
        EXPECT_LT(peak, 32767 * 9 / 10);
        // The mean must stay within about 3.3 of zero, so the wave carries no constant offset.
        EXPECT_LT(std::fabs(sum / static_cast<double>(full.size())), 32767.0 * 1e-4);
        // A first or last sample far from zero would be heard as a click.
        EXPECT_LT(std::abs(static_cast<int>(full.front())), 64);
        EXPECT_LT(std::abs(static_cast<int>(full.back())), 64);
        EXPECT_EQ(SynthesiseSound(name, 44100), full) << "the same every time";
    }
    // An unknown name or a rate of zero or less gives an empty result, which the scene test below
    // relies on to find missing sounds.
    EXPECT_TRUE(SynthesiseSound("no such sound", 44100).empty());
    EXPECT_TRUE(SynthesiseSound("hurt", 0).empty());
    EXPECT_TRUE(SynthesiseSound("hurt", -44100).empty());
}

TEST(Sounds, AWavFileHoldsTheSamplesAfterItsHeader) {
    // Both extremes and -1 are included so that a lost sign or a clipped value would show.
    const std::vector<std::int16_t> samples = {0, 1, -1, 32767, -32768};
    const std::string wav = EncodeWav(samples, 22050);
    ASSERT_EQ(wav.size(), 44u + 10u);
    // Reads a little-endian number: 22050 is stored as the bytes 0x22, 0x56 and comes back as 0x22
    // + (0x56 << 8). The cast to unsigned char keeps bytes from 0x80 up from being sign-extended
    // over the higher ones.
    const auto word = [&wav](std::size_t at, std::size_t bytes) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(wav[at + i])) << (8 * i);
        return v;
    };
    EXPECT_EQ(wav.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own eight-byte start: 54 - 8 = 46.
    EXPECT_EQ(word(4, 4), wav.size() - 8);
    EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(word(20, 2), 1u);  // PCM
    EXPECT_EQ(word(22, 2), 1u);  // mono
    EXPECT_EQ(word(24, 4), 22050u);
    // Bytes per second: 22050 samples of two bytes on one channel.
    EXPECT_EQ(word(28, 4), 44100u);
    EXPECT_EQ(word(34, 2), 16u);
    EXPECT_EQ(wav.substr(36, 4), "data");
    EXPECT_EQ(word(40, 4), 10u);
    std::int16_t back[5];
    std::memcpy(back, wav.data() + 44, sizeof back);
    EXPECT_EQ(std::vector<std::int16_t>(back, back + 5), samples);
}

// Every sound the scene asks for, as the window would play it.
class HeardSounds final : public AudioOutput {
public:
    // Keeps a copy of the name, as a view may not outlive the call.
    void Play(std::string_view clip) override { played.emplace_back(clip); }
    std::vector<std::string> played;
};

class SceneSoundsTest : public test::GameTest {
protected:
    SceneSoundsTest() { engine.SetAudioOutput(&heard); }
    // heard is destroyed before the base fixture, so the engine must let go of it here or it would
    // keep a dangling pointer.
    ~SceneSoundsTest() override { engine.SetAudioOutput(nullptr); }
    HeardSounds heard;
};

// Visits the object first, then its children, to any depth.
void EachObject(const GameObject& object, const std::function<void(const GameObject&)>& visit) {
    visit(object);
    for (const auto& child : object.children()) EachObject(*child, visit);
}

TEST_F(SceneSoundsTest, EverySoundOfTheSceneIsOneTheArtHas) {
    Open();
    const GameArt art;
    int sources = 0;
    int clicking = 0;
    for (const auto& root : engine.roots()) {
        EachObject(*root, [&](const GameObject& o) {
            if (const SoundSource* s = o.GetElement<SoundSource>()) {
                ++sources;
                // Only whether samples come back matters here, so a low rate keeps the synthesis
                // short.
                EXPECT_FALSE(art.Sound(s->clip, 8000).empty()) << o.name() << " plays " << s->clip;
            }
            // A button with an empty clickSound is silent by choice and is not counted.
            if (const Button* b = o.GetElement<Button>(); b != nullptr && !b->clickSound.empty()) {
                ++clicking;
                EXPECT_FALSE(art.Sound(b->clickSound, 8000).empty()) << o.name() << " clicks " << b->clickSound;
            }
        });
    }
    EXPECT_EQ(sources, 2) << "the hurt and the coins";
    EXPECT_GE(clicking, 9) << "the tabs, the bulk switch and the windows' buttons at least";
}

TEST_F(SceneSoundsTest, TapsKillsAndButtonsAllSoundThroughTheOneOutput) {
    Open();
    Frame();
    Player& player = Get<Player>("Player");
    player.swordEquipped = true;
    // An attack this large lets a single press bring both the hit and the kill, hence hurt and
    // then coins.
    player.sword = 1e6;
    // Drops whatever opening the scene and its first frame played.
    heard.played.clear();
    EXPECT_TRUE(engine.FindComponent("Clicks")->gameObject().GetElement<Button>()->Press());
    EXPECT_EQ(Script({"frames 3", "click Upgrades.weponsButtonImage"}), (std::vector<std::string>{"ok"}));
    // Keeps the order in which clips were first heard and ignores repeats, so a clip played twice
    // does not fail the test but a wrong order does.
    std::vector<std::string> distinct;
    for (const std::string& s : heard.played) {
        if (std::find(distinct.begin(), distinct.end(), s) == distinct.end()) distinct.push_back(s);
    }
    EXPECT_EQ(distinct, (std::vector<std::string>{"hurt", "coins", "buy"}));
}

}  // namespace
}  // namespace tf
