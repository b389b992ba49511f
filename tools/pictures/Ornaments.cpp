/*
 * Draws the ornaments and lamps the scenes share: stars, berries, holly, fir twigs, baubles, bows,
 * fir silhouettes, flames, lamps, cones and a pomegranate crown. Apart from starPath, which only
 * builds a path, each function lays paths on the cairo context and fills or strokes them at once.
 * Functions that take a Canvas also draw from its random generator, so the number and order of
 * their draws decide every later random choice in a scene.
 */
#include "tools/pictures/Motifs.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "tools/pictures/Blur.h"

namespace pictures {

// Vertices alternate between rOuter and rInner, pi / points apart. Five points give ten vertices
// 36 degrees apart, the first on rOuter at angle rot, which by default is straight up on cairo's
// y-down canvas.
void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points, double rot)
{
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? rOuter : rInner;
        const double a = rot + i * pi / points;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Two glows go behind the star, then ten triangles run from the centre to consecutive outer and
// inner vertices, each shaded on its own so the star looks bevelled.
void goldStar(cairo_t* cr, double cx, double cy, double r, double glowAlpha)
{
    glow(cr, cx, cy, r * 4.0, hex(0xffc860), glowAlpha * 0.6);
    glow(cr, cx, cy, r * 1.8, hex(0xfff0c0), glowAlpha * 0.6);
    const double ri = r * 0.45;
    for (int i = 0; i < 10; ++i) {
        const double a0 = -pi / 2 + i * pi / 5;
        const double a1 = -pi / 2 + (i + 1) * pi / 5;
        const double r0 = (i % 2 == 0) ? r : ri;
        const double r1 = (i % 2 == 0) ? ri : r;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r0 * std::cos(a0), cy + r0 * std::sin(a0));
        cairo_line_to(cr, cx + r1 * std::cos(a1), cy + r1 * std::sin(a1));
        cairo_close_path(cr);
        // Brightness peaks for facets whose middle angle is near -2.2 radians, up and to the left.
        // Even facets, which start at a point's tip, get 0.35 more, so the mix runs from 0 to 1.
        const double light = 0.5 + 0.5 * std::cos((a0 + a1) / 2 + 2.2);
        color(cr, mix(hex(0xb87a10), hex(0xfff3b8), (i % 2 == 0 ? 0.35 : 0.0) + 0.65 * light));
        cairo_fill(cr);
    }
}

void berry(cairo_t* cr, double x, double y, double r)
{
    // The gradient's focus sits up and left of centre, so the berry reads as lit from there; the
    // white dot is its highlight at the same spot.
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    source(cr, radial(x - r * 0.35, y - r * 0.4, r * 0.05, x, y, r,
                      {{0, hex(0xff9a8a)}, {0.25, hex(0xe0202a)}, {0.8, hex(0x9a0812)}, {1, hex(0x4a0208)}}));
    cairo_fill(cr);
    color(cr, {1, 1, 1}, 0.85);
    cairo_arc(cr, x - r * 0.35, y - r * 0.38, r * 0.18, 0, 2 * pi);
    cairo_fill(cr);
}

