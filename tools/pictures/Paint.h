#pragma once

// The drawing vocabulary every picture is made of: colours, the seeded
// random generator, the canvas, gradients, paths and soft lights.

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <numbers>

namespace pictures {

constexpr double pi = std::numbers::pi;

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(std::uint32_t v)
{
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

inline Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
inline Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

// SplitMix64: tiny, fast and the same on every platform, unlike the
// distributions of <random>, whose output the standard leaves open.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double range(double a, double b) { return a + (b - a) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }
    bool chance(double p) { return uniform() < p; }
    // An approximately normal deviate (Irwin-Hall), free of libm.
    double gauss()
    {
        double s = 0;
        for (int i = 0; i < 12; ++i) s += uniform();
        return s - 6.0;
    }

private:
    std::uint64_t state;
};

// A picture being drawn: its cairo context, its size in pixels and the
// random generator that every choice of its scene draws from, in order.
struct Canvas {
    cairo_t* cr;
    double w, h;
    Rng rng;
};

struct Stop {
    double offset;
    Rgb color;
    double alpha = 1.0;
};

void color(cairo_t* cr, Rgb c, double a = 1.0);
cairo_pattern_t* linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
cairo_pattern_t* radial(double x0, double y0, double r0, double x1, double y1, double r1, std::initializer_list<Stop> stops);

// Sets a pattern as the source and gives up our reference to it.
void source(cairo_t* cr, cairo_pattern_t* p);

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);

// A soft round light: a radial fall-off that is close to a Gaussian.
void glow(cairo_t* cr, double x, double y, double r, Rgb c, double a, cairo_operator_t op = CAIRO_OPERATOR_ADD);

}  // namespace pictures
