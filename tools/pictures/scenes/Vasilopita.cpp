// Elements 5 and 8: the vasilopita, the New Year's cake, with its year in
// sugar and the lucky coin beside it.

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

// Draws a tilted coin, where squash scales every vertical radius. A dark copy shifted down by
// 0.12·r·squash gives the rim its thickness. Then come the gold face, an engraved ring at 0.8·r,
// and a star built under a vertical scale so it lies flat on the face.
void goldCoin(cairo_t* cr, double x, double y, double r, double squash)
{
    ellipsePath(cr, x, y + r * 0.12 * squash, r, r * squash);
    color(cr, hex(0x6a4a10));
    cairo_fill(cr);
    ellipsePath(cr, x, y, r, r * squash);
    source(cr, linear(x - r, y - r, x + r, y + r, {{0, hex(0xfff0b0)}, {0.4, hex(0xe8b840)}, {0.7, hex(0xb8861a)}, {1, hex(0xffe490)}}));
    cairo_fill(cr);
    ellipsePath(cr, x, y, r * 0.8, r * 0.8 * squash);
    color(cr, hex(0x8a6010), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, squash);
    starPath(cr, 0, 0, r * 0.5, r * 0.22);
    // The restore comes before the fill: the path keeps its squashed shape, while the fill and
    // later drawing use the unscaled transform.
    cairo_restore(cr);
    color(cr, hex(0x8a6010), 0.55);
    cairo_fill(cr);
    glow(cr, x - r * 0.3, y - r * 0.3 * squash, r * 0.8, hex(0xffffff), 0.5);
}

