// Element 17: a plate of melomakarona and kourabiedes, the Greek Christmas
// sweets, with cinnamon and cloves.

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

// Draws one syrup cookie as an ellipse rotated by angle, with a soft shadow offset (3, 5), a
// gradient lit from the upper left, a gloss patch, 22 walnut bits and a highlight.
void melomakarono(Canvas& c, double x, double y, double rx, double ry, double angle)
{
    cairo_t* cr = c.cr;
    softShadow(cr, 3, 0.5, [&](cairo_t* lc) { ellipsePath(lc, x + 3, y + 5, rx, ry * 0.9, angle); });
    ellipsePath(cr, x, y, rx, ry, angle);
    source(cr, radial(x - rx * 0.3, y - ry * 0.4, 1, x, y, rx, {{0, hex(0xd88a3a)}, {0.5, hex(0x9a4a14)}, {1, hex(0x4a1e06)}}));
    cairo_fill(cr);
    // Glossy syrup and chopped walnuts on top.
    ellipsePath(cr, x - rx * 0.2, y - ry * 0.35, rx * 0.5, ry * 0.25, angle);
    color(cr, hex(0xffe0a0), 0.35);
    cairo_fill(cr);
    for (int i = 0; i < 22; ++i) {
        // Taking the sqrt of a uniform spreads the bits evenly over the disc's area, out to 0.7 of
        // the radius. The disc is then stretched onto the ellipse's axes and shifted up 0.1 ry.
        const double a = c.rng.uniform() * 2 * pi, d = std::sqrt(c.rng.uniform()) * 0.7;
        const double px = x + std::cos(a) * d * rx, py = y + std::sin(a) * d * ry - ry * 0.1;
        // Each rectangle is built under a random rotation. The restore keeps the path, so the fill
        // after it still applies.
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, c.rng.uniform() * pi);
        cairo_rectangle(cr, -2, -1.4, c.rng.range(2.5, 4.5), c.rng.range(2, 3));
        cairo_restore(cr);
        color(cr, c.rng.chance(0.5) ? hex(0xc8945a) : hex(0x7a4a1e));
        cairo_fill(cr);
    }
    glow(cr, x - rx * 0.35, y - ry * 0.45, rx * 0.3, {1, 1, 1}, 0.4);
}

