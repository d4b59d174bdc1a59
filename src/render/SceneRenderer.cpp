#include "render/SceneRenderer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <span>

#include "render/TextFit.h"

namespace tf {

namespace {

// In layout units, kept free on the left and the right of an input's text.
constexpr float kInputPadding = 8.0f;

// NaN and out-of-range channels (some tints are stored on a 0-255 scale) become 0 to 1.
float Unit(float v) { return !(v > 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v); }

Color Clamped(const Color& c) { return {Unit(c.r), Unit(c.g), Unit(c.b), Unit(c.a)}; }

// Leaves the alpha alone, so a disabled or pressed button darkens without turning see-through.
Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Moves each channel the share t of its way to 1: 0.4 with t = 0.15 becomes 0.49.
Color Lighten(const Color& c, float t) {
    return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}

// The right and bottom edges are outside, so a point on the border between two neighbours belongs
// to one of them only.
bool Contains(const Rect& r, float x, float y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Rects that do not meet give a width or height of 0, never a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::fmax(a.x, b.x);
    const float y0 = std::fmax(a.y, b.y);
    const float x1 = std::fmin(a.x + a.w, b.x + b.w);
    const float y1 = std::fmin(a.y + a.h, b.y + b.h);
    return {x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
}

// Ignores case, byte by byte. The casts matter because tolower is undefined for negative values
// other than EOF, which a plain char can hold.
bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Layout units to canvas units: uniform scale, then offset. Motions compose into it.
struct Transform {
    float s = 1.0f;
    float ox = 0.0f;
    float oy = 0.0f;

    Rect Apply(const Rect& r) const { return {s * r.x + ox, s * r.y + oy, s * r.w, s * r.h}; }
    // This transform after the pose, which scales about (cx, cy) and then moves.
    Transform With(const MotionPose& p, float cx, float cy) const {
        // Multiplies s * (c + scale * (q - c) + d) + o out into one scale and one offset. With s =
        // 1, no offset or move, scale 2 and cx = 50, ox becomes -50: the centre 50 stays at 50 and
        // 60 goes to 70.
        return {s * p.scale, s * (cx - p.scale * cx + p.dx) + ox, s * (cy - p.scale * cy + p.dy) + oy};
    }
};

// What a visitor learns about an object's position. The clip points at a local variable of an
// enclosing Walk call, so a visitor must not keep it once the walk is over.
struct Place {
    Rect drawn;          // in canvas units
    float scale = 1.0f;  // canvas units per layout unit
    Color tint;          // of the motions around it, their fading in its alpha
    const Rect* clip = nullptr;  // the viewport of the scroll views around it
};

// A colour as the object's place shows it.
Color Seen(const Color& c, const Place& place) { return Clamped(Times(Clamped(c), place.tint)); }

class Visitor {
public:
    virtual ~Visitor() = default;
    virtual void Enter(const GameObject& object, const Place& place) = 0;
    virtual void Leave(const GameObject&, const Place&) {}
    bool still = false;  // the motions move nothing (SceneRenderer::reducedMotion)
};

void Walk(const GameObject& object, float originX, float originY, const Transform& parent, Color tint,
          const Rect* clip, Visitor& visitor) {
    if (!object.activeSelf()) return;
    const Animator* animator = nullptr;
    const ScrollView* scroll = nullptr;
    for (const auto& e : object.elements()) {
        if (animator == nullptr) animator = As<Animator>(e.get());
        if (scroll == nullptr) scroll = As<ScrollView>(e.get());
    }
    const Rect& r = object.rect();
    const Rect layout{originX + r.x, originY + r.y, r.w, r.h};
    Transform own = parent;
    if (animator != nullptr && animator->playing() != nullptr) {
        MotionPose pose = PoseOf(*animator);
        if (visitor.still) {
            pose.dx = 0.0f;
            pose.dy = 0.0f;
            pose.scale = 1.0f;
        }
        own = parent.With(pose, layout.x + layout.w * 0.5f, layout.y + layout.h * 0.5f);
        tint = Times(tint, pose.tint);
        tint.a *= pose.alpha;
    }
    const Place place{own.Apply(layout), own.s, tint, clip};
    visitor.Enter(object, place);
    float childY = layout.y;
    Rect viewport;
    const Rect* childClip = clip;
    if (scroll != nullptr) {
        childY -= scroll->offset();
        viewport = clip != nullptr ? Intersect(place.drawn, *clip) : place.drawn;
        childClip = &viewport;
    }
    for (const auto& child : object.children()) Walk(*child, layout.x, childY, own, tint, childClip, visitor);
    visitor.Leave(object, place);
}

// Still, the motions keep their fades and tints and move nothing.
void WalkScene(const Engine& engine, Visitor& visitor, bool still) {
    visitor.still = still;
    for (const auto& root : engine.roots()) Walk(*root, 0.0f, 0.0f, Transform{}, Color{}, nullptr, visitor);
}

class DrawVisitor final : public Visitor {
public:
    DrawVisitor(const SceneRenderer& look, Painter& painter, const GameObject* keyFocus)
        : look_(look), painter_(painter), keyFocus_(keyFocus) {}

    void Enter(const GameObject& object, const Place& place) override {
        // Skips only this object's own elements. The walk still goes on to its children, which may
        // lie outside their parent's rect.
        const bool visible = place.clip == nullptr || Overlaps(place.drawn, *place.clip);
        const Button* button = visible ? object.GetElement<Button>() : nullptr;
        for (const auto& e : object.elements()) {
            if (!visible) break;
            const Element* element = e.get();
            if (auto* panel = As<Panel>(element)) {
                DrawPanel(*panel, button, place);
            } else if (auto* image = As<Image>(element)) {
                if (image->sprite() != nullptr) {
                    // Clamped before the button's state is applied: a channel stored as 255 would
                    // still be far above 1 after shading by 0.7, and the button would look
                    // unchanged.
                    painter_.DrawSprite(*image->sprite(), place.drawn, Seen(ButtonLook(button, Clamped(image->tint())), place));
                }
            } else if (auto* bar = As<Bar>(element)) {
                DrawBar(*bar, place);
            } else if (auto* label = As<Label>(element)) {
                DrawLabel(*label, place);
            } else if (auto* input = As<TextInput>(element)) {
                DrawInput(*input, place);
            }
        }
        // Comes after the object's own elements, so it cuts only the children. It is done for a
        // view out of sight as well, because Leave pops without checking that.
        if (object.GetElement<ScrollView>() != nullptr) painter_.PushClip(place.drawn);
    }

    void Leave(const GameObject& object, const Place& place) override {
        if (object.GetElement<ScrollView>() != nullptr) painter_.PopClip();
        if (&object == keyFocus_) DrawFocusRing(place);
    }

private:
    // Disabled wins over pressed, and pressed over hovered. Without a button the colour passes
    // through unchanged.
    Color ButtonLook(const Button* button, const Color& c) const {
        if (button == nullptr) return c;
        if (!button->interactable()) return Shade(c, 0.7f);
        if (button == look_.pressed) return Shade(c, 0.8f);
        if (button == look_.hovered) return Lighten(c, 0.15f);
        return c;
    }

    // The text fitted to the label's box in layout units, whatever a pulse makes of its size.
    void DrawLabel(const Label& label, const Place& place) {
        // A scale of zero or NaN would spoil the divisions below.
        if (label.text().empty() || !(place.scale > 0.0f)) return;
        const FittedText& fit = FitText(label, place.drawn.w / place.scale, place.drawn.h / place.scale, painter_);
        // The fit carries a text of its own to draw only when it had to shorten the label's.
        const std::string& text = fit.elided ? fit.text : label.text();
        if (text.empty()) return;
        const TextStyle style{fit.size, label.bold, Seen(label.color, place), label.align, label.wrap, place.scale};
        painter_.DrawText(text, place.drawn, style);
    }

    void DrawPanel(const Panel& panel, const Button* button, const Place& place) {
        const float radius = panel.radius * place.scale;
        const Color fill = Seen(ButtonLook(button, Clamped(panel.color)), place);
        if (fill.a > 0.0f) painter_.FillRoundedRect(place.drawn, radius, fill);
        // The picture is drawn as it is over the fill; only the button's state shades it.
        if (panel.sprite != nullptr) painter_.DrawSprite(*panel.sprite, place.drawn, Seen(ButtonLook(button, Color{}), place));
        const Color border = Seen(panel.borderColor, place);
        if (panel.borderWidth > 0.0f && border.a > 0.0f) {
            painter_.StrokeRoundedRect(place.drawn, radius, panel.borderWidth * place.scale, border);
        }
    }

    void DrawBar(const Bar& bar, const Place& place) {
        const Rect& r = place.drawn;
        const float radius = r.h * 0.25f;
        painter_.FillRoundedRect(r, radius, Seen(bar.backColor, place));
        // A maximum of zero or less gives an empty bar instead of a division by zero, and a value
        // above the maximum stops at full. 30 of 120 fills a quarter.
        const float share = bar.maxValue() > 0.0f ? Unit(bar.value() / bar.maxValue()) : 0.0f;
        if (share > 0.0f) painter_.FillRoundedRect({r.x, r.y, r.w * share, r.h}, radius, Seen(bar.fillColor, place));
    }

    void DrawInput(const TextInput& input, const Place& place) {
        const Rect& r = place.drawn;
        const bool focused = &input == look_.focused;
        const float pad = kInputPadding * place.scale;
        // The fmax keeps a field narrower than its two paddings from getting a negative width.
        const Rect box{r.x + pad, r.y, std::fmax(0.0f, r.w - 2.0f * pad), r.h};
        TextStyle style{input.fontSize, false, Seen(input.color, place), TextAlign::Left, false, place.scale};
        // The text is a single unwrapped line and can be longer than the field, so it and the
        // caret are cut at the field's edge.
        painter_.PushClip(r);
        if (!input.text().empty()) {
            painter_.DrawText(input.text(), box, style);
        } else if (!input.placeholder.empty() && !focused) {
            // The placeholder shows at half the text's alpha, and gives way as soon as the field
            // has the focus.
            style.color.a *= 0.5f;
            painter_.DrawText(input.placeholder, box, style);
        }
        if (focused && look_.caretOn) {
            // TextWidth measures at scale 1, so the result is scaled here to put the caret right
            // after the drawn text.
            const float x = box.x + painter_.TextWidth(input.text(), style) * place.scale;
            const float h = input.fontSize * 1.2f * place.scale;
            painter_.FillRect({x, r.y + (r.h - h) * 0.5f, 2.0f * place.scale, h}, Seen(input.color, place));
        }
        painter_.PopClip();
        // Drawn last, so the focus ring lies over the text and the caret.
        if (focused)
            painter_.StrokeRoundedRect(r, 6.0f * place.scale, 2.0f * place.scale, Seen(input.focusColor, place));
    }

    // Over all the focused button holds, around where it takes taps, with a dark edge outside so
    // that it shows on light and dark alike; it fades with the window it is in.
    void DrawFocusRing(const Place& place) {
        const float s = place.scale;
        const Rect ring = SceneRenderer::TouchArea(place.drawn);
        const float edge = SceneRenderer::kFocusEdge * s;
        const Rect outside{ring.x - edge, ring.y - edge, ring.w + 2.0f * edge, ring.h + 2.0f * edge};
        painter_.StrokeRoundedRect(outside, SceneRenderer::kFocusRadius * s + edge, edge,
                                   {0.0f, 0.0f, 0.0f, 0.7f * Unit(place.tint.a)});
        const Color bright = SceneRenderer::kFocusColor;
        painter_.StrokeRoundedRect(ring, SceneRenderer::kFocusRadius * s, SceneRenderer::kFocusWidth * s,
                                   {bright.r, bright.g, bright.b, bright.a * Unit(place.tint.a)});
    }

    const SceneRenderer& look_;
    Painter& painter_;
    const GameObject* keyFocus_;
};

// Something a tap lands on (and that hides what is behind it).
bool IsTarget(const GameObject& object) {
    // Labels and bars do not count, so a caption on top of a button leaves the button as the
    // target.
    for (const auto& e : object.elements()) {
        const Element* element = e.get();
        // A scroll view catches the wheel and drags in the gaps between its rows too.
        if (As<Button>(element) != nullptr || As<TextInput>(element) != nullptr ||
            As<ScrollView>(element) != nullptr) {
            return true;
        }
        if (auto* panel = As<Panel>(element)) {
            // A panel with neither a visible fill nor a picture lets taps through to what lies
            // behind it.
            if ((panel->color.a > 0.0f || panel->sprite != nullptr) && panel->touchable) return true;
        }
        if (auto* image = As<Image>(element);
            image != nullptr && image->sprite() != nullptr && image->touchable) {
            return true;
        }
    }
    return false;
}

// How far the point lies outside the rect (0 inside).
float Distance(const Rect& r, float x, float y) {
    const float dx = std::fmax(0.0f, std::fmax(r.x - x, x - (r.x + r.w)));
    const float dy = std::fmax(0.0f, std::fmax(r.y - y, y - (r.y + r.h)));
    return std::hypot(dx, dy);
}

// What lies under each of a few points, found in one walk; and, for a point that lands on no
// button, the nearest button whose touch margin holds it with nothing drawn over it since.
class HitVisitor final : public Visitor {
public:
    struct Point {
        float x;
        float y;
    };
    struct Near {
        const GameObject* object = nullptr;
        float scale = 1.0f;
        float distance = 0.0f;
    };
    HitVisitor(std::span<const Point> points, std::span<SceneRenderer::Hit> hits, std::span<Near> near)
        : points_(points), hits_(hits), near_(near) {}

    void Enter(const GameObject& object, const Place& place) override {
        int target = -1;  // whether the object is one, asked once it lies under a point
        const bool button = object.GetElement<Button>() != nullptr;
        const Rect touch = button ? SceneRenderer::TouchArea(place.drawn) : place.drawn;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const Point& p = points_[i];
            if (!Contains(touch, p.x, p.y) || (place.clip != nullptr && !Contains(*place.clip, p.x, p.y))) {
                continue;
            }
            if (!Contains(place.drawn, p.x, p.y)) {
                const float distance = Distance(place.drawn, p.x, p.y);
                if (near_[i].object == nullptr || distance < near_[i].distance) near_[i] = {&object, place.scale, distance};
                continue;
            }
            if (target < 0) target = IsTarget(object) ? 1 : 0;
            if (target == 0) return;
            hits_[i].target = &object;
            hits_[i].scrollScale = place.scale;
            near_[i] = {};  // what is drawn here covers the margins of the buttons before it
        }
    }

private:
    std::span<const Point> points_;
    std::span<SceneRenderer::Hit> hits_;
    std::span<Near> near_;
};

// The button, text input and scroll view that a hit's target belongs to.
void FindOwners(SceneRenderer::Hit& hit) {
    // Climbs from the target to its root. The nearest object with a button or an input settles
    // both fields, the button winning if it has both. The scroll view is looked for separately, so
    // a button inside a list yields the button and the list. Without a target nothing is filled
    // in.
    for (const GameObject* o = hit.target; o != nullptr; o = o->parent()) {
        if (hit.button == nullptr && hit.input == nullptr) {
            hit.button = o->GetElement<Button>();
            hit.input = hit.button == nullptr ? o->GetElement<TextInput>() : nullptr;
        }
        if (hit.scroll == nullptr) hit.scroll = o->GetElement<ScrollView>();
    }
}

// A point on no button nor input goes to the button whose margin holds it, if one does; so does
// a point on a button that holds that one (a buy button's margin on its row), never one on a
// neighbour.
void FindOwners(SceneRenderer::Hit& hit, const HitVisitor::Near& near) {
    FindOwners(hit);
    if (near.object == nullptr || hit.input != nullptr) return;
    if (hit.button != nullptr && !Holds(hit.button->gameObject(), *near.object)) return;
    hit = {};
    hit.target = near.object;
    hit.scrollScale = near.scale;
    FindOwners(hit);
}

// Overwrites its result on each match, so of several buttons sharing a hotkey the last one visited
// wins. Buttons that are disabled or scrolled out of view match as well.
class KeyVisitor final : public Visitor {
public:
    explicit KeyVisitor(std::string_view key) : key_(key) {}

