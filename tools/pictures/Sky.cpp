/*
 * Sky, light and ground helpers that draw on a Canvas: gradient skies, stars, sparkles, snow,
 * bokeh, the moon, the vignette and gold border, and hill and ground outlines. The random helpers
 * take a fixed number of draws from c.rng for each item, in a fixed order, so changing a count or
 * the order of draws shifts every later random choice in the scene. Every gradient is built and
 * passed straight to source(), which releases it. The path helpers only build a closed path and
 * leave filling to the caller.
 */
#include "tools/pictures/Motifs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "tools/pictures/Blur.h"

namespace pictures {

void fillSky(Canvas& c, std::initializer_list<Stop> stops, double yEnd)
{
    source(c.cr, linear(0, 0, 0, yEnd, stops));
    cairo_paint(c.cr);
}

void starfield(Canvas& c, int count, double yMax, double brightness)
{
    cairo_t* cr = c.cr;
    for (int i = 0; i < count; ++i) {
        const double x = c.rng.uniform() * c.w;
        // Raising u to 1.3 crowds stars toward the top: u=0.5 gives y of about 0.41·yMax.
        const double y = std::pow(c.rng.uniform(), 1.3) * yMax;
        // Stars fade linearly with depth, down to 15% of their brightness at yMax.
        const double fade = 1.0 - 0.85 * (y / yMax);
        // Cubing skews radii small, from 0.35 to 1.65. Only u above about 0.87 gives r > 1.2, so
        // roughly one star in eight gets a halo.
        const double r = 0.35 + std::pow(c.rng.uniform(), 3) * 1.3;
        const double a = brightness * fade * c.rng.range(0.35, 1.0);
        const double tint = c.rng.uniform();
        // About 20% of stars are warm, 25% cool blue and the rest white.
        Rgb col = tint < 0.2 ? hex(0xffe6c0) : tint < 0.45 ? hex(0xcfe0ff) : hex(0xffffff);
        color(cr, col, a);
        cairo_arc(cr, x, y, r, 0, 2 * pi);
        cairo_fill(cr);
        if (r > 1.2) glow(cr, x, y, r * 6, col, 0.25 * a);
    }
}

void sparkle(cairo_t* cr, double x, double y, double size, Rgb c, double a)
{
    glow(cr, x, y, size * 0.9, c, 0.55 * a);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // Two thin diamonds, horizontal and vertical, each 0.14·size wide at the centre, are added
    // over the glow to make a four-pointed cross.
    for (int k = 0; k < 2; ++k) {
        const double ang = k * pi / 2 + pi / 4 * 0;
        const double dx = std::cos(ang), dy = std::sin(ang);
        const double nx = -dy, ny = dx;
        cairo_move_to(cr, x - dx * size, y - dy * size);
        cairo_line_to(cr, x + nx * size * 0.07, y + ny * size * 0.07);
        cairo_line_to(cr, x + dx * size, y + dy * size);
        cairo_line_to(cr, x - nx * size * 0.07, y - ny * size * 0.07);
        cairo_close_path(cr);
        source(cr, radial(x, y, 0, x, y, size, {{0, lighten(c, 0.6), a}, {0.4, c, a * 0.6}, {1, c, 0}}));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void snowfall(Canvas& c, int count, double rMin, double rMax, double alphaMax, double yMin, double yMax)
{
    // A negative yMax means the full canvas height.
    if (yMax < 0) yMax = c.h;
    cairo_t* cr = c.cr;
    for (int i = 0; i < count; ++i) {
        const double x = c.rng.uniform() * c.w;
        const double y = c.rng.range(yMin, yMax);
        // Squaring and more skews most flakes toward rMin. The larger flakes are fainter (down to
        // 65%) and softer, with the solid core shrinking from 0.55 to 0.2 of the radius.
        const double t = std::pow(c.rng.uniform(), 2.2);
        const double r = rMin + (rMax - rMin) * t;
        const double a = alphaMax * c.rng.range(0.45, 1.0) * (1.0 - 0.35 * t);
        const double hard = 0.55 - 0.35 * t;
        source(cr, radial(x, y, 0, x, y, r, {{0, {1, 1, 1}, a}, {hard, hex(0xf4f8ff), a * 0.85}, {1, hex(0xe8f0ff), 0}}));
        cairo_arc(cr, x, y, r, 0, 2 * pi);
        cairo_fill(cr);
    }
}

void bokeh(Canvas& c, int count, std::initializer_list<Rgb> palette, double rMin, double rMax, double alpha,
           double yMin, double yMax)
{
    if (yMax < 0) yMax = c.h;
    // Copied into a vector because an initializer_list has no subscript for the random pick.
    std::vector<Rgb> colours(palette);
    cairo_t* cr = c.cr;
    blurred(cr, 2, 1.0, CAIRO_OPERATOR_ADD, [&](cairo_t* lc) {
        for (int i = 0; i < count; ++i) {
            const double x = c.rng.uniform() * c.w;
            const double y = c.rng.range(yMin, yMax);
            const double r = c.rng.range(rMin, rMax);
            const Rgb col = colours[static_cast<std::size_t>(c.rng.below(static_cast<int>(colours.size())))];
            const double a = alpha * c.rng.range(0.3, 1.0);
            // Alpha rises from 0.55a at the centre to its full value at 0.93 of the radius, then
            // drops to 0, so each disc reads as a bright-rimmed out-of-focus light.
            source(lc, radial(x, y, 0, x, y, r, {{0, col, a * 0.55}, {0.8, col, a * 0.7}, {0.93, lighten(col, 0.2), a}, {1, col, 0}}));
            cairo_arc(lc, x, y, r, 0, 2 * pi);
            cairo_fill(lc);
        }
    });
}

void moon(cairo_t* cr, double x, double y, double r, double halo, Rgb haloColour)
{
    glow(cr, x, y, halo, haloColour, 0.4);
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    // The gradient's inner circle is offset 8 pixels up and left, which puts the highlight there.
    source(cr, radial(x - 8, y - 8, 2, x, y, r, {{0, hex(0xfffdf0)}, {1, hex(0xe4dcc0)}}));
    cairo_fill(cr);
}

void moonMaria(cairo_t* cr, double x, double y, double r, std::span<const Mare> maria, Rgb tint, double alpha)
{
    cairo_save(cr);
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    // Clipping to the moon disc keeps the maria from spilling past its edge. The restore below
    // drops the clip again.
    cairo_clip(cr);
    for (const Mare& m : maria) {
        source(cr, radial(m.x, m.y, 0, m.x, m.y, m.r, {{0, tint, alpha}, {1, tint, 0}}));
        cairo_arc(cr, m.x, m.y, m.r, 0, 2 * pi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void vignette(Canvas& c, double strength, double inner)
{
    const double cx = c.w / 2, cy = c.h / 2;
    const double r = std::hypot(cx, cy);
    // Transparent inside inner times the half-diagonal, reaching strength at 1.05 times it. For
    // 800x600, r=500 and inner=0.55 put the fade between 275 and 525, so a corner at 500 gets
    // 0.9·strength.
    source(c.cr, radial(cx, cy, r * inner, cx, cy, r * 1.05, {{0, {0, 0, 0}, 0}, {1, {0, 0, 0}, strength}}));
    cairo_paint(c.cr);
}

void cardBorder(Canvas& c, double inset, double alpha)
{
    cairo_t* cr = c.cr;
    for (int k = 0; k < 2; ++k) {
        const double d = inset + k * 5;
        cairo_rectangle(cr, d, d, c.w - 2 * d, c.h - 2 * d);
        // One gradient spans the whole canvas diagonal, so both rules, at inset and at inset+5,
        // shimmer in step.
        source(cr, linear(0, 0, c.w, c.h, {{0, hex(0xfbe7a1), alpha}, {0.3, hex(0xc8962a), alpha}, {0.55, hex(0xffefb0), alpha},
                                            {0.8, hex(0xa87818), alpha}, {1, hex(0xf0d27a), alpha}}));
        cairo_set_line_width(cr, k == 0 ? 2.0 : 0.9);
        cairo_stroke(cr);
    }
}
void hillPath(Canvas& c, double baseY, double amp, double phase, int waves)
{
    cairo_t* cr = c.cr;
    const int steps = 64;
    // Starting and ending 2 pixels outside the bottom corners hides the fill's edges off the
    // canvas.
    cairo_move_to(cr, -2, c.h + 2);
    for (int i = 0; i <= steps; ++i) {
        const double x = c.w * i / steps;
        const double t = static_cast<double>(i) / steps;
        // Three sines weighted 0.6, 0.25 and 0.08 keep the ridge within baseY ± 0.93·amp.
        const double y = baseY + amp * (std::sin(t * pi * waves + phase) * 0.6 + std::sin(t * pi * waves * 2.3 + phase * 1.7) * 0.25 +
                                        std::sin(t * pi * waves * 5.1 + phase * 0.3) * 0.08);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, c.w + 2, c.h + 2);
    cairo_close_path(cr);
}

// Must repeat hillPath's formula exactly so things set on a hill sit on its ridge. Between
// hillPath's 64 samples the drawn polyline differs slightly from this exact curve.
double hillY(Canvas& c, double x, double baseY, double amp, double phase, int waves)
{
    const double t = x / c.w;
    return baseY + amp * (std::sin(t * pi * waves + phase) * 0.6 + std::sin(t * pi * waves * 2.3 + phase * 1.7) * 0.25 +
                          std::sin(t * pi * waves * 5.1 + phase * 0.3) * 0.08);
}

void groundPath(Canvas& c, double yLeft, double y1, double y2, double yRight)
{
    cairo_t* cr = c.cr;
    cairo_move_to(cr, 0, yLeft);
    // Control points at 30% and 70% of the width pull the curve toward y1 and y2 but do not pass
    // through them.
    cairo_curve_to(cr, c.w * 0.3, y1, c.w * 0.7, y2, c.w, yRight);
    cairo_line_to(cr, c.w, c.h);
    cairo_line_to(cr, 0, c.h);
    cairo_close_path(cr);
}

void snowGlints(Canvas& c, int count, double yMin, double yMax, double alpha)
{
    for (int i = 0; i < count; ++i) {
        // Four draws per glint, in the order x, y, alpha, radius.
        const double x = c.rng.uniform() * c.w, y = c.rng.range(yMin, yMax);
        color(c.cr, {1, 1, 1}, alpha * c.rng.range(0.3, 1.0));
        cairo_arc(c.cr, x, y, c.rng.range(0.4, 1.1), 0, 2 * pi);
        cairo_fill(c.cr);
    }
}

}  // namespace pictures
