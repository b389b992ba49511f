/*
 * Blurs Cairo image surfaces in place and composites blurred drawings onto a context. boxBlur runs
 * three rounds of horizontal then vertical box passes through blurLine, which handles one row or
 * column of 4-byte pixels. blurred draws a callback into an offscreen layer, blurs it, then paints
 * it onto the caller's target; softShadow uses it to fill a path in one colour.
 */
#include "tools/pictures/Blur.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pictures {

namespace {

// Copies the line into buf first, so each output byte is averaged from the original values and not
// from bytes already written. Indices past either end are clamped, which repeats the edge pixel.
void blurLine(std::uint8_t* p, std::ptrdiff_t step, int n, int r, std::vector<int>& buf)
{
    buf.resize(static_cast<std::size_t>(n) * 4);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c) buf[static_cast<std::size_t>(i) * 4 + c] = p[i * step + c];
    const int win = 2 * r + 1;
    for (int c = 0; c < 4; ++c) {
        auto at = [&](int i) { return buf[static_cast<std::size_t>(std::clamp(i, 0, n - 1)) * 4 + c]; };
        int sum = 0;
        for (int i = -r; i <= r; ++i) sum += at(i);
        for (int i = 0; i < n; ++i) {
            // Rounds to nearest: with r = 1 and values 10, 20, 30, the result is (60 + 1) / 3 =
            // 20.
            p[i * step + c] = static_cast<std::uint8_t>((sum + win / 2) / win);
            sum += at(i + r + 1) - at(i - r);
        }
    }
}

}  // namespace

void boxBlur(cairo_surface_t* s, int r)
{
    if (r < 1) return;
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::uint8_t* d = cairo_image_surface_get_data(s);
    std::vector<int> buf;
    // Three rounds of box passes give a smoother, roughly Gaussian falloff than one.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) blurLine(d + static_cast<std::ptrdiff_t>(y) * stride, 4, w, r, buf);
        for (int x = 0; x < w; ++x) blurLine(d + x * 4, stride, h, r, buf);
    }
    cairo_surface_mark_dirty(s);
}

void blurred(cairo_t* cr, double radius, double alpha, cairo_operator_t op, const std::function<void(cairo_t*)>& draw)
{
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target);
    const int h = cairo_image_surface_get_height(target);
    // The layer must match the target's pixel size, and the target must be an image surface for
    // these size queries.
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* lc = cairo_create(layer);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_set_matrix(lc, &m);
    draw(lc);
    cairo_destroy(lc);
    // std::lround rounds halves away from zero, so 2.5 gives radius 3.
    boxBlur(layer, static_cast<int>(std::lround(radius)));
    cairo_save(cr);
    // The layer already holds transformed pixels, so it is painted at device origin with an
    // identity matrix; save and restore keep the caller's matrix, operator and source.
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, op);
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(layer);
}

void softShadow(cairo_t* cr, double radius, double alpha, const std::function<void(cairo_t*)>& path, Rgb c)
{
    blurred(cr, radius, alpha, CAIRO_OPERATOR_OVER, [&](cairo_t* lc) {
        path(lc);
        color(lc, c);
        cairo_fill(lc);
    });
}

}  // namespace pictures
