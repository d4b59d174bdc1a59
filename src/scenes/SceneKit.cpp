#include "scenes/SceneKit.h"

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
        MakeLabel(engine, o, o.name() + "Caption", layout::Fill(o), caption, textSize, palette::kWhite,
                  TextAlign::Center, true);
    }
    return b;
}

void AddAppear(GameObject& object, Motion motion, std::string_view sound) {
    Animator* animator = object.GetElement<Animator>();
    if (animator == nullptr) animator = &object.AddElement<Animator>();
    animator->AddClip({std::string(kAppearTrigger), kAppearTime, motion, {}, 0.0f, 0.0f, std::string(sound)});
}

Bar& MakeBar(Engine& engine, GameObject& parent, std::string name, Rect rect, Color fill) {
    Bar& b = Object(engine, parent, std::move(name), rect).AddElement<Bar>();
    b.fillColor = fill;
    b.backColor = palette::kDim;
    return b;
}

Window MakeWindow(Engine& engine, GameObject& parent, std::string_view stem, std::string_view title, float height,
                  std::function<void()> close, float width) {
    const std::string name(stem);
    GameObject& window =
        MakePanel(engine, parent, name + "Window", layout::Fill(parent), palette::kDim, 0.0f, false).gameObject();
    GameObject& box =
        MakePanel(engine, window, name + "Box", layout::Centre(window, width, height), palette::kSlate).gameObject();
    // As it opens, the backdrop fades in and the box grows into place.
    AddAppear(window, Motion::FadeIn);
    AddAppear(box, Motion::Appear);
    const float closeX = box.rect().w - layout::kPadding - layout::kTouch;
    MakeLabel(engine, box, name + "Title",
              {layout::kPadding, layout::kPadding, closeX - 2.0f * layout::kPadding, layout::kWindowTitleHeight}, title,
              layout::kTitleSize, palette::kWhite, TextAlign::Left, true);
    // The close button stands on the title's line.
    const float closeY = layout::kPadding + (layout::kWindowTitleHeight - layout::kTouch) * 0.5f;
    Button& closeButton =
        MakeButton(engine, box, "Close" + name + "Button",
                   layout::FromRight(box, layout::kPadding, closeY, layout::kTouch, layout::kTouch), "X");
    closeButton.onClick.push_back(std::move(close));
    return {window, box, closeButton};
}

}  // namespace tf::kit
