// Element 13: New Year's fireworks over Athens and the lit Acropolis.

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

void firework(Canvas& c, double x, double y, double radius, Rgb col, Rgb tip, int rays)
{
    cairo_t* cr = c.cr;
    glow(cr, x, y, radius * 1.3, col, 0.25);
    cairo_save(cr);
    // The ADD operator makes overlapping dots brighten. The save and restore limit it, and the
    // line cap, to the rays.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < rays; ++i) {
        const double a = i * 2 * pi / rays + c.rng.range(-0.05, 0.05);
        const double len = radius * c.rng.range(0.8, 1.05);
        // Each spark falls a little as it flies out.
        const int dots = 12;
        for (int k = 1; k <= dots; ++k) {
            // t runs from 1/12 to 1. The droop t² · 0.18 · radius reaches 19.8 at the tip for
            // radius 110. The dot radius goes from about 0.71 to 1.9 and alpha from 0.3 to 0.85,
            // while the colour shifts from col to tip.
            const double t = static_cast<double>(k) / dots;
            const double px = x + std::cos(a) * len * t;
            const double py = y + std::sin(a) * len * t + t * t * radius * 0.18;
            const double r = 0.6 + 1.3 * t;
            color(cr, mix(col, tip, t), 0.25 + 0.6 * t);
            cairo_arc(cr, px, py, r, 0, 2 * pi);
            cairo_fill(cr);
        }
        // The end point matches the t = 1 dot, droop included.
        const double ex = x + std::cos(a) * len, ey = y + std::sin(a) * len + radius * 0.18;
        glow(cr, ex, ey, 7, tip, 0.6);
    }
    cairo_restore(cr);
    // The white core is drawn after the restore, with whatever operator was set before.
    glow(cr, x, y, radius * 0.25, {1, 1, 1}, 0.5);
}

