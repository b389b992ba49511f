// Element 10: an angel with golden wings holding a star.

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

// Draws one feather in a frame rotated by angle: a leaf from its quill base at (x, y) to the tip
// at len. The upper side bulges to width and the lower to about 0.7 of it. light, from 0 to 1,
// moves the upper gradient stops toward white. An outline and a shaft line are stroked over the
// fill.
void feather(cairo_t* cr, double x, double y, double len, double width, double angle, double light)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -width, len * 0.85, -width * 0.8, len, 0);
    cairo_curve_to(cr, len * 0.85, width * 0.6, len * 0.3, width * 0.7, 0, 0);
    source(cr, linear(0, -width, 0, width, {{0, mix(hex(0xfffaf0), hex(0xffffff), light)}, {0.6, mix(hex(0xe8d8b0), hex(0xf8f0e0), light)}, {1, hex(0xb89860)}}));
    cairo_fill_preserve(cr);
    color(cr, hex(0xa8803a), 0.55);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_move_to(cr, len * 0.05, 0);
    cairo_line_to(cr, len * 0.92, -width * 0.05);
    color(cr, hex(0xc8a050), 0.5);
    cairo_stroke(cr);
    // Restoring undoes the translate and rotate, so later drawing is back in canvas coordinates.
    cairo_restore(cr);
}

void wing(cairo_t* cr, double sx, double sy, double side, double scale)
{
    // Rows from the long outer feathers to the small coverts at the shoulder.
    const int rows = 4;
    for (int r = 0; r < rows; ++r) {
        // The rows hold 9, 8, 7 and 6 feathers, 30 in all per wing, so n - 1 is never zero.
        const int n = 9 - r;
        // Feather length falls from 150 to 54 pixels times scale, outer row first, so each shorter
        // inner row is painted over the longer one behind it.
        const double len = scale * (150 - r * 32);
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / (n - 1);
            // baseAng runs from -1.25 to 0.25 radians along a row.
            const double baseAng = -1.25 + t * 1.5;  // from up-and-out to down-and-out
            const double ox = sx + side * scale * (10 + r * 4 + t * (60 - r * 12)) * std::cos(baseAng * 0.4);
            const double oy = sy + scale * (-40 + t * (70 - r * 10) + r * 6);
            // For the left wing (side -1) the angle is mirrored through pi.
            const double a = side > 0 ? baseAng * 0.55 - 0.1 : pi - baseAng * 0.55 + 0.1;
            // The sine term scales feathers between 0.75 and 1: about 0.95 at t=0, longest near
            // t=0.29 and shortest at t=1. Inner rows are lighter, 0.25 per row.
            feather(cr, ox, oy, len * (0.75 + 0.25 * std::sin(pi * (0.3 + 0.7 * t))), scale * (19 - r * 2), a, r * 0.25);
        }
    }
}

// The angel scene. The geometry fields are computed from w and h, which the Scene base sets first.
// The random generator is used by starfield, then the hair curls, then the sparks, in that order.
struct Angel : Scene {
    using Scene::Scene;

    // A vignette of strength 0.5 starting at 0.55 of the half-diagonal, with the gold rule.
    static constexpr Edges edges{0.5, 0.55, true};

    const double cx = w / 2;
    const double shoulderY = h * 0.36;
    const double hemY = h * 0.88;
    // Head centre and radius. The hair, face and halo are all placed from these.
    const double hx = cx, hy = h * 0.27, hr = 27;

    void layers()
    {
        // The wings are drawn inside sky(), so the robe and everything after it cover their roots.
        sky();
        robe();
        trim();
        sleeves();
        head();
        halo();
        sparks();
    }

    void sky()
    {
        fillSky(c, {{0, hex(0x050a26)}, {0.5, hex(0x122060)}, {1, hex(0x1a1850)}}, h);
        // 220 stars take 1100 random draws before the head's curls take theirs.
        starfield(c, 220, h, 1.0);
        glow(cr, cx, h * 0.42, w * 0.9, hex(0xffd890), 0.35);
        glow(cr, cx, h * 0.3, w * 0.4, hex(0xfff0c0), 0.3);

        wing(cr, cx + 8, shoulderY, 1, 1.0);
        wing(cr, cx - 8, shoulderY, -1, 1.0);
    }

