// Element 0: a decorated fir in a snowy square, crowned with a star.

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

// Builds a closed fir-tier outline: a curve from the apex down the right side, scallops from right
// to left along the base, then the mirror curve back up to the apex. scallops must be positive,
// since the base width is divided by it.
void tierPath(cairo_t* cr, double cx, double apexY, double baseY, double hw, int scallops)
{
    const double hgt = baseY - apexY;
    cairo_move_to(cr, cx, apexY);
    cairo_curve_to(cr, cx + hw * 0.22, apexY + hgt * 0.35, cx + hw * 0.72, baseY - hgt * 0.2, cx + hw * 1.02, baseY + hgt * 0.02);
    // Scallop ends lie on a parabola that dips 7% of the tier height below baseY at the centre and
    // meets baseY at ±hw. Both control points sit 12% of the height above the ends, so each
    // scallop arches up into the tier and the ends hang down as points. With 3 scallops the ends
    // fall at cx + hw/3, cx − hw/3 and cx − hw.
    for (int k = 0; k < scallops; ++k) {
        const double x0 = cx + hw - 2 * hw * k / scallops;
        const double x1 = cx + hw - 2 * hw * (k + 1) / scallops;
        const double y1 = baseY + hgt * 0.07 * (1 - std::pow(std::fabs(x1 - cx) / hw, 2));
        const double y0 = baseY + hgt * 0.07 * (1 - std::pow(std::fabs(x0 - cx) / hw, 2));
        cairo_curve_to(cr, x0 - (x0 - x1) * 0.3, y0 - hgt * 0.12, x1 + (x0 - x1) * 0.3, y1 - hgt * 0.12, x1, y1);
    }
    cairo_curve_to(cr, cx - hw * 0.72, baseY - hgt * 0.2, cx - hw * 0.22, apexY + hgt * 0.35, cx, apexY);
    cairo_close_path(cr);
}

