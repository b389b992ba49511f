// Element 6: wrapped gifts with satin ribbons under the fairy lights.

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

// A box seen slightly from above and to the right: front, side and top,
// each printed with its paper's pattern and crossed by the ribbon.
struct GiftBox {
    cairo_t* cr;
    double x, y, bw, bh, depth;
    Rgb paper;
    // Selects the print in print(): 0 gives dots, 1 stars, and any other value diagonal stripes.
    int pattern;
    Rgb ribbon;
    // Offsets of the receding edges, derived from depth; they must stay declared after depth,
    // since members initialise in declaration order and would otherwise read depth before it is
    // set. A depth of 70 gives dx 38.5 and dy 31.5.
    double dx = depth * 0.55, dy = depth * 0.45;

    // How much darker the side is, and how much lighter the top, than the
    // front.
    static constexpr double shade[] = {0.0, 0.38, -0.22};

    // Draws back to front: the blurred floor shadow, then the three faces, the highlight on the
    // front-side edge, and finally the bow so it sits over the ribbon on the top face.
    void draw() const
    {
        // The shadow is a quadrilateral under the base, spanning from 6 left of the front to 12
        // past the side face and rising on the right toward the side's back corner.
        softShadow(cr, 8, 0.6, [&](cairo_t* lc) {
            cairo_move_to(lc, x - 6, y + bh);
            cairo_line_to(lc, x + bw + dx + 12, y + bh);
            cairo_line_to(lc, x + bw + dx + 12, y + bh - dy + 6);
            cairo_line_to(lc, x - 6, y + bh + 8);
            cairo_close_path(lc);
        });
        // Face indices match facePath and shade: 0 is the front, 1 the side, 2 the top.
        for (int f = 0; f < 3; ++f) face(f);
        // Edges.
        cairo_move_to(cr, x + bw, y);
        cairo_line_to(cr, x + bw, y + bh);
        color(cr, lighten(paper, 0.4), 0.35);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The bow sits at the middle of the top face, 2 above it, scaled by min(bw, 150) / 120, so
        // a 190-wide box gets 1.25 and a 110-wide one about 0.92.
        bow(cr, x + bw / 2 + dx / 2, y - dy / 2 - 2, std::min(bw, 150.0) / 120.0, ribbon);
    }

