// Element 11: a snowy mountain village at night, its windows lit.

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

// A village house: timber walls, a smoking chimney, windows that are lit
// or dark, and a snowy roof with a heavy overhang.
struct House {
    // Filled by aggregate initialisation from the first seven fields. roofH and top are derived
    // from those fields, so they must stay declared after hw, ground and wallH.
    cairo_t* cr;
    double x, ground, hw, wallH;
    Rgb wall;
    bool lit;
    double roofH = hw * 0.75;
    double top = ground - wallH;

    // The chimney goes first so the walls and roof cover its foot, and the roof goes last so its
    // overhang covers the top of the wall.
    void draw() const
    {
        chimney();
        walls();
        // Windows and a door.
        const int nw = hw > 34 ? 2 : 1;
        // Houses with a half-width over 34 px get two windows; the rest get one.
        for (int i = 0; i < nw; ++i) window(nw, i);
        // The door stands on the ground to the right of centre, 0.36·hw wide and 0.55 of the
        // wall's height.
        const double dx = x + hw * 0.35, dw = hw * 0.36, dh = wallH * 0.55;
        cairo_rectangle(cr, dx, ground - dh, dw, dh);
        color(cr, hex(0x3a1a0c));
        cairo_fill(cr);
        roof();
    }

    // Chimney with smoke.
    void chimney() const
    {
        const double chx = x + hw * 0.45;
        // The stack spans from 0.85·roofH above the wall top down to 0.25·roofH above it, so the
        // roof hides its foot; the snow cap sits on its top.
        cairo_rectangle(cr, chx - 5, top - roofH * 0.85, 10, roofH * 0.6);
        color(cr, darken(wall, 0.35));
        cairo_fill(cr);
        ellipsePath(cr, chx, top - roofH * 0.86, 7, 3);
        color(cr, hex(0xeef2fa));
        cairo_fill(cr);
        // Only lit houses smoke. Nine puffs go into a single path that is filled once and then
        // blurred. Each 9-px step up drifts further right and grows the radius by 1.2 px.
        if (lit) {
            blurred(cr, 5, 0.45, CAIRO_OPERATOR_OVER, [&](cairo_t* lc) {
                double sx = chx, sy = top - roofH * 0.9;
                for (int i = 0; i < 9; ++i) {
                    sx += 4 + i * 1.5;
                    sy -= 9;
                    cairo_arc(lc, sx + std::sin(i * 1.3) * 5, sy, 5 + i * 1.2, 0, 2 * pi);
                }
                color(lc, hex(0x8a94b8));
                cairo_fill(lc);
            });
        }
    }

    void walls() const
    {
        cairo_rectangle(cr, x - hw, top, hw * 2, wallH);
        source(cr, linear(x - hw, 0, x + hw, 0, {{0, darken(wall, 0.15)}, {1, darken(wall, 0.45)}}));
        cairo_fill(cr);
        // Timber beams.
        for (int i = 0; i < 3; ++i) {
            // Beams sit at the left edge, the centre and the right edge. The last is shifted 3 px
            // left so its 3-px width stays inside the wall.
            cairo_rectangle(cr, x - hw + i * hw - (i == 2 ? 3 : 0), top, 3, wallH);
            color(cr, hex(0x1a0e08), 0.6);
            cairo_fill(cr);
        }
    }