struct Tree : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.7, 0.5};

    const double cx = w / 2;
    const double horizon = h * 0.7;
    // top and bottom bound the tree vertically, and baseHalf is the half-width of the widest tier.
    // sx and sy put the star 4 px above the apex.
    const double top = h * 0.11, bottom = h * 0.8, baseHalf = w * 0.39;
    const int tiers = 5;
    const double sx = cx, sy = top - 4;

    // Back-to-front order. houses, boughs, baubles and fairyLights all draw from c.rng, so
    // reordering steps or changing their counts moves every later random position.
    void layers()
    {
        sky();
        houses();
        square();
        trunk();
        boughs();
        garlands();
        baubles();
        fairyLights();
        star();
        foreground();
    }

    void sky()
    {
        fillSky(c, {{0, hex(0x040a1e)}, {0.45, hex(0x0e1f4a)}, {0.72, hex(0x23336a)}, {1, hex(0x3a3a70)}}, h * 0.75);
        starfield(c, 160, h * 0.7);
        glow(cr, cx, h * 0.45, w * 0.75, hex(0xffb050), 0.16);
    }

    // Far houses on the edge of the square.
    void houses()
    {
        for (int i = 0; i < 9; ++i) {
            // Nine houses about w/8 apart, starting from x ≈ −20, so the first and last run off
            // the edges; each one is jittered by up to ±10 px.
            const double x = i * w / 8.0 - 20 + c.rng.range(-10, 10);
            const double hw = c.rng.range(22, 34), hh = c.rng.range(26, 48);
            // The wall runs 4 px below the horizon line, below the level where the square's fill
            // begins.
            cairo_rectangle(cr, x - hw, horizon - hh, hw * 2, hh + 4);
            color(cr, hex(0x1a2244));
            cairo_fill(cr);
            // Snowy roof overhanging the wall by 5 px on each side and rising 0.6·hw above it.
            cairo_move_to(cr, x - hw - 5, horizon - hh + 2);
            cairo_line_to(cr, x, horizon - hh - hw * 0.6);
            cairo_line_to(cr, x + hw + 5, horizon - hh + 2);
            cairo_close_path(cr);
            color(cr, hex(0xc8d4ec));
            cairo_fill(cr);
            for (int k = 0; k < 2; ++k) {
                const double wx = x - hw * 0.5 + k * hw * 0.7, wy = horizon - hh * 0.6;
                cairo_rectangle(cr, wx, wy, 7, 9);
                color(cr, hex(0xffc870));
                cairo_fill(cr);
                glow(cr, wx + 3.5, wy + 4.5, 14, hex(0xff9a30), 0.35);
            }
        }
    }

    // The snowy square.
    void square()
    {
        groundPath(c, horizon, horizon - 6, horizon - 6, horizon);
        source(cr, linear(0, horizon, 0, h, {{0, hex(0xb8c6e2)}, {0.5, hex(0x8496c4)}, {1, hex(0x3a4678)}}));
        cairo_fill(cr);
        glow(cr, cx, h * 0.8, w * 0.55, hex(0xffb060), 0.45);
        snowGlints(c, 160, horizon, h, 0.8);
    }

    // The tree.
    void trunk()
    {
        // The trunk rectangle spans bottom − 20 to bottom + 20; its upper half is covered by the
        // lowest tier painted in boughs().
        softShadow(cr, 10, 0.55, [&](cairo_t* lc) { ellipsePath(lc, cx + 10, bottom + 8, baseHalf * 1.05, 16); });
        cairo_rectangle(cr, cx - 13, bottom - 20, 26, 40);
        source(cr, linear(cx - 13, 0, cx + 13, 0, {{0, hex(0x2a1408)}, {0.4, hex(0x6a3a1c)}, {1, hex(0x1e0e06)}}));
        cairo_fill(cr);
    }

    void boughs()
    {
        struct Tier {
            double apex, base, hw;
        };
        std::vector<Tier> ts;
        // Tier i's base falls at 0.18 + 0.82·(i+1)/5 of the tree's height, so the last tier
        // reaches bottom. Each apex after the first sits above the previous base, e.g. tier 1's
        // apex at 0.19 against tier 0's base at 0.344, so the tiers overlap. Half-widths grow from
        // 0.376·baseHalf to baseHalf.
        for (int i = 0; i < tiers; ++i) {
            const double t1 = static_cast<double>(i + 1) / tiers;
            const double base = top + (bottom - top) * (0.18 + 0.82 * t1);
            const double apex = i == 0 ? top : top + (bottom - top) * (0.1 + 0.82 * (static_cast<double>(i) / tiers)) * 0.72;
            ts.push_back({apex, base, baseHalf * (0.22 + 0.78 * t1)});
        }
        // Drawn from the lowest, widest tier upwards, so each higher tier lies over the top of the
        // one beneath. The lowest tier gets 7 scallops and the top one 3.
        for (int i = tiers - 1; i >= 0; --i) {
            const Tier& t = ts[static_cast<std::size_t>(i)];
            const int scallops = 3 + i;
            // The tier above throws a soft shadow on this one.
            cairo_save(cr);
            tierPath(cr, cx, t.apex, t.base, t.hw, scallops);
            source(cr, linear(cx - t.hw, 0, cx + t.hw, 0, {{0, hex(0x0b2a18)}, {0.3, hex(0x1e6a3a)}, {0.55, hex(0x175830)}, {1, hex(0x06180e)}}));
            // The fill keeps the path, which then becomes the clip for the needles and the depth
            // shading, so neither spills outside the tier; cairo_restore drops the clip.
            cairo_fill_preserve(cr);
            cairo_clip(cr);
            // Needles.
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            // The needle count scales with the tier's area: hw 100 and a height of 200, for
            // example, give 11000 strokes.
            const int needles = static_cast<int>(t.hw * (t.base - t.apex) * 0.55);
            for (int k = 0; k < needles; ++k) {
                const double y = c.rng.range(t.apex, t.base + 6);
                // Needles land inside a triangle that widens from the apex to slightly past hw;
                // the clip cuts off anything outside the tier.
                const double span = t.hw * (y - t.apex) / (t.base - t.apex) * 1.05;
                const double x = cx + c.rng.range(-span, span);
                // side runs from about −1 at the left edge to +1 at the right. It tilts needles
                // outward from straight down (π/2) and makes the left side lighter.
                const double side = (x - cx) / (t.hw + 1);
                const double ang = pi / 2 - side * 1.1 + c.rng.range(-0.5, 0.5);
                const double len = c.rng.range(4, 9);
                const double lit = 0.5 + 0.5 * (-side) + c.rng.range(-0.3, 0.3);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + std::cos(ang) * len, y + std::sin(ang) * len);
                color(cr, mix(hex(0x0a2414), hex(0x4aa060), std::clamp(lit * 0.8, 0.0, 1.0)), 0.7);
                cairo_set_line_width(cr, 1.1);
                cairo_stroke(cr);
            }
            // Depth: darker under the tier above, lighter towards the tips.
            source(cr, linear(0, t.apex, 0, t.base, {{0, hex(0x020a04), 0.65}, {0.45, hex(0x020a04), 0.15}, {1, hex(0x020a04), 0}}));
            cairo_paint(cr);
            cairo_restore(cr);
            // Frost along the lower edge of each tier, where the light catches.
            cairo_save(cr);
            tierPath(cr, cx, t.apex, t.base, t.hw, scallops);
            // Clipping to the tier and stroking its own outline 5 px wide keeps only the inner
            // half of the stroke. The vertical gradient is transparent until 14 px above the base,
            // so the frost shows only near the lower edge.
            cairo_clip_preserve(cr);
            source(cr, linear(0, t.base - 14, 0, t.base + 8, {{0, hex(0xdfe8ff), 0}, {0.7, hex(0xdfe8ff), 0.45}, {1, {1, 1, 1}, 0.8}}));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }

    // Gold bead garlands swinging across the tree.
    void garlands()
    {
        // Four garlands at 0.22, 0.41, 0.60 and 0.79 of the tree's height. Each spans 95% of the
        // tapered width at that height on the left, and ends a little short on the right.
        for (int g = 0; g < 4; ++g) {
            const double y0 = top + (bottom - top) * (0.22 + g * 0.19);
            const double half = baseHalf * (0.3 + 0.7 * (y0 - top) / (bottom - top)) * 0.95;
            const double x0 = cx - half, x1 = cx + half * 0.9;
            // Each garland slopes 28 px down from left to right and sags by a further 22·0.9 =
            // 19.8 px at its middle.
            const double ya = y0 - 10, yb = y0 + 18;
            // Beads are about 5.5 px apart; k runs up to beads inclusive, so both ends get a bead.
            const int beads = static_cast<int>((x1 - x0) / 5.5);
            for (int k = 0; k <= beads; ++k) {
                const double t = static_cast<double>(k) / beads;
                const double x = x0 + (x1 - x0) * t;
                const double y = ya + (yb - ya) * t + 22 * std::sin(pi * t) * 0.9;
                source(cr, radial(x - 0.8, y - 0.8, 0.2, x, y, 2.6, {{0, hex(0xfff4c0)}, {0.5, hex(0xe0a830)}, {1, hex(0x6a4808)}}));
                cairo_arc(cr, x, y, 2.5, 0, 2 * pi);
                cairo_fill(cr);
            }
        }
    }

    // Baubles, placed on a jittered lattice inside the silhouette.
    void baubles()
    {
        // Red appears twice among the six colours, so one bauble in three is red.
        const Rgb palette[] = {hex(0xc8102e), hex(0xd4a020), hex(0x1e4fb0), hex(0xb8c4d8), hex(0x8a1a8a), hex(0xc8102e)};
        int n = 0;
        // Six rows from 0.2 to 0.875 of the height, with one more bauble in each row, 21 in all. A
        // lone bauble is centred; otherwise they are spread evenly across ±span and then jittered.
        for (int row = 0; row < 6; ++row) {
            const double y = top + (bottom - top) * (0.2 + row * 0.135);
            const double span = baseHalf * (0.3 + 0.7 * (y - top) / (bottom - top)) * 0.78;
            const int count = 1 + row;
            for (int k = 0; k < count; ++k) {
                const double x = cx - span + (count == 1 ? span : 2 * span * k / (count - 1)) + c.rng.range(-8, 8);
                const double r = c.rng.range(8.5, 13.0) * (0.85 + row * 0.04);
                // The last argument cycles 0, 2, 4, 1, 3 as n grows, independently of the six-step
                // colour cycle.
                bauble(c, x, y + c.rng.range(-8, 10), r, palette[n % 6], (n * 7) % 5);
                ++n;
            }
        }
    }

    // Fairy lights.
    void fairyLights()
    {
        for (int k = 0; k < 70; ++k) {
            const double y = c.rng.range(top + 30, bottom - 4);
            // The taper (y − top)/(bottom − top) is applied twice, so the lights hug the centre
            // near the top and spread out further down; the +6 keeps some spread at the very top.
            const double span = baseHalf * (0.3 + 0.7 * (y - top) / (bottom - top)) * 0.9 * (y - top) / (bottom - top) + 6;
            const double x = cx + c.rng.range(-span, span);
            // Four warm tints, taken in turn by k.
            const Rgb col = k % 4 == 0 ? hex(0xffd080) : k % 4 == 1 ? hex(0xfff0c8) : k % 4 == 2 ? hex(0xffb060) : hex(0xffe0a0);
            glow(cr, x, y, 11, col, 0.55);
            color(cr, lighten(col, 0.6));
            cairo_arc(cr, x, y, 1.6, 0, 2 * pi);
            cairo_fill(cr);
        }
    }

    // The star on top, with long rays.
    void star()
    {
        // The rays are blurred and added onto the picture, so they brighten what lies under them
        // instead of covering it. The star itself is drawn sharp afterwards.
        blurred(cr, 2, 0.8, CAIRO_OPERATOR_ADD, [&](cairo_t* lc) {
            for (int k = 0; k < 16; ++k) {
                // Sixteen rays π/8 apart, rotated by 0.1 rad, alternating 70 and 40 px long, each
                // fading to transparent at its tip.
                const double a = k * pi / 8 + 0.1;
                const double len = (k % 2 == 0 ? 70 : 40);
                cairo_move_to(lc, sx, sy);
                cairo_line_to(lc, sx + std::cos(a) * len, sy + std::sin(a) * len);
                source(lc, linear(sx, sy, sx + std::cos(a) * len, sy + std::sin(a) * len, {{0, hex(0xfff0b0), 0.8}, {1, hex(0xffc060), 0}}));
                cairo_set_line_width(lc, 1.6);
                cairo_stroke(lc);
            }
        });
        goldStar(cr, sx, sy, 25);
    }

    void foreground()
    {
        snowfall(c, 140, 0.7, 3.2, 0.85);
    }

    void lettering() const
    {
        greeting(cr, "Καλά Χριστούγεννα", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 40}, cx, h * 0.945, Ink::Gold);
    }
};

}  // namespace

void drawTree(Canvas& c) { paint<Tree>(c); }

}  // namespace pictures
