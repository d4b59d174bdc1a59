#include "art/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace tf {

namespace {

struct Tone {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

Tone ToneOf(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Tone Mix(Tone a, Tone b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Tone Darker(Tone c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Tone Lighter(Tone c, float t) { return Mix(c, {1.0f, 1.0f, 1.0f, c.a}, t); }
Tone Faded(Tone c, float a) { return {c.r, c.g, c.b, c.a * a}; }

constexpr Tone kWhite{0.97f, 0.97f, 0.95f, 1.0f};
constexpr Tone kBone{0.93f, 0.89f, 0.78f, 1.0f};
constexpr Tone kShadow{0.0f, 0.0f, 0.0f, 0.35f};
constexpr float kPi = std::numbers::pi_v<float>;

struct Point {
    float x;
    float y;
};

// A picture being painted, in unit coordinates: (0, 0) top left, (1, 1) bottom right.
class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}

    // Width over height, so round things stay round in a picture that is not square.
    float Aspect() const { return static_cast<float>(w_) / static_cast<float>(h_); }

    // Covers what inside(x, y) holds for, sampled 4 x 4 times a pixel for smooth edges.
    template <class Inside>
    void Fill(float x0, float y0, float x1, float y1, Tone c, Inside inside) {
        const int px0 = std::max(0, static_cast<int>(std::floor(x0 * static_cast<float>(w_))));
        const int px1 = std::min(w_, static_cast<int>(std::ceil(x1 * static_cast<float>(w_))));
        const int py0 = std::max(0, static_cast<int>(std::floor(y0 * static_cast<float>(h_))));
        const int py1 = std::min(h_, static_cast<int>(std::ceil(y1 * static_cast<float>(h_))));
        for (int py = py0; py < py1; ++py) {
            for (int px = px0; px < px1; ++px) {
                int hits = 0;
                for (int i = 0; i < 16; ++i) {
                    const float sx =
                        (static_cast<float>(px) + (static_cast<float>(i % 4) + 0.5f) / 4.0f) / static_cast<float>(w_);
                    const float sy =
                        (static_cast<float>(py) + (static_cast<float>(i / 4) + 0.5f) / 4.0f) / static_cast<float>(h_);
                    if (inside(sx, sy)) ++hits;
                }
                if (hits > 0) Blend(px, py, c, static_cast<float>(hits) / 16.0f);
            }
        }
    }

    void Ellipse(float cx, float cy, float rx, float ry, Tone c) {
        Fill(cx - rx, cy - ry, cx + rx, cy + ry, c, [=](float x, float y) {
            const float dx = (x - cx) / rx;
            const float dy = (y - cy) / ry;
            return dx * dx + dy * dy <= 1.0f;
        });
    }

    void Ring(float cx, float cy, float r, float width, Tone c) {
        Fill(cx - r, cy - r, cx + r, cy + r, c, [=](float x, float y) {
            const float d = std::hypot(x - cx, y - cy);
            return d <= r && d >= r - width;
        });
    }

    void RoundRect(float x0, float y0, float x1, float y1, float r, Tone c) {
        Fill(x0, y0, x1, y1, c, [=](float x, float y) {
            if (x < x0 || x > x1 || y < y0 || y > y1) return false;
            const float qx = std::max({x0 + r - x, x - (x1 - r), 0.0f});
            const float qy = std::max({y0 + r - y, y - (y1 - r), 0.0f});
            return qx * qx + qy * qy <= r * r;
        });
    }

    void Polygon(std::initializer_list<Point> points, Tone c) {
        const std::vector<Point> p(points);
        float x0 = 1.0f, y0 = 1.0f, x1 = 0.0f, y1 = 0.0f;
        for (const Point& q : p) {
            x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
        }
        Fill(x0, y0, x1, y1, c, [&p](float x, float y) {
            bool in = false;
            for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
                if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x) {
                    in = !in;
                }
            }
            return in;
        });
    }