// Draws a domed sugar cookie. Its top curve peaks about 0.45r above y, and its base sags about
// 0.525r below, so it stands nearly r tall.
void kourabies(Canvas& c, double x, double y, double r)
{
    cairo_t* cr = c.cr;
    softShadow(cr, 3, 0.4, [&](cairo_t* lc) { ellipsePath(lc, x + 3, y + r * 0.5, r, r * 0.45); });
    cairo_move_to(cr, x - r, y + r * 0.3);
    cairo_curve_to(cr, x - r * 1.05, y - r * 0.7, x + r * 1.05, y - r * 0.7, x + r, y + r * 0.3);
    cairo_curve_to(cr, x + r * 0.6, y + r * 0.6, x - r * 0.6, y + r * 0.6, x - r, y + r * 0.3);
    cairo_close_path(cr);
    source(cr, radial(x - r * 0.3, y - r * 0.3, 1, x, y, r * 1.1, {{0, hex(0xffffff)}, {0.6, hex(0xf4f2ee)}, {1, hex(0xc8c0b8)}}));
    // The outline is filled, then kept as the clip, so the sugar specks can't spill past the dome.
    // The restore lifts the clip.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The speck count grows with area: r = 22 gives 290 specks, r = 23 gives 317.
    for (int i = 0; i < static_cast<int>(r * r * 0.6); ++i) {
        color(cr, c.rng.chance(0.7) ? hex(0xffffff) : hex(0xb8b0a8), c.rng.range(0.3, 0.9));
        cairo_arc(cr, x + c.rng.range(-r, r), y + c.rng.range(-r * 0.6, r * 0.6), c.rng.range(0.4, 1.1), 0, 2 * pi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

struct Cookies : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.55, 0.5};

    // ry0 and ry1 bound the runner vertically. The plate is an ellipse pr wide and 0.6pr tall,
    // centred at (cx, cy).
    const double ry0 = h * 0.3, ry1 = h * 0.93;
    const double cx = w * 0.5, cy = h * 0.62, pr = w * 0.4;

    void layers()
    {
        tabletop();
        runner();
        plate();
        pile();
        spices();
    }

    // Wooden table seen from above at a slant.
    void tabletop()
    {
        // Grain lines cover the whole surface. Three dark board seams sit near each quarter
        // height, each falling from +20 at the left to +14 at the right.
        cairo_rectangle(cr, 0, 0, w, h);
        source(cr, linear(0, 0, 0, h, {{0, hex(0x2a140a)}, {0.4, hex(0x5a3018)}, {1, hex(0x3a1c0c)}}));
        cairo_fill(cr);
        for (int i = 0; i < 70; ++i) {
            const double y = c.rng.uniform() * h;
            cairo_move_to(cr, 0, y);
            cairo_curve_to(cr, w * 0.3, y + c.rng.range(-4, 4), w * 0.7, y + c.rng.range(-4, 4), w, y + c.rng.range(-3, 3));
            color(cr, c.rng.chance(0.5) ? hex(0x7a4a28) : hex(0x1a0a04), 0.25);
            cairo_set_line_width(cr, c.rng.range(0.5, 2.5));
            cairo_stroke(cr);
        }
        for (int i = 1; i < 4; ++i) {
            cairo_move_to(cr, 0, h * i / 4.0 + 20);
            cairo_line_to(cr, w, h * i / 4.0 + 14);
            color(cr, hex(0x0a0402), 0.6);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        glow(cr, w * 0.45, h * 0.5, w * 0.8, hex(0xffb060), 0.25);
    }

    // A linen runner with a blue meander border.
    void runner()
    {
        // The runner spans 6% to 94% of the width.
        cairo_rectangle(cr, w * 0.06, ry0, w * 0.88, ry1 - ry0);
        source(cr, linear(0, ry0, 0, ry1, {{0, hex(0xe8e0d0)}, {1, hex(0xc8bca8)}}));
        cairo_fill(cr);
        for (int side = 0; side < 2; ++side) {
            // The right border starts at 91% minus the 14-wide motif, so both borders sit the same
            // distance inside the runner.
            const double x0 = side == 0 ? w * 0.09 : w * 0.91 - 14;
            cairo_move_to(cr, x0, ry0);
            // Each 14-tall step draws one hook: down, across, up to y + 4, back to x0 + 5, down to
            // y + 10. It then moves back to (x0, y + 14) to start the next. The loop stops before
            // ry1 - 14, so no hook passes ry1. The whole border is stroked at once.
            for (double y = ry0; y < ry1 - 14; y += 14) {
                cairo_line_to(cr, x0, y + 14);
                cairo_line_to(cr, x0 + 14, y + 14);
                cairo_line_to(cr, x0 + 14, y + 4);
                cairo_line_to(cr, x0 + 5, y + 4);
                cairo_line_to(cr, x0 + 5, y + 10);
                cairo_move_to(cr, x0, y + 14);
            }
            color(cr, hex(0x1e4a9a));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }

    // The plate.
    void plate()
    {
        // The shadow is offset (8, 14) and slightly taller than the plate. The blue ring at 0.9 pr
        // and the gold ring at 0.86 pr lie inside the rim.
        softShadow(cr, 10, 0.55, [&](cairo_t* lc) { ellipsePath(lc, cx + 8, cy + 14, pr, pr * 0.62); });
        ellipsePath(cr, cx, cy, pr, pr * 0.6);
        source(cr, radial(cx - pr * 0.3, cy - pr * 0.2, 5, cx, cy, pr, {{0, hex(0xffffff)}, {0.8, hex(0xeef0f6)}, {1, hex(0xb8bccc)}}));
        cairo_fill(cr);
        ellipsePath(cr, cx, cy, pr * 0.9, pr * 0.54);
        color(cr, hex(0x1e4a9a));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        ellipsePath(cr, cx, cy, pr * 0.86, pr * 0.515);
        color(cr, hex(0xc8982a));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }

    // A pile: melomakarona on the left, kourabiedes on the right, back to front.
    void pile()
    {
        struct Piece {
            double x, y;
            bool honey;
        };
        std::vector<Piece> pieces;
        // The grid has 4 rows, with 4 slots in the back row and 5 in the others, so 19 candidates.
        // Slots are 0.31pr apart, odd rows shift 0.12pr, and rows step 0.19pr forward, each with a
        // few pixels of jitter.
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 5 - (row == 0 ? 1 : 0); ++k) {
                const double x = cx - pr * 0.62 + k * pr * 0.31 + (row % 2) * pr * 0.12 + c.rng.range(-5, 5);
                const double y = cy - pr * 0.3 + row * pr * 0.19 + c.rng.range(-4, 4);
                // This keeps only pieces inside an ellipse of 0.78pr by 0.46pr, within the plate's
                // rings. For example, the first back slot sits at (0.62/0.78)² + (0.3/0.46)² ≈
                // 1.06 before jitter, just outside, so only jitter can keep it.
                if (std::pow((x - cx) / (pr * 0.78), 2) + std::pow((y - cy) / (pr * 0.46), 2) > 1) continue;
                // A piece left of the centre, moved by a random ±20, is a syrup cookie. This makes
                // the split between the two kinds ragged near the middle.
                pieces.push_back({x, y, x < cx + c.rng.range(-20, 20)});
            }
        // Pieces are drawn in the order they were pushed, row by row from the back, so nearer rows
        // overlap farther ones.
        for (const Piece& p : pieces) {
            if (p.honey)
                melomakarono(c, p.x, p.y, 26, 16, c.rng.range(-0.3, 0.3));
            else
                kourabies(c, p.x, p.y, 22);
        }
        // Two extra pieces drawn last sit on top of the pile near the back.
        melomakarono(c, cx - 30, cy - pr * 0.2, 27, 17, 0.2);
        kourabies(c, cx + 36, cy - pr * 0.22, 23);
    }

    // Cinnamon sticks, star anise and a little spilled sugar.
    void spices()
    {
        // Two sticks are each rotated -0.3, the second 12 right and 8 up. A 12-tall rect with
        // corner radius 6 gives fully round ends, and a dark line runs along the middle.
        for (int k = 0; k < 2; ++k) {
            cairo_save(cr);
            cairo_translate(cr, w * 0.2 + k * 12, h * 0.95 - k * 8);
            cairo_rotate(cr, -0.3);
            roundedRect(cr, -50, -6, 100, 12, 6);
            source(cr, linear(0, -6, 0, 6, {{0, hex(0xb8703a)}, {0.4, hex(0x8a4a1e)}, {1, hex(0x4a2008)}}));
            cairo_fill(cr);
            cairo_move_to(cr, -48, 0);
            cairo_line_to(cr, 48, 0);
            color(cr, hex(0x3a1804), 0.6);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
        cairo_save(cr);
        cairo_translate(cr, w * 0.84, h * 0.94);
        // Eight quarter-turn-halved rotations (pi/4 each) lay out the eight points of the anise
        // star. Each point is filled separately, with its gradient in the rotated frame.
        for (int i = 0; i < 8; ++i) {
            cairo_rotate(cr, pi / 4);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 6, -3, 14, -2, 18, 0);
            cairo_curve_to(cr, 14, 2, 6, 3, 0, 0);
            source(cr, linear(0, -3, 0, 3, {{0, hex(0x9a5a2a)}, {1, hex(0x3a1808)}}));
            cairo_fill(cr);
        }
        cairo_restore(cr);
        // There are 260 sugar grains, scattered by c.rng.gauss() scaled to 22 across and 7 down
        // around (0.62w, 0.885h).
        for (int i = 0; i < 260; ++i) {
            const double x = w * 0.62 + c.rng.gauss() * 22, y = h * 0.885 + c.rng.gauss() * 7;
            color(cr, {1, 1, 1}, c.rng.range(0.4, 0.9));
            cairo_arc(cr, x, y, c.rng.range(0.4, 1.1), 0, 2 * pi);
            cairo_fill(cr);
        }
        // The branch runs past the right edge (1.05w), so it appears to enter from outside.
        firBranch(c, w * 0.7, h * 0.28, w * 1.05, h * 0.36, 10, 16, 260, hex(0x235e36));
    }

    void lettering() const
    {
        greeting(cr, "Καλές Γιορτές", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 54}, w / 2, h * 0.16, Ink::Gold);
    }
};

}  // namespace

void drawCookies(Canvas& c) { paint<Cookies>(c); }

}  // namespace pictures
