// Element 16: a gingerbread house with icing snow and sweets.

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

// Strokes the current path twice, a wider outline pass and then a narrower pass in a second colour
// over it. The path is consumed, and the round cap and join stay set on the context afterwards.
void icingLine(cairo_t* cr, double width)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    color(cr, hex(0xc8ccd8));
    cairo_set_line_width(cr, width + 1.5);
    cairo_stroke_preserve(cr);
    color(cr, hex(0xffffff));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A dome: a curve from x - r to x + r whose control points rise 1.5 r above the base, closed along
// the flat bottom and shaded from a highlight up and to the left.
void gumdrop(cairo_t* cr, double x, double y, double r, Rgb col)
{
    cairo_move_to(cr, x - r, y);
    cairo_curve_to(cr, x - r, y - r * 1.5, x + r, y - r * 1.5, x + r, y);
    cairo_close_path(cr);
    source(cr, radial(x - r * 0.3, y - r * 0.8, 0, x, y - r * 0.4, r * 1.2, {{0, lighten(col, 0.6)}, {0.5, col}, {1, darken(col, 0.45)}}));
    cairo_fill(cr);
    // Six sugar specks at positions from cos and sin of fixed multiples of i, the same on every
    // call, in the upper part of the dome.
    for (int i = 0; i < 6; ++i) {
        color(cr, {1, 1, 1}, 0.7);
        cairo_arc(cr, x + std::cos(i * 1.7) * r * 0.6, y - r * 0.5 + std::sin(i * 2.3) * r * 0.3, 0.8, 0, 2 * pi);
        cairo_fill(cr);
    }
}

void peppermint(cairo_t* cr, double x, double y, double r)
{
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    color(cr, hex(0xfafafa));
    cairo_fill(cr);
    // Six wedges of π/6 each, one every π/3, leave wedges of the base colour between them.
    for (int i = 0; i < 6; ++i) {
        const double a = i * pi / 3;
        cairo_move_to(cr, x, y);
        cairo_arc(cr, x, y, r, a, a + pi / 6);
        cairo_close_path(cr);
        color(cr, hex(0xd8182a));
        cairo_fill(cr);
    }
    glow(cr, x - r * 0.3, y - r * 0.3, r * 0.7, {1, 1, 1}, 0.5);
}

// Draws in a local frame scaled by s; the feet reach about y + 30 s and the top of the head about
// y - 47 s.
void gingerbreadMan(cairo_t* cr, double x, double y, double s)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_arc(cr, 0, -34, 13, 0, 2 * pi);
    cairo_move_to(cr, -12, -22);
    cairo_line_to(cr, -34, -16);
    cairo_line_to(cr, -32, -6);
    cairo_line_to(cr, -14, -8);
    cairo_line_to(cr, -18, 26);
    cairo_line_to(cr, -8, 30);
    cairo_line_to(cr, 0, 10);
    cairo_line_to(cr, 8, 30);
    cairo_line_to(cr, 18, 26);
    cairo_line_to(cr, 14, -8);
    cairo_line_to(cr, 32, -6);
    cairo_line_to(cr, 34, -16);
    cairo_line_to(cr, 12, -22);
    cairo_close_path(cr);
    source(cr, radial(-6, -20, 2, 0, -6, 40, {{0, hex(0xd89048)}, {1, hex(0x7a3e14)}}));
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    color(cr, hex(0x7a3e14));
    cairo_stroke(cr);
    cairo_arc(cr, -4, -37, 1.8, 0, 2 * pi);
    cairo_arc(cr, 4, -37, 1.8, 0, 2 * pi);
    color(cr, hex(0x2a1004));
    cairo_fill(cr);
    // An arc below the head centre from 0.2 π to 0.8 π, which curves downward because y grows
    // downward.
    cairo_arc(cr, 0, -32, 5, pi * 0.2, pi * 0.8);
    icingLine(cr, 1.5);
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 0, -14 + i * 8, 2.2, 0, 2 * pi);
        color(cr, i == 1 ? hex(0x2a9a4a) : hex(0xd8182a));
        cairo_fill(cr);
    }
    // The marks on both wrists and ankles are gathered into one path and stroked by a single
    // icingLine.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 26, -17);
        cairo_line_to(cr, side * 26, -7);
        cairo_move_to(cr, side * 10, 20);
        cairo_line_to(cr, side * 16, 22);
    }
    icingLine(cr, 1.8);
    cairo_restore(cr);
}

