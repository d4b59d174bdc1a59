#pragma once
// The interface elements that objects carry: label, panel, image, button, bar, text input,
// animator and sound source. They hold what a front end draws and plays; a change to anything
// visible marks the scene for redrawing.
#include <cstddef>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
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

// The same colour: the very same bits (two integer comparisons, as for a tint written every
// frame), or channels that compare equal (0 and -0).
inline bool SameColor(const Color& a, const Color& b) {
    struct Halves {
        std::uint64_t rg;
        std::uint64_t ba;
    };
    const auto x = std::bit_cast<Halves>(a);
    const auto y = std::bit_cast<Halves>(b);
    return (x.rg == y.rg && x.ba == y.ba) || a == b;
}

// 0xRRGGBBAA as a colour.
constexpr Color Rgba(std::uint32_t rgba) {
    return {static_cast<float>((rgba >> 24) & 0xff) / 255.0f, static_cast<float>((rgba >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgba >> 8) & 0xff) / 255.0f, static_cast<float>(rgba & 0xff) / 255.0f};
}

// The place in the engine's lists of a component or animator that is in none (one on a template).
inline constexpr std::size_t kUnlisted = ~std::size_t{0};

// What an element is, kept in it, so the engine and the front ends that look at every element of
// every frame tell the kinds apart without a cast.
enum class ElementKind : std::uint8_t { Panel, Label, Image, Button, Bar, TextInput, ScrollView, SoundSource, Animator };

class Element {
public:
    explicit Element(ElementKind kind) : kind_(kind) {}
    virtual ~Element() = default;
    virtual std::unique_ptr<Element> Clone() const = 0;
    GameObject& gameObject() const { return *owner_; }
    ElementKind kind() const { return kind_; }

protected:
    void MarkChanged() const;
    // A new value of something drawn.
    template <class T>
    void Change(T& field, const T& value) {
        field = value;
        MarkChanged();
    }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    ElementKind kind_;
};

template <class T, ElementKind Kind>
class ElementOf : public Element {
public:
    static constexpr ElementKind kKind = Kind;
    ElementOf() : Element(Kind) {}
    std::unique_ptr<Element> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

// The element as a T, or null when it is of another kind (or null).
template <class T>
T* As(Element* element) {
    return element != nullptr && element->kind() == T::kKind ? static_cast<T*>(element) : nullptr;
}
template <class T>
const T* As(const Element* element) {
    return element != nullptr && element->kind() == T::kKind ? static_cast<const T*>(element) : nullptr;
}

// A background: colour, rounded corners, border, and an optional picture. Colours are the
// scene's to choose: the defaults are plain white, or clear where nothing need show.
class Panel : public ElementOf<Panel, ElementKind::Panel> {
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
    bool bold = false;
    bool wrap = false;

    float size = 0.0f;  // the size it is drawn at
    bool elided = false;
    std::string text;  // the shortened text drawn instead of the whole one, when elided
};

class Label : public ElementOf<Label, ElementKind::Label> {
public:
    // How a number becomes a label's whole text: its words around it and the formatter's form. A
    // form must write the same text whenever it is given the same number.
    using NumberForm = void (*)(std::string& text, double number);

    // The whole text, whatever its drawing shows of it.
    const std::string& text() const { return text_; }
    // Copies into the label's own buffer, so rewriting the same text every frame allocates nothing.
    void SetText(std::string_view text);
    // A text that stays as it is, where it is, for as long as the label may show it (a name from a
    // table, a sprite's name): given the very same text again, the label does nothing at all.
    void SetLastingText(std::string_view text) {
        if (text.data() != lasting_ || text.size() != text_.size()) Remember(text);
    }
    // The text `form` writes for `number`; nothing at all when the label already shows that very
    // number (the same bits) in that form, so a label written every frame formats only on change.
    void SetNumber(double number, NumberForm form) {
        if (form != form_ || std::bit_cast<std::uint64_t>(number) != numberBits_) Rewrite(number, form);
    }
    // Writes its number again in its form, for a form that now writes another text (the player
    // chose another notation); a text set directly stays.
    void Reformat() {
        if (form_ != nullptr) Rewrite(std::bit_cast<double>(numberBits_), form_);
    }
    // Grows with every change of the text.
    std::uint64_t revision() const { return revision_; }

    float fontSize = 18.0f;  // in canvas units; a phone shows nothing under 16.6 readably
    bool bold = false;
    Color color;
    TextAlign align = TextAlign::Left;
    bool wrap = false;
    mutable FittedText fitted;

private:
    void Rewrite(double number, NumberForm form);
    void Remember(std::string_view text);