    void Gradient(Tone top, Tone bottom) {
        for (int y = 0; y < h_; ++y) {
            const Tone c = Mix(top, bottom, static_cast<float>(y) / static_cast<float>(std::max(1, h_ - 1)));
            for (int x = 0; x < w_; ++x) Blend(x, y, c, 1.0f);
        }
    }

    Picture Finish() const {
        Picture out{w_, h_, {}};
        out.rgba.reserve(px_.size() * 4);
        auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
        for (std::size_t i = 0; i < px_.size(); ++i) {
            // A clear pixel takes a neighbour's colour, so smooth scaling leaves no dark fringe.
            Tone t = px_[i];
            if (t.a <= 0.0f) t = Neighbour(i);
            out.rgba.insert(out.rgba.end(), {byte(t.r), byte(t.g), byte(t.b), byte(t.a)});
        }
        return out;
    }

private:
    Tone Neighbour(std::size_t i) const {
        const std::size_t w = static_cast<std::size_t>(w_);
        const std::size_t x = i % w;
        const std::size_t candidates[4] = {x > 0 ? i - 1 : i, x + 1 < w ? i + 1 : i, i >= w ? i - w : i,
                                           i + w < px_.size() ? i + w : i};
        for (std::size_t j : candidates) {
            if (px_[j].a > 0.0f) return {px_[j].r, px_[j].g, px_[j].b, 0.0f};
        }
        return {};
    }

    void Blend(int x, int y, Tone c, float cover) {
        Tone& d = px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)];
        const float a = c.a * cover;
        const float outA = a + d.a * (1.0f - a);
        if (outA <= 0.0f) return;
        const float keep = d.a * (1.0f - a);
        d = {(c.r * a + d.r * keep) / outA, (c.g * a + d.g * keep) / outA, (c.b * a + d.b * keep) / outA, outA};
    }

    int w_;
    int h_;
    std::vector<Tone> px_;
};

// A triangle whose base is centred at (x, y), pointing along the angle (0 is up).
void Spike(Canvas& c, float x, float y, float base, float length, float angle, Tone t) {
    const float dx = std::sin(angle), dy = -std::cos(angle);
    c.Polygon({{x - dy * base * 0.5f, y + dx * base * 0.5f},
               {x + dy * base * 0.5f, y - dx * base * 0.5f},
               {x + dx * length, y + dy * length}},
              t);
}

void Eye(Canvas& c, float x, float y, float r, Tone pupil) {
    c.Ellipse(x, y, r, r * 1.1f, kWhite);
    c.Ellipse(x, y + r * 0.2f, r * 0.5f, r * 0.55f, pupil);
    c.Ellipse(x - r * 0.2f, y - r * 0.1f, r * 0.18f, r * 0.18f, kWhite);
}

