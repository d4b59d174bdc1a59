#pragma once
// What a front end tells of a session as the player plays it: each frame, each input that
// reached the game, focus changes and the quit. A recorder listens to write the session down.
#include <string_view>

namespace tf {

class TextInput;

class SessionListener {
public:
    virtual ~SessionListener() = default;
    // Around each frame the front end runs, with its time step.
    virtual void FrameStarting() = 0;
    virtual void FrameRan(float dt) = 0;
    // A release over the button it pressed (or on the backdrop around the topmost window, which it
    // closed), at that canvas point, after the press ran.
    virtual void Tapped(float x, float y) = 0;
    // The scroll view under the canvas point moved by delta canvas units (positive towards the end).
    virtual void Scrolled(float x, float y, float delta) = 0;
    // A key heard as a shortcut (not typed into a text input), by its front end name, after it acted.
    virtual void KeyPressed(std::string_view key) = 0;
    // Typing changed the text of the input.
    virtual void Typed(const TextInput& input) = 0;
    virtual void FocusChanged(bool hasFocus) = 0;
    // The player closes the game: said before the game hears it.
    virtual void Quitting() = 0;
};

}  // namespace tf