struct Fireworks : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.35, 0.6};

    // (ax, ay) is the summit of the rock. The temple is pw wide from px, its columns are colH
    // tall, and base is the top of the terrace, 6 above ay.
    const double ax = w * 0.3, ay = h * 0.6;
    const double px = ax - 70, pw = 150, colH = 42, base = ay - 6;

    void layers()
    {
        sky();
        smoke();
        trails();
        rock();
        ledges();
        parthenon();
        city();
    }

    void sky()
    {
        // The sky gradient spans the top 0.75h, and the stars stay within the top 0.6h.
        fillSky(c, {{0, hex(0x02040e)}, {0.5, hex(0x0a1030)}, {0.8, hex(0x221a44)}, {1, hex(0x3a2440)}}, h * 0.75);
        starfield(c, 160, h * 0.6, 0.7);
    }

    // Smoke haze lit from within.
    void smoke()
    {
        // Eight blurred ellipses make the haze. They are drawn before the bursts, which sit on top
        // of them.
        blurred(cr, 20, 0.35, CAIRO_OPERATOR_ADD, [&](cairo_t* lc) {
            for (int i = 0; i < 8; ++i) {
                ellipsePath(lc, c.rng.uniform() * w, c.rng.range(h * 0.2, h * 0.5), c.rng.range(60, 140), c.rng.range(20, 40));
                color(lc, hex(0x5a4a7a), 0.5);
                cairo_fill(lc);
            }
        });
        firework(c, w * 0.2, h * 0.22, 110, hex(0xffd060), hex(0xfff4c0), 64);
        firework(c, w * 0.52, h * 0.15, 95, hex(0xff3a4a), hex(0xffb0a0), 56);
        firework(c, w * 0.8, h * 0.25, 120, hex(0x4ad0ff), hex(0xe0f8ff), 72);
        firework(c, w * 0.38, h * 0.36, 60, hex(0x60ff80), hex(0xe0ffe0), 40);
        firework(c, w * 0.66, h * 0.42, 55, hex(0xd070ff), hex(0xf8e0ff), 40);
        firework(c, w * 0.92, h * 0.08, 50, hex(0xffa030), hex(0xfff0c0), 36);
    }

    // Rising trails.
    void trails()
    {
        for (int i = 0; i < 3; ++i) {
            // The three trails start at 0.3w, 0.52w and 0.74w and climb from 0.7h to 0.5h. Each
            // successive trail stops 20 higher. The gradient is clear at the bottom and bright at
            // the top.
            const double x = w * (0.3 + i * 0.22);
            cairo_move_to(cr, x, h * 0.7);
            cairo_curve_to(cr, x + 4, h * 0.6, x - 3, h * 0.55, x + 2, h * 0.5 - i * 20);
            source(cr, linear(0, h * 0.7, 0, h * 0.5, {{0, hex(0xffc060), 0}, {1, hex(0xfff0c0), 0.8}}));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }

    // The rock of the Acropolis with the Parthenon, floodlit gold.
    // An irregular outline: steep cliffs, a flat summit for the temple.
    void rock()
    {
        // The offsets are pixels from ax, and the heights are fractions of h. The flat summit runs
        // from -96 to 130 at about 0.6h, which is ay. Each point gets ±3 / ±2 of jitter. Closing
        // the path draws the base back along 0.8h.
        cairo_move_to(cr, ax - 200, h * 0.8);
        const double outline[][2] = {{-170, 0.75}, {-150, 0.7}, {-138, 0.66}, {-126, 0.655}, {-118, 0.63}, {-104, 0.61}, {-96, 0.602},
                                     {130, 0.6},   {138, 0.615}, {150, 0.62}, {158, 0.645}, {172, 0.66}, {186, 0.7},  {206, 0.73}, {236, 0.8}};
        for (const auto& p : outline) cairo_line_to(cr, ax + p[0] + c.rng.range(-3, 3), h * p[1] + c.rng.range(-2, 2));
        cairo_close_path(cr);
        source(cr, linear(0, ay, 0, h * 0.78, {{0, hex(0x6a4220)}, {0.15, hex(0x3a2212)}, {1, hex(0x0e0806)}}));
        cairo_fill(cr);
    }

    // Ledges and fissures of the rock, faintly lit from below.
    void ledges()
    {
        // There are 40 short strokes below the summit, half light and half dark.
        for (int i = 0; i < 40; ++i) {
            const double x = ax + c.rng.range(-150, 170), y = c.rng.range(ay + 10, h * 0.76);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + c.rng.range(-20, 20), y + c.rng.range(4, 14));
            color(cr, c.rng.chance(0.5) ? hex(0x8a5a30) : hex(0x050302), 0.35);
            cairo_set_line_width(cr, c.rng.range(0.8, 2));
            cairo_stroke(cr);
        }
        // The 240-wide terrace runs from ax - 110 to ax + 130, roughly along the flat summit.
        cairo_rectangle(cr, ax - 110, ay - 6, 240, 8);
        color(cr, hex(0xb88a4a));
        cairo_fill(cr);
        glow(cr, ax + 10, ay - 40, 180, hex(0xffb050), 0.35);
    }

    void parthenon()
    {
        // The step is 6 wider than the colonnade on each side.
        cairo_rectangle(cr, px - 6, base - 6, pw + 12, 6);
        color(cr, hex(0xf0c070));
        cairo_fill(cr);
        for (int i = 0; i < 8; ++i) {
            // Column centres run from px + 6 to px + pw - 6, spaced (pw - 12)/7 ≈ 19.7. Each
            // column is 8 wide, and the dark gap after it is 19.7 - 8 ≈ 11.7 wide, ending exactly
            // at the next column's edge.
            const double cxl = px + 6 + i * (pw - 12) / 7.0;
            cairo_rectangle(cr, cxl - 4, base - 6 - colH, 8, colH);
            source(cr, linear(cxl - 4, 0, cxl + 4, 0, {{0, hex(0xa06a28)}, {0.4, hex(0xffe0a0)}, {1, hex(0xb07a30)}}));
            cairo_fill(cr);
            if (i < 7) {
                cairo_rectangle(cr, cxl + 4, base - 6 - colH, (pw - 12) / 7.0 - 8, colH);
                color(cr, hex(0x5a3010), 0.7);
                cairo_fill(cr);
            }
        }
        // The entablature is 12 tall on top of the columns. The pediment rises 14 more to its apex
        // at the centre.
        cairo_rectangle(cr, px - 4, base - 6 - colH - 12, pw + 8, 12);
        color(cr, hex(0xf4cc80));
        cairo_fill(cr);
        cairo_move_to(cr, px - 4, base - 6 - colH - 12);
        cairo_line_to(cr, px + pw / 2, base - 6 - colH - 26);
        cairo_line_to(cr, px + pw + 4, base - 6 - colH - 12);
        cairo_close_path(cr);
        color(cr, hex(0xe0b060));
        cairo_fill(cr);
    }

    // The city, its blocks stepping down to the bottom, every window lit.
    void city()
    {
        // The ground lines of the four rows fall at 0.78h, 0.85h, 0.92h and 0.99h. Each block
        // extends 0.2h below its line, past the bottom, and nearer rows are drawn later and a
        // little lighter. The x step (20 to 46) and the width (18 to 44) are drawn separately, so
        // blocks may overlap or leave gaps.
        for (int row = 0; row < 4; ++row) {
            for (double x = -10; x < w; x += c.rng.range(20, 46)) {
                const double bw = c.rng.range(18, 44), bh = c.rng.range(18, 50) + row * 8;
                const double g = h * (0.78 + row * 0.07);
                cairo_rectangle(cr, x, g - bh, bw, bh + h * 0.2);
                color(cr, mix(hex(0x120c1c), hex(0x2a1e30), row * 0.2 + c.rng.uniform() * 0.2));
                cairo_fill(cr);
                // Window slots form a grid every 6 across and 7 down, from 5 below the roof to 3
                // above the ground line. Each slot is lit with chance 0.3, and 80% of the lit ones
                // are warm.
                for (double wy = g - bh + 5; wy < g - 3; wy += 7)
                    for (double wx = x + 3; wx < x + bw - 4; wx += 6)
                        if (c.rng.chance(0.3)) {
                            cairo_rectangle(cr, wx, wy, 2.5, 3);
                            color(cr, c.rng.chance(0.8) ? hex(0xffc870) : hex(0xd0e0ff), c.rng.range(0.5, 1.0));
                            cairo_fill(cr);
                        }
            }
        }
        glow(cr, w * 0.5, h, w * 0.6, hex(0xff9a40), 0.25);
    }

    void lettering() const
    {
        // Both greetings sit at 0.68w, right of the Acropolis. The smaller English line sits 0.07h
        // below the main one.
        greeting(cr, "Καλή Χρονιά 2027!", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 56}, w * 0.68, h * 0.64, Ink::Gold);
        greeting(cr, "Happy New Year", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL, 30}, w * 0.68, h * 0.71, Ink::Snow, 0.3);
    }
};

}  // namespace

void drawFireworks(Canvas& c) { paint<Fireworks>(c); }

}  // namespace pictures