void PaintMonster(Canvas& c, Tone body, Tone detail, std::uint32_t pattern) {
    struct Body {
        float cy, rx, ry;
    };
    constexpr Body kBodies[] = {
        {0.58f, 0.36f, 0.32f}, {0.56f, 0.27f, 0.37f}, {0.64f, 0.42f, 0.25f}, {0.58f, 0.29f, 0.29f}};
    const unsigned shape = pattern & 3u;
    const auto [cy, rx, ry] = kBodies[shape];
    const float cx = 0.5f;
    const float top = cy - ry;
    const Tone dark = Darker(detail, 0.6f);

    c.Ellipse(cx, 0.93f, rx * 0.9f, 0.04f, kShadow);
    if (pattern & 0x100u) {
        c.Ellipse(cx - rx * 0.95f, cy + ry * 0.15f, 0.07f, 0.12f, Darker(body, 0.8f));
        c.Ellipse(cx + rx * 0.95f, cy + ry * 0.15f, 0.07f, 0.12f, Darker(body, 0.8f));
    }
    if (pattern & 0x10u) {
        Spike(c, cx - rx * 0.45f, top + 0.05f, 0.09f, 0.17f, -0.45f, kBone);
        Spike(c, cx + rx * 0.45f, top + 0.05f, 0.09f, 0.17f, 0.45f, kBone);
    }
    if (shape == 3) {
        for (int i = 0; i < 10; ++i) {
            const float a = static_cast<float>(i) * kPi / 5.0f;
            Spike(c, cx + std::sin(a) * rx * 0.9f, cy - std::cos(a) * ry * 0.9f, 0.1f, 0.12f, a, Darker(body, 0.7f));
        }
    }
    if (pattern & 0x20u) {
        for (int i = -1; i <= 1; ++i)
            Spike(c, cx + 0.09f * static_cast<float>(i), top + 0.03f, 0.07f, 0.09f, 0.0f, detail);
    }
    c.Ellipse(cx, cy, rx, ry, body);
    c.Ellipse(cx - rx * 0.3f, cy - ry * 0.4f, rx * 0.4f, ry * 0.3f, Faded(Lighter(body, 0.35f), 0.6f));
    if (pattern & 0x80u) c.Ellipse(cx, cy + ry * 0.4f, rx * 0.5f, ry * 0.42f, Lighter(body, 0.35f));

    const float eyeY = cy - ry * 0.15f;
    switch ((pattern >> 2) & 3u) {
        case 0:
            Eye(c, cx - rx * 0.35f, eyeY, 0.07f, dark);
            Eye(c, cx + rx * 0.35f, eyeY, 0.07f, dark);
            break;
        case 1:
            Eye(c, cx, eyeY, 0.12f, dark);
            break;
        case 2:
            Eye(c, cx - rx * 0.45f, eyeY, 0.055f, dark);
            Eye(c, cx, eyeY - 0.05f, 0.06f, dark);
            Eye(c, cx + rx * 0.45f, eyeY, 0.055f, dark);
            break;
        default:
            Eye(c, cx - rx * 0.35f, eyeY, 0.07f, dark);
            Eye(c, cx + rx * 0.35f, eyeY, 0.07f, dark);
            c.Polygon({{cx - rx * 0.6f, eyeY - 0.1f}, {cx - 0.03f, eyeY - 0.05f}, {cx - 0.03f, eyeY - 0.02f}}, dark);
            c.Polygon({{cx + rx * 0.6f, eyeY - 0.1f}, {cx + 0.03f, eyeY - 0.05f}, {cx + 0.03f, eyeY - 0.02f}}, dark);
            break;
    }
    const float mouthY = cy + ry * 0.32f;
    if (pattern & 0x40u) {
        c.RoundRect(cx - rx * 0.45f, mouthY - 0.03f, cx + rx * 0.45f, mouthY + 0.04f, 0.03f, Darker(dark, 0.6f));
        Spike(c, cx - rx * 0.25f, mouthY - 0.03f, 0.04f, 0.06f, kPi, kWhite);
        Spike(c, cx + rx * 0.25f, mouthY - 0.03f, 0.04f, 0.06f, kPi, kWhite);
    } else {
        c.Ellipse(cx, mouthY, rx * 0.28f, 0.03f, Darker(dark, 0.6f));
    }
}

