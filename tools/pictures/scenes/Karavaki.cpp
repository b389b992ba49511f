// Element 4: a karavaki, the Greek fishing boat, strung with lights in an
// island harbour at night.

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

// The boat with its keel line at waterY; drawn for the boat and, upside
// down and rippled, for its reflection.
struct Caique {
    // cr through lights come from the initialiser in caique(); hh, mastX and mastTop follow them
    // and are derived from len, x and waterY, so they must stay declared after those.
    cairo_t* cr;
    double x, waterY, len;
    bool lights;
    double hh = len * 0.16;  // hull height amidships
    // The mast stands 55% of the way to the bow with its top 5.2 hull heights above the keel line;
    // a length of 500 gives hh 80 and a top 416 above.
    double mastX = x + len * 0.55, mastTop = waterY - hh * 5.2;

    static constexpr Rgb bulbs[] = {hex(0xff4a3a), hex(0xffd040), hex(0x40d060), hex(0x5aa0ff), hex(0xfff0d0)};

    // The order sets the layering: wheelhouse and mast first so the hull covers their feet, then
    // hull, gunwale and flag, and the light strings over everything.
    void draw() const
    {
        wheelhouseAndMast();
        paintedHull();
        gunwaleAndFlag();
        // Strings of lights: bow to masthead to stern.
        lightString(x + len, waterY - hh * 1.7, mastX, mastTop, 14, 16);
        lightString(mastX, mastTop, x + 6, waterY - hh * 2.3, 18, 18);
        // A third, lower string runs along the deck from 30% to 85% of the length.
        lightString(x + len * 0.3, waterY - hh * 0.95, x + len * 0.85, waterY - hh * 1.2, 16, 12);
    }

    // The sheer rises from the stern to a high bow, the stem curves down to just under the
    // waterline, the bottom runs back slightly below waterY and the stern closes it. Builds the
    // path only; callers fill or clip it.
    void hullPath() const
    {
        cairo_move_to(cr, x, waterY - hh * 1.05);  // stern top
        cairo_curve_to(cr, x + len * 0.3, waterY - hh * 0.85, x + len * 0.7, waterY - hh * 0.95, x + len, waterY - hh * 1.7);  // sheer to high bow
        cairo_curve_to(cr, x + len * 0.97, waterY - hh * 0.9, x + len * 0.9, waterY, x + len * 0.78, waterY + hh * 0.18);
        cairo_curve_to(cr, x + len * 0.5, waterY + hh * 0.3, x + len * 0.15, waterY + hh * 0.25, x + len * 0.04, waterY + hh * 0.05);
        cairo_curve_to(cr, x - len * 0.01, waterY - hh * 0.3, x - len * 0.01, waterY - hh * 0.7, x, waterY - hh * 1.05);
        cairo_close_path(cr);
    }

