#include "art/Canvas.h"

namespace tf::art {

namespace {

// The light falls from the upper left, towards the viewer.
constexpr float kLightX = -0.45f, kLightY = -0.62f, kLightZ = 0.64f;
// Halfway between the light and the viewer: where the shine is brightest.
constexpr float kHalfX = -0.26f, kHalfY = -0.36f, kHalfZ = 0.89f;
// Shadows lean to a cool violet, as painted shadows do.
constexpr Color kShadowTint = Rgba(0x3a2a5aff);

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The rows the canvases made now paint (Canvas::OnlyRows).
constexpr int kEveryRow = 1 << 30;
int onlyFrom = 0;
int onlyTo = kEveryRow;

}  // namespace

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color Darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color Lighter(Color c, float t) { return Mix(c, {1.0f, 1.0f, 1.0f, c.a}, t); }
Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

Color Turned(Color c, float turns, float saturation, float value) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    const float delta = mx - mn;
    float h = 0.0f;
    if (delta > 1e-6f) {
        if (mx == c.r)
            h = std::fmod((c.g - c.b) / delta + 6.0f, 6.0f);
        else if (mx == c.g)
            h = (c.b - c.r) / delta + 2.0f;
        else
            h = (c.r - c.g) / delta + 4.0f;
    }
    h = std::fmod(h / 6.0f + turns + 10.0f, 1.0f) * 6.0f;
    const float s = std::clamp((mx > 0.0f ? delta / mx : 0.0f) * saturation, 0.0f, 1.0f);
    const float v = std::clamp(mx * value, 0.0f, 1.0f);
    const float chroma = v * s;
    const float x = chroma * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f));
    const float m = v - chroma;
    const int sector = std::clamp(static_cast<int>(h), 0, 5);
    const float rgb[6][3] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x},
                             {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
    return {rgb[sector][0] + m, rgb[sector][1] + m, rgb[sector][2] + m, c.a};
}

std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h = a * 0x9e3779b1u ^ (b + 0x7f4a7c15u) * 0x85ebca77u ^ (c + 0x165667b1u) * 0xc2b2ae3du;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

float Unit(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return static_cast<float>(Hash(a, b, c) >> 8) / 16777216.0f;
}

