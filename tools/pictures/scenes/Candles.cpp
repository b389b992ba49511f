// Element 2: three candles burning among fir and holly.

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

// Draws a cylinder of wax whose bottom ellipse is centred at (cx, bottom), with radii rx = width/2
// and ry = 0.16 width. For example, width 92 gives rx = 46 and ry = 14.72. The drips use c.rng, so
// they change with the generator's state.
void candle(Canvas& c, double cx, double bottom, double width, double height, Rgb wax, double flameLean)
{
    cairo_t* cr = c.cr;
    const double top = bottom - height, rx = width / 2, ry = width * 0.16;
    // Body, lit from the flame above and the room on the left.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - rx, top);
    cairo_line_to(cr, cx - rx, bottom);
    // Scaling to (rx, ry) turns the unit arc into an elliptical one. The path keeps its points
    // after the restore, and the scale doesn't affect any stroke.
    cairo_save(cr);
    cairo_translate(cr, cx, bottom);
    cairo_scale(cr, rx, ry);
    // arc_negative from pi to 0 passes through pi/2, which points down in cairo, so this traces
    // the lower (front) half of the ellipse.
    cairo_arc_negative(cr, 0, 0, 1, pi, 0);
    cairo_restore(cr);
    cairo_line_to(cr, cx + rx, top);
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, 0, -pi);
    cairo_restore(cr);
    cairo_close_path(cr);
    source(cr, linear(cx - rx, 0, cx + rx, 0, {{0, darken(wax, 0.55)}, {0.3, lighten(wax, 0.15)}, {0.45, lighten(wax, 0.25)}, {0.8, darken(wax, 0.2)}, {1, darken(wax, 0.6)}}));
    // The path is preserved for a second, vertical overlay: a warm tint near the top, darkening
    // toward the base.
    cairo_fill_preserve(cr);
    // Wax glows near the flame and darkens towards the table.
    source(cr, linear(0, top, 0, bottom, {{0, hex(0xffd890), 0.55}, {0.3, hex(0xffb060), 0.1}, {1, {0, 0, 0}, 0.45}}));
    cairo_fill(cr);
    // Drips over the rim.
    for (int i = 0; i < 5; ++i) {
        // Drips start within 85% of the radius. yRim is the front rim of the top ellipse at that
        // x: top + ry at the centre, falling to top at the edge. The max(0, ...) keeps the sqrt
        // from going negative.
        const double x = cx + c.rng.range(-rx * 0.85, rx * 0.85);
        const double len = c.rng.range(10, height * 0.35);
        const double dw = c.rng.range(4, 7);
        const double yRim = top + ry * std::sqrt(std::max(0.0, 1 - std::pow((x - cx) / rx, 2)));
        // Each drip starts 2 above the rim so it joins the pool, and ends in a half-circle bulb.
        cairo_move_to(cr, x - dw / 2, yRim - 2);
        cairo_line_to(cr, x - dw / 2, yRim + len);
        cairo_arc_negative(cr, x, yRim + len, dw / 2, pi, 0);
        cairo_line_to(cr, x + dw / 2, yRim - 2);
        cairo_close_path(cr);
        // lit peaks at 1 a little left of centre (cx - 0.2rx). Within the ±0.85rx drip range it
        // never drops below about 0.19, so the highlight lightening stays between about 0.26 and
        // 0.5.
        const double lit = 1 - std::fabs(x - (cx - rx * 0.2)) / (rx * 1.3);
        source(cr, linear(x - dw / 2, 0, x + dw / 2, 0, {{0, darken(wax, 0.3)}, {0.4, lighten(wax, 0.2 + 0.3 * lit)}, {1, darken(wax, 0.35)}}));
        cairo_fill(cr);
    }
    // The melted pool on top.
    ellipsePath(cr, cx, top, rx, ry);
    source(cr, radial(cx, top, 0, cx, top, rx, {{0, hex(0xfff2c8)}, {0.7, lighten(wax, 0.35)}, {1, darken(wax, 0.1)}}));
    cairo_fill(cr);
    ellipsePath(cr, cx, top + 1, rx * 0.8, ry * 0.7);
    color(cr, hex(0xffb050), 0.35);
    cairo_fill(cr);
    // The wick rises 12 above the pool with a slight wiggle.
    cairo_move_to(cr, cx, top + 1);
    cairo_curve_to(cr, cx + 1, top - 6, cx - 1, top - 9, cx + 1, top - 12);
    color(cr, hex(0x1a0c04));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // The flame base sits 2 below the wick tip. Its size grows with width: 92 gives 36 + 7.36 =
    // 43.36.
    flame(cr, cx + 1, top - 10, 36 + width * 0.08, flameLean);
}

