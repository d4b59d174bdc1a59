/*
 * Carries out what the elements do beyond holding values. Setters compare first and mark the scene
 * for redrawing only on a real change, while presses, sounds and clip starts reach the audio
 * output through the owning object's engine. An animator keeps one pending flag per clip; Step
 * advances the playing clip, then consumes the flags.
 */
#include "engine/Elements.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace tf {

// An element no object holds yet has no engine to tell, so its setters still work and simply mark
// nothing.
void Element::MarkChanged() const {
    if (owner_ != nullptr) owner_->engine().MarkVisualChange();
}

void Label::SetText(std::string_view text) {
    if (text_ == text) return;
    text_.assign(text);
    ++revision_;
    MarkChanged();
}

void Image::SetSprite(const Sprite* sprite) {
    if (sprite_ == sprite) return;
    sprite_ = sprite;
    MarkChanged();
}

void Image::SetTint(const Color& tint) {
    if (tint_ == tint) return;
    tint_ = tint;
    MarkChanged();
}

void Button::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    MarkChanged();
}

// A refused press is silent, because both checks come before the sound; the sound then goes out
// before the operations run.
bool Button::Press() {
    if (!interactable_ || !gameObject().activeInHierarchy()) return false;
    if (!clickSound.empty()) {
        if (AudioOutput* out = gameObject().engine().audioOutput()) out->Play(clickSound);
    }
    for (std::size_t i = 0; i < onClick.size(); ++i) onClick[i]();
    return true;
}

void Bar::SetMaxValue(float max) {
    if (max_ == max) return;
    max_ = max;
    MarkChanged();
}

void Bar::SetValue(float value) {
    if (value_ == value) return;
    value_ = value;
    MarkChanged();
}

void TextInput::SetText(std::string_view text) {
    if (text_ == text) return;
    text_.assign(text);
    MarkChanged();
}

void ScrollView::SetOffset(float offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    MarkChanged();
}

// Counts the play even when there is no audio output.
void SoundSource::Play() {
    ++playCount_;
    if (AudioOutput* out = gameObject().engine().audioOutput()) out->Play(clip);
}

void Animator::AddClip(AnimationClip clip) {
    clips_.push_back(std::move(clip));
    pending_.push_back(false);
}

// When two clips share a trigger the first added wins; callers take -1 as nothing to do.
int Animator::IndexOf(std::string_view trigger) const {
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i].trigger == trigger) return static_cast<int>(i);
    }
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    const int i = IndexOf(name);
    if (i >= 0) pending_[static_cast<std::size_t>(i)] = true;
}

void Animator::ResetTrigger(std::string_view name) {
    const int i = IndexOf(name);
    if (i >= 0) pending_[static_cast<std::size_t>(i)] = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = IndexOf(name);
    return i >= 0 && pending_[static_cast<std::size_t>(i)];
}

// Takes events after `from` up to and including `to`, so steps that meet at 0.3 fire an event at
// 0.3 once. A starting clip includes `from`, or its events at 0 would be lost.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimationClip& clip = clips_[static_cast<std::size_t>(playing_)];
    for (const AnimationEvent& e : clip.events) {
        const bool after = includeFrom ? e.time >= from : e.time > from;
        if (after && e.time <= to && e.call) e.call();
    }
}

void Animator::Step(float dt) {
    if (playing_ >= 0) {
        const float from = time_;
        const float duration = clips_[static_cast<std::size_t>(playing_)].duration;
        time_ += dt;
        // The window stops at the duration: with 0.5 long, time 0.4 and dt 0.2, it covers 0.4 to
        // 0.5.
        FireEvents(from, time_ < duration ? time_ : duration, false);
        if (time_ >= duration) playing_ = -1;
        MarkChanged();
    }
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (!pending_[i]) continue;
        // Cleared before the events run, so an event can set the same trigger again for the next
        // step. With several triggers set, the last clip stays playing; earlier ones give only
        // their sound and their events at 0.
        pending_[i] = false;
        playing_ = static_cast<int>(i);
        time_ = 0.0f;
        MarkChanged();
        if (!clips_[i].sound.empty()) {
            if (AudioOutput* out = gameObject().engine().audioOutput()) out->Play(clips_[i].sound);
        }
        FireEvents(0.0f, 0.0f, true);
    }
}

void AudioMixer::SetFloat(std::string_view name, float value) {
    for (auto& [key, v] : params_) {
        if (key == name) {
            v = value;
            return;
        }
    }
    params_.emplace_back(std::string(name), value);
}

// A name that was never set reads as 0, just like a stored 0.
float AudioMixer::GetFloat(std::string_view name) const {
    for (const auto& [key, v] : params_) {
        if (key == name) return v;
    }
    return 0.0f;
}

}  // namespace tf