    // The robe, flaring to a wavy hem.
    void robe()
    {
        cairo_move_to(cr, cx - 30, shoulderY - 6);
        // Left side from the shoulder down to the hem corner at cx - 104. Six scallops of about
        // 34.7 pixels then run across to cx + 104, and the mirrored curve returns to the right
        // shoulder.
        cairo_curve_to(cr, cx - 44, h * 0.55, cx - 80, h * 0.75, cx - 104, hemY);
        for (int i = 0; i < 6; ++i) {
            const double x0 = cx - 104 + i * 208 / 6.0, x1 = x0 + 208 / 6.0;
            cairo_curve_to(cr, x0 + 10, hemY + 12, x1 - 10, hemY + 12, x1, hemY);
        }
        cairo_curve_to(cr, cx + 80, h * 0.75, cx + 44, h * 0.55, cx + 30, shoulderY - 6);
        cairo_close_path(cr);
        source(cr, linear(cx - 104, 0, cx + 104, 0, {{0, hex(0xb0a8d0)}, {0.35, hex(0xfffcf4)}, {0.6, hex(0xf0eaf4)}, {1, hex(0x9a90c0)}}));
        cairo_fill_preserve(cr);
        cairo_save(cr);
        // The path kept by fill_preserve becomes the clip, so the fold strokes stay inside the
        // robe. The restore then removes the clip.
        cairo_clip(cr);
        for (int i = -3; i <= 3; ++i) {
            cairo_move_to(cr, cx + i * 4, h * 0.5);
            cairo_curve_to(cr, cx + i * 10, h * 0.62, cx + i * 22, h * 0.75, cx + i * 30, hemY + 10);
            // Folds left of centre are light and those right of it dark, matching the robe's
            // light-left gradient.
            color(cr, i < 0 ? hex(0xfffdf8) : hex(0x8a80b0), 0.35);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }

    // Gold trim along the hem and a sash.
    void trim()
    {
        // Repeats robe()'s hem scallops so the gold line lies exactly on the hem. Changing one
        // without the other separates them.
        cairo_move_to(cr, cx - 104, hemY);
        for (int i = 0; i < 6; ++i) {
            const double x0 = cx - 104 + i * 208 / 6.0, x1 = x0 + 208 / 6.0;
            cairo_curve_to(cr, x0 + 10, hemY + 12, x1 - 10, hemY + 12, x1, hemY);
        }
        color(cr, hex(0xe8b840));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_move_to(cr, cx - 36, h * 0.5);
        cairo_curve_to(cr, cx - 10, h * 0.515, cx + 10, h * 0.515, cx + 36, h * 0.5);
        color(cr, hex(0xd8a830));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }

    // Sleeves meeting in front, the hands holding a star.
    void sleeves()
    {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, cx + side * 28, shoulderY);
            cairo_curve_to(cr, cx + side * 56, shoulderY + 30, cx + side * 50, h * 0.47, cx + side * 34, h * 0.48);
            cairo_line_to(cr, cx + side * 4, h * 0.45);
            cairo_curve_to(cr, cx + side * 20, h * 0.43, cx + side * 24, shoulderY + 24, cx + side * 14, shoulderY + 6);
            cairo_close_path(cr);
            // The gradient runs from each sleeve's outer edge (dark) to the centre line.
            source(cr, linear(cx + side * 56, 0, cx, 0, {{0, hex(0xb8b0d8)}, {0.5, hex(0xfffaf0)}, {1, hex(0xe0d8ec)}}));
            cairo_fill_preserve(cr);
            color(cr, hex(0x9a90c0), 0.5);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        for (int side = -1; side <= 1; side += 2) {
            // The hands are two small ellipses 9 pixels either side of centre, just below the star
            // between them.
            ellipsePath(cr, cx + side * 9, h * 0.445, 9, 7);
            source(cr, radial(cx + side * 9 - 2, h * 0.44, 1, cx + side * 9, h * 0.445, 9, {{0, hex(0xffe4cc)}, {1, hex(0xd8a080)}}));
            cairo_fill(cr);
        }
        goldStar(cr, cx, h * 0.415, 22, 1.0);
    }

