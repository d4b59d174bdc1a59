#pragma once
// One frame's drawing, recorded so the next frame can be compared with it: only the parts of
// the canvas where something drawn differs are drawn again, and only those reach the screen.
// The frames are compared in drawing order, so a draw that moves before or after another it
// overlaps, or an extra copy of a see-through draw, counts as a change.
#include <cstdint>
#include <string>
#include <vector>

#include "render/Painter.h"
#include "render/SceneRenderer.h"

namespace tf {

class DrawList final : public Painter {
public:
    // Records the scene as the renderer draws it (the painter measures the texts).
    void Record(const Engine& engine, const SceneRenderer& look, Painter& painter);
    // The last recording is not drawn after all: the next one is compared with the one before.
    void Withdraw() { current_ ^= 1; }
    // The parts of the canvas that differ between the last two recordings: a few rects.
    const std::vector<Rect>& Changed();
    // Draws the recording, or only what overlaps the region.
    void Replay(Painter& painter) const;
    void Replay(Painter& painter, const Rect& region) const;

    void FillRect(const Rect& r, const Color& color) override;
    void FillRoundedRect(const Rect& r, float radius, const Color& color) override;
    void StrokeRoundedRect(const Rect& r, float radius, float width, const Color& color) override;
    void DrawSprite(const Sprite& sprite, const Rect& r, const Color& tint) override;
    void DrawText(std::string_view text, const Rect& box, const TextStyle& style) override;
    float TextWidth(std::string_view text, const TextStyle& style) override;
    Rect TextBounds(std::string_view text, const Rect& box, const TextStyle& style) override;
    void PushClip(const Rect& r) override;
    void PopClip() override;

private:
    enum class Kind : std::uint8_t { Fill, Rounded, Stroke, Sprite, Text, Clip, Unclip };
    struct Command {
        Kind kind = Kind::Fill;
        Rect rect;
        Color color;
        float radius = 0.0f;
        float width = 0.0f;
        const Sprite* sprite = nullptr;
        TextStyle style;
        std::uint32_t textStart = 0;
        std::uint32_t textSize = 0;
        Rect bounds;  // what it covers on the canvas, within its clips
        std::uint64_t hash = 0;
    };
    struct Frame {
        std::vector<Command> commands;
        std::string texts;
    };

    static Command Make(Kind kind, const Rect& rect, const Color& color);
    void Add(Command command, const Rect& covers, std::string_view text = {});
    // Pairs the draws the two frames have in common, in order; false past a bound of unpaired ones.
    bool Pair(const std::vector<Command>& before, const std::vector<Command>& now);
    int Start(int edits, int diagonal, int before, int now, bool& inserted) const;
    void Unpaired(const std::vector<Command>& before, const std::vector<Command>& now, int edits, int diagonal);
    void Draw(Painter& painter, const Frame& frame, const Command& c) const;

    Frame frames_[2];
    int current_ = 0;
    std::vector<Rect> clips_;
    Rect canvas_{0.0f, 0.0f, kCanvasWidth, kCanvasHeight};
    std::vector<int> furthest_;  // the comparison's furthest points, by edits and diagonal
    std::vector<Rect> changed_;
    Painter* measure_ = nullptr;
};

}  // namespace tf
