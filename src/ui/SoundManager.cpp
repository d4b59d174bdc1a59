#include "ui/SoundManager.h"

#include "engine/Elements.h"
#include "state/Player.h"

namespace tf {

namespace {
// Attenuations of the mix in decibels: full level, and too quiet to hear.
constexpr float kVolumeOn = 0.0f;
constexpr float kVolumeOff = -80.0f;
}  // namespace

void SoundManager::SoundButtonPressed() { player->soundState = !player->soundState; }

// Written whenever anything changed (another write of the mixer counts), so a volume set
// anywhere else is put right at once.
void SoundManager::Update(float /*dt*/) {
    const bool on = player->soundState;
    soundImage->SetSprite(on ? soundOn : soundOff);
    audioMixer->SetFloat("volume", on ? kVolumeOn : kVolumeOff);
}

void SoundManager::Describe(Inspector& in) {
    in.Operation(Names::SoundButtonPressed, [this] { SoundButtonPressed(); });
}

}  // namespace tf
