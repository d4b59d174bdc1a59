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
    bool touchable = true;  // a tap on it stops at it; a shade laid over the scene lets taps through
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

// How a front end last fitted a label's text into its box: what it measured it for, and the size
// and text it draws. Kept with the label, so an unchanged text in an unchanged box is measured
// once; only the renderer reads and writes it.
struct FittedText {
    std::uint64_t revision = 0;  // the label's text revision it was fitted to; 0: never fitted
    float width = 0.0f;
    float height = 0.0f;
    float fontSize = 0.0f;
    float measureScale = 0.0f;
    bool bold = false;
    bool wrap = false;

    float size = 0.0f;  // the size it is drawn at
    bool elided = false;
    std::string text;  // the shortened text drawn instead of the whole one, when elided
};

class Label : public ElementOf<Label> {
public:
    // The whole text, whatever its drawing shows of it.
    const std::string& text() const { return text_; }
    // Copies into the label's own buffer, so rewriting the same text every frame allocates nothing.
    void SetText(std::string_view text);
    // Grows with every change of the text.
    std::uint64_t revision() const { return revision_; }

    float fontSize = 16.0f;
    bool bold = false;
    Color color;
    TextAlign align = TextAlign::Left;
    bool wrap = false;
    mutable FittedText fitted;

private:
    std::string text_;
    std::uint64_t revision_ = 1;
};

class Image : public ElementOf<Image> {
public:
    const Sprite* sprite() const { return sprite_; }
    const Color& tint() const { return tint_; }
    void SetSprite(const Sprite* sprite);
    void SetTint(const Color& tint);

    bool touchable = true;  // a tap on the picture stops at it; effects let taps through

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
    std::string hotkey;      // a key name such as "Space"; empty for none
    std::string clickSound;  // the sound a press makes; empty for none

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

// How a clip moves its object (and all in it) while it plays; drawn by the front end.
enum class Motion : std::uint8_t {
    None,
    Shake,    // swings from side to side
    Pulse,    // grows and shrinks back
    Rise,     // rises by the travel fading out, then fades in again in its place
    FadeOut,  // fades away
    FadeIn,   // fades in
    Recoil,   // knocked back and flashing red, then back in place
    Fall,     // drops by the travel, shrinking and fading
    Float,    // pops up, rises by the travel and fades away
    Fly,      // thrown along the travel, falling and fading
    Appear,   // grows into place as it fades in
};

struct AnimationEvent {
    float time = 0.0f;
    std::function<void()> call;
};

struct AnimationClip {
    AnimationClip(std::string trigger_, float duration_, Motion motion_ = Motion::None,
                  std::vector<AnimationEvent> events_ = {}, float dx_ = 0.0f, float dy_ = 0.0f, std::string sound_ = {})
        : trigger(std::move(trigger_)),
          duration(duration_),
          motion(motion_),
          events(std::move(events_)),
          dx(dx_),
          dy(dy_),
          sound(std::move(sound_)) {}

    std::string trigger;  // the trigger that starts this clip
    float duration;
    Motion motion;
    std::vector<AnimationEvent> events;
    float dx;  // the travel of the motions that move, in canvas units
    float dy;
    std::string sound;  // played as the clip starts; empty for none
};

// The trigger an animator is given when its object comes into view (it, or an object that holds
// it, is shown): a clip of this name is the object's transition as it appears.
inline constexpr std::string_view kAppearTrigger = "appear";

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