struct Vasilopita : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.55, 0.5};

    // The table top is at 0.55·h, and the cake's centre is lower, at 0.66·h. topY, the centre of
    // the top face, is cy − 54, so the 62-px side reaches down to cy + 8.
    const double table = h * 0.55;
    const double cx = w * 0.5, cy = h * 0.66;
    const double rx = w * 0.36, ry = w * 0.105, height = 62;
    const double topY = cy - height + 8;

    // Back-to-front paint order; the random speckles and grains in cake() and crust() draw from
    // c.rng after bokeh() has drawn from it.
    void layers()
    {
        backdrop();
        candles();
        cloth();
        plate();
        cake();
        crust();
        year();
        almonds();
        coin();
        luck();
    }

    void backdrop()
    {
        fillSky(c, {{0, hex(0x1a0608)}, {0.5, hex(0x3a0c12)}, {1, hex(0x200608)}}, h * 0.6);
        bokeh(c, 30, {hex(0xffc860), hex(0xffe8b0), hex(0xff9040)}, 8, 26, 0.4, 0, h * 0.5);
    }

    // Two tall candles far behind, out of focus.
    void candles()
    {
        // Both candle bodies go into one blurred layer. The flame glows are drawn sharp afterwards
        // at 0.17·h, just above the candle tops at 0.2·h.
        blurred(cr, 6, 1.0, CAIRO_OPERATOR_OVER, [&](cairo_t* lc) {
            for (int k = 0; k < 2; ++k) {
                const double x = k == 0 ? w * 0.12 : w * 0.9;
                cairo_rectangle(lc, x - 14, h * 0.2, 28, h * 0.4);
                source(lc, linear(x - 14, 0, x + 14, 0, {{0, hex(0x5a1010)}, {0.4, hex(0xc83040)}, {1, hex(0x3a0808)}}));
                cairo_fill(lc);
            }
        });
        glow(cr, w * 0.12, h * 0.17, 60, hex(0xffb050), 0.8);
        glow(cr, w * 0.9, h * 0.17, 60, hex(0xffb050), 0.8);
    }

    // A white cloth with a red and gold runner.
    void cloth()
    {
        cairo_rectangle(cr, 0, table, w, h - table);
        source(cr, linear(0, table, 0, h, {{0, hex(0xd8ccc0)}, {1, hex(0x8a7a70)}}));
        cairo_fill(cr);
        // Runner: a trapezoid from 0.3–0.7·w at the table edge to 0.12–0.88·w at the bottom, so it
        // reads as a strip seen in perspective.
        cairo_move_to(cr, w * 0.3, table);
        cairo_line_to(cr, w * 0.7, table);
        cairo_line_to(cr, w * 0.88, h);
        cairo_line_to(cr, w * 0.12, h);
        cairo_close_path(cr);
        source(cr, linear(0, table, 0, h, {{0, hex(0x7a0c18)}, {1, hex(0x4a0408)}}));
        cairo_fill(cr);
        // Two gold lines run just inside the runner's edges. At the table they are 0.19·w from the
        // centre, against the runner's 0.2·w; at the bottom they are 0.36·w out, against 0.38·w.
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, w * 0.5 + side * w * 0.19, table);
            cairo_line_to(cr, w * 0.5 + side * w * 0.36, h);
            color(cr, hex(0xd8a838), 0.9);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }

    // The plate.
    void plate()
    {
        softShadow(cr, 10, 0.6, [&](cairo_t* lc) { ellipsePath(lc, cx + 8, cy + 30, w * 0.46, w * 0.14); });
        // The plate is centred 18 px below the cake's centre, so its rim shows in front of the
        // cake.
        ellipsePath(cr, cx, cy + 18, w * 0.45, w * 0.135);
        source(cr, radial(cx - 40, cy, 10, cx, cy + 18, w * 0.45, {{0, hex(0xffffff)}, {0.8, hex(0xe8e4ee)}, {1, hex(0xa8a0b8)}}));
        cairo_fill(cr);
        ellipsePath(cr, cx, cy + 18, w * 0.43, w * 0.125);
        color(cr, hex(0xc8982a));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }

    // The cake: its side, then its sugared top.
    void cake()
    {
        // Side wall: a straight left edge, then the front half of an ellipse with radii rx and ry
        // around the bottom centre, then the right edge, then a straight top that the crust
        // covers. The ellipse is drawn as a unit arc under the scale, from π back to 0 through
        // π/2, which points downward.
        cairo_move_to(cr, cx - rx, topY);
        cairo_line_to(cr, cx - rx, topY + height);
        cairo_save(cr);
        cairo_translate(cr, cx, topY + height);
        cairo_scale(cr, rx, ry);
        cairo_arc_negative(cr, 0, 0, 1, pi, 0);
        cairo_restore(cr);
        cairo_line_to(cr, cx + rx, topY);
        cairo_close_path(cr);
        source(cr, linear(cx - rx, 0, cx + rx, 0, {{0, hex(0x5a2c08)}, {0.25, hex(0xc87a28)}, {0.45, hex(0xe8a048)}, {0.8, hex(0xa05a18)}, {1, hex(0x3a1a04)}}));
        // The side path is kept as a clip for 500 crumb speckles. Their y range runs ry past the
        // base, so the curved bottom gets speckles too.
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        for (int i = 0; i < 500; ++i) {
            color(cr, c.rng.chance(0.5) ? hex(0x3a1804) : hex(0xffd080), c.rng.range(0.05, 0.25));
            cairo_arc(cr, c.rng.range(cx - rx, cx + rx), c.rng.range(topY, topY + height + ry), c.rng.range(0.5, 1.8), 0, 2 * pi);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }

    // Golden crust bulging over the rim.
    void crust()
    {
        // Crust rim: slightly larger and 4 px lower than the sugar top painted next, so a brown
        // band shows round its lower edge.
        ellipsePath(cr, cx, topY + 4, rx * 1.01, ry * 1.05);
        source(cr, linear(0, topY - ry, 0, topY + ry + 6, {{0, hex(0xd89038)}, {1, hex(0x8a4a10)}}));
        cairo_fill(cr);
        ellipsePath(cr, cx, topY, rx * 0.97, ry * 0.95);
        source(cr, radial(cx - rx * 0.3, topY - ry * 0.4, 5, cx, topY, rx, {{0, hex(0xffffff)}, {0.7, hex(0xf4f0f0)}, {1, hex(0xd8d0d8)}}));
        cairo_fill(cr);
        // This save has no matching restore in crust(). The clip to the sugar top stays active
        // through year() and almonds(), and is popped at the end of almonds().
        cairo_save(cr);
        ellipsePath(cr, cx, topY, rx * 0.97, ry * 0.95);
        cairo_clip(cr);
        for (int i = 0; i < 1400; ++i) {
            // Taking the square root of a uniform value spreads the grains evenly over the
            // ellipse's area rather than bunching them at the centre.
            const double a = c.rng.uniform() * 2 * pi, d = std::sqrt(c.rng.uniform());
            color(cr, c.rng.chance(0.6) ? hex(0xffffff) : hex(0xc8bcc8), c.rng.range(0.3, 0.8));
            cairo_arc(cr, cx + std::cos(a) * d * rx, topY + std::sin(a) * d * ry, c.rng.range(0.4, 1.2), 0, 2 * pi);
            cairo_fill(cr);
        }
    }

    // The year in cinnamon, foreshortened with the top of the cake.
    void year()
    {
        // The text is laid out under a 0.36 vertical scale about the top's centre, so it lies
        // foreshortened on the cake. The transform is restored before filling, the same way
        // goldCoin handles its star.
        cairo_save(cr);
        cairo_translate(cr, cx, topY + 4);
        cairo_scale(cr, 1, 0.36);
        setFont(cr, {"Liberation Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD, 120});
        cairo_text_extents_t e;
        cairo_text_extents(cr, "2027", &e);
        // Centres the text horizontally using its extents; the baseline goes half the text's
        // height below the centre point.
        cairo_move_to(cr, -e.width / 2 - e.x_bearing, e.height / 2);
        cairo_text_path(cr, "2027");
        cairo_restore(cr);
        color(cr, hex(0x8a4a18), 0.85);
        cairo_fill(cr);
    }

    // Blanched almonds round the edge.
    void almonds()
    {
        // Sixteen almonds evenly spaced on an ellipse inside the edge of the top, each rotated by
        // a + π/2 so its long axis follows the rim.
        for (int i = 0; i < 16; ++i) {
            const double a = i * 2 * pi / 16;
            const double ax = cx + std::cos(a) * rx * 0.86, ay = topY + std::sin(a) * ry * 0.82;
            ellipsePath(cr, ax, ay, 7, 3.2, a + pi / 2);
            source(cr, radial(ax - 2, ay - 1, 0, ax, ay, 7, {{0, hex(0xfff4e0)}, {1, hex(0xd8b890)}}));
            cairo_fill(cr);
        }
        // Pops the state saved in crust(), which ends the clip to the sugar top.
        cairo_restore(cr);
    }

    void coin()
    {
        // The coin lies on the plate, to the right of and in front of the cake, tilted with squash
        // 0.45.
        goldCoin(cr, cx + rx * 0.62, cy + 52, 30, 0.45);
    }

    // A sprig of fir and a pomegranate, for luck.
    void luck()
    {
        firBranch(c, w * 0.02, h * 0.95, w * 0.3, h * 0.86, -10, 14, 200, hex(0x235e36));
        // A pomegranate of radius 34 set on the fir branch and lit from the upper left; its crown
        // goes 30 px above the centre, near the top of the fruit.
        cairo_arc(cr, w * 0.14, h * 0.86, 34, 0, 2 * pi);
        source(cr, radial(w * 0.14 - 12, h * 0.86 - 12, 2, w * 0.14, h * 0.86, 34, {{0, hex(0xff7a6a)}, {0.35, hex(0xd0202e)}, {1, hex(0x4a0408)}}));
        cairo_fill(cr);
        pomegranateCrown(cr, w * 0.14, h * 0.86 - 30, 34);
    }

    void lettering() const
    {
        greeting(cr, "Καλή Χρονιά", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 58}, w / 2, h * 0.14, Ink::Gold);
        greeting(cr, "Χρόνια Πολλά", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL, 30}, w / 2, h * 0.22, Ink::Snow, 0.3);
    }
};

}  // namespace

void drawVasilopita(Canvas& c) { paint<Vasilopita>(c); }

}  // namespace pictures
