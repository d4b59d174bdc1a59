/*
 * Checks that the player's sound setting drives both the picture on the sound button and the
 * mixer's "volume". The setting is the shared state: a press only flips it in the player, and the
 * next frame carries it over to the sprite and the volume, 0 for on and -80 for off. A test
 * therefore has to run a frame before it looks at either of them.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "state/Player.h"
#include "ui/SoundManager.h"

namespace tf {
namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        GameObject& game = engine.CreateObject("GameManager");
        player = &game.AddComponent<Player>();
        sound = &game.AddComponent<SoundManager>();
        sound->player = player;
        sound->audioMixer = &engine.mixer();
        sound->soundOn = &engine.sprites().Add("SoundOn");
        sound->soundOff = &engine.sprites().Add("SoundOff");
        sound->soundImage = &engine.CreateObject("SoundButton").AddElement<Image>();
        // The references are all filled in before this call and the first frame, so the manager
        // does not meet a null one.
        engine.AwakePending();
    }
    void Frame() { engine.RunFrame(1.0f / 60.0f); }
    float Volume() { return engine.mixer().GetFloat("volume"); }

    Engine engine;
    Player* player = nullptr;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, TheButtonSwitchesTheSoundFromTheNextFrame) {
    player->soundState = true;
    Frame();
    EXPECT_EQ(sound->soundImage->sprite(), sound->soundOn);
    EXPECT_EQ(Volume(), 0.0f);
    sound->SoundButtonPressed();
    EXPECT_FALSE(player->soundState);
    EXPECT_EQ(Volume(), 0.0f);  // not yet
    Frame();
    EXPECT_EQ(sound->soundImage->sprite(), sound->soundOff);
    EXPECT_EQ(Volume(), -80.0f);
    // Twice between two frames is no change at all.
    sound->SoundButtonPressed();
    sound->SoundButtonPressed();
    Frame();
    EXPECT_FALSE(player->soundState);
    EXPECT_EQ(sound->soundImage->sprite(), sound->soundOff);
    EXPECT_EQ(Volume(), -80.0f);
}

TEST_F(SoundManagerTest, SoundOffHoldsFromTheFirstFrameAndOverridesAnyOtherVolume) {
    player->soundState = false;
    Frame();
    EXPECT_EQ(sound->soundImage->sprite(), sound->soundOff);
    EXPECT_EQ(Volume(), -80.0f);
    // Volume and sprite are changed behind the manager's back while the setting stays off. The
    // next frame restores both, which would fail if the manager acted only when the setting
    // changes.
    engine.mixer().SetFloat("volume", -10.0f);
    sound->soundImage->SetSprite(nullptr);
    Frame();
    EXPECT_EQ(Volume(), -80.0f);
    EXPECT_EQ(sound->soundImage->sprite(), sound->soundOff);
}

}  // namespace
}  // namespace tf
