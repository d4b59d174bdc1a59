/*
 * Turns layout rectangles and palette colours into engine objects carrying panels, labels, images,
 * buttons and bars. The larger builders are composed from the smaller ones, and every object they
 * make goes through Object, which sets its parent, rectangle and active state before an element is
 * added. The builders return references to what they made, so a caller can adjust looks, add click
 * handlers or wire fields afterwards. AddAppear and KeepToMiddle work on objects that already
 * exist, so they come after the building.
 */
#include "scenes/SceneKit.h"

#include <cmath>

namespace tf::kit {

GameObject& Object(Engine& engine, GameObject& parent, std::string name, Rect rect, bool active) {
    GameObject& o = engine.CreateObject(std::move(name), &parent);
    o.SetRect(rect);
    o.SetActive(active);
    return o;
}

Panel& MakePanel(Engine& engine, GameObject& parent, std::string name, Rect rect, Color color, float radius,
                 bool active) {
    Panel& p = Object(engine, parent, std::move(name), rect, active).AddElement<Panel>();
    p.color = color;
    p.radius = radius;
    return p;
}

GameObject& MakeRow(Engine& engine, GameObject& parent, std::string name, Rect rect, Color color) {
    Panel& row = MakePanel(engine, parent, std::move(name), rect, color);
    row.borderColor = palette::kEdge;
    row.borderWidth = 1.0f;
    return row.gameObject();
}

Label& MakeLabel(Engine& engine, GameObject& parent, std::string name, Rect rect, std::string_view text, float size,
                 Color color, TextAlign align, bool bold) {
    Label& l = Object(engine, parent, std::move(name), rect).AddElement<Label>();
    l.SetText(text);
    l.fontSize = size;
    l.color = color;
    l.align = align;
    l.bold = bold;
    return l;
}

Image& MakeImage(Engine& engine, GameObject& parent, std::string name, Rect rect, const Sprite* sprite) {
    Image& i = Object(engine, parent, std::move(name), rect).AddElement<Image>();
    i.SetSprite(sprite);
    return i;
}

Button& MakeButton(Engine& engine, GameObject& parent, std::string name, Rect rect, std::string_view caption,
                   Color color, float textSize) {
    GameObject& o = Object(engine, parent, std::move(name), rect);
    Panel& p = o.AddElement<Panel>();
    p.color = color;
    p.radius = layout::kRadius;
    Button& b = o.AddElement<Button>();
    b.clickSound = kClickSound;
    if (!caption.empty()) {
        // The parameter name was moved into Object above, so the caption's name is read back from
        // the object. An empty caption makes no label, which leaves the button free for labels the
        // caller lays over it.
        MakeLabel(engine, o, o.name() + "Caption", layout::Fill(o), caption, textSize, palette::kWhite,
                  TextAlign::Center, true);
    }
    return b;
}

Label& MakeAmount(Engine& engine, GameObject& parent, const std::string& name, Rect rect, std::string labelName,
                  std::string_view text, const AmountLook& look) {
    constexpr float kUnitWidth = 20.0f;
    constexpr float kCaptionHeight = 20.0f;
    constexpr float kCaptionedIcon = 30.0f;  // under a caption the icon stays small, leaving the amount room
    // Half the height gives fully round ends; the cap keeps a tall well from turning into a
    // capsule.
    Panel& well = MakePanel(engine, parent, name, rect, look.well, std::fmin(rect.h * 0.5f, layout::kRadius * 1.6f));
    well.borderColor = palette::kEdge;
    well.borderWidth = 1.0f;
    GameObject& o = well.gameObject();
    // For a height of 64 without a caption the icon is 52, inset 6, and the text starts at x = 62.
    // With a caption the icon is 30, inset 17, and the text starts at 51.
    const float iconSize = look.caption.empty() ? rect.h - 12.0f : std::fmin(rect.h - 12.0f, kCaptionedIcon);
    const float inset = (rect.h - iconSize) * 0.5f;
    MakeImage(engine, o, name + "Icon", {inset, inset, iconSize, iconSize}, &engine.sprites().Add(look.icon));
    const float x = inset + iconSize + 4.0f;
    // Right edge of the text, measured in the well's own coordinates. A unit moves it left by its
    // width, so the rect must be wide enough to leave room between the icon and this edge.
    float end = rect.w - std::fmin(rect.h * 0.3f, layout::kPadding);
    if (!look.unit.empty()) {
        end -= kUnitWidth;
        MakeLabel(engine, o, name + "Unit", {end + 1.0f, 0.0f, kUnitWidth, rect.h}, look.unit, layout::kSmallSize,
                  palette::kMuted, TextAlign::Left, true);
    }
    float y = 0.0f;
    if (!look.caption.empty()) {
        y = 2.0f + kCaptionHeight;
        MakeLabel(engine, o, name + "Caption", {x, 2.0f, end - x, kCaptionHeight}, look.caption, layout::kLeastSize,
                  palette::kMuted, look.align, true);
    }
    // With a caption the label starts at y = 22 and leaves 2 below, so a height of 64 gives it 40;
    // without one it takes the full height.
    return MakeLabel(engine, o, std::move(labelName), {x, y, end - x, rect.h - y - (y > 0.0f ? 2.0f : 0.0f)}, text,
                     look.size, look.color, look.align, true);
}

void AddAppear(GameObject& object, Motion motion, std::string_view sound) {
    // An object holds one Animator, which is reused if present, so a second call adds a clip
    // beside the first.
    Animator* animator = object.GetElement<Animator>();
    if (animator == nullptr) animator = &object.AddElement<Animator>();
    animator->AddClip({std::string(kAppearTrigger), kAppearTime, motion, {}, 0.0f, 0.0f, std::string(sound)});
}

void KeepToMiddle(GameObject& canvas) {
    canvas.SetAnchor(Anchor::Stretch);
    for (const auto& child : canvas.children()) {
        const Rect& r = child->rect();
        // A child fills the canvas when it starts at the top and has exactly the same height; its
        // width is not looked at. Such a child stretches, and its own children are sorted the same
        // way. A centred child is not descended into, so its contents keep their anchors. Children
        // added after this call are not covered.
        if (r.y == 0.0f && r.h == canvas.rect().h) {
            KeepToMiddle(*child);
        } else {
            child->SetAnchor(Anchor::Centre);
        }
    }
}

Bar& MakeBar(Engine& engine, GameObject& parent, std::string name, Rect rect, Color fill) {
    Bar& b = Object(engine, parent, std::move(name), rect).AddElement<Bar>();
    b.fillColor = fill;
    b.backColor = palette::kDim;
    return b;
}

Window MakeWindow(Engine& engine, GameObject& parent, std::string_view stem, std::string_view title, float height,
                  std::function<void()> close, float width) {
    // A string_view cannot be joined to a literal with +, so the stem is copied into a string
    // first.
    const std::string name(stem);
    // Only the backdrop starts inactive. What is built inside it stays active itself, so showing
    // or hiding this one object is enough for the whole window.
    GameObject& window =
        MakePanel(engine, parent, name + "Window", layout::Fill(parent), palette::kDim, 0.0f, false).gameObject();
    Panel& boxLook = MakePanel(engine, window, name + "Box", layout::Centre(window, width, height), palette::kSlate,
                               layout::kRadius * 1.6f);
    boxLook.borderColor = palette::kGoldDark;
    boxLook.borderWidth = 2.0f;
    GameObject& box = boxLook.gameObject();
    window.SetAnchor(Anchor::Stretch);
    box.SetAnchor(Anchor::Centre);
    // As it opens, the backdrop fades in and the box grows into place.
    AddAppear(window, Motion::FadeIn);
    AddAppear(box, Motion::Appear);
    // The header: the title in the middle, the close button at its right end.
    const Rect header{layout::kWindowInset, layout::kWindowInset, width - 2.0f * layout::kWindowInset,
                      layout::kWindowTitleHeight};
    MakePanel(engine, box, name + "Header", header, palette::kSlateLight, layout::kRadius);
    // The same width is kept free on both sides, though only the right one holds a button, so the
    // title stays centred in the header.
    const float side = layout::kTouch + 6.0f;
    MakeLabel(engine, box, name + "Title", {header.x + side, header.y, header.w - 2.0f * side, header.h}, title,
              layout::kTitleSize, palette::kGold, TextAlign::Center, true);
    // Used from the top and from the right edge alike, so the button sits evenly in the header's
    // corner.
    const float inset = (header.h - layout::kTouch) * 0.5f;
    Button& closeButton = MakeButton(engine, box, "Close" + name + "Button",
                                     {header.x + header.w - inset - layout::kTouch, header.y + inset, layout::kTouch,
                                      layout::kTouch},
                                     "\u2715", palette::kRed, layout::kTitleSize);
    // The handler runs on later presses, so whatever it captures by reference must live as long as
    // the button.
    closeButton.onClick.push_back(std::move(close));
    engine.AddWindow(window, closeButton);
    return {window, box, closeButton};
}

}  // namespace tf::kit