float Noise(float x, float y, std::uint32_t seed) {
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    const float sx = tx * tx * (3.0f - 2.0f * tx), sy = ty * ty * (3.0f - 2.0f * ty);
    // Lattice corners as whole numbers; the wrap of negative corners is as good as any other.
    const auto ix = static_cast<std::uint32_t>(static_cast<std::int32_t>(fx));
    const auto iy = static_cast<std::uint32_t>(static_cast<std::int32_t>(fy));
    const float a = Unit(ix, iy, seed), b = Unit(ix + 1, iy, seed);
    const float c = Unit(ix, iy + 1, seed), d = Unit(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

Canvas::OnlyRows::OnlyRows(int from, int to) : from_(onlyFrom), to_(onlyTo) {
    onlyFrom = from;
    onlyTo = to;
}

Canvas::OnlyRows::~OnlyRows() {
    onlyFrom = from_;
    onlyTo = to_;
}

Canvas::Canvas(int width, int height, float unitsWide)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      unit_(unitsWide / static_cast<float>(std::max(1, width))),
      rowsFrom_(std::clamp(onlyFrom, 0, height_)),
      rowsTo_(std::clamp(onlyTo, rowsFrom_, height_)),
      keptFrom_(rowsFrom_ < rowsTo_ ? std::max(0, rowsFrom_ - 1) : rowsFrom_),
      keptTo_(rowsFrom_ < rowsTo_ ? std::min(height_, rowsTo_ + 1) : rowsFrom_),
      px_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(keptTo_ - keptFrom_) * 4, 0.0f) {}

Canvas Canvas::Measuring(float unitsWide) {
    Canvas c(1, 1, unitsWide);
    c.measuring_ = true;
    return c;
}

void Canvas::Blend(int index, Color c, float cover) {
    float* d = &px_[static_cast<std::size_t>(index - keptFrom_ * width_) * 4];
    const float a = std::clamp(c.a * cover, 0.0f, 1.0f);
    const float keep = 1.0f - a;
    d[0] = c.r * a + d[0] * keep;
    d[1] = c.g * a + d[1] * keep;
    d[2] = c.b * a + d[2] * keep;
    d[3] = a + d[3] * keep;
}

void Canvas::Fill(const Shape& shape, Color color) {
    Paint(shape, [color](Vec) { return color; });
}

void Canvas::FillLinear(const Shape& shape, Vec from, Color a, Vec to, Color b) {
    const Vec axis = to - from;
    const float length2 = std::max(axis.x * axis.x + axis.y * axis.y, 1e-12f);
    Paint(shape, [&](Vec p) {
        const Vec q = p - from;
        return Mix(a, b, std::clamp((q.x * axis.x + q.y * axis.y) / length2, 0.0f, 1.0f));
    });
}

void Canvas::FillRadial(const Shape& shape, Vec centre, float radius, Color inner, Color outer) {
    Paint(shape, [&](Vec p) {
        const Vec q = p - centre;
        return Mix(inner, outer, std::clamp(std::sqrt(q.x * q.x + q.y * q.y) / radius, 0.0f, 1.0f));
    });
}

void Canvas::FillShaded(const Shape& shape, Color base, float depth, float gloss) {
    const float e = unit_;
    const Color shadow = Mix(Darker(base, 0.42f), Darker(kShadowTint, 0.9f), 0.35f);
    const Color light = Lighter(base, 0.45f);
    Each(shape.bounds(), [&](int i, Vec p) {
        const float d = shape(p);
        const float cover = Cover(d);
        if (cover <= 0.0f) return;
        // Deep inside the surface faces the viewer; towards the rim it bends away along the
        // outward direction of the distance.
        float nx = 0.0f, ny = 0.0f, nz = 1.0f;
        const float rim = 1.0f - std::clamp(-d / depth, 0.0f, 1.0f);
        if (rim > 0.0f) {
            float gx = shape({p.x + e, p.y}) - d;
            float gy = shape({p.x, p.y + e}) - d;
            const float g = std::sqrt(gx * gx + gy * gy);
            if (g > 1e-9f) gx /= g, gy /= g;
            const float bend = rim * rim;
            nx = gx * bend, ny = gy * bend, nz = std::sqrt(std::max(0.0f, 1.0f - bend * bend));
            const float n = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= n, ny /= n, nz /= n;
        }
        const float diffuse = nx * kLightX + ny * kLightY + nz * kLightZ;
        const float lit = diffuse - kLightZ;  // 0 where the surface faces the viewer
        Color c = lit >= 0.0f ? Mix(base, light, std::min(1.0f, lit * 1.6f))
                              : Mix(base, shadow, std::min(1.0f, -lit * 0.75f));
        const float facing = std::max(0.0f, nx * kHalfX + ny * kHalfY + nz * kHalfZ);
        const float shine = gloss * std::pow(facing, 28.0f);
        c = Mix(c, {1.0f, 1.0f, 1.0f, c.a}, std::min(1.0f, shine));
        Blend(i, c, cover);
    });
}

void Canvas::Part(const Shape& shape, Color base, float line, float depth, float gloss) {
    Fill(Grow(shape, line), Color{kInk.r, kInk.g, kInk.b, base.a});
    FillShaded(shape, base, depth, gloss);
}

void Canvas::Glow(const Shape& shape, Color color, float radius) {
    const Bounds area = shape.bounds().Grown(radius);
    if (measuring_) {
        // The bright inner part of the light counts; its faint end may fade at the frame.
        const Bounds bright = shape.bounds().Grown(radius * 0.4f);
        painted_ = painted_.x0 > painted_.x1 ? bright : Join(painted_, bright);
        return;
    }
    // Far from a stretched shape its distance is only estimated, a little short; fading out
    // towards the edge of the lit area keeps that edge from showing, and so does fading out
    // towards the picture's own edge where the light reaches it.
    const Bounds fadeTo{std::max(area.x0, 0.0f), std::max(area.y0, 0.0f), std::min(area.x1, wide()),
                        std::min(area.y1, high())};
    Each(area, [&](int i, Vec p) {
        const float t = 1.0f - std::clamp(shape(p) / radius, 0.0f, 1.0f);
        if (t <= 0.0f) return;
        const float edge = std::min({p.x - fadeTo.x0, fadeTo.x1 - p.x, p.y - fadeTo.y0, fadeTo.y1 - p.y});
        const float fade = std::clamp(edge / (radius * 0.5f), 0.0f, 1.0f);
        Blend(i, color, t * t * fade);
    });
}

Pixels Canvas::Finish() const {
    const std::size_t w = static_cast<std::size_t>(width_);
    Pixels out{width_, height_, std::vector<std::uint8_t>(w * static_cast<std::size_t>(height_) * 4)};
    // By the kept rows: the painted ones and the one on each side, which a painted row has
    // where the picture has.
    const std::size_t count = px_.size() / 4;
    const std::size_t kept = static_cast<std::size_t>(keptFrom_) * w;
    const std::size_t end = static_cast<std::size_t>(rowsTo_ - keptFrom_) * w;
    for (std::size_t i = static_cast<std::size_t>(rowsFrom_ - keptFrom_) * w; i < end; ++i) {
        const float* s = &px_[i * 4];
        std::size_t from = i;
        if (s[3] <= 0.0f) {
            // A clear pixel takes the colour of a painted neighbour, so that smooth scaling
            // fades the edge to that colour and not to black.
            const std::size_t x = i % w;
            for (std::size_t j :
                 {x > 0 ? i - 1 : i, x + 1 < w ? i + 1 : i, i >= w ? i - w : i, i + w < count ? i + w : i}) {
                if (px_[j * 4 + 3] > 0.0f) {
                    from = j;
                    break;
                }
            }
        }
        const float* c = &px_[from * 4];
        const float a = c[3];
        std::uint8_t* d = &out.rgba[(kept + i) * 4];
        if (a > 0.0f) {
            d[0] = Byte(c[0] / a), d[1] = Byte(c[1] / a), d[2] = Byte(c[2] / a);
        }
        d[3] = Byte(s[3]);
    }
    return out;
}

}  // namespace tf::art
