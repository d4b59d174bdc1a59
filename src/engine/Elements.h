#pragma once
// The interface elements that objects carry: label, panel, image, button, bar, text input,
// animator and sound source. They hold what a front end draws and plays; a change to anything
// visible marks the scene for redrawing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class GameObject;
class Engine;
struct Sprite;

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

// 0xRRGGBBAA as a colour.
constexpr Color Rgba(std::uint32_t rgba) {
    return {static_cast<float>((rgba >> 24) & 0xff) / 255.0f, static_cast<float>((rgba >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgba >> 8) & 0xff) / 255.0f, static_cast<float>(rgba & 0xff) / 255.0f};
}

class Element {
public:
    virtual ~Element() = default;
    virtual std::unique_ptr<Element> Clone() const = 0;
    GameObject& gameObject() const { return *owner_; }

protected:
    void MarkChanged() const;

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

template <class T>
class ElementOf : public Element {
public:
    std::unique_ptr<Element> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

// A background: colour, rounded corners, border, and an optional picture. Colours are the
// scene's to choose: the defaults are plain white, or clear where nothing need show.
class Panel : public ElementOf<Panel> {
public:
    Color color;
    float radius = 0.0f;
    Color borderColor = Rgba(0x00000000);
    float borderWidth = 0.0f;
    const Sprite* sprite = nullptr;
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

class Label : public ElementOf<Label> {
public:
    const std::string& text() const { return text_; }
    // Copies into the label's own buffer, so rewriting the same text every frame allocates nothing.
    void SetText(std::string_view text);

    float fontSize = 16.0f;
    bool bold = false;
    Color color;
    TextAlign align = TextAlign::Left;
    bool wrap = false;

private:
    std::string text_;
};

class Image : public ElementOf<Image> {
public:
    const Sprite* sprite() const { return sprite_; }
    const Color& tint() const { return tint_; }
    void SetSprite(const Sprite* sprite);
    void SetTint(const Color& tint);

private:
    const Sprite* sprite_ = nullptr;
    Color tint_;
};

class Button : public ElementOf<Button> {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Runs the bound operations, as a player's tap does; false when the button is hidden or
    // not interactable, and then nothing runs.
    bool Press();

    std::vector<std::function<void()>> onClick;
    std::string hotkey;  // a key name such as "Space"; empty for none

private:
    bool interactable_ = true;
};

class Bar : public ElementOf<Bar> {
public:
    float maxValue() const { return max_; }
    float value() const { return value_; }
    void SetMaxValue(float max);
    void SetValue(float value);

    Color fillColor;
    Color backColor = Rgba(0x00000000);

private:
    float max_ = 1.0f;
    float value_ = 0.0f;
};

class TextInput : public ElementOf<TextInput> {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string_view text);

    std::size_t characterLimit = 0;  // 0: no limit, else at most this many characters
    std::string placeholder;
    float fontSize = 20.0f;
    Color color;
    Color focusColor;  // the border drawn while it has the focus

private:
    std::string text_;
};

// A viewport whose children scroll vertically when they are taller than it; the front end moves
// the offset with the wheel or a drag.
class ScrollView : public ElementOf<ScrollView> {
public:
    float offset() const { return offset_; }
    void SetOffset(float offset);

    float contentHeight = 0.0f;  // the height of what scrolls, in canvas units

private:
    float offset_ = 0.0f;
};

class SoundSource : public ElementOf<SoundSource> {
public:
    void Play();
    int playCount() const { return playCount_; }

    std::string clip;

private:
    int playCount_ = 0;
};

// How a clip moves the picture while it plays; drawn by the front end.
enum class Motion : std::uint8_t { None, Shake, Pulse, Rise, FadeOut, Burst };

struct AnimationEvent {
    float time = 0.0f;
    std::function<void()> call;
};

struct AnimationClip {
    std::string trigger;  // the trigger that starts this clip
    float duration = 0.5f;
    Motion motion = Motion::None;
    std::vector<AnimationEvent> events;
};

// Named triggers start clips. A trigger fired once or several times is consumed once, in the
// frame's animator step; a reset before then cancels it.
class Animator : public ElementOf<Animator> {
public:
    void AddClip(AnimationClip clip);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Advances the playing clip, then starts the clips of the set triggers.
    void Step(float dt);

    const AnimationClip* playing() const {
        return playing_ < 0 ? nullptr : &clips_[static_cast<std::size_t>(playing_)];
    }
    float playTime() const { return time_; }

private:
    int IndexOf(std::string_view trigger) const;
    void FireEvents(float from, float to, bool includeFrom);

    std::vector<AnimationClip> clips_;
    std::vector<bool> pending_;
    int playing_ = -1;
    float time_ = 0.0f;
};

// The audio mixer with its named float parameters ("volume", in decibels).
class AudioMixer {
public:
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

private:
    std::vector<std::pair<std::string, float>> params_;
};

}  // namespace tf
