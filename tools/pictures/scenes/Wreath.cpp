// Element 12: a wreath of fir, berries and cones on a painted front door.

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

// Draws the door scene in layers onto cr; the geometry fields below are computed from w and h when
// a Wreath is built, so every layer shares one layout.
struct Wreath : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.5, 0.5};

    // With w = 1000 the door runs from x = 140 to 860 and reaches down past the bottom edge.
    const double dx = w * 0.14, dw = w * 0.72, dy = h * 0.05;
    // Panels 36% wide in columns at 9% and 55% of the door leave 9% outer margins and a 10% stile
    // between them.
    const double pw = dw * 0.36;
    const double kx = dx + dw * 0.86, ky = h * 0.62;
    // With w = 1000 the greenery band runs from radius 160 to 300 round the centre.
    const double cx = w * 0.5, cy = h * 0.33, ro = w * 0.3, ri = w * 0.16;

    // Each step paints over the last, so the porch light tints wall, door and knob but not the
    // wreath, step or snow drawn after it.
    void layers()
    {
        wallAndDoor();
        panels();
        knob();
        porchLight();
        ring();
        decorations();
        doorstep();
        foreground();
    }

    // Stone wall on either side, the white door frame, the door.
    void wallAndDoor()
    {
        cairo_rectangle(cr, 0, 0, w, h);
        color(cr, hex(0x5a5048));
        cairo_fill(cr);
        for (double y = 0; y < h; y += 26) {
            // Bricks sit on a 48 by 26 grid; odd rows start half a brick left, so y = 26 is row 1
            // with x from -24, giving a staggered bond.
            for (double x = -(static_cast<int>(y / 26) % 2) * 24; x < w; x += 48) {
                // The 1.5 inset and 45 by 23 size leave 3-unit joints of the mortar fill showing.
                roundedRect(cr, x + 1.5, y + 1.5, 45, 23, 5);
                const double v = c.rng.range(-0.12, 0.12);
                color(cr, v > 0 ? lighten(hex(0x8a7a6a), v) : darken(hex(0x8a7a6a), -v));
                cairo_fill(cr);
            }
        }
        // The frame is 18 wider than the door on each side and above; the door drawn next covers
        // its middle, leaving that border.
        cairo_rectangle(cr, dx - 18, dy - 18, dw + 36, h);
        source(cr, linear(dx - 18, 0, dx + dw + 18, 0, {{0, hex(0xc8c0b4)}, {0.1, hex(0xfffaf0)}, {0.9, hex(0xe8e0d4)}, {1, hex(0x9a9084)}}));
        cairo_fill(cr);
        cairo_rectangle(cr, dx, dy, dw, h);
        source(cr, linear(dx, 0, dx + dw, 0, {{0, hex(0x0c3a28)}, {0.3, hex(0x1a5a3e)}, {1, hex(0x082a1c)}}));
        cairo_fill(cr);
    }

    // Raised panels with bevels.
    void panels()
    {
        // Dark recess, then a lit bevel along the left and top, then the face inset by 8; the
        // right and bottom strips keep the recess colour as shaded bevel.
        auto panel = [&](double x, double y, double pw, double ph) {
            cairo_rectangle(cr, x, y, pw, ph);
            color(cr, hex(0x06200f), 0.6);
            cairo_fill(cr);
            cairo_move_to(cr, x, y + ph);
            cairo_line_to(cr, x, y);
            cairo_line_to(cr, x + pw, y);
            cairo_line_to(cr, x + pw - 8, y + 8);
            cairo_line_to(cr, x + 8, y + 8);
            cairo_line_to(cr, x + 8, y + ph - 8);
            cairo_close_path(cr);
            color(cr, hex(0x3a8a64), 0.55);
            cairo_fill(cr);
            cairo_rectangle(cr, x + 8, y + 8, pw - 16, ph - 16);
            source(cr, linear(x, y, x + pw, y + ph, {{0, hex(0x1e6446)}, {1, hex(0x0e3a26)}}));
            cairo_fill(cr);
        };
        panel(dx + dw * 0.09, dy + h * 0.06, pw, h * 0.28);
        panel(dx + dw * 0.55, dy + h * 0.06, pw, h * 0.28);
        panel(dx + dw * 0.09, dy + h * 0.42, pw, h * 0.42);
        panel(dx + dw * 0.55, dy + h * 0.42, pw, h * 0.42);
    }

    // Brass knob.
    void knob()
    {
        cairo_arc(cr, kx, ky, 11, 0, 2 * pi);
        source(cr, radial(kx - 4, ky - 4, 1, kx, ky, 11, {{0, hex(0xfff0b0)}, {0.5, hex(0xc8962a)}, {1, hex(0x4a3008)}}));
        cairo_fill(cr);
    }

    // Porch light from the upper left.
    void porchLight()
    {
        // Covers everything so far: warm near the upper-left light, fading to 35% black at the far
        // radius.
        source(cr, radial(w * 0.05, h * 0.02, 10, w * 0.1, h * 0.1, h * 0.9, {{0, hex(0xffd090), 0.45}, {0.5, hex(0xffb060), 0.12}, {1, {0, 0, 0}, 0.35}}));
        cairo_paint(cr);
    }

    // The wreath.
    // Hanging ribbon from the top of the door.
    void ring()
    {
        // The ribbon runs 20 past the ring's top edge, cy - ro, so greenery drawn later hides its
        // end.
        cairo_rectangle(cr, cx - 9, 0, 18, cy - ro + 20);
        source(cr, linear(cx - 9, 0, cx + 9, 0, {{0, hex(0x6a0810)}, {0.4, hex(0xe0283a)}, {1, hex(0x5a0610)}}));
        cairo_fill(cr);
        softShadow(cr, 8, 0.7, [&](cairo_t* lc) {
            cairo_arc(lc, cx + 8, cy + 12, ro, 0, 2 * pi);
            // Traced opposite to the outer circle, so cairo's default winding rule leaves the
            // centre out.
            cairo_arc_negative(lc, cx + 8, cy + 12, ri, 2 * pi, 0);
        });
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int layer = 0; layer < 4; ++layer) {
            const int n = 1500;
            for (int i = 0; i < n; ++i) {
                const double a = c.rng.uniform() * 2 * pi;
                const double rr = c.rng.range(ri + 6, ro - 6);
                const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
                // Needles lie roughly along the ring, a + π/2, with odd and even layers skewed 0.4
                // opposite ways.
                const double ang = a + pi / 2 + c.rng.range(-0.9, 0.9) + (layer % 2 ? 0.4 : -0.4);
                const double len = c.rng.range(8, 16);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + std::cos(ang) * len, y + std::sin(ang) * len);
                // Ranges 0.1 to 0.9 round the ring: a = 3π/4 gives cos π = -1 and lit 0.9; layer 0
                // stays flat dark as an undercoat.
                const double lit = 0.5 - 0.5 * std::cos(a + pi / 4) * 0.8;
                const Rgb base = layer == 0 ? hex(0x0a2a16) : mix(hex(0x164a28), hex(0x4a9a5a), lit * (0.3 + layer * 0.2) * c.rng.uniform());
                color(cr, base);
                cairo_set_line_width(cr, 1.6);
                cairo_stroke(cr);
            }
        }
    }

    // Cones, berries and small baubles round the ring.
    void decorations()
    {
        for (int i = 0; i < 8; ++i) {
            const double a = i * 2 * pi / 8 + 0.2;
            const double rr = (ro + ri) / 2;
            pineCone(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr, 30, a + pi / 2);
        }
        for (int i = 0; i < 10; ++i) {
            const double a = i * 2 * pi / 10 + 0.55;
            const double rr = (ro + ri) / 2 + c.rng.range(-12, 12);
            const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
            // Three berries 7 apart, the middle one raised 6.
            for (int k = 0; k < 3; ++k) berry(cr, x + (k - 1) * 7, y + (k == 1 ? -6 : 0), 5.5);
        }
        const Rgb golds[] = {hex(0xd4a020), hex(0xb81428), hex(0xd4a020)};
        for (int i = 0; i < 6; ++i) {
            const double a = i * 2 * pi / 6 + 0.9;
            const double rr = (ro + ri) / 2 + 10;
            // golds[i % 3] gives gold, red, gold, gold, red, gold round the ring.
            bauble(c, cx + std::cos(a) * rr, cy + std::sin(a) * rr, 10, golds[i % 3], i % 2 == 0 ? 2 : 0);
        }
        bow(cr, cx, cy + ro - 14, 1.15, hex(0xc81a2c));
    }

    // Snow on the doorstep.
    void doorstep()
    {
        groundPath(c, h * 0.94, h * 0.9, h * 0.93, h * 0.91);
        source(cr, linear(0, h * 0.9, 0, h, {{0, hex(0xffffff)}, {1, hex(0xb8c4e0)}}));
        cairo_fill(cr);
    }

    void foreground()
    {
        // Snow comes last so it lies over everything.
        snowfall(c, 70, 0.7, 2.6, 0.8);
    }
};

}  // namespace

void drawWreath(Canvas& c) { paint<Wreath>(c); }

}  // namespace pictures