    // Builds, without filling, the outline of one face: 0 is the front rectangle, 1 the side
    // parallelogram pushed back by (dx, -dy) from the right edge, any other value the top pushed
    // back from the upper edge. new_path discards any leftover path first.
    void facePath(int which) const
    {
        cairo_new_path(cr);
        if (which == 0) {
            cairo_rectangle(cr, x, y, bw, bh);
        } else if (which == 1) {
            cairo_move_to(cr, x + bw, y);
            cairo_line_to(cr, x + bw + dx, y - dy);
            cairo_line_to(cr, x + bw + dx, y + bh - dy);
            cairo_line_to(cr, x + bw, y + bh);
            cairo_close_path(cr);
        } else {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + dx, y - dy);
            cairo_line_to(cr, x + bw + dx, y - dy);
            cairo_line_to(cr, x + bw, y);
            cairo_close_path(cr);
        }
    }

    // Fills one face in its shaded colour, then clips to it so the print and ribbon cannot spill
    // onto the other faces; the restore drops that clip.
    void face(int f) const
    {
        cairo_save(cr);
        facePath(f);
        // Positive shade darkens and negative lightens, so the front keeps the paper colour, the
        // side is darkened by 0.38 and the top lightened by 0.22.
        Rgb base = shade[f] >= 0 ? darken(paper, shade[f]) : lighten(paper, -shade[f]);
        source(cr, linear(x, y - dy, x + bw, y + bh, {{0, lighten(base, 0.12)}, {1, darken(base, 0.15)}}));
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        // The paper's print, drawn on the front plane and sheared for the others.
        cairo_matrix_t m;
        // Each matrix maps a flat pattern space onto the face. For the side, one unit along x
        // becomes (dx/depth, -dy/depth), so a run of depth traces the receding edge from the
        // front's top-right corner; for the top the y axis is bent the same way from the top-left
        // corner; the front is only translated. Pattern space is thus depth by bh on the side and
        // bw by depth on the top.
        if (f == 1)
            cairo_matrix_init(&m, dx / depth, -dy / depth, 0, 1, x + bw, y);
        else if (f == 2)
            cairo_matrix_init(&m, 1, 0, dx / depth, -dy / depth, x, y);
        else
            cairo_matrix_init(&m, 1, 0, 0, 1, x, y);
        print(m, base);
        ribbonAcross(f, m);
        cairo_restore(cr);
    }

    // Tiles the print over a square of side ext in pattern space, starting at -10 so the face's
    // edges are covered; the face's clip trims whatever falls outside. Rows are 22 apart and some
    // rows shift by 11 to stagger the motifs.
    void print(const cairo_matrix_t& m, Rgb base) const
    {
        cairo_save(cr);
        cairo_transform(cr, &m);
        const double ext = std::max(bw, std::max(bh, depth)) + 20;
        // Pattern 2 uses a fixed ink; pattern 0 tints from the face's shaded base, so its dots
        // darken with the face.
        Rgb ink = pattern == 2 ? hex(0xf4e4b0) : lighten(base, 0.5);
        for (double py = -10; py < ext; py += 22) {
            for (double px = -10; px < ext; px += 22) {
                const double ox = (static_cast<int>(py / 22) % 2) * 11;
                if (pattern == 0) {
                    cairo_arc(cr, px + ox, py, 4, 0, 2 * pi);
                    color(cr, ink, 0.85);
                    cairo_fill(cr);
                } else if (pattern == 1) {
                    starPath(cr, px + ox, py, 6, 2.6);
                    color(cr, hex(0xf2d070), 0.9);
                    cairo_fill(cr);
                } else {
                    cairo_move_to(cr, px - 12, py - 12);
                    cairo_line_to(cr, px + 12, py + 12);
                    color(cr, ink, 0.5);
                    cairo_set_line_width(cr, 4);
                    cairo_stroke(cr);
                }
            }
        }
        cairo_restore(cr);
    }

    // The ribbon crossing face f, in that face's plane m.
    void ribbonAcross(int f, const cairo_matrix_t& m) const
    {
        // Ribbon width is 16% of the smaller of width and depth, e.g. 0.16 × min(150, 70) = 11.2.
        const double rw = std::min(bw, depth) * 0.16;
        cairo_save(cr);
        cairo_transform(cr, &m);
        Rgb rb = shade[f] >= 0 ? darken(ribbon, shade[f]) : lighten(ribbon, -shade[f]);
        // along and across are the face's extent in the pattern space set up by face(): depth × bh
        // on the side, bw × depth on the top, bw × bh on the front.
        const double along = f == 1 ? depth : bw;
        const double across = f == 2 ? depth : bh;
        // A band through the middle overhanging 5 at each end, which the face clip trims; only the
        // top gets a second, crossing band, so the ribbon forms a cross there.
        cairo_rectangle(cr, along / 2 - rw / 2, -5, rw, across + 10);
        if (f == 2) cairo_rectangle(cr, -5, across / 2 - rw / 2, along + 10, rw);
        // The gradient runs across the band's width, giving the satin a dark edge, a highlight
        // about a third of the way in and a darker far edge.
        source(cr, linear(along / 2 - rw / 2, 0, along / 2 + rw / 2, 0, {{0, darken(rb, 0.35)}, {0.35, lighten(rb, 0.45)}, {0.6, rb}, {1, darken(rb, 0.4)}}));
        cairo_fill(cr);
        cairo_restore(cr);
    }
};

void giftBox(Canvas& c, double x, double y, double bw, double bh, double depth, Rgb paper, int pattern, Rgb ribbon)
{
    // dx and dy are filled in from depth during this initialisation.
    GiftBox{c.cr, x, y, bw, bh, depth, paper, pattern, ribbon}.draw();
}

