/*
 * Builds each shape as a closure from a point to a signed distance, paired with a box around where
 * it may be inside. Primitives capture their measurements; strokes reduce to uneven capsules, and
 * stars and spikes to polygons. Combining functions work out the new box, then move their operands
 * into a new closure, so asking a composite for a distance calls down through its parts. The
 * two-shape Union drops empty operands; the other combiners need filled ones, because calling an
 * empty std::function throws.
 */
#include "art/Shape.h"

#include <algorithm>
#include <cmath>

namespace tf::art {

namespace {

float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
float Length(Vec a) { return std::sqrt(Dot(a, a)); }

Bounds Around(const std::vector<Vec>& points, float margin) {
    // Starting from the first point keeps the origin out of the box, but needs at least one point.
    Bounds b{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Vec& p : points)
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return b.Grown(margin);
}

// A segment whose round ends differ in radius; both ends are circles joined by their tangents.
float UnevenCapsule(Vec p, Vec a, Vec b, float ra, float rb) {
    p = p - a;
    const Vec ab = b - a;
    const float h = Dot(ab, ab);
    const float k0 = ra - rb;
    // When one end circle holds the other they share no outer tangent and the root below would
    // fail, so the nearer circle decides. Radii 5 and 1 set 3 apart give 9 <= 16. Coinciding ends
    // stop here too, before the division by h.
    if (h <= k0 * k0 || h < 1e-12f) return std::min(Length(p) - ra, Length(p - ab) - rb);
    // In units of the segment's length, q.x is the distance across it, folded onto one side, and
    // q.y runs from 0 at a to 1 at b.
    const Vec q{std::fabs(Dot(p, {ab.y, -ab.x})) / h, Dot(p, ab) / h};
    const Vec c{std::sqrt(h - k0 * k0), k0};
    const float k = c.x * q.y - c.y * q.x;
    const float m = Dot(c, q);
    const float n = Dot(q, q);
    // k tells which part is nearest: below 0 the circle at a, above c.x the circle at b, between
    // them the tangent edge. Ends 10 apart with radii 2, and a point 3 off the middle: k = 5, m =
    // 3, distance 1.
    if (k < 0.0f) return std::sqrt(h * n) - ra;
    if (k > c.x) return std::sqrt(std::max(0.0f, h * (n + 1.0f - 2.0f * q.y))) - rb;
    return m - ra;
}

}  // namespace

Vec Lerp(Vec a, Vec b, float t) { return a + (b - a) * t; }

Vec Polar(Vec c, float r, float angle) { return {c.x + r * std::sin(angle), c.y - r * std::cos(angle)}; }

Bounds Join(const Bounds& a, const Bounds& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Shape Circle(Vec c, float r) {
    return {[=](Vec p) { return Length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r}};
}

Shape Ellipse(Vec c, float rx, float ry) {
    return {[=](Vec p) {
                // A close estimate of the distance, exact on the axes.
                const Vec q = p - c;
                const float k0 = Length({q.x / rx, q.y / ry});
                const float k1 = Length({q.x / (rx * rx), q.y / (ry * ry)});
                // At the centre the estimate would divide by zero; the depth there is the smaller
                // radius.
                if (k1 < 1e-9f) return -std::min(rx, ry);
                return k0 * (k0 - 1.0f) / k1;
            },
            {c.x - rx, c.y - ry, c.x + rx, c.y + ry}};
}

Shape Box(float x0, float y0, float x1, float y1, float r) {
    const Vec c{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    const Vec half{(x1 - x0) * 0.5f, (y1 - y0) * 0.5f};
    // Limits the rounding to half the shorter side: a 10 by 4 box asked for r = 5 gets 2.
    r = std::min({r, half.x, half.y});
    return {[=](Vec p) {
                // Measured from the box shrunk by r, whose distance less r gives round corners.
                // For a 10 by 4 box with r = 1, a point 2 beyond the right side has q.x = 3 and
                // distance 2.
                const Vec q{std::fabs(p.x - c.x) - half.x + r, std::fabs(p.y - c.y) - half.y + r};
                return Length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)}) + std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            {x0, y0, x1, y1}};
}

Shape Capsule(Vec a, Vec b, float r) { return Capsule(a, b, r, r); }

Shape Capsule(Vec a, Vec b, float ra, float rb) {
    const float m = std::max(ra, rb);
    return {[=](Vec p) { return UnevenCapsule(p, a, b, ra, rb); },
            Bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.Grown(m)};
}

Shape Polygon(std::vector<Vec> v) {
    // Must come before the lambda, which moves v away.
    const Bounds bounds = Around(v, 0.0f);
    return {[v = std::move(v)](Vec p) {
                // d stays squared through the loop, so one root at the end is enough.
                float d = Dot(p - v[0], p - v[0]);
                float sign = 1.0f;
                for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                    const Vec e = v[j] - v[i];
                    const Vec w = p - v[i];
                    // The lower limit on the divisor lets repeated points form an edge of no
                    // length.
                    const float t = std::clamp(Dot(w, e) / std::max(Dot(e, e), 1e-12f), 0.0f, 1.0f);
                    const Vec b = w - e * t;
                    d = std::min(d, Dot(b, b));
                    const bool c0 = p.y >= v[i].y, c1 = p.y<v[j].y, c2 = e.x * w.y> e.y * w.x;
                    // Each edge crossed by a horizontal ray flips the sign, so the points may run
                    // either way round. Pairing >= with < counts a corner shared by two edges
                    // once.
                    if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) sign = -sign;
                }
                return sign * std::sqrt(d);
            },
            bounds};
}

