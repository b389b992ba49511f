// Element 15: the sleigh and its reindeer crossing the full moon.

#include "tools/pictures/Scenes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "tools/pictures/Blur.h"
#include "tools/pictures/Lettering.h"
#include "tools/pictures/Motifs.h"
#include "tools/pictures/Paint.h"
#include "tools/pictures/Scene.h"

namespace pictures {

namespace {

// A reindeer in flight, facing right, as a silhouette.
void reindeer(cairo_t* cr, double x, double y, double s, double stride)
{
    cairo_save(cr);
    // All the shapes below are in local units, scaled by s. None of them set a colour, so the
    // reindeer is filled and stroked with whatever source the caller set. The save/restore pair
    // also returns the caller's line cap and width.
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    ellipsePath(cr, 0, 0, 26, 10, -0.08);
    cairo_fill(cr);
    // Neck and head.
    cairo_move_to(cr, 16, -6);
    cairo_curve_to(cr, 24, -14, 28, -24, 32, -30);
    cairo_line_to(cr, 44, -28);
    cairo_line_to(cr, 46, -24);
    cairo_line_to(cr, 36, -20);
    cairo_curve_to(cr, 32, -12, 28, -2, 20, 6);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Antlers and legs as strokes.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.2);
    cairo_move_to(cr, 32, -30);
    cairo_curve_to(cr, 28, -40, 22, -46, 18, -52);
    cairo_move_to(cr, 27, -41);
    cairo_line_to(cr, 32, -48);
    cairo_move_to(cr, 22, -47);
    cairo_line_to(cr, 22, -54);
    cairo_move_to(cr, 34, -30);
    cairo_curve_to(cr, 34, -40, 30, -46, 28, -52);
    cairo_move_to(cr, 32, -41);
    cairo_line_to(cr, 38, -46);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3.6);
    // stride moves the hoof points. At a positive value the front legs reach forward and the hind
    // legs back; a negative value draws them tucked in. Both leg pairs are stroked in one call.
    cairo_move_to(cr, 18, 5);
    cairo_line_to(cr, 30 + stride * 4, 10);
    cairo_line_to(cr, 38 + stride * 6, 6);
    cairo_move_to(cr, 12, 6);
    cairo_line_to(cr, 24, 16 - stride * 3);
    cairo_line_to(cr, 30, 14 - stride * 3);
    cairo_move_to(cr, -18, 5);
    cairo_line_to(cr, -34 - stride * 4, 12);
    cairo_line_to(cr, -44 - stride * 4, 10);
    cairo_move_to(cr, -22, 3);
    cairo_line_to(cr, -34, 16 + stride * 2);
    cairo_line_to(cr, -42, 20 + stride * 2);
    cairo_stroke(cr);
    ellipsePath(cr, -26, -4, 5, 3, -0.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

// As with the reindeer, no colour is set here. The whole sleigh is one silhouette in the caller's
// source.
void sleigh(cairo_t* cr, double x, double y, double s)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    // Runners.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, -44, 22);
    cairo_line_to(cr, 40, 22);
    cairo_curve_to(cr, 56, 22, 60, 10, 50, 6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Three uprights at x = -30, 0 and 30 join the runners at y 22 to the body's underside at y
    // 14.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -30 + i * 30, 22);
        cairo_line_to(cr, -30 + i * 30, 12);
    }
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Body, a scroll at the back rising high.
    cairo_move_to(cr, -46, -24);
    cairo_curve_to(cr, -52, -10, -48, 10, -36, 14);
    cairo_line_to(cr, 30, 14);
    cairo_curve_to(cr, 44, 12, 46, 0, 40, -6);
    cairo_line_to(cr, 8, -6);
    cairo_line_to(cr, 0, -14);
    cairo_line_to(cr, -30, -14);
    cairo_curve_to(cr, -34, -22, -40, -30, -46, -24);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Santa with his cap, and the sack behind him.
    cairo_arc(cr, -30, -26, 15, 0, 2 * pi);
    cairo_fill(cr);
    ellipsePath(cr, -8, -22, 12, 14);
    cairo_fill(cr);
    cairo_arc(cr, -4, -40, 7, 0, 2 * pi);
    cairo_fill(cr);
    cairo_move_to(cr, -10, -44);
    cairo_curve_to(cr, -8, -54, -16, -58, -22, -54);
    cairo_line_to(cr, 0, -44);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, -23, -54, 3, 0, 2 * pi);
    cairo_fill(cr);
    cairo_move_to(cr, -2, -24);
    cairo_line_to(cr, 16, -18);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

struct Sleigh : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.45, 0.55};

    // The moon has its centre at (mx, my) and radius mr. The team's positions in team() are all
    // measured from my.
    const double mx = w * 0.52, my = h * 0.4, mr = w * 0.3;
    const double hx = w * 0.75, hy = h * 0.88;

    void layers()
    {
        sky();
        land();
        team();
        foreground();
    }

    void sky()
    {
        fillSky(c, {{0, hex(0x030820)}, {0.45, hex(0x0c1a48)}, {0.8, hex(0x1e2c66)}, {1, hex(0x2a3470)}}, h * 0.8);
        starfield(c, 200, h * 0.7);
        glow(cr, mx, my, mr * 2.4, hex(0x9ab4f0), 0.4);
        cairo_arc(cr, mx, my, mr, 0, 2 * pi);
        source(cr, radial(mx - mr * 0.25, my - mr * 0.25, mr * 0.1, mx, my, mr, {{0, hex(0xfffcee)}, {0.75, hex(0xf4ecd4)}, {1, hex(0xe0d4b4)}}));
        cairo_fill(cr);
        std::vector<Mare> maria;
        for (int i = 0; i < 14; ++i) {
            // The spots lie within 0.85 of the moon's radius. The square root spreads them evenly
            // over that disc.
            const double a = c.rng.uniform() * 2 * pi, d = std::sqrt(c.rng.uniform()) * mr * 0.85;
            maria.push_back({mx + std::cos(a) * d, my + std::sin(a) * d, c.rng.range(8, 34)});
        }
        moonMaria(cr, mx, my, mr, maria, hex(0xb0a890), 0.5);
    }

    // Snowy hills, firs and a cottage below.
    void land()
    {
        hillPath(c, h * 0.8, 16, 1.2, 2);
        source(cr, linear(0, h * 0.76, 0, h, {{0, hex(0x6a78b0)}, {1, hex(0x2a3464)}}));
        cairo_fill(cr);
        for (int k = 0; k < 16; ++k) {
            const double x = c.rng.uniform() * w;
            // hillY is called with the same arguments as the hillPath before it, so each fir's
            // base sits 8 below that hill's edge. Changing one set of arguments without the other
            // lifts the trees off the hill.
            pineSilhouette(c, x, hillY(c, x, h * 0.8, 16, 1.2, 2) + 8, c.rng.range(30, 60), hex(0x141c3a), 0.5);
        }
        // The wall runs from hy-26 to hy+2. The pale roof triangle starts 2 below the top of the
        // wall and peaks at hy-48.
        cairo_rectangle(cr, hx - 26, hy - 26, 52, 28);
        color(cr, hex(0x1a1420));
        cairo_fill(cr);
        cairo_move_to(cr, hx - 34, hy - 24);
        cairo_line_to(cr, hx, hy - 48);
        cairo_line_to(cr, hx + 34, hy - 24);
        cairo_close_path(cr);
        color(cr, hex(0xe0e8f8));
        cairo_fill(cr);
        cairo_rectangle(cr, hx - 14, hy - 18, 10, 10);
        cairo_rectangle(cr, hx + 6, hy - 18, 10, 10);
        color(cr, hex(0xffc870));
        cairo_fill(cr);
        glow(cr, hx, hy - 12, 50, hex(0xffa040), 0.5);
        hillPath(c, h * 0.9, 12, 3.0, 2);
        source(cr, linear(0, h * 0.86, 0, h, {{0, hex(0xc8d2f0)}, {1, hex(0x7a88c0)}}));
        cairo_fill(cr);
        snowGlints(c, 120, h * 0.88, h, 0.9);
    }

    // The team across the moon, with a trail of golden dust.
    void team()
    {
        for (int i = 0; i < 90; ++i) {
            const double t = c.rng.uniform();
            // The dust runs from 0.05w to 0.35w and rises by 30 as t goes from 0 to 1, with a sine
            // wobble of 8 and up to 6 of jitter. Size and opacity both scale with t, so the trail
            // fades out to the left, away from the sleigh at 0.38w.
            const double x = w * 0.05 + t * w * 0.3, y = my + 60 - t * 30 + std::sin(t * 9) * 8 + c.rng.range(-6, 6);
            sparkle(cr, x, y, c.rng.range(1.5, 5) * t, hex(0xffe0a0), 0.9 * t);
        }
        color(cr, hex(0x0a0e20));
        sleigh(cr, w * 0.38, my + 22, 0.8);
        // A single thin line runs from the sleigh's front up to the lead reindeer at 0.82w.
        cairo_move_to(cr, w * 0.38 + 14, my + 6);
        cairo_curve_to(cr, w * 0.5, my + 4, w * 0.6, my - 10, w * 0.82, my - 38);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            // t is 0, 1/3, 2/3 and 1, which places the reindeer from 0.54w to 0.81w, each higher
            // by t*36. Odd-numbered ones shift 6 right and 6 down and take a stride of 1.0;
            // even-numbered ones take -0.6.
            const double t = i / 3.0;
            color(cr, hex(0x0a0e20));
            reindeer(cr, w * (0.54 + t * 0.27) + (i % 2) * 6, my - 4 - t * 36 + (i % 2) * 6, 0.72, (i % 2) ? 1.0 : -0.6);
        }
        // This is the last reindeer's local point (46, -25) at scale 0.72, next to its head tip.
        // With i = 3 it is placed at 0.81w+6, my-34, so this glow must be moved along with any
        // change to that placement.
        glow(cr, w * 0.81 + 6 + 46 * 0.72, my - 34 - 25 * 0.72, 7, hex(0xff3020), 0.95);
    }

    void foreground()
    {
        // Called last, so the snow falls over the moon, the team and the hills.
        snowfall(c, 80, 0.6, 2.4, 0.7);
    }
};

}  // namespace

void drawSleigh(Canvas& c) { paint<Sleigh>(c); }

}  // namespace pictures
