#pragma once
// The sound toggle: the button flips Player's sound setting, and in every frame where something
// changed the setting picks the button's picture and the mixer's volume, so the saved choice
// holds from the first frame.
#include "engine/Component.h"

namespace tf {

class AudioMixer;
class Image;
class Player;
struct Sprite;

class SoundManager : public Component {
public:
    SoundManager() { UpdateOnChangeOnly(); }
    std::string_view ClassName() const override { return "SoundManager"; }
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // Takes effect on the next frame.
    void SoundButtonPressed();

    Player* player = nullptr;
    AudioMixer* audioMixer = nullptr;
    const Sprite* soundOn = nullptr;
    const Sprite* soundOff = nullptr;
    Image* soundImage = nullptr;
};

}  // namespace tf