    void Enter(const GameObject& object, const Place&) override {
        Button* button = object.GetElement<Button>();
        if (button != nullptr && !button->hotkey.empty() && SameKey(button->hotkey, key_)) found = button;
    }

    Button* found = nullptr;

private:
    std::string_view key_;
};

// Every shown button with the middle of its drawn area, where that area lies inside the bounds.
class ButtonVisitor final : public Visitor {
public:
    ButtonVisitor(const Rect& bounds, std::vector<SceneRenderer::Reachable>& out) : bounds_(bounds), out_(out) {}

    void Enter(const GameObject& object, const Place& place) override {
        Button* button = object.GetElement<Button>();
        if (button == nullptr) return;
        // The middle is taken from the visible part: a button from y = 80 to 120 in a viewport
        // that ends at 100 is aimed at y = 90.
        Rect area = Intersect(place.drawn, bounds_);
        if (place.clip != nullptr) area = Intersect(area, *place.clip);
        // Phrased as a negation so that a NaN size is dropped along with an empty one.
        if (!(area.w > 0.0f && area.h > 0.0f)) return;
        out_.push_back({button, &object, area.x + area.w * 0.5f, area.y + area.h * 0.5f});
    }

private:
    Rect bounds_;
    std::vector<SceneRenderer::Reachable>& out_;
};

class ShownVisitor final : public Visitor {
public:
    // The list refers to the caller's array without copying it, so the visitor must not outlive
    // the call that made the list.
    explicit ShownVisitor(std::initializer_list<const Element*> wanted) : wanted_(wanted) {}

