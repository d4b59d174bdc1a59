#pragma once
// Draws the element tree through a Painter, in tree order and only what is shown in the
// hierarchy, each text fitted to its box (render/TextFit.h), and finds what a pointer touches.
// Drawing and hit-testing share one walk of the tree (rects, scroll offsets, clips, motions), so
// what a tap hits is what the player sees.
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "render/Painter.h"

namespace tf {

// How a playing clip moves its object and everything in it.
struct MotionPose {
    float dx = 0.0f;
    float dy = 0.0f;
    float scale = 1.0f;  // about the object's centre
    float alpha = 1.0f;
    Color tint;          // multiplied onto every colour drawn
};
MotionPose PoseOf(const Animator& animator);

class SceneRenderer {
public:
    // A button takes taps over at least this much of the canvas each way (44 CSS px on a
    // 390-px-wide phone), however small it is drawn: a tap in that margin that lands on nothing
    // else drawn over the button goes to it.
    static constexpr float kLeastTouch = 61.0f;
    // Where a button drawn at `drawn` takes taps: the drawn area grown to the least touch size.
    static Rect TouchArea(const Rect& drawn);
    // The keyboard's focus ring, over the focused one's touch area: its bright line and the dark
    // edge outside it, in canvas units.
    static constexpr float kFocusWidth = 3.5f;
    static constexpr float kFocusEdge = 1.5f;
    static constexpr float kFocusRadius = 12.0f;
    static constexpr Color kFocusColor{0.45f, 0.92f, 1.0f, 1.0f};

    // What lies under a point of the canvas.
    struct Hit {
        const GameObject* target = nullptr;  // the topmost drawn panel, image, button, input or scroll view
        Button* button = nullptr;            // the target's button, or its nearest ancestor's
        TextInput* input = nullptr;          // likewise a text input
        ScrollView* scroll = nullptr;        // the scroll view the target lies in
        float scrollScale = 1.0f;            // canvas units per unit of that view's content
    };

    // A shown button and the middle of where it is drawn (in canvas units, inside the scroll
    // views around it and the bounds).
    struct Reachable {
        Button* button = nullptr;
        const GameObject* object = nullptr;
        float x = 0.0f;
        float y = 0.0f;
    };

    void Draw(const Engine& engine, Painter& painter) const;
    Hit HitTest(const Engine& engine, float x, float y) const;
    // The shown buttons that a tap at their middle reaches (nothing drawn over it there takes
    // the tap), topmost first. `out` is cleared first.
    void ReachableButtons(const Engine& engine, const Rect& bounds, std::vector<Reachable>& out) const;
    // The topmost shown button bound to the key (names compare without case), or null.
    Button* ButtonForKey(const Engine& engine, std::string_view key) const;
    // Which of the elements are still in the scene and shown in the hierarchy: bit i for the i-th.
    // It never reads an element, so pointers to removed ones are safe to ask about.
    unsigned ShownOf(const Engine& engine, std::initializer_list<const Element*> elements) const;

    // The pointer's state, shown in the look of buttons and inputs.
    const Button* hovered = nullptr;
    const Button* pressed = nullptr;
    const TextInput* focused = nullptr;
    bool caretOn = false;
    // The player asked for less motion: clips keep their fades and tints but nothing moves, grows
    // or shakes (the refused buttons, the monster's recoil, the floating texts, the coins).
    bool reducedMotion = false;
};

}  // namespace tf
