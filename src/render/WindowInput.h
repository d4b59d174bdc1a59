#pragma once
// What the player does with pointers and keys, in canvas units, turned into button presses,
// typing into the focused text input and scrolling. Each pointer (the mouse, or every finger on
// a touch screen, up to kMostPointers at once) presses on its own; one of them drives a drag. It
// keeps the pointers' state in the renderer's look (hover, pressed, focus, caret) and says when
// that look changed.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/Engine.h"
#include "render/SceneRenderer.h"
#include "render/SessionListener.h"

namespace tf {

// Typing into a text input: whole UTF-8 characters, no more than its limit.
void TypeInto(TextInput& input, std::string_view typed);
// Removes the last character (all its bytes).
void EraseLast(TextInput& input);

class WindowInput {
public:
    WindowInput(Engine& engine, SceneRenderer& look) : engine_(engine), look_(look) {}

    static constexpr std::size_t kMostPointers = 5;  // fingers at once; more are not heard

    // A pointer by its platform's id: the mouse and a script's taps are pointer 0.
    void PointerDown(float x, float y, int pointer = 0);
    void PointerMove(float x, float y, int pointer = 0);
    // True when the release pressed a button (and its operations ran).
    bool PointerUp(float x, float y, int pointer = 0);
    void Wheel(float x, float y, float notches);  // positive notches scroll towards the top
    // Moves the scroll view under the point by delta canvas units (positive towards the end), as
    // a wheel or a drag does.
    void ScrollAt(float x, float y, float delta);
    void PointerLeft();
    // A key pressed, by its name ("Space", "Return", "A"); not called for held-key repeats of
    // hotkeys, so holding a key does not tap for the player. Escape, and a phone's back ("AC
    // Back"), close the topmost window where no button is bound to them; true when a button ran.
    // Tab and "Shift+Tab" move the keyboard's focus (Engine::keyFocus) on and back, also out of a
    // text input; Enter or Space presses the focused button, Space strikes as its hotkey says
    // when nothing is focused.
    bool Key(std::string_view name, bool repeat);
    void Text(std::string_view typed);

    // Once something in the scene changed: forgets buttons, inputs and views that are gone or
    // hidden, so no stale pointer is used.
    void ForgetHidden();
    // Blinks the caret; true when the look changed and the frame must be drawn again.
    bool Tick(float dt);
    bool TakeLookChange();
    // Whether the platform should deliver typed text (a text input has focus).
    bool wantsText() const { return look_.focused != nullptr; }
    // The text input typing goes into, or null.
    TextInput* typingInto() const { return focused_; }
    // Hears every tap, scroll, shortcut key and typing from now on; null for none.
    void SetListener(SessionListener* listener) { listener_ = listener; }

private:
    struct Touch {
        int pointer = 0;
        bool down = false;
        Button* pressed = nullptr;  // what it pressed and still holds
        // The topmost window's backdrop, when it went down there: let go there, it closes the
        // window. Only compared, never read, so a window gone meanwhile is harmless.
        const GameObject* backdrop = nullptr;
        std::uint32_t order = 0;    // when it went down: the latest held press shows
    };

    Touch* Find(int pointer);
    // The backdrop of the topmost window, when the hit is on it and on no button.
    const GameObject* BackdropOf(const SceneRenderer::Hit& hit) const;
    // The look shows the press of the latest pointer still holding one.
    void ShowPressed();
    void Hover(Button* button);
    void Focus(TextInput* input);
    // Tab's move of the keyboard's focus; a text input reached takes the typing.
    void MoveFocus(bool forward);
    // The view moves by delta; (x, y) is where on the canvas it was moved, as a listener hears it.
    void ScrollBy(ScrollView& view, const GameObject& object, float delta, float x, float y);

    Engine& engine_;
    SceneRenderer& look_;
    TextInput* focused_ = nullptr;  // the look's focus, as the input that typing changes
    std::array<Touch, kMostPointers> touches_{};
    std::uint32_t downs_ = 0;
    ScrollView* dragging_ = nullptr;
    int dragPointer_ = 0;  // the pointer that drives the drag
    float dragScale_ = 1.0f;
    float downX_ = 0.0f;
    float downY_ = 0.0f;
    float lastY_ = 0.0f;
    bool dragged_ = false;
    float caretTime_ = 0.0f;
    bool lookChanged_ = false;
    SessionListener* listener_ = nullptr;
};

}  // namespace tf