    void wheelhouseAndMast() const
    {
        // The cabin spans 22% to 39% of the length; its roof bar is slightly wider than the cabin.
        const double wx = x + len * 0.22, wy = waterY - hh * 0.9;
        cairo_rectangle(cr, wx, wy - hh * 0.9, len * 0.17, hh * 0.95);
        source(cr, linear(wx, 0, wx + len * 0.17, 0, {{0, hex(0xd8dcea)}, {1, hex(0x9aa0bc)}}));
        cairo_fill(cr);
        cairo_rectangle(cr, wx - len * 0.01, wy - hh * 1.02, len * 0.19, hh * 0.14);
        color(cr, hex(0x1e56b0));
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_rectangle(cr, wx + len * (0.02 + i * 0.05), wy - hh * 0.7, len * 0.035, hh * 0.32);
            // Windows are lit and glow only when lights is set.
            color(cr, lights ? hex(0xffd488) : hex(0x3a4a6a));
            cairo_fill(cr);
            if (lights) glow(cr, wx + len * (0.037 + i * 0.05), wy - hh * 0.55, 18, hex(0xffa040), 0.4);
        }
        cairo_move_to(cr, mastX, waterY - hh * 0.9);
        cairo_line_to(cr, mastX, mastTop);
        color(cr, hex(0x5a3a20));
        cairo_set_line_width(cr, len * 0.012);
        cairo_stroke(cr);
        // A slanted spar across the mast, three hull heights up.
        cairo_move_to(cr, mastX - len * 0.13, waterY - hh * 3.0);
        cairo_line_to(cr, mastX + len * 0.05, waterY - hh * 3.4);
        cairo_set_line_width(cr, len * 0.007);
        cairo_stroke(cr);
    }

    void paintedHull() const
    {
        hullPath();
        source(cr, linear(0, waterY - hh * 1.7, 0, waterY + hh * 0.3, {{0, hex(0xf4f4f8)}, {0.55, hex(0xd8dce8)}, {1, hex(0x8a90a8)}}));
        cairo_fill_preserve(cr);
        // Clipped to the hull so the stripes, bottom band, planking and end shading stay inside
        // it.
        cairo_save(cr);
        cairo_clip(cr);
        // The blue and red stripes of the hull, following the sheer.
        for (int k = 0; k < 2; ++k) {
            // Stripes follow the sheer, shifted down by off hull heights and th thick; the bow end
            // moves 1.1 times as far. They overrun the hull by 5 at each end and the clip trims
            // them.
            const double off = k == 0 ? 0.28 : 0.62;
            const double th = k == 0 ? 0.16 : 0.1;
            cairo_move_to(cr, x - 5, waterY - hh * (1.05 - off));
            cairo_curve_to(cr, x + len * 0.3, waterY - hh * (0.85 - off), x + len * 0.7, waterY - hh * (0.95 - off), x + len + 5, waterY - hh * (1.7 - off * 1.1));
            cairo_line_to(cr, x + len + 5, waterY - hh * (1.7 - off * 1.1 - th));
            cairo_curve_to(cr, x + len * 0.7, waterY - hh * (0.95 - off - th), x + len * 0.3, waterY - hh * (0.85 - off - th), x - 5, waterY - hh * (1.05 - off - th));
            cairo_close_path(cr);
            color(cr, k == 0 ? hex(0x1a4fa8) : hex(0xb02a1e));
            cairo_fill(cr);
        }
        // A band from just above waterY to one hull height down, wider than the hull and trimmed
        // by the clip.
        cairo_rectangle(cr, x - 10, waterY - hh * 0.05, len + 20, hh);
        color(cr, hex(0x6a1a14));
        cairo_fill(cr);
        // Planking.
        for (int i = 1; i < 4; ++i) {
            // Three seams a quarter hull height apart, each a copy of the sheer curve moved down.
            cairo_move_to(cr, x, waterY - hh * (1.05 - i * 0.25));
            cairo_curve_to(cr, x + len * 0.3, waterY - hh * (0.85 - i * 0.25), x + len * 0.7, waterY - hh * (0.95 - i * 0.25), x + len, waterY - hh * (1.7 - i * 0.3));
            color(cr, hex(0x20242e), 0.18);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        }
        // Painted over the whole hull through the clip: a black tint of 0.1 at the stern, none
        // amidships and 0.25 at the bow, darkening the ends.
        source(cr, linear(x, 0, x + len, 0, {{0, {0, 0, 0}, 0.1}, {0.5, {0, 0, 0}, 0}, {1, {0, 0, 0}, 0.25}}));
        cairo_paint(cr);
        cairo_restore(cr);
    }

    void gunwaleAndFlag() const
    {
        // Gunwale.
        cairo_move_to(cr, x, waterY - hh * 1.05);
        cairo_curve_to(cr, x + len * 0.3, waterY - hh * 0.85, x + len * 0.7, waterY - hh * 0.95, x + len, waterY - hh * 1.7);
        color(cr, hex(0x7a4a24));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // A small flag at the stern.
        cairo_move_to(cr, x + 6, waterY - hh * 1.0);
        cairo_line_to(cr, x + 6, waterY - hh * 2.3);
        color(cr, hex(0x3a2a1a));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        // Five alternating stripes of 0.12 hull heights hang from the staff top to its left; the
        // block after them covers the top three stripes for 0.03 of the length.
        for (int i = 0; i < 5; ++i) {
            cairo_rectangle(cr, x + 6 - len * 0.07, waterY - hh * 2.3 + i * hh * 0.12, len * 0.07, hh * 0.12);
            color(cr, i % 2 == 0 ? hex(0x1f5fc0) : hex(0xf4f4f8));
            cairo_fill(cr);
        }
        cairo_rectangle(cr, x + 6 - len * 0.07, waterY - hh * 2.3, len * 0.03, hh * 0.36);
        color(cr, hex(0x1f5fc0));
        cairo_fill(cr);
    }

    // The wire is a cubic Bezier whose control points sit at the thirds of the straight line,
    // pushed down by sag. Bulbs go at t = i / n for i = 1 … n - 1, so neither end gets one and n =
    // 16 gives 15 bulbs; their positions evaluate the same Bezier by hand.
    void lightString(double x0, double y0, double x1, double y1, double sag, int n) const
    {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + (y1 - y0) / 3 + sag, x0 + 2 * (x1 - x0) / 3, y0 + 2 * (y1 - y0) / 3 + sag, x1, y1);
        color(cr, hex(0x1a1a20), 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        for (int i = 1; i < n; ++i) {
            const double t = static_cast<double>(i) / n, u = 1 - t;
            const double bx = u * u * u * x0 + 3 * u * u * t * (x0 + (x1 - x0) / 3) + 3 * u * t * t * (x0 + 2 * (x1 - x0) / 3) + t * t * t * x1;
            const double by = u * u * u * y0 + 3 * u * u * t * (y0 + (y1 - y0) / 3 + sag) + 3 * u * t * t * (y0 + 2 * (y1 - y0) / 3 + sag) + t * t * t * y1;
            // Colours cycle through the five in bulbs by index.
            const Rgb col = bulbs[static_cast<std::size_t>(i) % 5];
            // Without lights the bulbs are drawn plain and translucent, with no glow.
            if (lights) {
                glow(cr, bx, by, 16, col, 0.55);
                color(cr, lighten(col, 0.6));
            } else {
                color(cr, col, 0.7);
            }
            cairo_arc(cr, bx, by, 2.2, 0, 2 * pi);
            cairo_fill(cr);
        }
    }
};

