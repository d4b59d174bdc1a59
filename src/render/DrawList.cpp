#include "render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tf {

namespace {

constexpr std::size_t kMostRects = 6;  // more changed parts than this are drawn as one
constexpr float kNear = 24.0f;         // changed parts this close are drawn together

bool Overlap(const Rect& a, const Rect& b, float margin = 0.0f) {
    return a.x < b.x + b.w + margin && b.x < a.x + a.w + margin && a.y < b.y + b.h + margin && b.y < a.y + a.h + margin;
}

Rect Union(const Rect& a, const Rect& b) {
    const float x0 = std::fmin(a.x, b.x), y0 = std::fmin(a.y, b.y);
    return {x0, y0, std::fmax(a.x + a.w, b.x + b.w) - x0, std::fmax(a.y + a.h, b.y + b.h) - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::fmax(a.x, b.x), y0 = std::fmax(a.y, b.y);
    return {x0, y0, std::fmax(0.0f, std::fmin(a.x + a.w, b.x + b.w) - x0),
            std::fmax(0.0f, std::fmin(a.y + a.h, b.y + b.h) - y0)};
}

void Mix(std::uint64_t& h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 0x100000001b3ull;
}

template <class T>
void MixValue(std::uint64_t& h, const T& value) {
    Mix(h, &value, sizeof value);
}

// Adds the rect to the set, joining it with those it touches.
void Join(std::vector<Rect>& rects, Rect r) {
    if (!(r.w > 0.0f) || !(r.h > 0.0f)) return;
    for (std::size_t i = 0; i < rects.size();) {
        if (Overlap(rects[i], r, kNear)) {
            r = Union(rects[i], r);
            rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    rects.push_back(r);
}

}  // namespace

void DrawList::Record(const Engine& engine, const SceneRenderer& look, Painter& painter) {
    current_ ^= 1;
    frames_[current_].commands.clear();
    frames_[current_].texts.clear();
    clips_.assign(1, {0.0f, 0.0f, kCanvasWidth, kCanvasHeight});
    measure_ = &painter;
    look.Draw(engine, *this);
    measure_ = nullptr;
}

void DrawList::Add(Command c, const Rect& covers, std::string_view text) {
    Frame& f = frames_[current_];
    c.bounds = Intersect(covers, clips_.back());
    c.textStart = static_cast<std::uint32_t>(f.texts.size());
    c.textSize = static_cast<std::uint32_t>(text.size());
    f.texts.append(text);
    // Every field that shows, so equal hashes mean the same drawing in the same place.
    std::uint64_t h = 0xcbf29ce484222325ull;
    MixValue(h, c.kind);
    MixValue(h, c.rect);
    MixValue(h, c.color);
    MixValue(h, c.radius);
    MixValue(h, c.width);
    MixValue(h, c.sprite);
    MixValue(h, c.style.size);
    MixValue(h, c.style.bold);
    MixValue(h, c.style.color);
    MixValue(h, c.style.align);
    MixValue(h, c.style.wrap);
    MixValue(h, c.style.scale);
    MixValue(h, c.bounds);
    Mix(h, text.data(), text.size());
    c.hash = h;
    f.commands.push_back(c);
}

DrawList::Command DrawList::Make(Kind kind, const Rect& rect, const Color& color) {
    Command c;
    c.kind = kind;
    c.rect = rect;
    c.color = color;
    return c;
}

void DrawList::FillRect(const Rect& r, const Color& color) { Add(Make(Kind::Fill, r, color), r); }

void DrawList::FillRoundedRect(const Rect& r, float radius, const Color& color) {
    Command c = Make(Kind::Rounded, r, color);
    c.radius = radius;
    Add(c, r);
}

void DrawList::StrokeRoundedRect(const Rect& r, float radius, float width, const Color& color) {
    Command c = Make(Kind::Stroke, r, color);
    c.radius = radius;
    c.width = width;
    Add(c, r);
}

void DrawList::DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint) {
    Command c = Make(Kind::Sprite, r, tint);
    c.sprite = &sprite;
    Add(c, r);
}

void DrawList::DrawText(std::string_view text, const Rect& box, const TextStyle& style) {
    Command c = Make(Kind::Text, box, style.color);
    c.style = style;
    Add(c, measure_ != nullptr ? measure_->TextBounds(text, box, style) : box, text);
}

float DrawList::TextWidth(std::string_view text, const TextStyle& style) {
    return measure_ != nullptr ? measure_->TextWidth(text, style) : 0.0f;
}

Rect DrawList::TextBounds(std::string_view text, const Rect& box, const TextStyle& style) {
    return measure_ != nullptr ? measure_->TextBounds(text, box, style) : box;
}

void DrawList::PushClip(const Rect& r) {
    Add(Make(Kind::Clip, r, {}), {});
    clips_.push_back(Intersect(clips_.back(), r));
}

void DrawList::PopClip() {
    Add(Make(Kind::Unclip, {}, {}), {});
    if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::Unmatched(const Frame& from, std::vector<std::uint64_t>& sortedOther, std::vector<Rect>& out) {
    for (const Command& c : from.commands) {
        auto it = std::lower_bound(sortedOther.begin(), sortedOther.end(), c.hash);
        if (it != sortedOther.end() && *it == c.hash) continue;
        Join(out, c.bounds);
    }
}

const std::vector<Rect>& DrawList::Changed() {
    changed_.clear();
    const Frame& now = frames_[current_];
    const Frame& before = frames_[current_ ^ 1];
    for (int pass = 0; pass < 2; ++pass) {
        const Frame& other = pass == 0 ? before : now;
        hashes_.clear();
        for (const Command& c : other.commands) hashes_.push_back(c.hash);
        std::sort(hashes_.begin(), hashes_.end());
        Unmatched(pass == 0 ? now : before, hashes_, changed_);
    }
    if (changed_.size() > kMostRects) {
        Rect all = changed_.front();
        for (const Rect& r : changed_) all = Union(all, r);
        changed_.assign(1, all);
    }
    return changed_;
}

void DrawList::Draw(Painter& painter, const Frame& frame, const Command& c) const {
    switch (c.kind) {
        case Kind::Fill:
            return painter.FillRect(c.rect, c.color);
        case Kind::Rounded:
            return painter.FillRoundedRect(c.rect, c.radius, c.color);
        case Kind::Stroke:
            return painter.StrokeRoundedRect(c.rect, c.radius, c.width, c.color);
        case Kind::Sprite:
            return painter.DrawSprite(*c.sprite, c.rect, c.color);
        case Kind::Text:
            return painter.DrawText(std::string_view(frame.texts).substr(c.textStart, c.textSize), c.rect, c.style);
        case Kind::Clip:
            return painter.PushClip(c.rect);
        case Kind::Unclip:
            return painter.PopClip();
    }
}

void DrawList::Replay(Painter& painter) const {
    const Frame& f = frames_[current_];
    for (const Command& c : f.commands) Draw(painter, f, c);
}

void DrawList::Replay(Painter& painter, const Rect& region) const {
    const Frame& f = frames_[current_];
    for (const Command& c : f.commands) {
        const bool clip = c.kind == Kind::Clip || c.kind == Kind::Unclip;
        if (clip || Overlap(c.bounds, region)) Draw(painter, f, c);
    }
}

}  // namespace tf