struct Candles : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.55, 0.5};

    // The tabletop starts at 0.8h, and the candles stand 26 lower, at table + 26.
    const double table = h * 0.8;

    void layers()
    {
        backdrop();
        tabletop();
        candlesOnTheTable();
        greensInFront();
        pineCones();
    }

    void backdrop()
    {
        fillSky(c, {{0, hex(0x0a0604)}, {0.6, hex(0x1e0e06)}, {1, hex(0x120804)}}, h);
        bokeh(c, 26, {hex(0xffb050), hex(0xff8030), hex(0xffe0a0), hex(0xd04020)}, 10, 30, 0.35, 0, h * 0.6);
        glow(cr, w * 0.5, h * 0.42, w * 0.9, hex(0x7a3a10), 0.5);
    }

    // The table, polished dark wood reflecting the flames.
    void tabletop()
    {
        cairo_rectangle(cr, 0, table, w, h - table);
        source(cr, linear(0, table, 0, h, {{0, hex(0x3a1c0a)}, {1, hex(0x120804)}}));
        cairo_fill(cr);
        // There are 40 faint wavy grain lines, each at a random height within the tabletop.
        for (int i = 0; i < 40; ++i) {
            const double y = c.rng.range(table + 3, h);
            cairo_move_to(cr, 0, y);
            cairo_curve_to(cr, w * 0.3, y + c.rng.range(-3, 3), w * 0.7, y + c.rng.range(-3, 3), w, y + c.rng.range(-2, 2));
            color(cr, c.rng.chance(0.5) ? hex(0x5a2c10) : hex(0x0a0402), 0.25);
            cairo_set_line_width(cr, c.rng.range(0.6, 2.0));
            cairo_stroke(cr);
        }
        glow(cr, w * 0.5, table + 30, w * 0.7, hex(0xff9040), 0.25);
    }

    void candlesOnTheTable()
    {
        struct CandleShape {
            double x, width, height;
            Rgb wax;
            double lean;
        };
        // The tall red candle sits in the middle, with shorter pale ones on either side, each with
        // its own flame lean.
        const CandleShape candles[] = {{w * 0.5, 92, 290, hex(0xb8142a), 0.04},
                                {w * 0.22, 80, 170, hex(0xf0e2c4), -0.06},
                                {w * 0.78, 84, 215, hex(0xf0e2c4), 0.07}};
        const double base = table + 26;
        // Reflections first, then the candles.
        for (const CandleShape& s : candles) {
            // The reflections are blurred and added before the greens and candles, so those paint
            // over them.
            blurred(cr, 6, 0.35, CAIRO_OPERATOR_ADD, [&](cairo_t* lc) {
                ellipsePath(lc, s.x, base + 30, s.width * 0.45, 30);
                color(lc, hex(0xffa040));
                cairo_fill(lc);
            });
        }
        // Fir and holly along the back of the table.
        for (int i = 0; i < 7; ++i) {
            // Seven branches sit at x = 0, w/6, ..., w. Each spans 120 across, with its ends 10 to
            // 40 above base, behind where the candles stand.
            const double x = w * (i / 6.0);
            firBranch(c, x - 60, base + c.rng.range(-30, -10), x + 60, base + c.rng.range(-40, -20), c.rng.range(-15, 15), 16, 160,
                      hex(0x1c4e2c));
        }
        // The centre candle is recognised by matching its x to candles[0].x and stands 6 lower.
        // Any other candle given the same x would move too.
        for (const CandleShape& s : candles) candle(c, s.x, base + (s.x == candles[0].x ? 6 : 0), s.width, s.height, s.wax, s.lean);
    }

    // Fir and holly in front.
    void greensInFront()
    {
        // The two branches reach in from just beyond the left and right edges toward the middle.
        firBranch(c, -20, h * 0.92, w * 0.45, h * 0.88, -18, 20, 300, hex(0x235e36));
        firBranch(c, w + 20, h * 0.95, w * 0.55, h * 0.9, 20, 20, 300, hex(0x235e36));
        hollySprig(cr, w * 0.36, h * 0.9, 0.8, -0.2);
        hollySprig(cr, w * 0.7, h * 0.92, 0.75, 0.3);
        bauble(c, w * 0.12, h * 0.9, 17, hex(0xd4a020), 3);
        bauble(c, w * 0.88, h * 0.885, 15, hex(0xb81428), 1);
        bauble(c, w * 0.56, h * 0.95, 13, hex(0xd4a020), 2);
    }

    // Pine cones.
    void pineCones()
    {
        for (int k = 0; k < 2; ++k) {
            const double x = k == 0 ? w * 0.27 : w * 0.64, y = h * 0.955;
            // Both cones lie at the same depth (0.955h) with the same shape, and only their x
            // differs.
            lyingCone(cr, x, y, {.scales = 18, .length = 34, .waver = 6, .rx = 5, .ry = 4, .tilt = 0.3});
        }
    }
};

}  // namespace

void drawCandles(Canvas& c) { paint<Candles>(c); }

}  // namespace pictures