void PaintItem(Canvas& c, Tone metal, Tone accent, std::uint32_t pattern) {
    const Tone shade = Darker(metal, 0.7f);
    const unsigned tier = (pattern / 8) % 4;
    if (tier == 3) c.Ellipse(0.5f, 0.5f, 0.48f, 0.48f, Faded(Lighter(accent, 0.4f), 0.35f));
    switch (pattern % 8) {
        case 0:  // sword
            c.Polygon({{0.46f, 0.68f}, {0.46f, 0.16f}, {0.5f, 0.06f}, {0.54f, 0.16f}, {0.54f, 0.68f}},
                      Lighter(metal, 0.3f));
            c.Polygon({{0.5f, 0.68f}, {0.5f, 0.08f}, {0.54f, 0.16f}, {0.54f, 0.68f}}, shade);
            c.RoundRect(0.3f, 0.67f, 0.7f, 0.73f, 0.02f, accent);
            c.RoundRect(0.46f, 0.73f, 0.54f, 0.88f, 0.01f, Darker(accent, 0.6f));
            c.Ellipse(0.5f, 0.9f, 0.05f, 0.05f, accent);
            break;
        case 1:  // helmet
            c.Ellipse(0.5f, 0.55f, 0.32f, 0.34f, metal);
            c.RoundRect(0.14f, 0.55f, 0.86f, 0.85f, 0.04f, metal);
            c.RoundRect(0.12f, 0.52f, 0.88f, 0.6f, 0.02f, accent);
            c.RoundRect(0.3f, 0.64f, 0.7f, 0.7f, 0.02f, Darker(metal, 0.3f));
            c.RoundRect(0.47f, 0.7f, 0.53f, 0.85f, 0.01f, shade);
            break;
        case 2:  // armour
            c.Polygon({{0.2f, 0.2f},
                       {0.38f, 0.14f},
                       {0.5f, 0.22f},
                       {0.62f, 0.14f},
                       {0.8f, 0.2f},
                       {0.86f, 0.42f},
                       {0.74f, 0.46f},
                       {0.72f, 0.86f},
                       {0.28f, 0.86f},
                       {0.26f, 0.46f},
                       {0.14f, 0.42f}},
                      metal);
            c.Polygon({{0.5f, 0.22f},
                       {0.62f, 0.14f},
                       {0.8f, 0.2f},
                       {0.86f, 0.42f},
                       {0.74f, 0.46f},
                       {0.72f, 0.86f},
                       {0.5f, 0.86f}},
                      Faded(shade, 0.6f));
            c.RoundRect(0.3f, 0.62f, 0.7f, 0.68f, 0.02f, accent);
            break;
        case 3:  // shield
            c.Polygon({{0.18f, 0.14f}, {0.82f, 0.14f}, {0.8f, 0.52f}, {0.5f, 0.9f}, {0.2f, 0.52f}}, accent);
            c.Polygon({{0.24f, 0.19f}, {0.76f, 0.19f}, {0.74f, 0.5f}, {0.5f, 0.82f}, {0.26f, 0.5f}}, metal);
            c.Polygon({{0.5f, 0.3f}, {0.6f, 0.45f}, {0.5f, 0.62f}, {0.4f, 0.45f}}, accent);
            break;
        case 4:  // gloves
            c.RoundRect(0.3f, 0.22f, 0.7f, 0.7f, 0.12f, metal);
            c.Ellipse(0.27f, 0.5f, 0.08f, 0.15f, shade);
            c.RoundRect(0.28f, 0.68f, 0.72f, 0.86f, 0.03f, accent);
            for (int i = 0; i < 3; ++i) {
                const float x = 0.4f + 0.1f * static_cast<float>(i);
                c.RoundRect(x - 0.01f, 0.24f, x + 0.01f, 0.45f, 0.01f, shade);
            }
            break;
        case 5:  // boots
            c.Polygon({{0.3f, 0.14f}, {0.58f, 0.14f}, {0.58f, 0.62f}, {0.84f, 0.7f}, {0.86f, 0.84f}, {0.3f, 0.84f}},
                      metal);
            c.RoundRect(0.28f, 0.82f, 0.88f, 0.9f, 0.02f, Darker(accent, 0.6f));
            c.RoundRect(0.28f, 0.14f, 0.6f, 0.22f, 0.02f, accent);
            break;
        case 6:  // ring
            c.Ring(0.5f, 0.58f, 0.3f, 0.08f, metal);
            c.Polygon({{0.5f, 0.12f}, {0.62f, 0.24f}, {0.5f, 0.38f}, {0.38f, 0.24f}}, accent);
            c.Polygon({{0.5f, 0.12f}, {0.62f, 0.24f}, {0.5f, 0.24f}}, Lighter(accent, 0.4f));
            break;
        default:  // necklace
            c.Fill(0.1f, 0.1f, 0.9f, 0.7f, metal, [](float x, float y) {
                const float d = std::hypot(x - 0.5f, (y - 0.2f) * 1.3f);
                return y > 0.2f && d <= 0.38f && d >= 0.34f;
            });
            c.Ellipse(0.5f, 0.74f, 0.12f, 0.14f, accent);
            c.Ellipse(0.46f, 0.7f, 0.04f, 0.04f, Lighter(accent, 0.6f));
            break;
    }
    if (tier == 1) c.Ring(0.5f, 0.5f, 0.47f, 0.03f, accent);
    if (tier == 2) c.Polygon({{0.5f, 0.4f}, {0.56f, 0.48f}, {0.5f, 0.56f}, {0.44f, 0.48f}}, Lighter(accent, 0.5f));
}

