// Element 3: the pomegranate of the New Year, whole and broken open.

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

// The outline is symmetric about cx. It is widest at about 1.02r just below the centre and ends at
// cy+0.98r. The two top points at cx±0.25r, cy-0.92r are joined by the closing straight line, and
// the crown is drawn behind this line in fruit().
void pomegranateBody(cairo_t* cr, double cx, double cy, double r)
{
    cairo_move_to(cr, cx - r * 0.25, cy - r * 0.92);
    cairo_curve_to(cr, cx - r * 0.8, cy - r * 0.95, cx - r * 1.05, cy - r * 0.4, cx - r * 1.02, cy + r * 0.05);
    cairo_curve_to(cr, cx - r * 1.0, cy + r * 0.6, cx - r * 0.55, cy + r * 0.98, cx, cy + r * 0.98);
    cairo_curve_to(cr, cx + r * 0.55, cy + r * 0.98, cx + r * 1.0, cy + r * 0.6, cx + r * 1.02, cy + r * 0.05);
    cairo_curve_to(cr, cx + r * 1.05, cy - r * 0.4, cx + r * 0.8, cy - r * 0.95, cx + r * 0.25, cy - r * 0.92);
    cairo_close_path(cr);
}

// Each seed is an ellipse of r by 0.78r rotated by a. The radial gradient is offset up and to the
// left, and a white dot of 0.2r marks the highlight on the same side.
void aril(cairo_t* cr, double x, double y, double r, double a)
{
    ellipsePath(cr, x, y, r, r * 0.78, a);
    source(cr, radial(x - r * 0.3, y - r * 0.3, 0, x, y, r * 1.05,
                      {{0, hex(0xffb0b8)}, {0.3, hex(0xf0283c)}, {0.8, hex(0xa00818)}, {1, hex(0x500208)}}));
    cairo_fill(cr);
    color(cr, {1, 1, 1}, 0.85);
    cairo_arc(cr, x - r * 0.35, y - r * 0.3, r * 0.2, 0, 2 * pi);
    cairo_fill(cr);
}

