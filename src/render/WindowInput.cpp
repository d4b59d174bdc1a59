#include "render/WindowInput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Utf8.h"

namespace tf {

namespace {

constexpr float kDragStart = 8.0f;    // canvas units a pointer moves before a press becomes a drag
constexpr float kWheelStep = 48.0f;   // canvas units per wheel notch
constexpr float kCaretPeriod = 1.0f;  // seconds of one caret blink, on for the first half

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !IsUtf8Continuation(static_cast<unsigned char>(c)); }));
}

}  // namespace

// Edits a copy and sets it once at the end. A limit of 0 means none; with a limit of 5, typing
// "xyz" after "abc" gives "abcxy".
void TypeInto(TextInput& input, std::string_view typed) {
    std::string text = input.text();
    std::size_t count = CharacterCount(text);
    for (std::size_t i = 0; i < typed.size();) {
        const Utf8Char c = DecodeUtf8(typed.substr(i));
        const std::string_view bytes = typed.substr(i, c.length);
        // Moves on before the checks below, so a skipped character cannot stall the loop.
        i += c.length;
        // Broken bytes and control characters (line breaks, tabs) never reach the text.
        if (!c.valid || c.codePoint < 0x20u || c.codePoint == 0x7fu) continue;
        if (input.characterLimit != 0 && count >= input.characterLimit) break;
        text.append(bytes);
        ++count;
    }
    input.SetText(text);
}