void PaintIcon(Canvas& c, Tone main, Tone rim, std::uint32_t pattern) {
    switch (pattern % 10) {
        case 0:  // gem
            c.Polygon({{0.2f, 0.36f}, {0.34f, 0.16f}, {0.66f, 0.16f}, {0.8f, 0.36f}, {0.5f, 0.88f}}, main);
            c.Polygon({{0.2f, 0.36f}, {0.8f, 0.36f}, {0.5f, 0.88f}}, rim);
            c.Polygon({{0.34f, 0.36f}, {0.66f, 0.36f}, {0.5f, 0.88f}}, Lighter(main, 0.2f));
            break;
        case 1:  // coin
            c.Ellipse(0.5f, 0.5f, 0.4f, 0.4f, rim);
            c.Ellipse(0.5f, 0.5f, 0.33f, 0.33f, main);
            c.RoundRect(0.45f, 0.3f, 0.55f, 0.7f, 0.03f, rim);
            break;
        case 2:  // gear
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * kPi / 4.0f;
                Spike(c, 0.5f + std::sin(a) * 0.3f, 0.5f - std::cos(a) * 0.3f, 0.16f, 0.12f, a, main);
            }
            c.Ellipse(0.5f, 0.5f, 0.32f, 0.32f, main);
            c.Ellipse(0.5f, 0.5f, 0.12f, 0.12f, rim);
            break;
        case 3:
        case 4:  // sound on and off
            c.RoundRect(0.14f, 0.38f, 0.32f, 0.62f, 0.02f, main);
            c.Polygon({{0.3f, 0.38f}, {0.52f, 0.18f}, {0.52f, 0.82f}, {0.3f, 0.62f}}, main);
            if (pattern % 10 == 3) {
                c.Fill(0.5f, 0.2f, 0.9f, 0.8f, main, [](float x, float y) {
                    const float d = std::hypot(x - 0.5f, y - 0.5f);
                    return x > 0.58f && ((d <= 0.2f && d >= 0.14f) || (d <= 0.32f && d >= 0.26f));
                });
            } else {
                c.Polygon({{0.6f, 0.34f}, {0.64f, 0.3f}, {0.88f, 0.66f}, {0.84f, 0.7f}}, rim);
                c.Polygon({{0.84f, 0.3f}, {0.88f, 0.34f}, {0.64f, 0.7f}, {0.6f, 0.66f}}, rim);
            }
            break;
        case 5: {  // star
            Point p[10];
            for (int i = 0; i < 10; ++i) {
                const float a = static_cast<float>(i) * kPi / 5.0f;
                const float r = i % 2 == 0 ? 0.42f : 0.18f;
                p[i] = {0.5f + std::sin(a) * r, 0.53f - std::cos(a) * r};
            }
            c.Polygon({p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]}, main);
            break;
        }
        case 6:  // lock
            c.Ring(0.5f, 0.4f, 0.2f, 0.07f, rim);
            c.RoundRect(0.24f, 0.42f, 0.76f, 0.86f, 0.06f, main);
            c.Ellipse(0.5f, 0.6f, 0.06f, 0.06f, rim);
            break;
        case 7:  // gift
            c.RoundRect(0.18f, 0.4f, 0.82f, 0.86f, 0.04f, main);
            c.RoundRect(0.14f, 0.3f, 0.86f, 0.42f, 0.03f, Lighter(main, 0.2f));
            c.RoundRect(0.45f, 0.3f, 0.55f, 0.86f, 0.01f, rim);
            c.Ellipse(0.4f, 0.24f, 0.1f, 0.07f, rim);
            c.Ellipse(0.6f, 0.24f, 0.1f, 0.07f, rim);
            break;
        case 8:  // arrow up
            c.Polygon({{0.5f, 0.12f},
                       {0.84f, 0.5f},
                       {0.62f, 0.5f},
                       {0.62f, 0.86f},
                       {0.38f, 0.86f},
                       {0.38f, 0.5f},
                       {0.16f, 0.5f}},
                      main);
            break;
        default:  // play
            c.Ellipse(0.5f, 0.5f, 0.42f, 0.42f, rim);
            c.Polygon({{0.4f, 0.3f}, {0.72f, 0.5f}, {0.4f, 0.7f}}, main);
            break;
    }
}