void hollyLeaf(cairo_t* cr, double x, double y, double len, double angle, Rgb base)
{
    // In the local frame the stalk is the origin and the tip is (len, 0); the upper edge lies at
    // negative y and the lower edge mirrors it.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    const double wd = len * 0.24;
    const int spikes = 3;
    cairo_move_to(cr, 0, 0);
    for (int i = 1; i <= spikes; ++i) {
        // Spikes sit at len · i / 3.3, so the last stops short of the tip: with len = 60 they fall
        // at about 18.2, 36.4 and 54.5. They stick out most mid-leaf, where the sine peaks.
        const double x0 = len * (i - 0.5) / (spikes + 0.3), x1 = len * i / (spikes + 0.3);
        const double bulge = wd * std::sin(pi * x1 / len) + wd * 0.25;
        cairo_curve_to(cr, x0, -wd * 0.45, x0 + len * 0.05, -bulge * 0.7, x1, -bulge - wd * 0.25);
    }
    cairo_curve_to(cr, len * 0.9, -wd * 0.35, len * 0.97, -wd * 0.1, len, 0);
    for (int i = spikes; i >= 1; --i) {
        const double x1 = len * i / (spikes + 0.3), x0 = len * (i - 0.5) / (spikes + 0.3);
        const double bulge = wd * std::sin(pi * x1 / len) + wd * 0.25;
        if (i == spikes)
            cairo_curve_to(cr, len * 0.97, wd * 0.1, len * 0.9, wd * 0.35, x1, bulge + wd * 0.25);
        // On the way back, an extra curve first drops from the tip to the last lower spike. Each
        // curve then ends on the lower tip of spike i - 1, and the last one returns to the stalk.
        cairo_curve_to(cr, x0 + len * 0.05, bulge * 0.7, x0, wd * 0.45, i > 1 ? len * (i - 1) / (spikes + 0.3) : 0,
                       i > 1 ? wd * std::sin(pi * (len * (i - 1) / (spikes + 0.3)) / len) + wd * 0.5 : 0);
    }
    cairo_close_path(cr);
    source(cr, linear(0, -wd, 0, wd, {{0, lighten(base, 0.25)}, {0.45, base}, {0.55, darken(base, 0.2)}, {1, darken(base, 0.5)}}));
    cairo_fill_preserve(cr);
    color(cr, darken(base, 0.6), 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, len * 0.02, 0);
    cairo_curve_to(cr, len * 0.4, -wd * 0.05, len * 0.7, -wd * 0.02, len * 0.95, 0);
    color(cr, lighten(base, 0.55), 0.7);
    cairo_set_line_width(cr, std::max(0.8, len * 0.018));
    cairo_stroke(cr);
    source(cr, radial(len * 0.35, -wd * 0.4, 0, len * 0.35, -wd * 0.4, len * 0.35, {{0, {1, 1, 1}, 0.28}, {1, {1, 1, 1}, 0}}));
    cairo_arc(cr, len * 0.35, -wd * 0.4, len * 0.35, 0, 2 * pi);
    cairo_fill(cr);
    cairo_restore(cr);
}

void hollySprig(cairo_t* cr, double x, double y, double scale, double angle)
{
    // Two leaves flank angle and one points back. Berries come last so they lie on the leaves, and
    // the middle one is raised by 6 · scale.
    hollyLeaf(cr, x, y, 60 * scale, angle - 0.55);
    hollyLeaf(cr, x, y, 58 * scale, angle + 0.6, hex(0x17602a));
    hollyLeaf(cr, x, y, 52 * scale, angle + pi + 0.1, hex(0x206f33));
    for (int i = 0; i < 3; ++i) berry(cr, x + (i - 1) * 7 * scale, y - (i == 1 ? 6 : 0) * scale, 6.5 * scale);
}

