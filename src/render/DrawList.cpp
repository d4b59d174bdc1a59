#include "render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tf {

namespace {

constexpr std::size_t kMostRects = 6;  // more changed parts than this are drawn as one
constexpr float kNear = 24.0f;         // changed parts this close are drawn together
constexpr int kMostEdits = 256;        // more unpaired draws than this: the whole canvas is drawn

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
    // The canvas as tall as the window's shape makes it.
    canvas_ = {0.0f, 0.0f, kCanvasWidth, engine.canvasHeight()};
    clips_.assign(1, canvas_);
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

// The comparison is the shortest edit script of the two lists of draws (Myers' greedy walk): a
// draw of the old frame is removed, one of the new frame inserted, or a draw equal in both is
// kept, and each kept pair is in the same order relative to every other kept pair. The changed
// parts are what the removed and inserted draws cover, so a pixel outside them meets the same
// draws in the same order in both frames and keeps its colour.
//
// furthest_ holds, for e edits and diagonal k (old index minus new index, -e to e in steps of
// 2), how far into the old frame the best path reaches; -1 where none does.
namespace {
std::size_t At(int edits, int diagonal) {
    return static_cast<std::size_t>(edits * (edits + 1) / 2 + (diagonal + edits) / 2);
}
}  // namespace

// Where the edit that brings a path to the diagonal after `edits` edits leaves it: an insertion
// comes down from the diagonal above, a removal across from the one below, whichever reaches
// further (and is possible at all); -1 when neither is.
int DrawList::Start(int edits, int diagonal, int before, int now, bool& inserted) const {
    const int above = diagonal + 1 <= edits - 1 ? furthest_[At(edits - 1, diagonal + 1)] : -1;
    const int below = diagonal - 1 >= -(edits - 1) ? furthest_[At(edits - 1, diagonal - 1)] : -1;
    const bool canInsert = above >= 0 && above - (diagonal + 1) < now;
    const bool canRemove = below >= 0 && below < before;
    inserted = canInsert && (!canRemove || below < above);
    if (inserted) return above;
    return canRemove ? below + 1 : -1;
}

bool DrawList::Pair(const std::vector<Command>& before, const std::vector<Command>& now) {
    const int n = static_cast<int>(before.size());
    const int m = static_cast<int>(now.size());
    // Room for the longest comparison at once, so no frame grows it.
    if (furthest_.capacity() == 0) furthest_.reserve(At(kMostEdits, kMostEdits) + 1);
    furthest_.clear();
    for (int edits = 0; edits <= kMostEdits; ++edits) {
        furthest_.resize(At(edits, edits) + 1);
        for (int k = -edits; k <= edits; k += 2) {
            bool inserted = false;
            int x = edits == 0 ? 0 : Start(edits, k, n, m, inserted);
            if (x >= 0) {
                int y = x - k;
                while (x < n && y < m &&
                       before[static_cast<std::size_t>(x)].hash == now[static_cast<std::size_t>(y)].hash) {
                    ++x;
                    ++y;
                }
                if (x == n && y == m) {
                    furthest_[At(edits, k)] = x;
                    Unpaired(before, now, edits, k);
                    return true;
                }
            }
            furthest_[At(edits, k)] = x;
        }
    }
    return false;
}

// Walks the shortest script back from its end, joining what each removed or inserted draw covers.
void DrawList::Unpaired(const std::vector<Command>& before, const std::vector<Command>& now, int edits, int diagonal) {
    const int n = static_cast<int>(before.size());
    const int m = static_cast<int>(now.size());
    for (; edits > 0; --edits) {
        bool inserted = false;
        const int x = Start(edits, diagonal, n, m, inserted);
        if (inserted) {  // from the diagonal above
            Join(changed_, now[static_cast<std::size_t>(x - (diagonal + 1))].bounds);
            ++diagonal;
        } else {
            Join(changed_, before[static_cast<std::size_t>(x - 1)].bounds);
            --diagonal;
        }
    }
}

const std::vector<Rect>& DrawList::Changed() {
    changed_.clear();
    if (!Pair(frames_[current_ ^ 1].commands, frames_[current_].commands)) {
        changed_.assign(1, canvas_);
        return changed_;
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