void PaintBackdrop(Canvas& c, Tone sky, Tone land, std::uint32_t pattern) {
    c.Gradient(Lighter(sky, 0.15f), Mix(sky, land, 0.5f));
    std::uint32_t seed = pattern * 2654435761u + 12345u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    if (pattern & 1u) {
        c.Ellipse(0.2f + 0.6f * next(), 0.14f + 0.1f * next(), 0.06f, 0.06f * c.Aspect(), Faded(kWhite, 0.8f));
    }
    // Far ridges, then near hills, then the ground the monster stands on.
    for (int layer = 0; layer < 2; ++layer) {
        const float base = layer == 0 ? 0.55f : 0.68f;
        const float height = layer == 0 ? 0.3f : 0.14f;
        const Tone tone = layer == 0 ? Mix(sky, Darker(land, 0.6f), 0.6f) : Darker(land, 0.8f);
        float x = -0.1f;
        while (x < 1.1f) {
            const float w = 0.15f + 0.2f * next();
            const float h = height * (0.5f + 0.5f * next());
            c.Polygon({{x, base}, {x + w * 0.5f, base - h}, {x + w, base}, {x + w, 1.0f}, {x, 1.0f}}, tone);
            x += w * 0.7f;
        }
    }
    c.RoundRect(-0.1f, 0.78f, 1.1f, 1.0f, 0.0f, land);
    c.RoundRect(-0.1f, 0.78f, 1.1f, 0.8f, 0.0f, Lighter(land, 0.2f));
}

}  // namespace

Picture PaintSprite(const SpriteLook& look, int width, int height) {
    struct Size {
        int w, h;
    };
    Size own{64, 64};
    if (look.shape == SpriteShape::Monster) own = {256, 256};
    if (look.shape == SpriteShape::Item) own = {128, 128};
    if (look.shape == SpriteShape::Backdrop) own = {270, 228};
    constexpr int kLargest = 2048;
    const bool asked = width > 0 && height > 0;
    Canvas c(asked ? std::min(width, kLargest) : own.w, asked ? std::min(height, kLargest) : own.h);
    const Tone primary = ToneOf(look.primary);
    const Tone secondary = ToneOf(look.secondary);
    switch (look.shape) {
        case SpriteShape::Monster:
            PaintMonster(c, primary, secondary, look.pattern);
            break;
        case SpriteShape::Item:
            PaintItem(c, primary, secondary, look.pattern);
            break;
        case SpriteShape::Icon:
            PaintIcon(c, primary, secondary, look.pattern);
            break;
        case SpriteShape::Backdrop:
            PaintBackdrop(c, primary, secondary, look.pattern);
            break;
        case SpriteShape::Round:
            c.Ellipse(0.5f, 0.5f, 0.48f, 0.48f, secondary);
            c.Ellipse(0.5f, 0.5f, 0.42f, 0.42f, primary);
            break;
        case SpriteShape::Box:
            c.RoundRect(0.0f, 0.0f, 1.0f, 1.0f, 0.16f, secondary);
            c.RoundRect(0.06f, 0.06f, 0.94f, 0.94f, 0.12f, primary);
            break;
    }
    return c.Finish();
}

}  // namespace tf
