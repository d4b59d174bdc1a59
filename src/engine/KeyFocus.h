#pragma once
// The keyboard's focus: the one shown button or text input that Tab and Shift+Tab move to in
// reading order (top to bottom, left to right; a scrolling list's rows in their own order where
// the list lies), within the topmost window while one is open, and that Enter presses. Opening a
// window focuses nothing in it; closing it gives the focus back to what held it before. What is
// hidden or removed loses the focus at once, so no stale pointer is kept.
#include <vector>

namespace tf {

class Button;
class Element;
class Engine;
class GameObject;
class TextInput;

class KeyFocus {
public:
    explicit KeyFocus(Engine& engine) : engine_(engine) {}

    // Moves to the next (or previous) one in reading order, from the first (or last) when nothing
    // is focused, around at the end; nothing when nothing can be focused.
    void Next() { Move(true); }
    void Previous() { Move(false); }
    // Presses the focused button as a tap does; false when a text input or nothing is focused or
    // the press did nothing.
    bool PressFocused();
    void Clear() { Set(nullptr); }

    const Element* focused() const { return focused_; }
    TextInput* focusedInput() const;

    // A screen over everything that is no window (the advert's panel), shown from now until it is
    // removed: the focus keeps within it as within a window, and goes back once it is gone.
    void Cover(const GameObject& overlay);

    // The engine's hooks: the object went out of view or out of the scene; a window opened or
    // closed.
    void Hidden(const GameObject& object);
    void Removed(const GameObject& object);
    void WindowShown(const GameObject& window, bool shown);

private:
    // An open window and what had the focus when it opened.
    struct Opened {
        const GameObject* window;
        Element* before;
    };

    void Move(bool forward);
    // What Tab walks through now, in order: the shown interactable buttons and text inputs of the
    // topmost window, or of the scene, and the focused one wherever it lies among them.
    void Order(std::vector<Element*>& out) const;
    void Set(Element* element);
    // The window or cover is gone: what had the focus before it opened has it again.
    void Closed(const GameObject& window);
    // What Tab walks within: the topmost shown window or cover, or null for the whole scene.
    const GameObject* Scope() const;
    // The shown list around the focused object moves so that it can be seen whole.
    void ScrollIntoView(const GameObject& object);

    Engine& engine_;
    Element* focused_ = nullptr;
    std::vector<Opened> opened_;
    std::vector<const GameObject*> covers_;
};

}  // namespace tf
