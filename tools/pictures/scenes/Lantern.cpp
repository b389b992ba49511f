// Element 9: a lantern with a candle, set in the snow on a winter night.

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

struct Lantern : Scene {
    using Scene::Scene;

    // The two values passed to Edges are not used anywhere in this scene's own code.
    static constexpr Edges edges{0.5, 0.5};

    // Members are initialised in declaration order, so top must stay below base and bodyH, and
    // ctop below ch. With bodyH 150, the chamber spans base-150 to base, and the candle top sits
    // at base-70, which is 12 above base plus the candle height of 58.
    const double ground = h * 0.74;
    const double cx = w * 0.52, base = h * 0.8;
    const double lw = 118, bodyH = 150;
    const double top = base - bodyH;
    const double cw = 30, ch = 58, ctop = base - 12 - ch;

    // Blackened iron, lit from the left.
    cairo_pattern_t* metal(double x0, double x1) const
    {
        return linear(x0, 0, x1, 0, {{0, hex(0x0c0c10)}, {0.35, hex(0x4a4a56)}, {0.55, hex(0x22222a)}, {1, hex(0x08080a)}});
    }

    // Each step paints over the ones before it. The posts in panes() cover the glass edges, the
    // roof covers the post tops, and snowOnIt() then covers both roof and foot, so reordering
    // these calls changes what hides what.
    void layers()
    {
        sky();
        firs();
        snowBank();
        lightPool();
        chamber();
        panes();
        foot();
        roof();
        snowOnIt();
        branch();
        foreground();
    }

    void sky()
    {
        fillSky(c, {{0, hex(0x060c22)}, {0.5, hex(0x12214a)}, {1, hex(0x22305e)}}, h * 0.75);
        // The light spots are limited to the band from 0 to 0.7 of the height, so none fall on the
        // snow bank.
        bokeh(c, 26, {hex(0x7aa0ff), hex(0xc8d8ff), hex(0xffd080)}, 8, 22, 0.3, 0, h * 0.7);
    }

    // Snowy firs far behind, soft.
    void firs()
    {
        blurred(cr, 3, 1.0, CAIRO_OPERATOR_OVER, [&](cairo_t* lc) {
            // The layer gets its own Rng seeded from one value of the main stream, so the firs
            // consume a single draw of c.rng however many values they use.
            Canvas layer{lc, w, h, Rng(c.rng.next())};
            for (int k = 0; k < 8; ++k) pineSilhouette(layer, layer.rng.uniform() * w, h * 0.72, layer.rng.range(90, 170), hex(0x142444), 0.6);
        });
    }

    // The snow bank.
    void snowBank()
    {
        cairo_move_to(cr, 0, ground + 10);
        // The bank's top edge runs from ground+10 on the left to ground-6 on the right, dipping to
        // about ground-14. The gradient in the next lines starts at ground-14 to match that
        // highest point.
        cairo_curve_to(cr, w * 0.25, ground - 14, w * 0.6, ground + 12, w, ground - 6);
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        source(cr, linear(0, ground - 14, 0, h, {{0, hex(0xdce6f8)}, {0.5, hex(0xa8b8dc)}, {1, hex(0x5a6a9c)}}));
        cairo_fill(cr);
    }

    // The warm pool of light on the snow.
    void lightPool()
    {
        glow(cr, cx, base + 8, 190, hex(0xffa040), 0.55);
        // The shadow is centred 30 to the right of the lantern, with a half-width of lw*0.9 (about
        // 106) and a height of 14.
        softShadow(cr, 6, 0.6, [&](cairo_t* lc) { ellipsePath(lc, cx + 30, base + 6, lw * 0.9, 14); }, hex(0x1a2040));
    }