    void window(int nw, int i) const
    {
        // A single window sits at x − 0.55·hw; two sit at x − 0.7·hw and x + 0.25·hw, e.g. x − 28
        // and x + 10 for hw = 40. Every window is 0.32·hw by 0.32·wallH and starts a quarter of
        // the way down the wall.
        const double wx = nw == 1 ? x - hw * 0.55 : x - hw * 0.7 + i * hw * 0.95, wy = top + wallH * 0.25;
        const double ww = hw * 0.32, wh = wallH * 0.32;
        cairo_rectangle(cr, wx, wy, ww, wh);
        if (lit) {
            source(cr, radial(wx + ww / 2, wy + wh / 2, 1, wx + ww / 2, wy + wh / 2, ww, {{0, hex(0xfff0b0)}, {1, hex(0xffa040)}}));
        } else {
            color(cr, hex(0x1a2040));
        }
        cairo_fill(cr);
        // Muntins: one vertical and one horizontal bar crossing at the pane's centre, stroked
        // together.
        cairo_move_to(cr, wx + ww / 2, wy);
        cairo_line_to(cr, wx + ww / 2, wy + wh);
        cairo_move_to(cr, wx, wy + wh / 2);
        cairo_line_to(cr, wx + ww, wy + wh / 2);
        color(cr, hex(0x3a200c));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // A 3-px snowy sill, 1 px wider than the window on each side.
        cairo_rectangle(cr, wx - 1, wy + wh, ww + 2, 3);
        color(cr, hex(0xf0f4fc));
        cairo_fill(cr);
        if (lit) {
            // Lit windows also get a halo and an elliptical pool of light on the snow, 6 px below
            // the foot of the wall.
            glow(cr, wx + ww / 2, wy + wh / 2, ww * 2.6, hex(0xffa040), 0.45);
            // Light falling on the snow below.
            source(cr, radial(wx + ww / 2, ground + 6, 0, wx + ww / 2, ground + 6, ww * 2, {{0, hex(0xffc070), 0.35}, {1, hex(0xffc070), 0}}));
            ellipsePath(cr, wx + ww / 2, ground + 6, ww * 2, 8);
            cairo_fill(cr);
        }
    }

    // Snowy roof with a heavy overhang.
    void roof() const
    {
        // The dark underside goes first. The snow layer over it is 2 px wider on each side and 4
        // px higher at the ridge.
        cairo_move_to(cr, x - hw - 10, top + 4);
        cairo_line_to(cr, x, top - roofH);
        cairo_line_to(cr, x + hw + 10, top + 4);
        cairo_close_path(cr);
        color(cr, hex(0x2a1a14));
        cairo_fill(cr);
        cairo_move_to(cr, x - hw - 12, top + 2);
        cairo_line_to(cr, x, top - roofH - 4);
        cairo_line_to(cr, x + hw + 12, top + 2);
        // Eight drooping curves run from the right eave back to the left. The last one ends
        // exactly at x − hw − 12, the left eave, so close_path adds no visible edge. Every other
        // curve sags 3 px lower.
        for (int i = 0; i < 8; ++i) {
            const double px = x + hw + 12 - (i + 1) * (2 * hw + 24) / 8.0;
            cairo_curve_to(cr, px + 6, top + 6 + (i % 2) * 3, px + 4, top + 8, px, top + 3);
        }
        cairo_close_path(cr);
        source(cr, linear(x - hw, top - roofH, x + hw, top, {{0, hex(0xffffff)}, {0.5, hex(0xe0e8f8)}, {1, hex(0x9aa8d0)}}));
        cairo_fill(cr);
    }
};

void house(Canvas& c, double x, double ground, double hw, double wallH, Rgb wall, bool lit)
{
    // Draws one house from a temporary House.
    House{c.cr, x, ground, hw, wallH, wall, lit}.draw();
}

