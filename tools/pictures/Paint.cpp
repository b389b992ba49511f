/*
 * Implements the shared drawing helpers: flat colours, linear and radial gradients built from stop
 * lists, handing a pattern to a context, ellipse and rounded-rectangle sub-paths, and a soft glow.
 * Each gradient builder returns a new pattern holding one reference, and source() takes that
 * reference over, so the usual call is source(cr, linear(...)) with nothing left to free.
 */
#include "tools/pictures/Paint.h"

#include <cmath>

namespace pictures {

namespace {

// Adds the stops in list order and returns the same pattern, so creating it and adding its stops
// fit in one expression.
cairo_pattern_t* withStops(cairo_pattern_t* p, std::initializer_list<Stop> stops)
{
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b, s.alpha);
    return p;
}

}  // namespace

void color(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

cairo_pattern_t* linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops)
{
    return withStops(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

cairo_pattern_t* radial(double x0, double y0, double r0, double x1, double y1, double r1, std::initializer_list<Stop> stops)
{
    return withStops(cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops);
}

void source(cairo_t* cr, cairo_pattern_t* p)
{
    cairo_set_source(cr, p);
    // cairo_set_source holds its own reference, so dropping ours here keeps the pattern alive only
    // as long as the context uses it.
    cairo_pattern_destroy(p);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // The unit circle drawn under this scale becomes the ellipse, and the path keeps that shape
    // after restore, which only undoes the transform.
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void glow(cairo_t* cr, double x, double y, double r, Rgb c, double a, cairo_operator_t op)
{
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    for (int k = 0; k <= 10; ++k) {
        const double t = k / 10.0;
        // At t=0.5 the alpha is about 0.24a. The (1 - t²) factor brings the rim to exactly 0, so
        // the filled disc shows no hard edge.
        cairo_pattern_add_color_stop_rgba(p, t, c.r, c.g, c.b, a * std::exp(-4.5 * t * t) * (1 - t * t));
    }
    cairo_save(cr);
    cairo_set_operator(cr, op);
    source(cr, p);
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace pictures
