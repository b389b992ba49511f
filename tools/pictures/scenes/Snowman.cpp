// Element 1: a snowman on a hill at dusk, firs behind him.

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

// Paints one ball in two passes over the same circle. The first is an opaque cool gradient whose
// bright spot sits up and left of centre. The second is a warm translucent tint centred at the
// right edge. Rebuilding the arc before the second fill keeps the tint inside the ball.
void snowBall(cairo_t* cr, double x, double y, double r)
{
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    source(cr, radial(x - r * 0.35, y - r * 0.45, r * 0.1, x, y, r * 1.05,
                      {{0, hex(0xffffff)}, {0.45, hex(0xeef2fa)}, {0.8, hex(0xb8c6e2)}, {1, hex(0x8496c0)}}));
    cairo_fill(cr);
    // Warm bounce light from the sunset on the right.
    source(cr, radial(x + r * 0.8, y + r * 0.1, 0, x + r * 0.8, y + r * 0.1, r * 0.8, {{0, hex(0xffb89a), 0.35}, {1, hex(0xffb89a), 0}}));
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    cairo_fill(cr);
}

// A coal lump shaded from a grey highlight, offset towards the upper left, to near black at the
// rim; used for the eyes, buttons and mouth.
void coal(cairo_t* cr, double x, double y, double r)
{
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    source(cr, radial(x - r * 0.3, y - r * 0.3, 0, x, y, r, {{0, hex(0x5a5a66)}, {0.5, hex(0x1c1c22)}, {1, hex(0x060608)}}));
    cairo_fill(cr);
}