// Used both for the boat itself and for its mirrored reflection.
void caique(cairo_t* cr, double x, double waterY, double len, bool lights)
{
    Caique{cr, x, waterY, len, lights}.draw();
}

struct Karavaki : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0.45, 0.55};

    // water is the horizon and quay line; mx and my place the moon; bx, bl and keel place the
    // boat, whose keel line lies in the foreground well below the horizon.
    const double water = h * 0.6;
    const double mx = w * 0.16, my = h * 0.16;
    const double bx = w * 0.3, bl = w * 0.5, keel = h * 0.8;

    // The island's skyline at x.
    double hillTop(double x) const
    {
        // Tracks the outline island() draws, for placing houses and churches: a sine rise to 95.5
        // above water - 50 at t = 0.55, then a linear fall. It returns water - 50 at t = 0 and
        // about water - 60 at t = 1, the island's ends.
        const double t = x / w;
        return water - 50 - (t < 0.55 ? 90 * std::sin(t / 0.55 * pi / 2) + 10 * t : 100 * (1 - (t - 0.55) / 0.45) + (t - 0.55) * 22);
    }

    // sea() opens a save and clip that ripples() closes, so those two must stay adjacent and in
    // this order; the reflection goes before the boat so the boat covers it.
    void layers()
    {
        sky();
        island();
        houses();
        churches();
        quay();
        sea();
        ripples();
        reflection();
        boat();
    }

    void sky()
    {
        fillSky(c, {{0, hex(0x040a22)}, {0.5, hex(0x12204e)}, {0.85, hex(0x2c3470)}, {1, hex(0x4a3a78)}}, water);
        starfield(c, 260, water * 0.8);
        moon(cr, mx, my, 24, 150, hex(0x9ab0e8));
    }

    // The island: a hill with its white houses, churches and lit windows.
    void island()
    {
        cairo_move_to(cr, 0, water);
        cairo_line_to(cr, 0, water - 50);
        cairo_curve_to(cr, w * 0.15, water - 80, w * 0.35, water - 150, w * 0.55, water - 140);
        cairo_curve_to(cr, w * 0.75, water - 130, w * 0.85, water - 70, w, water - 60);
        cairo_line_to(cr, w, water);
        cairo_close_path(cr);
        source(cr, linear(0, water - 150, 0, water, {{0, hex(0x1a1a34)}, {1, hex(0x0c0c1c)}}));
        cairo_fill(cr);
    }

    // Houses in terraces, upper rows first so that lower ones stand in front.
    void houses()
    {
        cairo_save(cr);
        // The clip follows the skyline 4 below hillTop, sampled every 4 px, so houses scattered
        // near the top are cut along the hill's edge.
        cairo_move_to(cr, 0, water);
        for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, hillTop(x) + 4);
        cairo_line_to(cr, w, water);
        cairo_close_path(cr);
        cairo_clip(cr);
        // Nine rows of 44 houses at random x; each row sits a fixed fraction of the way from 10
        // below the skyline toward the quay, so the upper rows, drawn first, are overlapped by
        // lower ones.
        for (int row = 0; row < 9; ++row) {
            for (int i = 0; i < 44; ++i) {
                const double x = c.rng.uniform() * w;
                const double top = hillTop(x);
                const double y = top + 10 + row * (water - top - 12) / 9.0 + c.rng.range(-2, 2);
                // Houses whose base would fall within 10 of the waterline are dropped, leaving the
                // quay clear.
                if (y > water - 10) continue;
                const double bw = c.rng.range(7, 13), bh = c.rng.range(5, 9);
                // Moonlight falls off linearly with horizontal distance from the moon, 1 directly
                // below it and 0 a full width away, and blends the wall toward the second tone.
                const double moon = 1.0 - std::min(1.0, std::fabs(x - mx) / w);
                cairo_rectangle(cr, x, y - bh, bw, bh);
                color(cr, mix(hex(0x5a5e84), hex(0xa8acc8), moon * c.rng.range(0.5, 1.0)));
                cairo_fill(cr);
                // The right 35% of each house is shaded, and a thin strip above marks the roof
                // edge.
                cairo_rectangle(cr, x + bw * 0.65, y - bh, bw * 0.35, bh);
                color(cr, hex(0x0a0a1a), 0.3);
                cairo_fill(cr);
                cairo_rectangle(cr, x - 0.5, y - bh - 1, bw + 1, 1.2);
                color(cr, hex(0xd8dcec), 0.6);
                cairo_fill(cr);
                // 45% of the houses get a window kept inside the wall.
                if (c.rng.chance(0.45)) {
                    const double lx = x + c.rng.range(1.5, bw - 4), ly = y - bh + c.rng.range(1.5, bh - 4);
                    cairo_rectangle(cr, lx, ly, 2, 2.5);
                    color(cr, hex(0xffd080));
                    cairo_fill(cr);
                    glow(cr, lx + 1, ly + 1.2, 6, hex(0xffa040), 0.35);
                }
            }
        }
        cairo_restore(cr);
    }

    // Two small churches with blue domes.
    void churches()
    {
        for (int k = 0; k < 2; ++k) {
            // Churches sit 18 below the skyline at 50% and 78% of the width.
            const double x = k == 0 ? w * 0.5 : w * 0.78, y = hillTop(x) + 18;
            cairo_rectangle(cr, x - 9, y - 10, 18, 12);
            color(cr, hex(0xc8cce0));
            cairo_fill(cr);
            // The dome is the upper half circle on the roof, shaded by a horizontal gradient.
            cairo_arc(cr, x, y - 10, 6.5, pi, 2 * pi);
            source(cr, linear(x - 7, 0, x + 7, 0, {{0, hex(0x1a3a8a)}, {0.4, hex(0x3a7ae8)}, {1, hex(0x0e2058)}}));
            cairo_fill(cr);
            cairo_move_to(cr, x, y - 16);
            cairo_line_to(cr, x, y - 22);
            cairo_move_to(cr, x - 2, y - 20);
            cairo_line_to(cr, x + 2, y - 20);
            color(cr, hex(0xf0e0b0));
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            glow(cr, x, y - 6, 26, hex(0xffe0a0), 0.25);
        }
    }

    // The quay with its lamps.
    void quay()
    {
        cairo_rectangle(cr, 0, water - 10, w, 10);
        source(cr, linear(0, water - 10, 0, water, {{0, hex(0x6a6078)}, {1, hex(0x2a2438)}}));
        cairo_fill(cr);
        // Twelve lamps evenly spaced from x = 20 to w - 20 on the quay top; sea() uses the same x
        // positions for their reflections.
        const Lamp lamp{.iron = hex(0x101018), .height = 24, .width = 1.6, .head = 26, .bulb = 2.4, .halo = 28, .haloAlpha = 0.7};
        for (int i = 0; i < 12; ++i) streetLamp(cr, 20 + i * (w - 40) / 11.0, water - 10, lamp);
    }

    // The sea, with the lights of the quay drawn out into long reflections.
    void sea()
    {
        cairo_rectangle(cr, 0, water, w, h - water);
        source(cr, linear(0, water, 0, h, {{0, hex(0x1a2250)}, {0.4, hex(0x0e1636)}, {1, hex(0x050a1c)}}));
        cairo_fill(cr);
        // This save and clip stay in effect through ripples(), whose final restore closes them.
        cairo_save(cr);
        cairo_rectangle(cr, 0, water, w, h - water);
        cairo_clip(cr);
        for (int i = 0; i < 12; ++i) {
            const double x = 20 + i * (w - 40) / 11.0;
            // Streaks go down from each lamp at random spacing of 2.5 to 5. fade runs from 1 at
            // the waterline to 0 at the bottom, so the opacity 0.55 fade² dies away and streaks
            // shorten, while the sideways jitter grows from ±5 × 0.4 to ±5 × 1.4.
            for (double y = water + 2; y < h; y += c.rng.range(2.5, 5)) {
                const double fade = 1 - (y - water) / (h - water);
                const double len = c.rng.range(3, 12) * (0.6 + fade);
                const double off = c.rng.range(-5, 5) * (1.4 - fade);
                cairo_move_to(cr, x + off - len / 2, y);
                cairo_line_to(cr, x + off + len / 2, y);
                color(cr, hex(0xffb860), 0.55 * fade * fade);
                cairo_set_line_width(cr, 1.3);
                cairo_stroke(cr);
            }
        }
    }

    // Ripples catching the moon and the sky.
    void ripples()
    {
        for (int i = 0; i < 1200; ++i) {
            // Raising a uniform value to 1.4 crowds the ripples toward the horizon; their length
            // grows with distance below it.
            const double y = water + std::pow(c.rng.uniform(), 1.4) * (h - water);
            const double x = c.rng.uniform() * w;
            const double len = c.rng.range(4, 18) * (0.4 + (y - water) / (h - water));
            cairo_move_to(cr, x - len / 2, y);
            cairo_curve_to(cr, x - len / 4, y - 1.2, x + len / 4, y - 1.2, x + len / 2, y);
            // The moon lane is a band around the moon's x, 50 wide on each side at the horizon and
            // widening by 0.3 per pixel down; ripples in it take a second colour at a fixed 0.45
            // opacity.
            const bool moonLane = std::fabs(x - mx) < 50 + (y - water) * 0.3;
            color(cr, moonLane ? hex(0xc8d4ff) : hex(0x5a6aa8), moonLane ? 0.45 : c.rng.range(0.08, 0.3));
            cairo_set_line_width(cr, c.rng.range(0.7, 1.5));
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }

    // The boat's reflection: the boat upside down, in slices that wobble.
    void reflection()
    {
        // The reflection is drawn to an offscreen surface the size of the canvas, then blurred and
        // copied back in slices.
        cairo_surface_t* refl = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
        cairo_t* rc = cairo_create(refl);
        // Translating then flipping maps y to 2 keel - y, so the keel line stays put and the boat
        // lands upside down below it.
        cairo_translate(rc, 0, 2 * keel);
        cairo_scale(rc, 1, -1);
        caique(rc, bx, keel, bl, true);
        cairo_destroy(rc);
        boxBlur(refl, 2);
        cairo_save(cr);
        // Three-pixel strips from the keel down, each shifted sideways by sin(y × 0.35) times an
        // amplitude growing from 2 by 0.05 per pixel; opacity falls from 0.45 at the keel to 0.135
        // at the bottom. Each strip's clip lives inside its own save and restore so the clips do
        // not accumulate.
        for (double y = keel; y < h; y += 3) {
            const double shift = std::sin(y * 0.35) * (2 + (y - keel) * 0.05);
            cairo_rectangle(cr, 0, y, w, 3);
            cairo_save(cr);
            cairo_clip(cr);
            cairo_set_source_surface(cr, refl, shift, 0);
            cairo_paint_with_alpha(cr, 0.45 * (1 - (y - keel) / (h - keel) * 0.7));
            cairo_restore(cr);
            cairo_new_path(cr);
        }
        cairo_restore(cr);
        cairo_surface_destroy(refl);
    }

    void boat()
    {
        caique(cr, bx, keel, bl, true);
        // A little wash along the waterline.
        for (int i = 0; i < 40; ++i) {
            // Short strokes along 2% to 85% of the boat's length, each end 2 to 6 below the keel
            // line.
            const double x = bx + c.rng.range(0.02, 0.85) * bl;
            cairo_move_to(cr, x - 8, keel + c.rng.range(2, 6));
            cairo_line_to(cr, x + 8, keel + c.rng.range(2, 6));
            color(cr, hex(0xaab8e8), 0.3);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    }

    void lettering() const
    {
        // The greeting sits in the sky at the upper right, 66% across and 14% down.
        greeting(cr, "Καλά Χριστούγεννα", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 42}, w * 0.66, h * 0.14, Ink::Gold);
    }
};

}  // namespace

void drawKaravaki(Canvas& c) { paint<Karavaki>(c); }

}  // namespace pictures