struct Pomegranate : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.5, 0.55, true};

    const double table = h * 0.8;
    // The fruit's size depends only on the width (r is 0.33w), while its centre depends on both
    // width and height.
    const double cx = w * 0.47, cy = h * 0.56, r = w * 0.33;
    const double hx = w * 0.73, hy = h * 0.79, hr = w * 0.17;

    void layers()
    {
        backdrop();
        cloth();
        fruit();
        ribbonAndLeaves();
        openHalf();
    }

    void backdrop()
    {
        source(cr, radial(w * 0.5, h * 0.5, 0, w * 0.5, h * 0.5, h * 0.75, {{0, hex(0x5a0c18)}, {0.55, hex(0x2a040a)}, {1, hex(0x0c0104)}}));
        cairo_paint(cr);
        bokeh(c, 24, {hex(0xffd070), hex(0xffb040), hex(0xfff0c0)}, 6, 18, 0.35, 0, h * 0.5);
        for (int i = 0; i < 36; ++i) sparkle(cr, c.rng.uniform() * w, c.rng.range(0, h * 0.45), c.rng.range(3, 9), hex(0xffe0a0), 0.7);
    }

    // A gold cloth under the fruit.
    void cloth()
    {
        groundPath(c, table, table - 8, table + 6, table - 4);
        source(cr, linear(0, table, 0, h, {{0, hex(0x8a5a18)}, {0.4, hex(0x4a2c08)}, {1, hex(0x1a0c02)}}));
        cairo_fill(cr);
    }

    // The whole fruit.
    void fruit()
    {
        // The crown is drawn before the body, so the body hides the crown's lower part.
        softShadow(cr, 12, 0.7, [&](cairo_t* lc) { ellipsePath(lc, cx + 14, table + 12, r * 1.05, r * 0.16); });
        pomegranateCrown(cr, cx + 3, cy - r * 0.88, r);
        pomegranateBody(cr, cx, cy, r);
        source(cr, radial(cx - r * 0.35, cy - r * 0.35, r * 0.05, cx, cy, r * 1.05,
                          {{0, hex(0xff7a6a)}, {0.3, hex(0xd8202e)}, {0.75, hex(0x8a0814)}, {1, hex(0x3a0206)}}));
        // fill_preserve keeps the body path so the clip can use it. The save/restore pair then
        // limits the blush, speckles, ridges and highlight to the skin and removes the clip
        // afterwards.
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        // The skin: faint speckles, ridges and a yellowish blush.
        source(cr, radial(cx + r * 0.5, cy + r * 0.3, 0, cx + r * 0.5, cy + r * 0.3, r * 0.7, {{0, hex(0xe8a040), 0.35}, {1, hex(0xe8a040), 0}}));
        cairo_paint(cr);
        for (int i = 0; i < 900; ++i) {
            // Taking the square root of a uniform value spreads the points evenly over the area of
            // the disc of radius r, instead of crowding them at the centre. Each speckle uses five
            // draws.
            const double a = c.rng.uniform() * 2 * pi, d = std::sqrt(c.rng.uniform()) * r;
            color(cr, c.rng.chance(0.5) ? hex(0xffd0a0) : hex(0x3a0206), c.rng.range(0.05, 0.22));
            cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, c.rng.range(0.4, 1.4), 0, 2 * pi);
            cairo_fill(cr);
        }
        // There are five ridges, for i = -2 to 2, bowing sideways by i*0.55r. The left two are
        // pale, while the middle one and the right two are dark, which matches light coming from
        // the upper left.
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, cx + i * r * 0.1, cy - r * 0.9);
            cairo_curve_to(cr, cx + i * r * 0.55, cy - r * 0.4, cx + i * r * 0.55, cy + r * 0.4, cx + i * r * 0.12, cy + r * 0.95);
            color(cr, i < 0 ? hex(0xff8a7a) : hex(0x3a0206), 0.12);
            cairo_set_line_width(cr, r * 0.08);
            cairo_stroke(cr);
        }
        ellipsePath(cr, cx - r * 0.42, cy - r * 0.42, r * 0.22, r * 0.12, -0.7);
        source(cr, radial(cx - r * 0.42, cy - r * 0.42, 0, cx - r * 0.42, cy - r * 0.42, r * 0.24, {{0, {1, 1, 1}, 0.75}, {1, {1, 1, 1}, 0}}));
        cairo_fill(cr);
        cairo_restore(cr);
    }

    // A gold ribbon round the crown, for good luck.
    void ribbonAndLeaves()
    {
        bow(cr, cx + 3, cy - r * 0.93, 0.55, hex(0xd8a428), 0.1);
        // Leaves.
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, cx + side * 14, cy - r * 1.0);
            // The left leaf turns by -0.9-π/2-0.3, about -2.77 rad, so it points up and to the
            // left. The right leaf turns by 0.9-π/2+0.2, about -0.47 rad, so it points up and to
            // the right. Each leaf is 64 long along its own x axis.
            cairo_rotate(cr, side * 0.9 - pi / 2 + (side < 0 ? -0.3 : 0.2));
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 20, -14, 50, -12, 64, 0);
            cairo_curve_to(cr, 50, 12, 20, 14, 0, 0);
            source(cr, linear(0, -12, 0, 12, {{0, hex(0x5ab04a)}, {0.5, hex(0x2a7a2a)}, {1, hex(0x0e3a12)}}));
            cairo_fill(cr);
            cairo_move_to(cr, 2, 0);
            cairo_line_to(cr, 60, 0);
            color(cr, hex(0xa8e090), 0.6);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }

    // An open half in front, full of seeds.
    void openHalf()
    {
        softShadow(cr, 8, 0.7, [&](cairo_t* lc) { ellipsePath(lc, hx + 6, hy + hr * 0.42, hr * 1.1, hr * 0.25); });
        // The rind is the lower half-bowl below hy. It is drawn before the cut face so that the
        // ellipse covers its top edge.
        cairo_move_to(cr, hx - hr, hy);
        cairo_curve_to(cr, hx - hr, hy + hr * 0.7, hx + hr, hy + hr * 0.7, hx + hr, hy);
        cairo_close_path(cr);
        source(cr, linear(hx - hr, 0, hx + hr, 0, {{0, hex(0x6a0610)}, {0.4, hex(0xd02a34)}, {1, hex(0x4a0208)}}));
        cairo_fill(cr);
        ellipsePath(cr, hx, hy, hr, hr * 0.42);
        source(cr, radial(hx, hy, 0, hx, hy, hr, {{0, hex(0xf8e6c8)}, {0.85, hex(0xf0d0a8)}, {1, hex(0xd86048)}}));
        cairo_fill(cr);
        cairo_save(cr);
        ellipsePath(cr, hx, hy, hr * 0.9, hr * 0.36);
        cairo_clip(cr);
        for (int i = 0; i < 140; ++i) {
            // Seeds are scattered evenly inside the inner ellipse, 0.9hr by 0.36hr. The clip trims
            // seeds that spill over its edge.
            const double a = c.rng.uniform() * 2 * pi, d = std::sqrt(c.rng.uniform());
            const double x = hx + std::cos(a) * d * hr * 0.9, y = hy + std::sin(a) * d * hr * 0.36;
            // cos(3a) is near zero close to six angles, π/6 + kπ/3. Skipping those samples leaves
            // six empty spokes. A skipped sample has still used two draws.
            if (std::fabs(std::cos(a * 3)) < 0.08) continue;  // the pale membranes
            aril(cr, x, y, c.rng.range(3.5, 5.2), c.rng.range(0, pi));
        }
        cairo_restore(cr);
        // Loose seeds on the cloth.
        for (int i = 0; i < 9; ++i) aril(cr, c.rng.range(w * 0.1, w * 0.55), c.rng.range(h * 0.86, h * 0.93), 4.5, c.rng.range(0, pi));
    }

    void lettering() const
    {
        // Both lines are centred at w/2. The second is smaller, sits lower at 0.19h, and passes an
        // extra 0.4 argument.
        greeting(cr, "Καλή Χρονιά", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 44}, w / 2, h * 0.11, Ink::Gold);
        greeting(cr, "2027", {"Liberation Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD, 34}, w / 2, h * 0.19, Ink::Gold, 0.4);
    }
};

}  // namespace

void drawPomegranate(Canvas& c) { paint<Pomegranate>(c); }

}  // namespace pictures