void firBranch(Canvas& c, double x0, double y0, double x1, double y1, double bend, double needleLen, int density,
               Rgb base, double snow)
{
    cairo_t* cr = c.cr;
    // The twig is a quadratic Bézier with its control point bend pixels off the chord's midpoint
    // along the normal. The normal divides by the chord length, so the two ends must differ.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::hypot(dx, dy);
    const double nx = -dy / len, ny = dx / len;
    const double cxp = mx + nx * bend, cyp = my + ny * bend;
    auto point = [&](double t, double& px, double& py, double& tx, double& ty) {
        const double u = 1 - t;
        px = u * u * x0 + 2 * u * t * cxp + t * t * x1;
        py = u * u * y0 + 2 * u * t * cyp + t * t * y1;
        tx = 2 * u * (cxp - x0) + 2 * t * (x1 - cxp);
        ty = 2 * u * (cyp - y0) + 2 * t * (y1 - cyp);
        const double l = std::hypot(tx, ty);
        tx /= l;
        ty /= l;
    };
    cairo_move_to(cr, x0, y0);
    // cairo has only cubic curves, so the quadratic is raised exactly: each cubic control point
    // lies two thirds of the way from an end to the quadratic control.
    cairo_curve_to(cr, x0 + (cxp - x0) * 2 / 3, y0 + (cyp - y0) * 2 / 3, x1 + (cxp - x1) * 2 / 3, y1 + (cyp - y1) * 2 / 3, x1, y1);
    color(cr, hex(0x4a3320));
    cairo_set_line_width(cr, std::max(1.5, needleLen * 0.16));
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Three passes of density needles each: dark, then plain, then randomly lightened on top.
    // Every needle takes its draws from c.rng in a fixed order, with one more draw in the last
    // pass; reordering them changes every later random choice.
    for (int layer = 0; layer < 3; ++layer) {
        for (int i = 0; i < density; ++i) {
            const double t = c.rng.uniform();
            double px, py, tx, ty;
            point(t, px, py, tx, ty);
            const double side = c.rng.chance(0.5) ? 1.0 : -1.0;
            const double spread = c.rng.range(0.45, 1.1) * side;
            const double ang = std::atan2(ty, tx) + spread;
            // Needles taper towards the ends: the factor is about 0.62 at t = 0, 1.0 near t = 0.39
            // and 0.55 at t = 1, where the clamp stops the sine at pi.
            const double l = needleLen * c.rng.range(0.7, 1.1) * (0.55 + 0.45 * std::sin(pi * std::min(1.0, t * 1.15 + 0.05)));
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + std::cos(ang) * l, py + std::sin(ang) * l);
            const double shade = layer == 0 ? -0.35 : layer == 1 ? 0.0 : 0.3;
            Rgb col = shade < 0 ? darken(base, -shade) : lighten(base, shade * c.rng.uniform());
            color(cr, col, 0.95);
            cairo_set_line_width(cr, needleLen * 0.085 + 0.5);
            cairo_stroke(cr);
        }
    }
    if (snow > 0) {
        // The number of snow clumps is density · snow, truncated: 40 and 0.5 give 20. Each clump
        // is lifted 0.4 · r so it rests on top of the twig.
        for (int i = 0; i < static_cast<int>(density * snow); ++i) {
            double px, py, tx, ty;
            point(c.rng.uniform(), px, py, tx, ty);
            const double r = needleLen * c.rng.range(0.15, 0.35);
            source(cr, radial(px, py - r * 0.4, 0, px, py - r * 0.4, r, {{0, {1, 1, 1}, 0.95}, {0.7, hex(0xe4ecf8), 0.8}, {1, hex(0xe4ecf8), 0}}));
            cairo_arc(cr, px, py - r * 0.4, r, 0, 2 * pi);
            cairo_fill(cr);
        }
    }
}

namespace {

constexpr Rgb baubleGold = hex(0xf2c14e);

// A gold band with a row of dots.
void baubleBand(cairo_t* cr, double cx, double cy, double r)
{
    // Filled even-odd, two ellipses 0.1 · r apart are painted only where exactly one covers, which
    // leaves thin crescents above and below. The winding rule is restored afterwards because the
    // fill rule stays on the context.
    ellipsePath(cr, cx, cy + r * 0.05, r * 1.05, r * 0.32);
    ellipsePath(cr, cx, cy - r * 0.05, r * 1.05, r * 0.32);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    source(cr, linear(cx - r, 0, cx + r, 0, {{0, hex(0x7a5210)}, {0.35, hex(0xffe9a0)}, {0.6, baubleGold}, {1, hex(0x5a3a08)}}));
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = -4; i <= 4; ++i) {
        const double px = cx + i * r * 0.22;
        // Dots follow the band's lower curve: for i = 4, px is 0.88 · r off centre and the dot
        // lands about 0.18 · r below cy.
        const double py = cy + r * 0.33 * std::sqrt(std::max(0.0, 1 - std::pow((px - cx) / (r * 1.05), 2))) + r * 0.0;
        color(cr, baubleGold, 0.9);
        cairo_arc(cr, px, py - r * 0.02, r * 0.045, 0, 2 * pi);
        cairo_fill(cr);
    }
}

void baubleGlitter(Canvas& c, double cx, double cy, double r, Rgb base)
{
    cairo_t* cr = c.cr;
    // The dot count grows with area as r² / 2, so radius 40 gives 800 dots. Taking the square root
    // of a uniform number spreads them evenly over the disk instead of crowding the centre.
    for (int i = 0; i < static_cast<int>(r * r * 0.5); ++i) {
        const double a = c.rng.uniform() * 2 * pi, d = std::sqrt(c.rng.uniform()) * r;
        const double px = cx + std::cos(a) * d, py = cy + std::sin(a) * d;
        const double lit = 0.3 + 0.7 * std::max(0.0, 1 - std::hypot(px - (cx - r * 0.3), py - (cy - r * 0.35)) / (r * 1.4));
        color(cr, lighten(base, 0.7), lit * c.rng.range(0.2, 0.9));
        cairo_arc(cr, px, py, c.rng.range(0.3, 0.9), 0, 2 * pi);
        cairo_fill(cr);
    }
}