struct Gifts : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.5, 0.5};

    // Floor line at 83% of the height; the boards and the confetti are laid out from it.
    const double floor = h * 0.83;

    // Painted back to front, so each call covers those before it.
    void layers()
    {
        backdrop();
        lights();
        floorboards();
        gifts();
        ribbonEnds();
    }

    void backdrop()
    {
        source(cr, radial(w * 0.5, h * 0.4, 0, w * 0.5, h * 0.4, h * 0.8, {{0, hex(0x1e5a3e)}, {0.6, hex(0x0c2a1c)}, {1, hex(0x040e08)}}));
        cairo_paint(cr);
        bokeh(c, 34, {hex(0xffd070), hex(0xfff0c0), hex(0xff9040), hex(0xff5050)}, 8, 24, 0.35, 0, h * 0.6);
    }

    // Fairy lights draped across the top.
    void lights()
    {
        // Two strands, the second 50 lower than the first.
        for (int s = 0; s < 2; ++s) {
            const double y0 = 30 + s * 50;
            cairo_move_to(cr, -10, y0);
            cairo_curve_to(cr, w * 0.3, y0 + 70, w * 0.7, y0 + 70, w + 10, y0 - 10);
            color(cr, hex(0x0a1a10), 0.9);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
            // Bulb positions evaluate by hand the same cubic Bezier as the wire, for t from 0 to 1
            // in 15 steps including both ends, so each bulb sits on the wire; they hang 4 below
            // it.
            for (int i = 0; i <= 14; ++i) {
                const double t = i / 14.0, u = 1 - t;
                const double x = u * u * u * -10 + 3 * u * u * t * w * 0.3 + 3 * u * t * t * w * 0.7 + t * t * t * (w + 10);
                const double y = u * u * u * y0 + 3 * u * u * t * (y0 + 70) + 3 * u * t * t * (y0 + 70) + t * t * t * (y0 - 10);
                // The colour cycles every three bulbs, offset by strand so the two strands do not
                // line up.
                const Rgb col = (i + s) % 3 == 0 ? hex(0xffd060) : (i + s) % 3 == 1 ? hex(0xff6050) : hex(0xfff0d0);
                glow(cr, x, y + 4, 22, col, 0.6);
                ellipsePath(cr, x, y + 4, 2.6, 4);
                color(cr, lighten(col, 0.5));
                cairo_fill(cr);
            }
        }
    }

    // The floor.
    void floorboards()
    {
        cairo_rectangle(cr, 0, floor, w, h - floor);
        source(cr, linear(0, floor, 0, h, {{0, hex(0x5a3418)}, {1, hex(0x24120a)}}));
        cairo_fill(cr);
        for (int i = 0; i < 6; ++i) {
            // Seams fan out: 0.12 w apart at the floor line and 0.5 w apart at the bottom, so the
            // outer ones run off the canvas; the first goes from 0.2 w down to -0.75 w.
            cairo_move_to(cr, w * (0.5 + (i - 2.5) * 0.12), floor);
            cairo_line_to(cr, w * (0.5 + (i - 2.5) * 0.5), h);
            color(cr, hex(0x1a0c04), 0.5);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        glow(cr, w * 0.5, floor + 20, w * 0.6, hex(0xffb060), 0.18);
    }

    // Later boxes overlap earlier ones; the last, small box lies lowest and stands in front.
    void gifts()
    {
        giftBox(c, w * 0.5, h * 0.55, 150, 150, 70, hex(0x1a6a3c), 0, hex(0xd8202e));
        giftBox(c, w * 0.08, h * 0.47, 190, 200, 80, hex(0xb8142a), 1, hex(0xe8b838));
        giftBox(c, w * 0.2, h * 0.3, 120, 76, 60, hex(0x1e4aa0), 2, hex(0xe8e8f0));
        giftBox(c, w * 0.62, h * 0.76, 110, 70, 50, hex(0xd8a828), 0, hex(0xb8142a));
    }

    // Curled ribbon ends and confetti on the floor.
    void ribbonEnds()
    {
        // Fifty flakes between 10 below the floor line and the bottom edge, each rotated at
        // random, taking three colours in turn.
        for (int i = 0; i < 50; ++i) {
            const double x = c.rng.uniform() * w, y = c.rng.range(floor + 10, h);
            ellipsePath(cr, x, y, c.rng.range(2, 4), c.rng.range(1, 2), c.rng.range(0, pi));
            color(cr, i % 3 == 0 ? hex(0xffd060) : i % 3 == 1 ? hex(0xe83040) : hex(0xf0f0f8), 0.8);
            cairo_fill(cr);
        }
        hollySprig(cr, w * 0.9, h * 0.93, 0.8, -0.4);
    }
};

}  // namespace

void drawGifts(Canvas& c) { paint<Gifts>(c); }

}  // namespace pictures