    void Enter(const GameObject& object, const Place&) override {
        for (const auto& e : object.elements()) {
            // Bits follow the position in the list, and nulls use one up: for {a, null, c} with a
            // and c shown, the result is 1 + 4 = 5. Positions beyond the bits of an unsigned set
            // nothing. Shown means reached by the walk; clipping and fading play no part.
            unsigned bit = 1;
            for (const Element* w : wanted_) {
                if (w != nullptr && w == e.get()) shown |= bit;
                bit <<= 1;
            }
        }
    }

    unsigned shown = 0;

private:
    std::initializer_list<const Element*> wanted_;
};

}  // namespace

namespace {

// Fast at first, slowing to a stop.
float EaseOut(float p) { return 1.0f - (1.0f - p) * (1.0f - p); }

// 1 until `from`, then down to 0 at the end.
float FadeAfter(float p, float from) { return p <= from ? 1.0f : 1.0f - (p - from) / (1.0f - from); }

}  // namespace

MotionPose PoseOf(const Animator& animator) {
    MotionPose pose;
    const AnimationClip* clip = animator.playing();
    if (clip == nullptr) return pose;
    // Progress from 0 to 1. It stays at 1 past the end, and a clip without a duration counts as
    // finished at once.
    const float p = clip->duration > 0.0f ? Unit(animator.playTime() / clip->duration) : 1.0f;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (clip->motion) {
        case Motion::None:
            break;
        case Motion::Shake:  // four swings that die away
            pose.dx = 8.0f * (1.0f - p) * std::sin(p * pi * 8.0f);
            break;
        case Motion::Pulse:
            // Half a sine wave: the scale is 1 at both ends, so nothing jumps there, and 1.18 in
            // the middle.
            pose.scale = 1.0f + 0.18f * std::sin(p * pi);
            break;
        case Motion::Rise: {
            // Away for the first three quarters, then back in its place fading in.
            constexpr float kAway = 0.75f;
            if (p < kAway) {
                // At p = 0.375, half of this phase, three quarters of the travel is done, the
                // alpha is 0.5 and the scale 1.075.
                pose.dy = clip->dy * EaseOut(p / kAway);
                pose.alpha = 1.0f - p / kAway;
                pose.scale = 1.0f + 0.15f * (1.0f - p / kAway);
            } else {
                // The offset and scale go back to their defaults here. That jump is not seen,
                // because the alpha is 0 where the two phases meet.
                pose.alpha = (p - kAway) / (1.0f - kAway);
            }
            break;
        }
        case Motion::FadeOut:
            pose.alpha = 1.0f - p;
            break;
        case Motion::FadeIn:
            pose.alpha = p;
            break;
        case Motion::Recoil: {
            // Knocked back at once, back in place over the rest; the red flash fades with it.
            const float knock = p < 0.2f ? p / 0.2f : 1.0f - (p - 0.2f) / 0.8f;
            // At the peak, p = 0.2, the object has 0.92 of its size and sits 10 units higher; at p
            // = 1 both are back at rest.
            pose.scale = 1.0f - 0.08f * knock;
            pose.dy = -10.0f * knock;
            pose.dx = 5.0f * (1.0f - p) * std::sin(p * pi * 6.0f);
            const float flash = std::fmax(0.0f, 1.0f - p / 0.6f);
            // Lowers green and blue only, to 0.6 at the start and back to 1 from p = 0.6 on.
            pose.tint = {1.0f, 1.0f - 0.4f * flash, 1.0f - 0.4f * flash, 1.0f};
            break;
        }
        case Motion::Fall:
            // The square makes the fall start slowly and speed up: a quarter of the way at half
            // the time.
            pose.dx = clip->dx * p * p;
            pose.dy = clip->dy * p * p;
            pose.scale = 1.0f - 0.2f * p;
            pose.alpha = 1.0f - p;
            break;
        case Motion::Float:
            // Pops up large, settles as it rises, fades in the second half.
            pose.scale = 1.0f + 0.45f * std::fmax(0.0f, 1.0f - p / 0.15f);
            pose.dx = clip->dx * EaseOut(p);
            pose.dy = clip->dy * EaseOut(p);
            // Full until p = 0.5, then down evenly: at p = 0.75 half the alpha is left.
            pose.alpha = FadeAfter(p, 0.5f);
            break;
        case Motion::Fly:
            // Thrown along the travel, slowing, pulled down as it goes.
            pose.dx = clip->dx * EaseOut(p);
            // y grows downwards, so the second term pulls the object down, ever faster. A dy of
            // -100 ends at 40 below the start.
            pose.dy = clip->dy * EaseOut(p) + 140.0f * p * p;
            pose.scale = 1.0f - 0.4f * p;
            pose.alpha = FadeAfter(p, 0.4f);
            break;
        case Motion::Appear: {
            const float e = EaseOut(p);
            pose.scale = 0.9f + 0.1f * e;
            pose.alpha = e;
            break;
        }
    }
    return pose;
}

void SceneRenderer::Draw(const Engine& engine, Painter& painter) const {
    const Element* ring = engine.keyFocus().focused();
    DrawVisitor visitor(*this, painter, ring != nullptr ? &ring->gameObject() : nullptr);
    WalkScene(engine, visitor, reducedMotion);
}

Rect SceneRenderer::TouchArea(const Rect& drawn) {
    const float w = std::fmax(drawn.w, kLeastTouch);
    const float h = std::fmax(drawn.h, kLeastTouch);
    return {drawn.x - (w - drawn.w) * 0.5f, drawn.y - (h - drawn.h) * 0.5f, w, h};
}

SceneRenderer::Hit SceneRenderer::HitTest(const Engine& engine, float x, float y) const {
    const HitVisitor::Point point{x, y};
    Hit hit;
    HitVisitor::Near near;
    HitVisitor visitor({&point, 1}, {&hit, 1}, {&near, 1});
    WalkScene(engine, visitor, reducedMotion);
    FindOwners(hit, near);
    return hit;
}

void SceneRenderer::ReachableButtons(const Engine& engine, const Rect& bounds, std::vector<Reachable>& out) const {
    out.clear();
    ButtonVisitor buttons(bounds, out);
    WalkScene(engine, buttons, reducedMotion);
    // Drawn last is topmost; a button that something else covers at its middle is not reached.
    std::reverse(out.begin(), out.end());
    std::vector<HitVisitor::Point> points;
    points.reserve(out.size());
    for (const Reachable& r : out) points.push_back({r.x, r.y});
    std::vector<Hit> hits(out.size());
    std::vector<HitVisitor::Near> near(out.size());
    HitVisitor visitor(points, hits, near);
    WalkScene(engine, visitor, reducedMotion);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        FindOwners(hits[i], near[i]);
        if (hits[i].button == out[i].button) out[kept++] = out[i];
    }
    out.resize(kept);
}

Button* SceneRenderer::ButtonForKey(const Engine& engine, std::string_view key) const {
    KeyVisitor visitor(key);
    WalkScene(engine, visitor, reducedMotion);
    return visitor.found;
}

unsigned SceneRenderer::ShownOf(const Engine& engine, std::initializer_list<const Element*> elements) const {
    ShownVisitor visitor(elements);
    WalkScene(engine, visitor, reducedMotion);
    return visitor.shown;
}

}  // namespace tf