// Curved stripes, as if painted round the sphere.
void baubleStripes(cairo_t* cr, double cx, double cy, double r, Rgb base)
{
    for (int i = -3; i <= 3; ++i) {
        // k runs from about -0.86 to 0.86. Each stripe bows out to 1.25 · k · r at mid-height and
        // grows thinner towards the sides.
        const double k = i / 3.5;
        cairo_move_to(cr, cx + k * r * 0.6, cy - r);
        cairo_curve_to(cr, cx + k * r * 1.25, cy - r * 0.3, cx + k * r * 1.25, cy + r * 0.3, cx + k * r * 0.6, cy + r);
        cairo_set_line_width(cr, r * 0.09 * (1 - std::fabs(k) * 0.6));
        // In C++ -3 % 2 is -1, so only i = -2, 0 and 2 take the pale colour.
        color(cr, i % 2 == 0 ? lighten(base, 0.75) : baubleGold, 0.75);
        cairo_stroke(cr);
    }
}

// A painted snowflake.
void baubleSnowflake(cairo_t* cr, double cx, double cy, double r)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The flake is nudged down and right and squashed to 0.92 vertically to follow the sphere. All
    // arms and side twigs form one path stroked once, and the round cap stays set after return.
    const double fx = cx + r * 0.05, fy = cy + r * 0.08, fr = r * 0.48;
    for (int i = 0; i < 6; ++i) {
        const double a = i * pi / 3;
        const double ex = fx + std::cos(a) * fr, ey = fy + std::sin(a) * fr * 0.92;
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, ex, ey);
        for (int s = -1; s <= 1; s += 2) {
            const double mx = fx + std::cos(a) * fr * 0.6, my = fy + std::sin(a) * fr * 0.6 * 0.92;
            cairo_move_to(cr, mx, my);
            cairo_line_to(cr, mx + std::cos(a + s * 0.8) * fr * 0.3, my + std::sin(a + s * 0.8) * fr * 0.3);
        }
    }
    cairo_set_line_width(cr, r * 0.06);
    color(cr, {1, 1, 1}, 0.85);
    cairo_stroke(cr);
}

// Rim light from the room and the window reflection.
void baubleLights(cairo_t* cr, double cx, double cy, double r, Rgb base)
{
    // cairo_paint covers whatever the clip allows. bauble calls this while clipped to the ball, so
    // the rim light stays inside it.
    source(cr, radial(cx + r * 0.4, cy + r * 0.5, r * 0.1, cx + r * 0.3, cy + r * 0.4, r * 0.9,
                      {{0, lighten(base, 0.4), 0.35}, {1, lighten(base, 0.4), 0}}));
    cairo_paint(cr);
    ellipsePath(cr, cx - r * 0.38, cy - r * 0.42, r * 0.28, r * 0.18, -0.6);
    source(cr, radial(cx - r * 0.38, cy - r * 0.42, 0, cx - r * 0.38, cy - r * 0.42, r * 0.3, {{0, {1, 1, 1}, 0.9}, {1, {1, 1, 1}, 0}}));
    cairo_fill(cr);
    color(cr, {1, 1, 1}, 0.95);
    cairo_arc(cr, cx - r * 0.45, cy - r * 0.48, r * 0.06, 0, 2 * pi);
    cairo_fill(cr);
}

