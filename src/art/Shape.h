#pragma once
// Shapes of the game's pictures as signed distances: negative inside, positive outside, in the
// picture's own units. A distance gives a smooth edge at any size, an outline by growing the
// shape, and a bevel by how deep a point lies inside.
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

namespace tf::art {

inline constexpr float kPi = std::numbers::pi_v<float>;

struct Vec {
    float x = 0.0f;
    float y = 0.0f;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float k) { return {a.x * k, a.y * k}; }
Vec Lerp(Vec a, Vec b, float t);
// The point at `angle` radians (0 is up, growing clockwise) and distance r from c.
Vec Polar(Vec c, float r, float angle);

struct Bounds {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;

    Bounds Grown(float m) const { return {x0 - m, y0 - m, x1 + m, y1 + m}; }
};
Bounds Join(const Bounds& a, const Bounds& b);

class Shape {
public:
    using Distance = std::function<float(Vec)>;

    Shape() = default;
    Shape(Distance distance, Bounds bounds) : distance_(std::move(distance)), bounds_(bounds) {}

    float operator()(Vec p) const { return distance_(p); }
    // Where the shape may be inside; nothing outside these is painted.
    const Bounds& bounds() const { return bounds_; }
    bool empty() const { return !distance_; }

private:
    Distance distance_;
    Bounds bounds_;
};

Shape Circle(Vec c, float r);
Shape Ellipse(Vec c, float rx, float ry);
// A box from (x0, y0) to (x1, y1) with corners rounded by r.
Shape Box(float x0, float y0, float x1, float y1, float r = 0.0f);
// A segment with round ends, r wide at a and rb at b.
Shape Capsule(Vec a, Vec b, float r);
Shape Capsule(Vec a, Vec b, float ra, float rb);
Shape Polygon(std::vector<Vec> points);
// A chain of round-ended segments through the points, r tapering from r0 to r1 along it.
Shape Stroke(std::vector<Vec> points, float r0, float r1);
// A quadratic curve from a to b bent towards `bend`, tapering from r0 to r1.
Shape Curve(Vec a, Vec bend, Vec b, float r0, float r1, int steps = 12);
// A star of n points between the radii, the first point at `angle`.
Shape Star(Vec c, float outer, float inner, int n, float angle = 0.0f);
// A ring of radius r, `width` thick.
Shape Ring(Vec c, float r, float width);
// A triangle with its base centred at `base`, pointing along the angle (0 is up).
Shape Spike(Vec base, float width, float length, float angle);

Shape Union(Shape a, Shape b);
Shape Union(std::vector<Shape> shapes);
// A union that melts the shapes together over about k units.
Shape Blend(Shape a, Shape b, float k);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// The shape grown by m (shrunk when negative).
Shape Grow(Shape s, float m);
// The shape mirrored about the vertical line x = axis, joined with itself.
Shape Mirrored(Shape s, float axis);
Shape Moved(Shape s, Vec by);
// The shape turned by `angle` radians about c.
Shape Turned(Shape s, Vec c, float angle);

}  // namespace tf::art