struct Gingerbread : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.45, 0.55};

    // The house geometry is built in declaration order: ground, then the centre hx and sizes, then
    // the wall edges and the gable apex 96 above the wall top, so reordering these members would
    // read unset values. sdx and sdy offset the receding side wall.
    const double ground = h * 0.82;
    const double hx = w * 0.44, fw = 170, wallH = 130, sdx = 70, sdy = 36;
    const double left = hx - fw / 2, right = hx + fw / 2, top = ground - wallH;
    const double apexY = top - 96;
    const Rgb dough = hex(0xb8692a);
    // The colours of the gumdrops, and of the icing trees' sweets.
    static constexpr Rgb drops[] = {hex(0xd8182a), hex(0x2a9a4a), hex(0xf0c020), hex(0x3a6ad8)};
    // The chimney stands on the roof slope behind the apex; dx, dw and dh describe the door,
    // centred on hx, and are unrelated to sdx.
    const double chx = hx + sdx * 0.7 + 20, chy = apexY - sdy * 0.6 + 8;
    const double dx = hx - 22, dw = 44, dh = 64;

    // Back to front: the side wall before the gable, the roof over both, then the details on the
    // front and the yard.
    void layers()
    {
        sky();
        board();
        sideWall();
        gable();
        roof();
        ridgeSnow();
        chimney();
        front();
        icing();
        canes();
        yard();
    }

    void sky()
    {
        source(cr, radial(w * 0.5, h * 0.35, 0, w * 0.5, h * 0.35, h * 0.8, {{0, hex(0x3a2a5a)}, {0.6, hex(0x1a1230)}, {1, hex(0x0a0614)}}));
        cairo_paint(cr);
        bokeh(c, 36, {hex(0xffd080), hex(0xff9a50), hex(0xfff0d0)}, 8, 26, 0.4, 0, h * 0.6);
        snowfall(c, 60, 0.8, 2.6, 0.7, 0, h * 0.6);
    }

    // The cake board with its icing snow.
    void board()
    {
        // The shadow is offset 60 right of the house centre, under the side wall.
        groundPath(c, ground - 6, ground - 16, ground - 2, ground - 12);
        source(cr, linear(0, ground - 16, 0, h, {{0, hex(0xffffff)}, {0.6, hex(0xe0e4f0)}, {1, hex(0xa8b0cc)}}));
        cairo_fill(cr);

        softShadow(cr, 10, 0.5, [&](cairo_t* lc) { ellipsePath(lc, hx + 60, ground + 4, 170, 22); }, hex(0x3a3050));
    }

    // Baked dough, lit from the left.
    void gingerFill(double x0, double x1, Rgb base) const
    {
        // Sets only the source, for the caller to fill; the shading runs horizontally from x0 to
        // x1.
        source(cr, linear(x0, 0, x1, 0, {{0, lighten(base, 0.12)}, {1, darken(base, 0.2)}}));
    }

    // Side wall (in perspective, to the right).
    void sideWall()
    {
        // The far edge is shorter: its top rises sdy but its foot only 0.6 sdy, which tapers the
        // wall in perspective.
        cairo_move_to(cr, right, top);
        cairo_line_to(cr, right + sdx, top - sdy);
        cairo_line_to(cr, right + sdx, ground - sdy * 0.6);
        cairo_line_to(cr, right, ground);
        cairo_close_path(cr);
        gingerFill(right, right + sdx, darken(dough, 0.3));
        cairo_fill(cr);
        for (int k = 0; k < 2; ++k) {
            // The windows follow the wall's slope: each is skewed 9 up per 18 across, and the
            // second steps 30 right and 15 up, close to sdy / sdx = 36 / 70.
            const double wx = right + 14 + k * 30, wy = top + 34 - k * 15;
            cairo_move_to(cr, wx, wy);
            cairo_line_to(cr, wx + 18, wy - 9);
            cairo_line_to(cr, wx + 18, wy + 19);
            cairo_line_to(cr, wx, wy + 28);
            cairo_close_path(cr);
            color(cr, hex(0xffc858));
            cairo_fill_preserve(cr);
            icingLine(cr, 2.5);
            glow(cr, wx + 9, wy + 10, 26, hex(0xffa040), 0.4);
        }
    }

    // Front gable wall.
    void gable()
    {
        cairo_move_to(cr, left, ground);
        cairo_line_to(cr, left, top);
        cairo_line_to(cr, hx, apexY);
        cairo_line_to(cr, right, top);
        cairo_line_to(cr, right, ground);
        cairo_close_path(cr);
        gingerFill(left, right, dough);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        // 600 random crumbs in two tones, sampled over the gable's bounding box and clipped to the
        // wall; the restore below removes the clip.
        for (int i = 0; i < 600; ++i) {
            color(cr, c.rng.chance(0.5) ? hex(0x6a3410) : hex(0xe8a060), c.rng.range(0.1, 0.35));
            cairo_arc(cr, c.rng.range(left, right), c.rng.range(apexY, ground), c.rng.range(0.4, 1.3), 0, 2 * pi);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }

    // Roof: the near slope seen from the front-right, tiled with icing scallops.
    void roof()
    {
        // The near slope runs from just above the apex along the ridge and down to 22 past the
        // right wall.
        cairo_move_to(cr, hx, apexY - 6);
        cairo_line_to(cr, hx + sdx + 6, apexY - sdy - 6);
        cairo_line_to(cr, right + sdx + 22, top - sdy + 6);
        cairo_line_to(cr, right + 22, top + 10);
        cairo_close_path(cr);
        source(cr, linear(hx, apexY, right + 22, top + 10, {{0, hex(0xa85a22)}, {1, hex(0x6a3410)}}));
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        // Six rows of scallops at t = 1/12, 3/12 … 11/12 down the slope from apex to eave, each
        // row eight arcs stepping along the ridge direction (sdx + 10, sdy + 4) at u = 0, 1/7 … 1.
        for (int row = 0; row < 6; ++row) {
            const double t = (row + 0.5) / 6.0;
            const double x0 = hx + (right + 22 - hx) * t, y0 = apexY - 6 + (top + 10 - apexY + 6) * t;
            for (int k = 0; k < 8; ++k) {
                const double u = k / 7.0;
                const double px = x0 + (sdx + 10) * u, py = y0 - (sdy + 4) * u;
                // The arc from 0 to π is the lower half, since y grows downward, so each scallop
                // hangs below its row.
                cairo_arc(cr, px, py, 9, 0, pi);
                color(cr, (row + k) % 3 == 0 ? hex(0xf4c8d8) : hex(0xfafafa), 0.9);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            }
        }
        cairo_restore(cr);
    }

    // Snow along the ridge, with drips down the gable.
    void ridgeSnow()
    {
        cairo_move_to(cr, hx - 4, apexY - 8);
        cairo_line_to(cr, hx + sdx + 6, apexY - sdy - 8);
        color(cr, hex(0xffffff));
        cairo_set_line_width(cr, 9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        // Snow along the eaves: from 16 left of the wall up to the apex and down to 22 past the
        // right wall, matching the roof's far corner.
        cairo_move_to(cr, left - 16, top + 12);
        cairo_line_to(cr, hx, apexY - 8);
        cairo_line_to(cr, right + 22, top + 12);
        icingLine(cr, 8);
        for (int i = 0; i < 12; ++i) {
            const double t = (i + 0.5) / 12.0;
            // The first six drips lie on the left slope and the last six on the right: t below 0.5
            // is doubled to run along the left edge, t - 0.5 doubled along the right. For i = 0, t
            // = 1/24 and the drip sits a twelfth of the way from the left end to the apex.
            const double px = t < 0.5 ? left - 16 + (hx - left + 16) * t * 2 : hx + (right + 22 - hx) * (t - 0.5) * 2;
            const double py = t < 0.5 ? top + 12 + (apexY - 8 - top - 12) * t * 2 : apexY - 8 + (top + 12 - apexY + 8) * (t - 0.5) * 2;
            const double len = c.rng.range(6, 16);
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px, py + len);
            color(cr, hex(0xffffff));
            cairo_set_line_width(cr, 4.5);
            cairo_stroke(cr);
        }
    }

    // Chimney.
    void chimney()
    {
        // The chimney is 22 wide and 40 tall with its top 34 above chy; the snow cap is centred on
        // that top.
        cairo_rectangle(cr, chx, chy - 34, 22, 40);
        gingerFill(chx, chx + 22, darken(dough, 0.1));
        cairo_fill(cr);
        ellipsePath(cr, chx + 11, chy - 35, 14, 5);
        color(cr, hex(0xffffff));
        cairo_fill(cr);
    }

    // Door, window and sweets on the front.
    void front()
    {
        // Straight sides up to dh - dw/2 above the ground, then a semicircle of radius dw/2 from π
        // to 2π across the top, so the full height is dh = 64.
        cairo_move_to(cr, dx, ground);
        cairo_line_to(cr, dx, ground - dh + dw / 2);
        cairo_arc(cr, dx + dw / 2, ground - dh + dw / 2, dw / 2, pi, 2 * pi);
        cairo_line_to(cr, dx + dw, ground);
        cairo_close_path(cr);
        source(cr, linear(dx, 0, dx + dw, 0, {{0, hex(0x5a2a0c)}, {1, hex(0x3a1804)}}));
        cairo_fill_preserve(cr);
        icingLine(cr, 3);
        cairo_arc(cr, dx + dw - 9, ground - 28, 3, 0, 2 * pi);
        color(cr, hex(0xffd040));
        cairo_fill(cr);
        for (int k = 0; k < 2; ++k) {
            // 34-wide windows inset 16 from each side wall: left + 16, and right - 50 = right - 16
            // - 34.
            const double wx = k == 0 ? left + 16 : right - 50, wy = top + 18;
            cairo_rectangle(cr, wx, wy, 34, 34);
            source(cr, radial(wx + 17, wy + 17, 2, wx + 17, wy + 17, 30, {{0, hex(0xfff0b0)}, {1, hex(0xffa840)}}));
            cairo_fill_preserve(cr);
            icingLine(cr, 3);
            // Cross bars through the window's centre.
            cairo_move_to(cr, wx + 17, wy);
            cairo_line_to(cr, wx + 17, wy + 34);
            cairo_move_to(cr, wx, wy + 17);
            cairo_line_to(cr, wx + 34, wy + 17);
            icingLine(cr, 2.5);
            glow(cr, wx + 17, wy + 17, 40, hex(0xffa040), 0.35);
        }
        // A round window 40 below the apex.
        cairo_arc(cr, hx, apexY + 40, 14, 0, 2 * pi);
        color(cr, hex(0xffc858));
        cairo_fill_preserve(cr);
        icingLine(cr, 3);
        glow(cr, hx, apexY + 40, 30, hex(0xffa040), 0.4);
    }

    // Scalloped icing under the eaves and along the base.
    void icing()
    {
        // Ten scallops across the front wall, each fw / 10 = 17 wide, dipping from ground - 6
        // toward ground + 2 and back.
        cairo_move_to(cr, left, ground - 6);
        for (int i = 0; i < 10; ++i) {
            const double x0 = left + i * fw / 10.0;
            cairo_curve_to(cr, x0 + 2, ground + 2, x0 + fw / 10.0 - 2, ground + 2, x0 + fw / 10.0, ground - 6);
        }
        icingLine(cr, 3);
        // Six gumdrops 30 apart from left + 10, their colours cycling through the four in drops.
        for (int i = 0; i < 6; ++i) gumdrop(cr, left + 10 + i * 30, ground - 2, 8, drops[i % 4]);
        peppermint(cr, left + 6, top + 4, 12);
        peppermint(cr, right - 4, top + 6, 12);
        peppermint(cr, hx, apexY + 8, 10);
    }

    // Candy canes beside the door.
    void canes()
    {
        // side -1 is the left cane and +1 the right, each 40 from the centre.
        for (int side = -1; side <= 1; side += 2) {
            const double x = hx + side * 40;
            cairo_move_to(cr, x, ground + 4);
            cairo_line_to(cr, x, ground - 52);
            cairo_arc(cr, x + side * 8, ground - 52, 8, pi, 2 * pi);
            // For the left cane the path is rebuilt with arc_negative centred to its left, so its
            // hook curls outward to the left as the right one curls to the right.
            if (side < 0) {
                cairo_new_path(cr);
                cairo_move_to(cr, x, ground + 4);
                cairo_line_to(cr, x, ground - 52);
                cairo_arc_negative(cr, x - 8, ground - 52, 8, 0, pi);
            }
            cairo_set_line_width(cr, 6);
            color(cr, hex(0xfafafa));
            cairo_stroke_preserve(cr);
            // Dashes 5 on and 5 off over the preserved first stroke make the stripes; the dash is
            // cleared afterwards so later strokes are solid.
            const double dashes[] = {5, 5};
            cairo_set_dash(cr, dashes, 2, 0);
            color(cr, hex(0xd8182a));
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
        }
    }

    // Little icing trees and a gingerbread man in front.
    void yard()
    {
        for (int k = 0; k < 2; ++k) {
            // The left tree at 8% of the width is larger and stands lower; the right one is at
            // 90%.
            const double tx = k == 0 ? w * 0.08 : w * 0.9, tg = ground + (k == 0 ? 14 : 4), th = k == 0 ? 90 : 70;
            pineSilhouette(c, tx, tg, th, hex(0x2a7a44), 0.9);
            for (int i = 0; i < 6; ++i) {
                // Sweets within ±18% of the tree's height sideways and between 20% and 80% of it
                // up from the base.
                cairo_arc(cr, tx + c.rng.range(-th * 0.18, th * 0.18), tg - c.rng.range(th * 0.2, th * 0.8), 2.5, 0, 2 * pi);
                color(cr, drops[static_cast<std::size_t>(i) % 4]);
                cairo_fill(cr);
            }
        }
        gingerbreadMan(cr, w * 0.78, h * 0.9, 0.95);
        snowGlints(c, 100, ground, h, 0.7);
    }
};

}  // namespace

void drawGingerbread(Canvas& c) { paint<Gingerbread>(c); }

}  // namespace pictures
