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
    // What scripted play and the scene data call this class and its fields and operations.
    // The spellings are frozen (docs/architecture.md): a member may be renamed, its name here not.
    struct Names {
        static constexpr std::string_view kClass = "SoundManager";
        static constexpr std::string_view player = "player";
        static constexpr std::string_view audioMixer = "audioMixer";
        static constexpr std::string_view soundOn = "soundOn";
        static constexpr std::string_view soundOff = "soundOff";
        static constexpr std::string_view soundImage = "soundImage";
        static constexpr std::string_view SoundButtonPressed = "SoundButtonPressed";
    };

    SoundManager() {
        UpdateOnChangeOnly();
        ReportsRecordWrites();  // only its presses write it
        IgnoresBusiestRecordField();
    }
    std::string_view ClassName() const override { return Names::kClass; }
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