    // Glass chamber and candle, then the frame over them.
    void chamber()
    {
        cairo_rectangle(cr, cx - lw / 2, top, lw, bodyH);
        // The radial gradient is centred a little below mid-chamber, so the brightest glass sits
        // around the candle, and it darkens to the edges over 0.8 of the body height.
        source(cr, radial(cx, top + bodyH * 0.55, 5, cx, top + bodyH * 0.5, bodyH * 0.8, {{0, hex(0xffd890)}, {0.3, hex(0xe88a2a)}, {0.7, hex(0x8a3a0c)}, {1, hex(0x3a1404)}}));
        cairo_fill(cr);
        cairo_rectangle(cr, cx - cw / 2, ctop, cw, ch);
        source(cr, linear(cx - cw / 2, 0, cx + cw / 2, 0, {{0, hex(0xb89870)}, {0.4, hex(0xfff4d8)}, {1, hex(0xa08060)}}));
        cairo_fill(cr);
        // A pale ellipse, 4 high, at ctop forms the candle's top face. The flame starts 6 above
        // it, and the 7-long wick stroke overlaps the flame's base.
        ellipsePath(cr, cx, ctop, cw / 2, 4);
        color(cr, hex(0xfff8e0));
        cairo_fill(cr);
        flame(cr, cx, ctop - 6, 34, 0.03);
        cairo_move_to(cr, cx, ctop);
        cairo_line_to(cr, cx, ctop - 7);
        color(cr, hex(0x1a0c04));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }

    // Reflections in the panes.
    void panes()
    {
        for (int k = 0; k < 2; ++k) {
            // With lw 118, the two streaks start at cx-49 and cx+39. Each is 10 wide at the top
            // and narrows toward base-20, staying inside the glass, which spans cx-59 to cx+59.
            const double x = cx - lw / 2 + 10 + k * (lw - 30);
            cairo_move_to(cr, x, top + 10);
            cairo_line_to(cr, x + 10, top + 10);
            cairo_line_to(cr, x + 2, base - 20);
            cairo_line_to(cr, x - 8 + 8, base - 20);
            cairo_close_path(cr);
            color(cr, {1, 1, 1}, 0.12);
            cairo_fill(cr);
        }
        for (int k = 0; k < 3; k += 2) {
            // The loop runs only for k = 0 and k = 2, which gives posts at cx-64 and cx+54. Each
            // post is 10 wide and centred on a side edge of the chamber.
            const double x = cx - lw / 2 + k * lw / 2 - 5;
            cairo_rectangle(cr, x, top, 10, bodyH);
            source(cr, metal(x, x + 10));
            cairo_fill(cr);
            // The warm glow on the inner edges of the posts.
            cairo_rectangle(cr, x + (k == 0 ? 8 : 0), top, 2, bodyH);
            color(cr, hex(0xffa040), k == 1 ? 0.0 : 0.5);
            cairo_fill(cr);
        }
        // A band 7 high, 4 wider than the chamber on each side, covers the joint between the glass
        // top and the posts.
        cairo_rectangle(cr, cx - lw / 2 - 4, top - 2, lw + 8, 7);
        source(cr, metal(cx - lw / 2, cx + lw / 2));
        cairo_fill(cr);
    }

    // Base.
    void foot()
    {
        // The foot is a trapezoid, 12 wider than the chamber on each side at base-4 and 6 wider at
        // base+10.
        cairo_move_to(cr, cx - lw / 2 - 12, base - 4);
        cairo_line_to(cr, cx + lw / 2 + 12, base - 4);
        cairo_line_to(cr, cx + lw / 2 + 6, base + 10);
        cairo_line_to(cr, cx - lw / 2 - 6, base + 10);
        cairo_close_path(cr);
        source(cr, metal(cx - lw / 2, cx + lw / 2));
        cairo_fill(cr);
    }