Shape Stroke(std::vector<Vec> points, float r0, float r1) {
    if (points.size() < 2) return Circle(points.empty() ? Vec{} : points.front(), r0);
    struct Segment {
        Vec a, b;
        float ra, rb;
        Vec middle;
        float reach;  // no point of the segment's capsule is further than this from its middle
    };
    std::vector<float> along(points.size(), 0.0f);
    // Radii follow the length travelled, not the point's index: with points at 0, 1 and 4, a taper
    // from 3 to 1 is 2.5 at the second.
    for (std::size_t i = 1; i < points.size(); ++i) along[i] = along[i - 1] + Length(points[i] - points[i - 1]);
    // Keeps points that all coincide from dividing by zero.
    const float total = std::max(along.back(), 1e-6f);
    std::vector<Segment> segments;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float ra = r0 + (r1 - r0) * along[i - 1] / total, rb = r0 + (r1 - r0) * along[i] / total;
        const Vec a = points[i - 1], b = points[i];
        segments.push_back({a, b, ra, rb, Lerp(a, b, 0.5f), Length(b - a) * 0.5f + std::max(ra, rb)});
    }
    const Bounds bounds = Around(points, std::max(r0, r1));
    return {[segments = std::move(segments)](Vec p) {
                float d = 1e9f;
                for (const Segment& s : segments) {
                    // A segment whose whole capsule lies further than the nearest found cannot be nearer.
                    if (Length(p - s.middle) - s.reach >= d) continue;
                    d = std::min(d, UnevenCapsule(p, s.a, s.b, s.ra, s.rb));
                }
                return d;
            },
            bounds};
}

Shape Curve(Vec a, Vec bend, Vec b, float r0, float r1, int steps) {
    std::vector<Vec> points;
    for (int i = 0; i <= steps; ++i) {
        // Includes both 0 and 1, so the curve meets a and b; steps must be at least 1. It only
        // leans towards the bend: from (0, 0) by (5, 10) to (10, 0), its middle is (5, 5).
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        points.push_back(Lerp(Lerp(a, bend, t), Lerp(bend, b, t), t));
    }
    return Stroke(std::move(points), r0, r1);
}

Shape Star(Vec c, float outer, float inner, int n, float angle) {
    std::vector<Vec> points;
    // Half the angle between two tips, as outer and inner corners alternate: 5 points make 10
    // corners, 36 degrees apart.
    const float step = kPi / static_cast<float>(n);
    for (int i = 0; i < 2 * n; ++i)
        points.push_back(Polar(c, i % 2 == 0 ? outer : inner, angle + step * static_cast<float>(i)));
    return Polygon(std::move(points));
}

Shape Ring(Vec c, float r, float width) {
    const float m = r + width * 0.5f;
    // Folds both sides of the circle together: r = 10 and width 4 is inside from 8 to 12.
    return {[=](Vec p) { return std::fabs(Length(p - c) - r) - width * 0.5f; }, {c.x - m, c.y - m, c.x + m, c.y + m}};
}

Shape Spike(Vec base, float width, float length, float angle) {
    const Vec side = Polar({0.0f, 0.0f}, width * 0.5f, angle + kPi * 0.5f);
    return Polygon({base - side, base + side, Polar(base, length, angle)});
}