// The metal cap and its hook, turned by capAngle.
void baubleCap(cairo_t* cr, double cx, double cy, double r, double capAngle)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, capAngle);
    // In the frame turned by capAngle about the ball's centre, the cap spans -r - 0.75 · ch to -r
    // + 0.25 · ch. It overlaps the ball's top so no gap shows when tilted.
    const double cw = r * 0.32, ch = r * 0.22;
    cairo_rectangle(cr, -cw / 2, -r - ch * 0.75, cw, ch);
    source(cr, linear(-cw / 2, 0, cw / 2, 0, {{0, hex(0x6e4c10)}, {0.3, hex(0xfff0b0)}, {0.55, hex(0xd4a53a)}, {1, hex(0x5a3a08)}}));
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -cw / 2, -r - ch * 0.75 + ch * (0.25 + i * 0.25));
        cairo_line_to(cr, cw / 2, -r - ch * 0.75 + ch * (0.25 + i * 0.25));
    }
    color(cr, hex(0x4a3006), 0.5);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_arc(cr, 0, -r - ch * 0.75 - r * 0.06, r * 0.08, 0, 2 * pi);
    color(cr, hex(0xb8902a));
    cairo_set_line_width(cr, std::max(1.0, r * 0.035));
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void bauble(Canvas& c, double cx, double cy, double r, Rgb base, int motif, double capAngle)
{
    cairo_t* cr = c.cr;
    // The shadow comes first, outside the clip. The clip set after the body fill keeps the motif
    // and lights on the disk; cairo_restore drops it before the cap so the cap can pass the rim.
    // Motifs other than 1 to 4 leave a plain ball.
    softShadow(cr, r * 0.25, 0.45, [&](cairo_t* lc) { cairo_arc(lc, cx + r * 0.12, cy + r * 0.18, r * 0.98, 0, 2 * pi); });
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    source(cr, radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.02,
                      {{0, lighten(base, 0.65)}, {0.25, lighten(base, 0.2)}, {0.65, base}, {1, darken(base, 0.6)}}));
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    switch (motif) {
    case 1: baubleBand(cr, cx, cy, r); break;
    case 2: baubleGlitter(c, cx, cy, r, base); break;
    case 3: baubleStripes(cr, cx, cy, r, base); break;
    case 4: baubleSnowflake(cr, cx, cy, r); break;
    default: break;
    }
    baubleLights(cr, cx, cy, r, base);
    cairo_restore(cr);
    baubleCap(cr, cx, cy, r, capAngle);
}

void bow(cairo_t* cr, double cx, double cy, double s, Rgb base, double tilt)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, s, s);
    // Passing side · 34 or side · 50 as x1 mirrors the satin highlights on the two halves.
    auto satin = [&](double x0, double x1) {
        return linear(x0, -20, x1, 20, {{0, darken(base, 0.45)}, {0.3, lighten(base, 0.35)}, {0.5, base}, {0.75, lighten(base, 0.15)}, {1, darken(base, 0.5)}});
    };
    // Fills the current path with satin and edges it with a darker line.
    auto satinPiece = [&](double x0, double x1, double edgeAlpha, double edgeWidth) {
        source(cr, satin(x0, x1));
        cairo_fill_preserve(cr);
        color(cr, darken(base, 0.6), edgeAlpha);
        cairo_set_line_width(cr, edgeWidth);
        cairo_stroke(cr);
    };
    // Tails.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 4, 4);
        cairo_curve_to(cr, side * 14, 22, side * 10, 40, side * 24, 58);
        cairo_line_to(cr, side * 30, 50);
        cairo_line_to(cr, side * 36, 60);
        cairo_curve_to(cr, side * 26, 40, side * 28, 20, side * 10, 2);
        cairo_close_path(cr);
        satinPiece(0, side * 34.0, 0.5, 0.8);
    }
    // Loops.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, side * 18, -34, side * 52, -30, side * 50, -6);
        cairo_curve_to(cr, side * 48, 12, side * 20, 14, 0, 0);
        cairo_close_path(cr);
        satinPiece(0, side * 50.0, 0.6, 0.9);
        // The inside of the loop, in shadow.
        cairo_move_to(cr, side * 8, -3);
        cairo_curve_to(cr, side * 20, -20, side * 40, -18, side * 40, -6);
        cairo_curve_to(cr, side * 36, 2, side * 20, 4, side * 8, -3);
        color(cr, darken(base, 0.55), 0.55);
        cairo_fill(cr);
        cairo_move_to(cr, side * 10, -14);
        cairo_curve_to(cr, side * 22, -26, side * 38, -26, side * 46, -14);
        color(cr, lighten(base, 0.6), 0.45);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    roundedRect(cr, -8, -8, 16, 15, 4);
    satinPiece(-8, 8, 0.6, 0.8);
    cairo_restore(cr);
}

