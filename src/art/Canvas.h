#pragma once
// A picture being painted: shapes filled with smooth edges, flat, in gradients or lit as rounded
// solids, over a transparent ground. Units are the picture's own (a monster is 100 x 100 units
// whatever its size in pixels), so one painting serves every size.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "art/Shape.h"
#include "engine/Assets.h"
#include "engine/Elements.h"

namespace tf::art {

// Four bytes a pixel (red, green, blue, alpha), straight alpha, rows top to bottom: the pictures
// as the front ends take them.
using Pixels = Picture;

Color Mix(Color a, Color b, float t);
Color Darker(Color c, float k);     // k of the brightness kept
Color Lighter(Color c, float t);    // t of the way to white
Color Faded(Color c, float alpha);  // the alpha multiplied
// The colour turned round the hue circle by `turns` (0 to 1), its saturation and value scaled.
Color Turned(Color c, float turns, float saturation = 1.0f, float value = 1.0f);

// A whole number made from the inputs, the same on every run.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);
// A number from 0 to 1 made from the inputs.
float Unit(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);
// Smooth noise from 0 to 1 over the plane, one bump about every unit.
float Noise(float x, float y, std::uint32_t seed);

class Canvas {
public:
    // width x height pixels, `unitsWide` units across; the pixels are square.
    Canvas(int width, int height, float unitsWide);
    // A canvas that paints nothing and only keeps where what is painted on it lies (of a glow,
    // its bright inner part), to fit a picture to its frame before painting it.
    static Canvas Measuring(float unitsWide);
    const Bounds& painted() const { return painted_; }

    // While one lives, the canvases made paint only the rows [from, to) of their pixels and
    // leave the others clear: a picture painted band by band, each band in a short while, comes
    // out pixel for pixel as painted whole, for every pixel takes the same paints in the same
    // order.
    class OnlyRows {
    public:
        OnlyRows(int from, int to);
        ~OnlyRows();
        OnlyRows(const OnlyRows&) = delete;
        OnlyRows& operator=(const OnlyRows&) = delete;

    private:
        int from_;
        int to_;
    };

    void Fill(const Shape& shape, Color color);
    void FillLinear(const Shape& shape, Vec from, Color a, Vec to, Color b);
    void FillRadial(const Shape& shape, Vec centre, float radius, Color inner, Color outer);
    // Lit from the upper left as a rounded solid whose rim bends away over `depth` units; gloss
    // adds a shine where the surface faces the light.
    void FillShaded(const Shape& shape, Color base, float depth, float gloss = 0.15f);
    // A part as the game draws it: a dark outline `line` units wide, then the shaded shape.
    void Part(const Shape& shape, Color base, float line, float depth, float gloss = 0.15f);
    // A soft light around (and over) the shape, fading out over `radius` units.
    void Glow(const Shape& shape, Color color, float radius);

    // Fills the shape with the colour that `at` gives for each point.
    template <class ColorAt>
    void Paint(const Shape& shape, ColorAt&& at) {
        Each(shape.bounds(), [&](int i, Vec p) {
            const float cover = Cover(shape(p));
            if (cover > 0.0f) Blend(i, at(p), cover);
        });
    }

    float pixel() const { return unit_; }  // the size of one pixel in units
    float wide() const { return unit_ * static_cast<float>(width_); }
    float high() const { return unit_ * static_cast<float>(height_); }
    Pixels Finish() const;

    static constexpr Color kInk = Rgba(0x1a1420ff);  // outlines

private:
    template <class Visit>
    void Each(const Bounds& b, Visit&& visit) {
        if (measuring_) {
            painted_ = painted_.x0 > painted_.x1 ? b : Join(painted_, b);
            return;
        }
        const int x0 = std::max(0, static_cast<int>(std::floor(b.x0 / unit_)) - 1);
        const int y0 = std::max(keptFrom_, static_cast<int>(std::floor(b.y0 / unit_)) - 1);
        const int x1 = std::min(width_, static_cast<int>(std::ceil(b.x1 / unit_)) + 1);
        const int y1 = std::min(keptTo_, static_cast<int>(std::ceil(b.y1 / unit_)) + 1);
        for (int y = y0; y < y1; ++y) {
            const float py = (static_cast<float>(y) + 0.5f) * unit_;
            for (int x = x0; x < x1; ++x) visit(y * width_ + x, Vec{(static_cast<float>(x) + 0.5f) * unit_, py});
        }
    }
    float Cover(float distance) const { return std::clamp(0.5f - distance / unit_, 0.0f, 1.0f); }
    void Blend(int index, Color c, float cover);

    int width_;
    int height_;
    float unit_;             // units per pixel
    // The rows painted, and those kept: a row more on each side, which Finish looks at.
    int rowsFrom_;
    int rowsTo_;
    int keptFrom_;
    int keptTo_;
    std::vector<float> px_;  // premultiplied red, green, blue, alpha of the kept rows
    bool measuring_ = false;
    Bounds painted_{1.0f, 1.0f, 0.0f, 0.0f};  // empty until something is painted
};

}  // namespace tf::art