Shape Union(Shape a, Shape b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    const Bounds bounds = Join(a.bounds(), b.bounds());
    // Where the shapes overlap this is the depth in the deeper one, not the distance to the joined
    // outline.
    return {[a = std::move(a), b = std::move(b)](Vec p) { return std::min(a(p), b(p)); }, bounds};
}

Shape Union(std::vector<Shape> shapes) {
    if (shapes.empty()) return {};
    Bounds bounds = shapes.front().bounds();
    for (const Shape& s : shapes) bounds = Join(bounds, s.bounds());
    return {[shapes = std::move(shapes)](Vec p) {
                float d = 1e9f;
                for (const Shape& s : shapes) d = std::min(d, s(p));
                return d;
            },
            bounds};
}

Shape Blend(Shape a, Shape b, float k) {
    // The melt lowers the distance by k * h * (1 - h), at most k / 4, so the outline can swell
    // that far. With k = 4, a point 1 away from both shapes lands on the edge. k must be above 0.
    const Bounds bounds = Join(a.bounds(), b.bounds()).Grown(k * 0.25f);
    return {[a = std::move(a), b = std::move(b), k](Vec p) {
                const float da = a(p), db = b(p);
                const float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
                return db + (da - db) * h - k * h * (1.0f - h);
            },
            bounds};
}

Shape Subtract(Shape from, Shape cut) {
    const Bounds bounds = from.bounds();
    // Negating the cut swaps its inside and outside; removing area never needs a larger box than
    // the first shape's.
    return {[from = std::move(from), cut = std::move(cut)](Vec p) { return std::max(from(p), -cut(p)); }, bounds};
}

Shape Intersect(Shape a, Shape b) {
    const Bounds& x = a.bounds();
    const Bounds& y = b.bounds();
    // Boxes that do not overlap give an inverted one, with x0 beyond x1 or y0 beyond y1.
    const Bounds bounds{std::max(x.x0, y.x0), std::max(x.y0, y.y0), std::min(x.x1, y.x1), std::min(x.y1, y.y1)};
    return {[a = std::move(a), b = std::move(b)](Vec p) { return std::max(a(p), b(p)); }, bounds};
}

Shape Grow(Shape s, float m) {
    // Shrinking keeps the old box, which is loose but still covers the shape.
    const Bounds bounds = s.bounds().Grown(std::max(m, 0.0f));
    return {[s = std::move(s), m](Vec p) { return s(p) - m; }, bounds};
}

Shape Mirrored(Shape s, float axis) {
    const Bounds& b = s.bounds();
    // Reflection swaps left and right: about axis 50, a box from 10 to 30 lands on 70 to 90, and
    // the join spans 10 to 90.
    const Bounds bounds = Join(b, {2.0f * axis - b.x1, b.y0, 2.0f * axis - b.x0, b.y1});
    return {[s = std::move(s), axis](Vec p) { return std::min(s(p), s({2.0f * axis - p.x, p.y})); }, bounds};
}

Shape Moved(Shape s, Vec by) {
    const Bounds& b = s.bounds();
    const Bounds bounds{b.x0 + by.x, b.y0 + by.y, b.x1 + by.x, b.y1 + by.y};
    // The shape itself stays put; the point is shifted back instead.
    return {[s = std::move(s), by](Vec p) { return s(p - by); }, bounds};
}

Shape Turned(Shape s, Vec c, float angle) {
    const float cs = std::cos(angle), sn = std::sin(angle);
    // A sign of 1 turns forwards, for the box's corners; -1 turns back, taking a point into the
    // unturned shape's frame.
    auto turn = [=](Vec p, float sign) {
        const Vec q = p - c;
        return Vec{c.x + q.x * cs - sign * q.y * sn, c.y + sign * q.x * sn + q.y * cs};
    };
    const Bounds& b = s.bounds();
    // Starts inside out so the first corner replaces every side. The box holds the turned corners,
    // so it may be looser than the shape.
    Bounds bounds{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec corner : {Vec{b.x0, b.y0}, Vec{b.x1, b.y0}, Vec{b.x0, b.y1}, Vec{b.x1, b.y1}}) {
        const Vec t = turn(corner, 1.0f);
        bounds = {std::min(bounds.x0, t.x), std::min(bounds.y0, t.y), std::max(bounds.x1, t.x),
                  std::max(bounds.y1, t.y)};
    }
    return {[s = std::move(s), turn](Vec p) { return s(turn(p, -1.0f)); }, bounds};
}

}  // namespace tf::art