struct Snowman : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.45, 0.55};

    const double cx = w * 0.5;
    const double r1 = 92, r2 = 66, r3 = 47;
    // Members initialise in declaration order, so each value may use only the members above it; w
    // and h come from Scene. The balls overlap: y2 sits r1 + 0.62·r2 above y1, about 25 px closer
    // than touching, and y3 sits r2 + 0.6·r3 above y2, about 19 px closer.
    const double y1 = h * 0.8, y2 = y1 - r1 - r2 * 0.62, y3 = y2 - r2 - r3 * 0.6;
    const Rgb red = hex(0xc81e30), cream = hex(0xf2e2c0);
    // The hat brim sits 0.72·r3 (about 34 px) above the head's centre, so the brim rests on the
    // head rather than floating over it.
    const double hy = y3 - r3 * 0.72;

    // Back-to-front paint order: each call covers what came before, so arms must precede body to
    // hide the stick roots behind the middle ball. The random values each step draws from c.rng
    // also depend on this order and on how many draws earlier steps make.
    void layers()
    {
        sky();
        hills();
        ground();
        arms();
        body();
        nose();
        scarf();
        hat();
        foreground();
    }

    void sky()
    {
        fillSky(c, {{0, hex(0x0b1638)}, {0.3, hex(0x28306a)}, {0.52, hex(0x6a4a86)}, {0.66, hex(0xd87a80)}, {0.74, hex(0xffb48a)}}, h * 0.74);
        starfield(c, 90, h * 0.35, 0.9);
        // Warm glow on the right, the side the balls' bounce light comes from.
        glow(cr, w * 0.78, h * 0.66, w * 0.6, hex(0xffc890), 0.35);
    }

    // Hills fading into the dusk.
    void hills()
    {
        // Far hill: hillY gets the same arguments as hillPath, so each of the 22 small pines
        // stands on that ridge, sunk 6 px into it.
        hillPath(c, h * 0.62, 14, 0.8, 2);
        source(cr, linear(0, h * 0.58, 0, h * 0.75, {{0, hex(0x9c8cb8)}, {1, hex(0x6a6a9c)}}));
        cairo_fill(cr);
        for (int k = 0; k < 22; ++k) {
            const double x = c.rng.uniform() * w;
            pineSilhouette(c, x, hillY(c, x, h * 0.62, 14, 0.8, 2) + 6, c.rng.range(22, 38), hex(0x4a4878), 0.5);
        }
        hillPath(c, h * 0.7, 18, 2.6, 2);
        source(cr, linear(0, h * 0.66, 0, h * 0.82, {{0, hex(0xb4b4d8)}, {1, hex(0x7c84b4)}}));
        cairo_fill(cr);
        // Near pines: the first five land in the left 30% of the width and the other four in the
        // right 30%, leaving the middle open behind the snowman.
        for (int k = 0; k < 9; ++k) {
            const double x = (k < 5 ? c.rng.range(0, w * 0.3) : c.rng.range(w * 0.7, w));
            pineSilhouette(c, x, hillY(c, x, h * 0.7, 18, 2.6, 2) + 10, c.rng.range(60, 110), hex(0x1e2a48), 0.8);
        }
    }

    // The snowman's own hill.
    void ground()
    {
        groundPath(c, h * 0.8, h * 0.74, h * 0.76, h * 0.79);
        source(cr, linear(0, h * 0.74, 0, h, {{0, hex(0xf4f0f8)}, {0.4, hex(0xd0d6ee)}, {1, hex(0x8a98c8)}}));
        cairo_fill(cr);
        snowGlints(c, 220, h * 0.76, h, 0.9);

        // The shadow ellipse is shifted 40 px left of the snowman, away from the sunset glow, and
        // sits near the bottom of the lower ball at y1 + 0.78·r1.
        softShadow(cr, 8, 0.45, [&](cairo_t* lc) { ellipsePath(lc, cx - 40, y1 + r1 * 0.78, r1 * 1.25, r1 * 0.2); }, hex(0x2a3470));
    }

    // Stick arms, behind the middle ball.
    void arms()
    {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Each stick sets its own colour and width, so sticks can be drawn in any order; the round
        // caps set above soften the joints.
        auto stick = [&](double x0, double y0, double x1, double y1, double wd) {
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            color(cr, hex(0x3a2412));
            cairo_set_line_width(cr, wd);
            cairo_stroke(cr);
        };
        // Left arm, then two twigs branching off it. The arm starts 0.7·r2 from the centre, inside
        // the middle ball, so its root is hidden once body() paints over it.
        stick(cx - r2 * 0.7, y2 - 5, cx - 150, y2 - 70, 5);
        stick(cx - 128, y2 - 56, cx - 150, y2 - 40, 3);
        stick(cx - 140, y2 - 64, cx - 146, y2 - 92, 3);
        // Right arm and its two twigs, roughly mirroring the left.
        stick(cx + r2 * 0.7, y2 - 5, cx + 150, y2 - 40, 5);
        stick(cx + 124, y2 - 31, cx + 140, y2 - 62, 3);
        stick(cx + 140, y2 - 37, cx + 165, y2 - 30, 3);
    }

    void body()
    {
        snowBall(cr, cx, y1, r1);
        snowBall(cr, cx, y2, r2);
        snowBall(cr, cx, y3, r3);
        // Three buttons down the middle ball at y2 − 25, y2 − 1 and y2 + 23, each nudged 1.5 px
        // further right so they don't line up exactly.
        for (int i = 0; i < 3; ++i) coal(cr, cx + (i - 1) * 1.5, y2 - 25 + i * 24, 5.5);
        coal(cr, cx - 15, y3 - 10, 5);
        coal(cr, cx + 15, y3 - 10, 5);
        // Mouth: five coals on an ellipse 20 × 14 around the head centre. a runs from 0.22π to
        // 0.78π, where sin is positive, so the row curves downwards into a smile from about cx +
        // 15 to cx − 15.
        for (int i = 0; i < 5; ++i) {
            const double a = pi * (0.22 + 0.14 * i);
            coal(cr, cx + std::cos(a) * 20, y3 + 2 + std::sin(a) * 14, 2.6);
        }
    }

    // Carrot nose.
    void nose()
    {
        // The carrot is one closed shape: an upper curve out to the tip at cx + 44, then a lower
        // curve back to its root at cx − 3.
        cairo_move_to(cr, cx - 3, y3 - 5);
        cairo_curve_to(cr, cx + 20, y3 - 4, cx + 36, y3 + 1, cx + 44, y3 + 4);
        cairo_curve_to(cr, cx + 30, y3 + 5, cx + 15, y3 + 7, cx - 3, y3 + 5);
        cairo_close_path(cr);
        source(cr, linear(0, y3 - 6, 0, y3 + 7, {{0, hex(0xffa040)}, {0.5, hex(0xe86a10)}, {1, hex(0x9a3a04)}}));
        cairo_fill(cr);
        // Three short ridge marks are gathered in one path and stroked once with the thin
        // translucent line set below.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, cx + 8 + i * 9, y3 - 3);
            cairo_line_to(cr, cx + 10 + i * 9, y3 + 2);
        }
        color(cr, hex(0x8a3204), 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }

    // Scarf: a band round the neck and a knitted tail.
    void scarf()
    {
        // Diagonal gradient with stops paired 0.01 apart for hard edges: red, a cream stripe from
        // 0.5 to 0.62, then red again.
        auto knit = [&](double x0, double y0) {
            return linear(x0, y0, x0 + 14, y0 + 14, {{0, red}, {0.49, red}, {0.5, cream}, {0.62, cream}, {0.63, red}, {1, red}});
        };
        // Neck band: its upper and lower edges sag to 0.95·r3 and 1.3·r3 below the head centre, so
        // the band wraps under the chin.
        cairo_move_to(cr, cx - r3 * 1.0, y3 + r3 * 0.55);
        cairo_curve_to(cr, cx - 20, y3 + r3 * 0.95, cx + 20, y3 + r3 * 0.95, cx + r3 * 1.0, y3 + r3 * 0.55);
        cairo_line_to(cr, cx + r3 * 1.02, y3 + r3 * 0.9);
        cairo_curve_to(cr, cx + 20, y3 + r3 * 1.3, cx - 20, y3 + r3 * 1.3, cx - r3 * 1.02, y3 + r3 * 0.9);
        cairo_close_path(cr);
        source(cr, linear(cx - r3, 0, cx + r3, 0, {{0, darken(red, 0.4)}, {0.35, lighten(red, 0.2)}, {1, darken(red, 0.5)}}));
        cairo_fill(cr);
        // Tail hanging from the band's right side. Its lower edge slants from (cx + 34, y3 + 118)
        // to (cx + 58, y3 + 110).
        cairo_move_to(cr, cx + 18, y3 + r3 * 1.05);
        cairo_curve_to(cr, cx + 30, y3 + 70, cx + 22, y3 + 95, cx + 34, y3 + 118);
        cairo_line_to(cr, cx + 58, y3 + 110);
        cairo_curve_to(cr, cx + 46, y3 + 90, cx + 50, y3 + 66, cx + 40, y3 + r3 * 1.0);
        cairo_close_path(cr);
        cairo_pattern_t* stripes = knit(cx, y3);
        // Repeat extend tiles the 14-px diagonal band into stripes across the whole tail. The
        // pattern matrix scales y by 0.6 going from user to pattern space, which stretches the
        // stripes vertically by 1/0.6.
        cairo_pattern_set_extend(stripes, CAIRO_EXTEND_REPEAT);
        cairo_matrix_t m;
        cairo_matrix_init_scale(&m, 1, 0.6);
        cairo_pattern_set_matrix(stripes, &m);
        source(cr, stripes);
        // The tail path is kept so that a 25% dark wash can be laid over the stripes on the same
        // shape.
        cairo_fill_preserve(cr);
        color(cr, hex(0x3a0408), 0.25);
        cairo_fill(cr);
        // Fringe: seven threads step 3.4 px right and 1.2 px up, following the slant of the tail's
        // lower edge. The first starts at (cx + 35, y3 + 117) and the last at about (cx + 55.4, y3
        // + 109.8).
        for (int i = 0; i < 7; ++i) {
            cairo_move_to(cr, cx + 35 + i * 3.4, y3 + 117 - i * 1.2);
            cairo_line_to(cr, cx + 36 + i * 3.4, y3 + 128 - i * 1.2);
        }
        color(cr, red);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }

    // Top hat with a holly sprig.
    void hat()
    {
        // The brim goes first, tilted slightly, so the crown painted next overlaps it and only the
        // brim's ends and front edge show.
        ellipsePath(cr, cx + 2, hy, 48, 11, -0.08);
        source(cr, linear(cx - 48, 0, cx + 48, 0, {{0, hex(0x101016)}, {0.4, hex(0x3a3a48)}, {1, hex(0x0a0a0e)}}));
        cairo_fill(cr);
        cairo_move_to(cr, cx - 30, hy + 1);
        cairo_line_to(cr, cx - 27, hy - 66);
        cairo_curve_to(cr, cx - 10, hy - 72, cx + 14, hy - 72, cx + 31, hy - 68);
        cairo_line_to(cr, cx + 33, hy - 2);
        cairo_curve_to(cr, cx + 12, hy + 5, cx - 10, hy + 5, cx - 30, hy + 1);
        cairo_close_path(cr);
        source(cr, linear(cx - 30, 0, cx + 33, 0, {{0, hex(0x0c0c12)}, {0.3, hex(0x40404e)}, {0.45, hex(0x22222c)}, {1, hex(0x060608)}}));
        cairo_fill(cr);
        // Red band between about hy − 8 and hy − 21, with curved edges that follow the crown's own
        // sag; the holly sprig below is placed on it.
        cairo_move_to(cr, cx - 29.5, hy - 8);
        cairo_curve_to(cr, cx - 10, hy - 3, cx + 12, hy - 3, cx + 32.5, hy - 9);
        cairo_line_to(cr, cx + 32, hy - 22);
        cairo_curve_to(cr, cx + 12, hy - 16, cx - 10, hy - 16, cx - 28.8, hy - 21);
        cairo_close_path(cr);
        source(cr, linear(cx - 30, 0, cx + 33, 0, {{0, hex(0x6a0a14)}, {0.35, hex(0xd8283a)}, {1, hex(0x4a0610)}}));
        cairo_fill(cr);
        // A pale ellipse caps the crown at hy − 68, just above the crown's top edge.
        ellipsePath(cr, cx + 2, hy - 68, 29, 6, -0.03);
        source(cr, linear(cx - 28, 0, cx + 30, 0, {{0, hex(0xdce4f6)}, {1, hex(0xffffff)}}));
        cairo_fill(cr);
        hollySprig(cr, cx - 18, hy - 16, 0.42, -0.3);
    }

    void foreground()
    {
        snowfall(c, 170, 0.8, 3.4, 0.9);
    }

    void lettering() const
    {
        greeting(cr, "Χρόνια Πολλά!", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 50}, w / 2, h * 0.13, Ink::Snow, 0.6);
    }
};

}  // namespace

void drawSnowman(Canvas& c) { paint<Snowman>(c); }

}  // namespace pictures
