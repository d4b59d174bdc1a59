#include "engine/Elements.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>

#include "base/Utf8.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace tf {

void Element::MarkChanged() const {
    if (owner_ != nullptr) owner_->engine().MarkChangeOf(*owner_);
}

void Label::SetText(std::string_view text) {
    form_ = nullptr;
    lasting_ = nullptr;
    if (text_ == text) return;
    text_.assign(text);
    ++revision_;
    MarkChanged();
}

void Label::Remember(std::string_view text) {
    SetText(text);
    lasting_ = text.data();
}

void Label::Rewrite(double number, NumberForm form) {
    lasting_ = nullptr;
    form_ = form;
    numberBits_ = std::bit_cast<std::uint64_t>(number);
    next_.clear();
    form(next_, number);
    // Another number can make the same text (1500.1 and 1500.2 are both "1.50K"): only a new text
    // is a change to draw.
    if (next_ == text_) return;
    text_.swap(next_);
    ++revision_;
    MarkChanged();
}

void ScrollView::ScrollTo(float offset, float viewHeight) {
    SetOffset(std::clamp(offset, 0.0f, std::fmax(0.0f, contentHeight - viewHeight)));
}

bool Button::Press() {
    if (!interactable_ || !gameObject().activeInHierarchy()) return false;
    gameObject().engine().MarkStateChange();
    if (!clickSound.empty()) {
        if (AudioOutput* out = gameObject().engine().audioOutput()) out->Play(clickSound);
    }
    for (std::size_t i = 0; i < onClick.size(); ++i) onClick[i]();
    return true;
}

namespace {

// The first `count` characters of UTF-8 text (all of it for a count of 0, no limit).
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    if (count == 0) return text;
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsUtf8Continuation(static_cast<unsigned char>(text[i]))) continue;
        if (seen == count) return text.substr(0, i);
        ++seen;
    }
    return text;
}

}  // namespace

void TextInput::SetText(std::string_view text) {
    // The limit holds however the text comes: typed, pasted, the page's field or a script's type.
    text = FirstCharacters(text, characterLimit);
    if (text_ == text) return;
    text_.assign(text);
    MarkChanged();
}

// Counts the play even when there is no audio output.
void SoundSource::Play() {
    ++playCount_;
    if (AudioOutput* out = gameObject().engine().audioOutput()) out->Play(clip);
}

void Animator::AddClip(AnimationClip clip) {
    assert(clips_->size() < kMaxClips);
    if (clips_->size() >= kMaxClips) return;
    // A clone shares its original's clips until either gets one more.
    if (clips_.use_count() > 1) clips_ = std::make_shared<std::vector<AnimationClip>>(*clips_);
    clips_->push_back(std::move(clip));
}

int Animator::IndexOf(std::string_view trigger) const {
    for (std::size_t i = 0; i < clips_->size(); ++i) {
        if ((*clips_)[i].trigger == trigger) return static_cast<int>(i);
    }
    return -1;
}

void Animator::SetTrigger(std::string_view name) {
    const int i = IndexOf(name);
    if (i < 0) return;
    pending_ |= Bit(i);
    moveUntil_ = kNoMove;  // the next step starts it
    // Set on a template, or before the animator is on an object, it is woken as it is listed.
    if (slot_ != kUnlisted) gameObject().engine().Wake(*this);
}

void Animator::ResetTrigger(std::string_view name) {
    // Reset every frame while nothing is set (the monster's "hit" while it lies dead).
    if (pending_ == 0) return;
    const int i = IndexOf(name);
    if (i < 0) return;
    pending_ &= ~Bit(i);
    KeepMoveUntil();
    // Nothing left to play: out of the animator step, which then moves everything it looks at.
    if (!busy() && slot_ != kUnlisted) gameObject().engine().Sleep(*this);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const int i = IndexOf(name);
    return i >= 0 && (pending_ & Bit(i)) != 0;
}

void Animator::KeepMoveUntil() {
    if (playing_ < 0 || pending_ != 0) {
        moveUntil_ = kNoMove;
        return;
    }
    // What the next step would fire: the events after the time reached, up to the end.
    const AnimationClip& clip = (*clips_)[static_cast<std::size_t>(playing_)];
    float until = clip.duration;
    for (const AnimationEvent& e : clip.events) {
        if (e.call && e.time > time_ && e.time < until) until = e.time;
    }
    moveUntil_ = until;
}

void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimationClip& clip = (*clips_)[static_cast<std::size_t>(playing_)];
    for (const AnimationEvent& e : clip.events) {
        const bool after = includeFrom ? e.time >= from : e.time > from;
        if (after && e.time <= to && e.call) {
            Engine& engine = gameObject().engine();
            if (!e.quiet) engine.MarkStateChange();
            e.call();
            if (e.quiet) engine.CheckQuietRun("a quiet animation event");
        }
    }
}

void Animator::Advance(float dt) {
    if (playing_ >= 0) {
        const AnimationClip& clip = (*clips_)[static_cast<std::size_t>(playing_)];
        const float from = time_;
        const float duration = clip.duration;
        time_ += dt;
        if (!clip.events.empty()) FireEvents(from, time_ < duration ? time_ : duration, false);
        if (time_ >= duration) Stop();
    }
    // The set triggers start their clips in clip order; a clip's event may set a trigger again,
    // of a clip still to come or not.
    for (std::uint64_t ahead = pending_; ahead != 0;) {
        const int i = std::countr_zero(ahead);
        pending_ &= ~Bit(i);
        playing_ = i;
        time_ = 0.0f;
        const AnimationClip& clip = (*clips_)[static_cast<std::size_t>(i)];
        if (!clip.sound.empty()) {
            if (AudioOutput* out = gameObject().engine().audioOutput()) out->Play(clip.sound);
        }
        FireEvents(0.0f, 0.0f, true);
        ahead = pending_ & (~std::uint64_t{0} << i << 1);
    }
    KeepMoveUntil();
}

void AudioMixer::SetFloat(std::string_view name, float value) {
    for (auto& [key, v] : params_) {
        if (key == name) {
            if (std::bit_cast<std::uint32_t>(v) != std::bit_cast<std::uint32_t>(value) && changes_ != nullptr)
                ++*changes_;
            v = value;
            return;
        }
    }
    if (changes_ != nullptr) ++*changes_;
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