void pineSilhouette(Canvas& c, double x, double baseY, double height, Rgb body, double snow)
{
    cairo_t* cr = c.cr;
    // Tier count and width take two calls on c.rng before anything is drawn.
    const int tiers = 4 + c.rng.below(2);
    const double width = height * c.rng.range(0.42, 0.55);
    cairo_rectangle(cr, x - height * 0.025, baseY - height * 0.12, height * 0.05, height * 0.13);
    color(cr, darken(body, 0.3));
    cairo_fill(cr);
    // Tiers overlap so no gap shows. With four tiers, height 100 and baseY 0, the first spans -100
    // to -73.5 and the second starts near -79.3; the last ends at baseY - 0.06 · height, over the
    // trunk.
    for (int i = 0; i < tiers; ++i) {
        const double t0 = static_cast<double>(i) / tiers, t1 = static_cast<double>(i + 1) / tiers;
        const double top = baseY - height + height * 0.9 * t0 * 0.92;
        const double bot = baseY - height * 0.1 - height * 0.9 * (1 - t1) + height * 0.04;
        const double hw = width / 2 * (0.3 + 0.7 * t1);
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + hw * 0.3, top + (bot - top) * 0.4, x + hw * 0.8, bot - (bot - top) * 0.1, x + hw, bot);
        cairo_curve_to(cr, x + hw * 0.5, bot - (bot - top) * 0.12, x - hw * 0.5, bot - (bot - top) * 0.12, x - hw, bot);
        cairo_curve_to(cr, x - hw * 0.8, bot - (bot - top) * 0.1, x - hw * 0.3, top + (bot - top) * 0.4, x, top);
        cairo_close_path(cr);
        color(cr, body);
        cairo_fill(cr);
        if (snow > 0) {
            cairo_move_to(cr, x + hw * 0.95, bot - 0.5);
            cairo_curve_to(cr, x + hw * 0.5, bot - (bot - top) * 0.16, x - hw * 0.2, bot - (bot - top) * 0.12, x - hw * 0.7, bot - (bot - top) * 0.05);
            cairo_curve_to(cr, x - hw * 0.2, bot - (bot - top) * 0.3, x + hw * 0.3, bot - (bot - top) * 0.3, x + hw * 0.95, bot - 0.5);
            color(cr, hex(0xe8eef8), snow);
            cairo_fill(cr);
            cairo_move_to(cr, x, top);
            cairo_curve_to(cr, x + hw * 0.2, top + (bot - top) * 0.2, x + hw * 0.1, top + (bot - top) * 0.35, x - hw * 0.05, top + (bot - top) * 0.4);
            cairo_curve_to(cr, x - hw * 0.1, top + (bot - top) * 0.2, x, top + 2, x, top);
            color(cr, hex(0xe8eef8), snow * 0.8);
            cairo_fill(cr);
        }
    }
}

void flame(cairo_t* cr, double x, double y, double hgt, double lean)
{
    glow(cr, x, y - hgt * 0.45, hgt * 5.5, hex(0xff8a20), 0.35);
    glow(cr, x, y - hgt * 0.45, hgt * 2.2, hex(0xffc060), 0.45);
    const double wd = hgt * 0.24;
    auto shape = [&](double s) {
        cairo_move_to(cr, x + lean * hgt * s, y - hgt * s);
        cairo_curve_to(cr, x + wd * s * 0.9, y - hgt * 0.45 * s, x + wd * s * 1.1, y - hgt * 0.05, x, y + 2);
        cairo_curve_to(cr, x - wd * s * 1.1, y - hgt * 0.05, x - wd * s * 0.9, y - hgt * 0.45 * s, x + lean * hgt * s, y - hgt * s);
        cairo_close_path(cr);
    };
    shape(1.0);
    source(cr, radial(x, y - hgt * 0.25, 0, x, y - hgt * 0.4, hgt * 0.8,
                      {{0, hex(0xfffef0)}, {0.35, hex(0xffe89a)}, {0.7, hex(0xffa030)}, {1, hex(0xd84a08), 0.6}}));
    cairo_fill(cr);
    // The 0.55 core shares the outer shape's foot, since only the tip and upper control points
    // scale, so the white core rises from the wick.
    shape(0.55);
    color(cr, hex(0xffffff), 0.7);
    cairo_fill(cr);
    ellipsePath(cr, x, y - hgt * 0.04, wd * 0.5, hgt * 0.1);
    color(cr, hex(0x4a6cff), 0.5);
    cairo_fill(cr);
}