    std::string text_;
    std::string next_;  // where the next number's text is written; the two swap, so neither allocates
    std::uint64_t revision_ = 1;
    // The number and form the text was written from; none once a text is set directly.
    NumberForm form_ = nullptr;
    std::uint64_t numberBits_ = 0;
    const char* lasting_ = nullptr;  // where the lasting text shown lives; null for any other text
};

class Image : public ElementOf<Image, ElementKind::Image> {
public:
    const Sprite* sprite() const { return sprite_; }
    const Color& tint() const { return tint_; }
    // These and the setters below are written every frame, mostly with what is already there: the
    // comparison stays in line and only a change goes further.
    void SetSprite(const Sprite* sprite) {
        if (sprite_ != sprite) Change(sprite_, sprite);
    }
    void SetTint(const Color& tint) {
        if (!SameColor(tint_, tint)) Change(tint_, tint);
    }

    bool touchable = true;  // a tap on the picture stops at it; effects let taps through

private:
    const Sprite* sprite_ = nullptr;
    Color tint_;
};

class Button : public ElementOf<Button, ElementKind::Button> {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) {
        if (interactable_ != interactable) Change(interactable_, interactable);
    }
    // Runs the bound operations, as a player's tap does; false when the button is hidden or
    // not interactable, and then nothing runs.
    bool Press();

    std::vector<std::function<void()>> onClick;
    std::string hotkey;      // a key name such as "Space"; empty for none
    std::string clickSound;  // the sound a press makes; empty for none

private:
    bool interactable_ = true;
};

class Bar : public ElementOf<Bar, ElementKind::Bar> {
public:
    float maxValue() const { return max_; }
    float value() const { return value_; }
    void SetMaxValue(float max) {
        if (!(max_ == max)) Change(max_, max);
    }
    void SetValue(float value) {
        if (!(value_ == value)) Change(value_, value);
    }

    Color fillColor;
    Color backColor = Rgba(0x00000000);

private:
    float max_ = 1.0f;
    float value_ = 0.0f;
};

class TextInput : public ElementOf<TextInput, ElementKind::TextInput> {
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
class ScrollView : public ElementOf<ScrollView, ElementKind::ScrollView> {
public:
    float offset() const { return offset_; }
    void SetOffset(float offset) {
        if (!(offset_ == offset)) Change(offset_, offset);
    }
    // Sets the offset held between the top and the furthest the list scrolls in a view that tall.
    void ScrollTo(float offset, float viewHeight);

    float contentHeight = 0.0f;  // the height of what scrolls, in canvas units

private:
    float offset_ = 0.0f;
};

class SoundSource : public ElementOf<SoundSource, ElementKind::SoundSource> {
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
    // The call writes neither the player's record nor a change-driven component's field, and
    // changes only display-only objects (GameObject::MarkDisplayOnly) and animators: a monster's
    // damage, its next picture, the coins. It then wakes no change-driven component; any other
    // event counts as a state change. A build with TAPFORGE_FRAME_CHECKS holds it to the record.
    bool quiet = false;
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
class Animator : public ElementOf<Animator, ElementKind::Animator> {
public:
    // Clips beyond this many are refused (the game's animators have one to three).
    static constexpr std::size_t kMaxClips = 64;
    void AddClip(AnimationClip clip);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Playing a clip, or with a trigger set: what the animator step looks at.
    bool busy() const { return playing_ >= 0 || pending_ != 0; }
    const AnimationClip* playing() const {
        return playing_ < 0 ? nullptr : &(*clips_)[static_cast<std::size_t>(playing_)];
    }
    float playTime() const { return time_; }

private:
    int IndexOf(std::string_view trigger) const;
    void FireEvents(float from, float to, bool includeFrom);
    // The step of a clip that reaches an event or its end, or of set triggers, which start
    // their clips.
    void Advance(float dt);
    void Stop() {
        playing_ = -1;
        moveUntil_ = kNoMove;
    }
    // Keeps moveUntil_ for what plays and waits now.
    void KeepMoveUntil();
    static std::uint64_t Bit(int clip) { return std::uint64_t{1} << clip; }
    static constexpr float kNoMove = -std::numeric_limits<float>::infinity();

    friend class Engine;
    // Shared with the animator's clones, which are made by the dozen (a floating text per tap).
    std::shared_ptr<std::vector<AnimationClip>> clips_ = std::make_shared<std::vector<AnimationClip>>();
    std::uint64_t pending_ = 0;  // bit i: the trigger of clip i is set
    int playing_ = -1;
    float time_ = 0.0f;
    // A step that ends before this time only moves the playing clip on (time_ += dt): it is the
    // time of the clip's next event still to fire, or its end if sooner. Minus infinity while no
    // clip plays or a trigger waits, so that the step advances it in full. Most steps are such
    // moves (the coins, the floating texts, a clip between its events), and the step looks at
    // nothing else of them.
    float moveUntil_ = kNoMove;
    std::size_t slot_ = kUnlisted;  // its place in the engine's list of animators
};

// The audio mixer with its named float parameters ("volume", in decibels).
class AudioMixer {
public:
    // A new value of a parameter grows the counter, so what writes the mixer hears of others.
    explicit AudioMixer(std::uint64_t* changes = nullptr) : changes_(changes) {}
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

private:
    std::vector<std::pair<std::string, float>> params_;
    std::uint64_t* changes_;
};

}  // namespace tf
