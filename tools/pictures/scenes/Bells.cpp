// Element 7: two golden bells tied with a red velvet bow and holly.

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

// Draws one bell in its own frame, centred on (x, y), then scaled by s and rotated by angle. In
// that frame the crown loop sits at y = -14, the shoulders at y = -8, and the lip runs from x =
// -80 to 80 at y = 100. Stroke widths are in the same units, so they grow with s as well.
void bell(cairo_t* cr, double x, double y, double s, double angle)
{
    // The save and restore bracket the translate, rotate and scale, so the glow at the end is
    // drawn in the caller's coordinates.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    // Clapper first, showing below the mouth.
    cairo_arc(cr, 4, 118, 13, 0, 2 * pi);
    source(cr, radial(0, 113, 1, 4, 118, 13, {{0, hex(0xfff0b0)}, {0.5, hex(0xc8962a)}, {1, hex(0x4a3008)}}));
    cairo_fill(cr);
    // The mouth, dark inside.
    ellipsePath(cr, 0, 100, 78, 17);
    source(cr, radial(0, 104, 5, 0, 100, 78, {{0, hex(0x2a1a04)}, {0.7, hex(0x5a3c0c)}, {1, hex(0xc89430)}}));
    cairo_fill(cr);
    // The body.
    cairo_move_to(cr, -20, -8);
    cairo_curve_to(cr, -48, -8, -50, 30, -52, 56);
    cairo_curve_to(cr, -54, 82, -70, 92, -80, 100);
    cairo_curve_to(cr, -40, 116, 40, 116, 80, 100);
    cairo_curve_to(cr, 70, 92, 54, 82, 52, 56);
    cairo_curve_to(cr, 50, 30, 48, -8, 20, -8);
    cairo_close_path(cr);
    source(cr, linear(-80, 0, 80, 0, {{0, hex(0x5a3a08)}, {0.12, hex(0xb8861a)}, {0.3, hex(0xfff2b8)}, {0.42, hex(0xe8b840)},
                                       {0.62, hex(0x9a6a12)}, {0.8, hex(0xf0cc60)}, {1, hex(0x4a3006)}}));
    // The path is preserved so the same outline can take a second, vertical shading fill: lighter
    // at the top, clear at the middle, darker at the lip.
    cairo_fill_preserve(cr);
    source(cr, linear(0, -10, 0, 110, {{0, {1, 1, 1}, 0.15}, {0.5, {1, 1, 1}, 0}, {1, {0, 0, 0}, 0.25}}));
    cairo_fill(cr);
    // Engraved rings.
    for (int k = 0; k < 2; ++k) {
        // The first ring sits at y = 70 with half-width 56, and the second at y = 84 with
        // half-width 68, following the flare of the body.
        const double yy = k == 0 ? 70 : 84, hw = k == 0 ? 56 : 68;
        cairo_move_to(cr, -hw, yy);
        cairo_curve_to(cr, -hw * 0.5, yy + 10, hw * 0.5, yy + 10, hw, yy);
        color(cr, hex(0x5a3a08), 0.55);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        // A thinner, lighter stroke 2.5 units below the dark one makes the ring read as a groove
        // with a lit lower edge.
        cairo_move_to(cr, -hw, yy + 2.5);
        cairo_curve_to(cr, -hw * 0.5, yy + 12.5, hw * 0.5, yy + 12.5, hw, yy + 2.5);
        color(cr, hex(0xfff0b0), 0.45);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The crown loop.
    cairo_arc(cr, 0, -14, 10, 0, 2 * pi);
    color(cr, hex(0xb8861a));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The highlight offset (-20, 30) is multiplied by s but not rotated, so it stays at the same
    // spot whatever the angle of the bell.
    glow(cr, x - 20 * s, y + 30 * s, 40 * s, hex(0xffffff), 0.35);
}

// Layers paint in order, so each one covers the ones before it. The ribbons and bells hang from
// the knot point, and the holly and bow are drawn later so they cover the ribbons' upper ends.
struct Bells : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.55, 0.5};

    // The knot sits at top centre, and the right bell hangs 0.03h lower than the left.
    const double knotX = w * 0.5, knotY = h * 0.2;
    const double b1x = w * 0.33, b1y = h * 0.44, b2x = w * 0.66, b2y = h * 0.47;

    void layers()
    {
        velvet();
        damask();
        bells();
        hollyAndBow();
        sparkles();
    }

    void velvet()
    {
        // The radial gradient reaches 0.75h from a point just above the middle, and cairo_paint
        // floods the whole surface with it.
        source(cr, radial(w * 0.5, h * 0.42, 0, w * 0.5, h * 0.42, h * 0.75, {{0, hex(0x8a1424)}, {0.5, hex(0x4a0810)}, {1, hex(0x1a0206)}}));
        cairo_paint(cr);
    }

    // A faint damask of the velvet.
    void damask()
    {
        for (int i = 0; i < 70; ++i) {
            // The 70 motifs form 7 columns of 10 rows. Columns are w/6 apart, so column 6 lands on
            // the right edge, and odd columns drop half a row (h/18). For example, i = 8 is column
            // 1, row 1: x = w/6, y = h/9 + h/18.
            const double x = (i % 7) * w / 6.0, y = (i / 7) * h / 9.0 + ((i % 7) % 2) * h / 18.0;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // Each cairo_rotate adds a quarter turn, so the four curls form a cross. They build
            // one path that is filled once, so overlaps don't darken.
            for (int k = 0; k < 4; ++k) {
                cairo_rotate(cr, pi / 2);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, 8, -6, 16, -2, 18, 6);
                cairo_curve_to(cr, 10, 4, 4, 4, 0, 0);
            }
            color(cr, hex(0xd8506a), 0.08);
            cairo_fill(cr);
            cairo_restore(cr);
        }
        bokeh(c, 20, {hex(0xffd070), hex(0xfff0c0)}, 6, 16, 0.3);
    }

    // The ribbons the bells hang from.
    void bells()
    {
        // Each ribbon is stroked 9 wide in a dark shade, then 6 wide in red over the preserved
        // path, leaving a 1.5-unit dark edge on each side. Its end is pulled 10 toward the middle
        // and 14 above the bell's anchor, near where the scaled crown loop lies.
        for (int k = 0; k < 2; ++k) {
            const double bx = k == 0 ? b1x : b2x, by = k == 0 ? b1y : b2y;
            cairo_move_to(cr, knotX, knotY);
            cairo_curve_to(cr, knotX + (bx - knotX) * 0.3, knotY + 40, bx, by - 80, bx + (k == 0 ? 10 : -10), by - 14);
            color(cr, hex(0x6a0810));
            cairo_set_line_width(cr, 9);
            cairo_stroke_preserve(cr);
            color(cr, hex(0xd8283a));
            cairo_set_line_width(cr, 6);
            cairo_stroke(cr);
        }
        // The right bell is drawn first, so the left one overlaps it. A positive angle swings the
        // mouth to the left, so the two bells lean apart, and each is nudged 8 toward the centre.
        bell(cr, b2x - 8, b2y, 1.12, -0.28);
        bell(cr, b1x + 8, b1y, 1.12, 0.3);
    }

    // Holly and the bow on top.
    void hollyAndBow()
    {
        // The two 90-long leaves point left and right, tilted 0.35 upward, and the two 70-long
        // leaves fan 0.5 either side of straight up. The bow is drawn after them so it covers
        // their bases.
        hollyLeaf(cr, knotX, knotY, 90, -pi + 0.35);
        hollyLeaf(cr, knotX, knotY, 90, -0.35, hex(0x17602a));
        hollyLeaf(cr, knotX, knotY, 70, -pi / 2 - 0.5, hex(0x206f33));
        hollyLeaf(cr, knotX, knotY, 70, -pi / 2 + 0.5);
        bow(cr, knotX, knotY, 1.35, hex(0xc81a2c));
        // Each cluster has three berries 9 apart, with the middle one raised 6.
        for (int i = 0; i < 3; ++i) berry(cr, knotX - 36 + i * 9, knotY - 22 - (i == 1 ? 6 : 0), 7);
        for (int i = 0; i < 3; ++i) berry(cr, knotX + 28 + i * 9, knotY - 20 - (i == 1 ? 6 : 0), 7);
    }

    // Sparkles round the bells, as if they were ringing.
    void sparkles()
    {
        for (int i = 0; i < 24; ++i) {
            // The sparkles fall on a ring 120 to 200 from the centre, squashed to 0.8 vertically,
            // so they circle the bells without landing on the knot.
            const double a = c.rng.uniform() * 2 * pi, d = c.rng.range(120, 200);
            sparkle(cr, w * 0.5 + std::cos(a) * d, h * 0.5 + std::sin(a) * d * 0.8, c.rng.range(4, 12), hex(0xffe8a0), 0.9);
        }
    }

    void lettering() const
    {
        greeting(cr, "Καλά Χριστούγεννα", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 46}, w / 2, h * 0.9, Ink::Gold);
    }
};

}  // namespace

void drawBells(Canvas& c) { paint<Bells>(c); }

}  // namespace pictures