void streetLamp(cairo_t* cr, double x, double foot, const Lamp& lamp)
{
    // The post rises to lamp.height, while the bulb and glow sit at lamp.head above the foot; the
    // two heights are set separately.
    cairo_move_to(cr, x, foot);
    cairo_line_to(cr, x, foot - lamp.height);
    color(cr, lamp.iron);
    cairo_set_line_width(cr, lamp.width);
    cairo_stroke(cr);
    glow(cr, x, foot - lamp.head, lamp.halo, hex(0xffb050), lamp.haloAlpha);
    color(cr, hex(0xfff0c0));
    cairo_arc(cr, x, foot - lamp.head, lamp.bulb, 0, 2 * pi);
    cairo_fill(cr);
}

void pineCone(cairo_t* cr, double x, double y, double len, double angle)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // Rows run from -len / 2 to len / 2. Half width follows the sine: about 0.45 at the first row,
    // 1 near t = 0.44 and 0.16 at the last, so one end is blunter.
    for (int row = 0; row < 7; ++row) {
        const double t = row / 6.0;
        const double py = len * (t - 0.5);
        const double hw = len * 0.32 * std::sin(pi * (0.15 + 0.8 * t));
        for (int k = -1; k <= 1; ++k) {
            const double px = k * hw * 0.6;
            ellipsePath(cr, px, py, hw * 0.45 + 1.5, len * 0.08 + 1);
            source(cr, radial(px - 1, py - 1, 0, px, py, hw * 0.5 + 2, {{0, hex(0xb07a40)}, {0.6, hex(0x6a3a18)}, {1, hex(0x2a1406)}}));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void lyingCone(cairo_t* cr, double x, double y, const LyingCone& cone)
{
    // t = i / (scales - 1) spreads the scales over length about x and needs at least two. sin(i ·
    // 2.4) gives a waver that is the same on every call.
    for (int i = 0; i < cone.scales; ++i) {
        const double t = i / static_cast<double>(cone.scales - 1);
        const double px = x + (t - 0.5) * cone.length, py = y + std::sin(i * 2.4) * cone.waver;
        ellipsePath(cr, px, py, cone.rx, cone.ry, cone.tilt);
        source(cr, radial(px - 1, py - 1, 0, px, py, cone.rx, {{0, hex(0x9a6434)}, {1, hex(0x3a1c0a)}}));
        cairo_fill(cr);
    }
}

void pomegranateCrown(cairo_t* cr, double cx, double top, double r)
{
    // The calyx: a short tube ending in pointed sepals.
    const double cw = r * 0.22;
    cairo_move_to(cr, cx - cw, top + r * 0.05);
    cairo_line_to(cr, cx - cw * 0.9, top - r * 0.18);
    for (int i = 0; i < 6; ++i) {
        // Tips step by half of cw from cx - 1.25 · cw to cx + 1.25 · cw. They alternate heights of
        // 0.36 · r and 0.32 · r and shift 2 pixels left or right in turn; the notches drop to 0.2
        // · r above top.
        const double x0 = cx - cw * 1.25 + i * cw * 2.5 / 5.0;
        cairo_line_to(cr, x0 + (i % 2 == 0 ? -2 : 2), top - r * (i % 2 == 0 ? 0.36 : 0.32));
        if (i < 5) cairo_line_to(cr, x0 + cw * 0.25, top - r * 0.2);
    }
    cairo_line_to(cr, cx + cw * 0.9, top - r * 0.18);
    cairo_line_to(cr, cx + cw, top + r * 0.05);
    cairo_close_path(cr);
    source(cr, linear(cx - cw, 0, cx + cw, 0, {{0, hex(0x5a0a10)}, {0.35, hex(0xc8404a)}, {0.6, hex(0x8a1820)}, {1, hex(0x3a0408)}}));
    cairo_fill(cr);
}

}  // namespace pictures