// Drops the continuation bytes, then the lead byte: C3 A9 goes as a whole. An empty text stays
// empty.
void EraseLast(TextInput& input) {
    std::string text = input.text();
    while (!text.empty() && IsUtf8Continuation(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (!text.empty()) text.pop_back();
    input.SetText(text);
}

const GameObject* WindowInput::BackdropOf(const SceneRenderer::Hit& hit) const {
    if (hit.button != nullptr || hit.target == nullptr) return nullptr;
    const ModalWindow* top = engine_.TopmostWindow();
    return top != nullptr && top->window == hit.target ? hit.target : nullptr;
}

WindowInput::Touch* WindowInput::Find(int pointer) {
    for (Touch& t : touches_) {
        if (t.down && t.pointer == pointer) return &t;
    }
    return nullptr;
}

void WindowInput::ShowPressed() {
    const Touch* latest = nullptr;
    for (const Touch& t : touches_) {
        if (t.down && t.pressed != nullptr && (latest == nullptr || t.order > latest->order)) latest = &t;
    }
    const Button* shown = latest != nullptr ? latest->pressed : nullptr;
    if (look_.pressed != shown) lookChanged_ = true;
    look_.pressed = shown;
}

void WindowInput::PointerDown(float x, float y, int pointer) {
    Touch* touch = Find(pointer);  // a pointer that went down again without coming up
    if (touch == nullptr) {
        for (Touch& t : touches_) {
            if (!t.down) {
                touch = &t;
                break;
            }
        }
    }
    if (touch == nullptr) return;  // more fingers than the game follows
    const SceneRenderer::Hit hit = look_.HitTest(engine_, x, y);
    Focus(hit.input);
    engine_.keyFocus().Clear();  // a pointer takes over from the keyboard's ring
    *touch = Touch{pointer, true, hit.button != nullptr && hit.button->interactable() ? hit.button : nullptr,
                   BackdropOf(hit), ++downs_};
    ShowPressed();
    // One pointer drives a drag: another finger going down leaves it alone.
    if (dragging_ == nullptr || dragPointer_ == pointer || Find(dragPointer_) == nullptr) {
        dragging_ = hit.scroll;
        dragPointer_ = pointer;
        dragScale_ = hit.scrollScale > 0.0f ? hit.scrollScale : 1.0f;
        downX_ = x;
        downY_ = y;
        lastY_ = y;
        dragged_ = false;
    }
}

void WindowInput::PointerMove(float x, float y, int pointer) {
    if (dragging_ != nullptr && pointer == dragPointer_) {
        if (!dragged_ && std::fabs(y - downY_) > kDragStart) {
            dragged_ = true;
            // A drag scrolls the list instead of pressing what it began on.
            if (Touch* touch = Find(pointer)) touch->pressed = nullptr;
            ShowPressed();
        }
        if (dragged_) ScrollBy(*dragging_, dragging_->gameObject(), (lastY_ - y) / dragScale_, downX_, downY_);
        lastY_ = y;
    }
    const SceneRenderer::Hit hit = look_.HitTest(engine_, x, y);
    Hover(hit.button != nullptr && hit.button->interactable() ? hit.button : nullptr);
}

bool WindowInput::PointerUp(float x, float y, int pointer) {
    if (pointer == dragPointer_) dragging_ = nullptr;
    Touch* touch = Find(pointer);
    if (touch == nullptr) return false;
    const Button* pressed = touch->pressed;
    const GameObject* backdrop = touch->backdrop;
    *touch = Touch{};
    ShowPressed();
    if (pressed == nullptr && backdrop == nullptr) return false;
    // A press counts when the pointer is let go over the same button, as with any button; what
    // it sets off (a floating text) may start where it landed.
    const SceneRenderer::Hit hit = look_.HitTest(engine_, x, y);
    // Down and up on the dim backdrop around the topmost window close it, as its close button.
    if (pressed == nullptr) {
        const bool closed = BackdropOf(hit) == backdrop && engine_.CloseTopmostWindow();
        if (closed && listener_ != nullptr) listener_->Tapped(x, y);
        return closed;
    }
    if (hit.button != pressed) return false;
    engine_.SetPressPoint(Point{x, y});
    const bool ran = hit.button->Press();
    engine_.SetPressPoint(std::nullopt);
    if (listener_ != nullptr) listener_->Tapped(x, y);
    return ran;
}

void WindowInput::Wheel(float x, float y, float notches) { ScrollAt(x, y, -notches * kWheelStep); }

void WindowInput::ScrollAt(float x, float y, float delta) {
    const SceneRenderer::Hit hit = look_.HitTest(engine_, x, y);
    if (hit.scroll != nullptr) ScrollBy(*hit.scroll, hit.scroll->gameObject(), delta, x, y);
}

void WindowInput::PointerLeft() { Hover(nullptr); }

bool WindowInput::Key(std::string_view name, bool repeat) {
    if (name == "AC Back") name = "Escape";  // a phone's back is the desktop's Escape
    if (name == "Keypad Enter") name = "Return";
    const bool tab = name == "Tab" || name == "Shift+Tab";
    const bool enter = name == "Return";
    if (focused_ != nullptr) {
        if (name == "Backspace") {
            EraseLast(*focused_);
            if (listener_ != nullptr) listener_->Typed(*focused_);
            return false;
        }
        if (!enter && name != "Escape" && !tab) return false;  // keys typed into an input never work as shortcuts
        Focus(nullptr);
        // Tab leaves the input for the next thing the keyboard can reach.
        if (tab) MoveFocus(name == "Tab");
        if (listener_ != nullptr) listener_->KeyPressed(name);
        return false;
    }
    // Holding Tab walks on; held Enter, Space and hotkeys press once.
    if (repeat && !tab) return false;
    KeyFocus& keys = engine_.keyFocus();
    bool ran = false;
    if (tab) {
        MoveFocus(name == "Tab");
    } else if (enter && keys.focusedInput() != nullptr) {
        Focus(keys.focusedInput());  // Enter on a focused input types into it again
    } else if ((enter || name == "Space") && keys.focused() != nullptr) {
        ran = keys.PressFocused();
    } else if (Button* button = look_.ButtonForKey(engine_, name)) {
        // A bound button first: the advert's screen, over everything, takes its own back key.
        ran = button->Press();
    } else if (name == "Escape") {
        ran = engine_.CloseTopmostWindow();
    }
    if (listener_ != nullptr) listener_->KeyPressed(name);
    return ran;
}

void WindowInput::MoveFocus(bool forward) {
    KeyFocus& keys = engine_.keyFocus();
    if (forward) {
        keys.Next();
    } else {
        keys.Previous();
    }
    // Reaching a text input is starting to type into it.
    if (TextInput* input = keys.focusedInput()) Focus(input);
}

void WindowInput::Text(std::string_view typed) {
    if (focused_ == nullptr) return;
    TypeInto(*focused_, typed);
    if (listener_ != nullptr) listener_->Typed(*focused_);
}

void WindowInput::ForgetHidden() {
    static_assert(kMostPointers == 5, "every pointer's press is asked about below");
    const unsigned shown = look_.ShownOf(engine_, {look_.hovered, focused_, dragging_, touches_[0].pressed, touches_[1].pressed,
                                                   touches_[2].pressed, touches_[3].pressed, touches_[4].pressed});
    if ((shown & 1u) == 0 && look_.hovered != nullptr) Hover(nullptr);
    if ((shown & 2u) == 0 && focused_ != nullptr) Focus(nullptr);
    if ((shown & 4u) == 0) dragging_ = nullptr;
    for (std::size_t i = 0; i < kMostPointers; ++i) {
        if ((shown & (8u << i)) == 0) touches_[i].pressed = nullptr;
    }
    ShowPressed();
}

bool WindowInput::Tick(float dt) {
    if (focused_ != nullptr) {
        caretTime_ = std::fmod(caretTime_ + dt, kCaretPeriod);
        const bool on = caretTime_ < kCaretPeriod * 0.5f;
        if (on != look_.caretOn) lookChanged_ = true;
        look_.caretOn = on;
    }
    return TakeLookChange();
}

bool WindowInput::TakeLookChange() {
    const bool changed = lookChanged_;
    lookChanged_ = false;
    return changed;
}

void WindowInput::Hover(Button* button) {
    if (look_.hovered == button) return;
    look_.hovered = button;
    lookChanged_ = true;
}

// Keeps focused_ and the look's focus equal, and restarts the blink so the caret shows at once.
void WindowInput::Focus(TextInput* input) {
    if (focused_ == input) return;
    focused_ = input;
    look_.focused = input;
    look_.caretOn = true;
    caretTime_ = 0.0f;
    lookChanged_ = true;
}

void WindowInput::ScrollBy(ScrollView& view, const GameObject& object, float delta, float x, float y) {
    if (!std::isfinite(delta)) return;
    view.ScrollTo(view.offset() + delta, object.rect().h);
    if (listener_ != nullptr) listener_->Scrolled(x, y, delta);
}

}  // namespace tf