struct Village : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.45, 0.55};

    // The moon sits in the upper right.
    const double mx = w * 0.82, my = h * 0.14;
    // The mountains' skyline, as fractions of the picture's width and height.
    static constexpr double peaks[][2] = {{0.08, 0.32}, {0.2, 0.4}, {0.34, 0.22}, {0.5, 0.38}, {0.62, 0.3}, {0.78, 0.42}, {0.92, 0.33}, {1.0, 0.4}};
    // chx and chg place the church and its ground line; lx and lg are where the street lamp is
    // placed.
    const double chx = w * 0.48, chg = h * 0.6;
    const double lx = w * 0.67, lg = h * 0.93;

    // Back-to-front order: the church and its neighbouring house come before the other houses, so
    // those overlap them. forest() draws from c.rng, as do the helpers given c, so their order
    // fixes the random layout.
    void layers()
    {
        sky();
        mountains();
        moonlight();
        forest();
        slope();
        church();
        houses();
        firsAndLamp();
        footprints();
        foreground();
    }

    void sky()
    {
        fillSky(c, {{0, hex(0x040a20)}, {0.4, hex(0x0e1c48)}, {0.75, hex(0x26306a)}, {1, hex(0x3a3a78)}}, h * 0.6);
        starfield(c, 260, h * 0.55);
        moon(cr, mx, my, 26, 140, hex(0xa0b4e8));
    }

    // Mountains behind the village.
    void mountains()
    {
        // The skyline starts at 0.5·h on the left edge, runs through the peaks and closes along
        // the bottom of the picture. A smaller y fraction means a higher peak.
        cairo_move_to(cr, 0, h * 0.5);
        for (const auto& p : peaks) cairo_line_to(cr, p[0] * w, p[1] * h);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        source(cr, linear(0, h * 0.22, 0, h * 0.6, {{0, hex(0x8a9ac8)}, {0.4, hex(0x4a5688)}, {1, hex(0x262e5a)}}));
        cairo_fill(cr);
    }

    // Moonlight on the slopes that face it.
    void moonlight()
    {
        // Lights each segment that descends to the right or stays level, the slopes facing the
        // moon. With these peaks that is four of the seven segments, the ones starting at the
        // first, third, fifth and seventh peaks. Each patch drops to 0.62·h, and its lower left
        // corner is pulled 20 px to the right.
        for (std::size_t i = 0; i + 1 < std::size(peaks); ++i) {
            if (peaks[i + 1][1] < peaks[i][1]) continue;
            cairo_move_to(cr, peaks[i][0] * w, peaks[i][1] * h);
            cairo_line_to(cr, peaks[i + 1][0] * w, peaks[i + 1][1] * h);
            cairo_line_to(cr, peaks[i + 1][0] * w, h * 0.62);
            cairo_line_to(cr, peaks[i][0] * w + 20, h * 0.62);
            cairo_close_path(cr);
            source(cr, linear(0, peaks[i][1] * h, 0, h * 0.6, {{0, hex(0xe8eefc), 0.35}, {1, hex(0xe8eefc), 0}}));
            cairo_fill(cr);
        }
    }

    // Forest band.
    void forest()
    {
        // Sixty small pines along 0.6·h, within ±6 px, form a dark band at the foot of the
        // mountains.
        for (int k = 0; k < 60; ++k) {
            const double x = c.rng.uniform() * w;
            pineSilhouette(c, x, h * 0.6 + c.rng.range(-6, 6), c.rng.range(26, 44), hex(0x16203e), 0.45);
        }
    }

    // The village slope.
    void slope()
    {
        groundPath(c, h * 0.62, h * 0.56, h * 0.62, h * 0.6);
        source(cr, linear(0, h * 0.56, 0, h, {{0, hex(0xc8d2ec)}, {0.5, hex(0x9aa8d4)}, {1, hex(0x5a6aa0)}}));
        cairo_fill(cr);
    }

    // The church on the rise, then the houses from back to front.
    void church()
    {
        // A 28 × 120 tower standing on chg, a snowy spire up to chg − 170, a cross 16 px above the
        // spire, and an arched lit window with a glow.
        cairo_rectangle(cr, chx - 14, chg - 120, 28, 120);
        source(cr, linear(chx - 14, 0, chx + 14, 0, {{0, hex(0x9a8a80)}, {1, hex(0x5a4c48)}}));
        cairo_fill(cr);
        cairo_move_to(cr, chx - 18, chg - 118);
        cairo_line_to(cr, chx, chg - 170);
        cairo_line_to(cr, chx + 18, chg - 118);
        cairo_close_path(cr);
        color(cr, hex(0xe8eef8));
        cairo_fill(cr);
        cairo_move_to(cr, chx, chg - 170);
        cairo_line_to(cr, chx, chg - 186);
        cairo_move_to(cr, chx - 5, chg - 180);
        cairo_line_to(cr, chx + 5, chg - 180);
        color(cr, hex(0xf0d890));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_arc(cr, chx, chg - 95, 6, pi, 2 * pi);
        cairo_line_to(cr, chx + 6, chg - 82);
        cairo_line_to(cr, chx - 6, chg - 82);
        cairo_close_path(cr);
        color(cr, hex(0xffd070));
        cairo_fill(cr);
        glow(cr, chx, chg - 88, 30, hex(0xffa040), 0.5);
        // A lit house beside the church, drawn with it so that it stands behind the rest of the
        // village.
        house(c, chx + 50, chg + 4, 46, 50, hex(0x9a8070), true);
    }

    void houses()
    {
        struct H {
            double x, g, hw, wh;
            Rgb wall;
            bool lit;
        };
        // x and g are fractions of w and h, while hw and wh are in pixels. The back row (g about
        // 0.62–0.64) comes first, so the nearer, larger houses painted later overlap it. One house
        // is dark.
        const H houses[] = {
            {0.12, 0.64, 40, 44, hex(0xb08a6a), true}, {0.3, 0.62, 34, 38, hex(0x8a6a5a), true},  {0.7, 0.63, 38, 42, hex(0xa07860), false},
            {0.88, 0.62, 44, 46, hex(0xb89878), true}, {0.22, 0.76, 52, 56, hex(0xa87a5a), true}, {0.58, 0.78, 48, 52, hex(0x9a7060), true},
            {0.86, 0.8, 56, 60, hex(0xb08a6a), true},  {0.4, 0.9, 60, 64, hex(0x8a6250), true},
        };
        for (const H& hs : houses) house(c, hs.x * w, hs.g * h, hs.hw, hs.wh, hs.wall, hs.lit);
    }

    // Snowy firs between the houses and a lamp by the path.
    void firsAndLamp()
    {
        // Each row gives x and ground as fractions of w and h, then the size passed to
        // pineSilhouette.
        const double firs[][3] = {{0.04, 0.8, 110}, {0.72, 0.86, 90}, {0.98, 0.95, 130}, {0.62, 0.68, 60}};
        for (const auto& f : firs) pineSilhouette(c, f[0] * w, f[1] * h, f[2], hex(0x12321e), 0.85);
        streetLamp(cr, lx, lg, {.iron = hex(0x14141c), .height = 90, .width = 3, .head = 94, .bulb = 5, .halo = 70, .haloAlpha = 0.6});
    }

    // Footprints along a path.
    void footprints()
    {
        // Sixteen prints along a winding path, alternating 5 px left and right like feet. They
        // climb from 0.98·h to 0.70·h and shrink from 4 × 2 to 2 × 1 px with distance.
        for (int i = 0; i < 16; ++i) {
            const double t = i / 15.0;
            const double px = w * (0.5 + 0.25 * std::sin(t * 3)) + (i % 2 ? 5 : -5), py = h * (0.98 - t * 0.28);
            ellipsePath(cr, px, py, 4 - t * 2, 2 - t);
            color(cr, hex(0x5a6aa0), 0.45);
            cairo_fill(cr);
        }
        // The glints cover the slope from 0.6·h to the bottom and are laid after the footprints.
        snowGlints(c, 260, h * 0.6, h, 0.8);
    }

    void foreground()
    {
        snowfall(c, 240, 0.6, 3.0, 0.85);
    }
};

}  // namespace

void drawVillage(Canvas& c) { paint<Village>(c); }

}  // namespace pictures