    // Roof: a stepped pyramid with a chimney cap and a ring.
    void roof()
    {
        cairo_move_to(cr, cx - lw / 2 - 16, top + 2);
        cairo_line_to(cr, cx + lw / 2 + 16, top + 2);
        cairo_line_to(cr, cx + 16, top - 46);
        cairo_line_to(cr, cx - 16, top - 46);
        cairo_close_path(cr);
        source(cr, metal(cx - lw / 2 - 16, cx + lw / 2 + 16));
        cairo_fill(cr);
        for (int k = 0; k < 12; ++k) {
            // Twelve dots at a spacing of (lw+20)/11, about 12.5, run from cx-69 to cx+69 along
            // the roof's lower edge.
            const double x = cx - lw / 2 - 10 + k * (lw + 20) / 11.0;
            cairo_arc(cr, x, top - 4, 2.2, 0, 2 * pi);
            color(cr, hex(0xffb050), 0.7);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, cx - 20, top - 56, 40, 12);
        source(cr, metal(cx - 20, cx + 20));
        cairo_fill(cr);
        // The ring's centre at top-74 with radius 17 puts its lowest point at top-57. The 5-wide
        // stroke reaches into the cap rectangle, which starts at top-56.
        cairo_arc(cr, cx, top - 74, 17, 0, 2 * pi);
        color(cr, hex(0x1a1a20));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }

    // Snow on the roof and at the foot of the lantern.
    void snowOnIt()
    {
        // The roof snow is a closed band. It rises from 2 beyond the left eave to a crest at
        // top-52 and descends past the right eave. It then returns underneath to top-20 at the
        // centre, so the roof's metal stays visible below the band.
        cairo_move_to(cr, cx - lw / 2 - 18, top + 2);
        cairo_curve_to(cr, cx - lw / 2, top - 14, cx - 20, top - 42, cx - 14, top - 50);
        cairo_curve_to(cr, cx, top - 48, cx + 10, top - 52, cx + 16, top - 46);
        cairo_curve_to(cr, cx + 30, top - 30, cx + lw / 2, top - 8, cx + lw / 2 + 20, top + 4);
        cairo_curve_to(cr, cx + lw / 2, top - 2, cx + 20, top - 18, cx, top - 20);
        cairo_curve_to(cr, cx - 30, top - 16, cx - lw / 2, top - 4, cx - lw / 2 - 18, top + 2);
        cairo_close_path(cr);
        source(cr, linear(0, top - 52, 0, top + 4, {{0, {1, 1, 1}}, {1, hex(0xc0cce8)}}));
        cairo_fill(cr);
        // The drift at the foot reaches from base-6 up to base+20, covering the foot's lower edge
        // at base+10.
        cairo_move_to(cr, cx - lw / 2 - 30, base + 12);
        cairo_curve_to(cr, cx - lw / 2, base - 6, cx + lw / 2, base - 2, cx + lw / 2 + 36, base + 12);
        cairo_line_to(cr, cx + lw / 2 + 36, base + 20);
        cairo_line_to(cr, cx - lw / 2 - 30, base + 20);
        cairo_close_path(cr);
        source(cr, linear(0, base - 6, 0, base + 20, {{0, hex(0xfff0d8)}, {1, hex(0xd8c0a8)}}));
        cairo_fill(cr);
    }

    // A fir branch and berries lying in the snow.
    void branch()
    {
        firBranch(c, -10, h * 0.88, w * 0.42, h * 0.84, -12, 16, 260, hex(0x235e36), 0.25);
        hollySprig(cr, w * 0.3, h * 0.86, 0.6, -0.2);
        for (int k = 0; k < 2; ++k) {
            // The first cone goes at the lower right (0.82w, 0.9h) and the second at the lower
            // left (0.12w, 0.93h).
            const double x = k == 0 ? w * 0.82 : w * 0.12, y = k == 0 ? h * 0.9 : h * 0.93;
            lyingCone(cr, x, y, {.scales = 16, .length = 30, .waver = 5, .rx = 4.5, .ry = 3.5, .tilt = 0.4});
        }
        snowGlints(c, 200, ground, h, 0.9);
    }

    void foreground()
    {
        // Called last, so the falling snow lies over the whole lantern.
        snowfall(c, 150, 0.7, 3.2, 0.85);
    }
};

}  // namespace

void drawLantern(Canvas& c) { paint<Lantern>(c); }

}  // namespace pictures