    // Head: hair in golden curls, a calm face with closed eyes.
    void head()
    {
        for (int i = 0; i < 26; ++i) {
            // 26 curls spread over angles from 0.95π to 2.05π, the top of the head in cairo's
            // downward y, with two random draws per curl for distance and radius.
            const double a = pi * (0.95 + 1.1 * i / 25.0);
            const double d = hr * c.rng.range(0.85, 1.05);
            const double px = hx + std::cos(a) * d, py = hy + std::sin(a) * d * 0.95 + (std::sin(a) > 0.3 ? 8 : 0);
            const double r = c.rng.range(7, 10);
            cairo_arc(cr, px, py, r, 0, 2 * pi);
            source(cr, radial(px - 2, py - 3, 1, px, py, r, {{0, hex(0xffe9a0)}, {0.6, hex(0xe0a838)}, {1, hex(0x8a5a14)}}));
            cairo_fill(cr);
        }
        // Five locks per side hang down the cheeks, each 8 pixels lower and 0.6 pixels smaller
        // than the one before.
        for (int side = -1; side <= 1; side += 2)
            for (int i = 0; i < 5; ++i) {
                const double px = hx + side * (hr * 0.95 - i), py = hy + 6 + i * 8;
                cairo_arc(cr, px, py, 7.5 - i * 0.6, 0, 2 * pi);
                source(cr, radial(px - 2, py - 2, 1, px, py, 8, {{0, hex(0xffe9a0)}, {0.6, hex(0xdca030)}, {1, hex(0x8a5a14)}}));
                cairo_fill(cr);
            }
        // The face is drawn over the back curls. The fringe curls below are then drawn over the
        // forehead.
        ellipsePath(cr, hx, hy + 2, hr * 0.8, hr * 0.92);
        source(cr, radial(hx - 6, hy - 4, 2, hx, hy + 2, hr, {{0, hex(0xfff0e0)}, {0.7, hex(0xf4d0b4)}, {1, hex(0xd8a888)}}));
        cairo_fill(cr);
        for (int i = 0; i < 9; ++i) {
            const double a = pi * (1.1 + 0.8 * i / 8.0);
            const double px = hx + std::cos(a) * hr * 0.7, py = hy - 6 + std::sin(a) * hr * 0.55;
            cairo_arc(cr, px, py, 7, 0, 2 * pi);
            source(cr, radial(px - 2, py - 2, 1, px, py, 7, {{0, hex(0xffeeb0)}, {0.6, hex(0xe8b040)}, {1, hex(0x9a6a1c)}}));
            cairo_fill(cr);
        }
        for (int side = -1; side <= 1; side += 2) {
            // Lower half arcs, from 0.15π to 0.85π, read as closed eyes.
            cairo_arc(cr, hx + side * 9, hy + 4, 5, pi * 0.15, pi * 0.85);
            color(cr, hex(0x6a3a20), 0.9);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
            // OVER rather than the default ADD, so the cheek blush tints the skin instead of
            // brightening it.
            glow(cr, hx + side * 13, hy + 12, 8, hex(0xff8080), 0.35, CAIRO_OPERATOR_OVER);
        }
        cairo_arc(cr, hx, hy + 14, 4, pi * 0.2, pi * 0.8);
        color(cr, hex(0xb05a50), 0.8);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
    }

    // Halo.
    void halo()
    {
        // This ellipse on cr is stroked after the blurred glow, as a sharp 3-pixel line over the
        // soft 7-pixel one.
        ellipsePath(cr, hx, hy - hr - 8, 30, 8);
        blurred(cr, 4, 1.0, CAIRO_OPERATOR_ADD, [&](cairo_t* lc) {
            ellipsePath(lc, hx, hy - hr - 8, 30, 8);
            color(lc, hex(0xffd060));
            cairo_set_line_width(lc, 7);
            cairo_stroke(lc);
        });
        color(cr, hex(0xffe890));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }

    // Sparks of light drifting down from the star.
    void sparks()
    {
        for (int i = 0; i < 40; ++i) {
            const double t = c.rng.uniform();
            // t places each spark: lower and wider as t grows, swinging up to 130 pixels from
            // centre and falling from 0.44h to 0.94h. Three random draws per spark.
            const double x = cx + std::sin(t * 9 + c.rng.uniform()) * (20 + t * 110), y = h * 0.44 + t * h * 0.5;
            // Size and brightness shrink with t, to half size and 0.36 alpha at the bottom.
            sparkle(cr, x, y, c.rng.range(2, 7) * (1 - t * 0.5), hex(0xffe0a0), 0.9 * (1 - t * 0.6));
        }
    }
};

}  // namespace

// Angel has no lettering(), so paint stops after the vignette and gold rule.
void drawAngel(Canvas& c) { paint<Angel>(c); }

}  // namespace pictures
