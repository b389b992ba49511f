// The window's background: a calm winter night. Pictures travel over it and
// the red exit label stands near its lower right, so it keeps its detail
// small and that corner dark. Only the top-left 1007 x 715 pixels are seen.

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

struct Background : Scene {
    using Scene::Scene;

    static constexpr Edges edges{0, 0};

    const double seenH = 715;
    const double mx = c.w * 0.8, my = seenH * 0.17, mr = 36;

    // One range of hills: its line, its colours and the moonlight on it.
    struct Range {
        double base, amp, phase;
        int waves;
        Rgb top, bottom;
        double rim;
    };

    void layers()
    {
        sky();
        aurora();
        stars();
        moon();
        hills();
        labelCorner();
        foreground();
    }

    void sky()
    {
        fillSky(c, {{0, hex(0x02061a)}, {0.3, hex(0x081436)}, {0.58, hex(0x15265a)}, {0.72, hex(0x2a2f66)}, {0.8, hex(0x443a6e)},
                    {0.86, hex(0x2a2850)}, {1, hex(0x0e1430)}},
                c.h);
        // A faint warm haze low on the horizon, away from the exit label.
        glow(cr, c.w * 0.3, seenH * 0.9, c.w * 0.55, hex(0x6a3f5e), 0.35, CAIRO_OPERATOR_OVER);
    }

    // Aurora: soft curtains of light, blurred so they never draw the eye.
    void aurora()
    {
        blurred(cr, 7, 0.8, CAIRO_OPERATOR_ADD, [&](cairo_t* lc) {
            for (int band = 0; band < 3; ++band) {
                const double base = seenH * (0.30 + band * 0.06);
                const double phase = band * 1.9;
                for (double x = -20; x < c.w * 0.78; x += 2.0) {
                    const double t = x / c.w;
                    const double y = base + 38 * std::sin(t * 5.0 + phase) + 14 * std::sin(t * 13.0 + phase * 2);
                    const double strength = std::pow(std::max(0.0, std::sin(t * 4.2 + phase * 0.7 + 0.6)), 2) *
                                            (0.7 + 0.2 * std::sin(x * 0.021 + band) + 0.1 * std::sin(x * 0.057 + 2 * band)) * (1 - t * 0.9);
                    const double len = 90 + 70 * std::sin(t * 7 + band);
                    cairo_move_to(lc, x, y);
                    cairo_line_to(lc, x + 6, y - len);
                    source(lc, linear(x, y, x + 6, y - len, {{0, hex(0x3dffb0), 0.22 * strength}, {0.3, hex(0x2ee6c0), 0.14 * strength},
                                                              {1, hex(0x7a5cff), 0}}));
                    cairo_set_line_width(lc, 3.0);
                    cairo_stroke(lc);
                }
            }
        });
    }

    void stars()
    {
        starfield(c, 420, seenH * 0.8, 0.9);
    }

    // The moon, high on the right, with its halo and a few soft maria.
    void moon()
    {
        glow(cr, mx, my, mr * 7, hex(0x8fa6d8), 0.35);
        glow(cr, mx, my, mr * 2.5, hex(0xfff6dc), 0.35);
        cairo_arc(cr, mx, my, mr, 0, 2 * pi);
        source(cr, radial(mx - mr * 0.3, my - mr * 0.3, mr * 0.1, mx, my, mr, {{0, hex(0xfffdf2)}, {0.7, hex(0xf3ead0)}, {1, hex(0xd8cca8)}}));
        cairo_fill(cr);
        // The maria, as fractions of the moon's radius from its centre.
        const double spots[][3] = {{-0.3, -0.2, 0.32}, {0.25, -0.35, 0.22}, {0.1, 0.25, 0.3}, {-0.35, 0.35, 0.16}, {0.45, 0.1, 0.14}};
        std::vector<Mare> maria;
        for (const auto& m : spots) maria.push_back({mx + m[0] * mr, my + m[1] * mr, m[2] * mr});
        moonMaria(cr, mx, my, mr, maria, hex(0xa8a08a), 0.45);
    }

    // Three ranges of snowy hills, the nearest darkest.
    void hills()
    {
        const Range ranges[] = {
            {seenH * 0.80, 20, 0.4, 3, hex(0x5a6496), hex(0x2c3564), 0.5},
            {seenH * 0.87, 18, 2.1, 2, hex(0x3a4678), hex(0x1a2248), 0.35},
            {seenH * 0.955, 16, 4.0, 2, hex(0x26305a), hex(0x0c1028), 0.22},
        };
        for (int i = 0; i < 3; ++i) {
            const Range& g = ranges[i];
            hillPath(c, g.base, g.amp, g.phase, g.waves);
            source(cr, linear(0, g.base - g.amp, 0, g.base + 90, {{0, g.top}, {1, g.bottom}}));
            cairo_fill(cr);
            // Moonlight on the crests.
            blurred(cr, 3, g.rim, CAIRO_OPERATOR_ADD, [&](cairo_t* lc) {
                for (double x = 0; x <= c.w; x += 4) {
                    const double y = hillY(c, x, g.base, g.amp, g.phase, g.waves);
                    cairo_line_to(lc, x, y + 1.5);
                }
                color(lc, hex(0x9fb4e8), 0.6);
                cairo_set_line_width(lc, 3);
                cairo_stroke(lc);
            });
            // Firs along the crest of the two farther ranges.
            if (i < 2) crestFirs(i, g);
            // A hamlet on the middle range: a few warm windows far away.
            if (i == 1) hamlet(g);
        }
    }

    void crestFirs(int i, const Range& g)
    {
        const int firs = i == 0 ? 34 : 18;
        for (int k = 0; k < firs; ++k) {
            const double x = c.rng.uniform() * c.w;
            if (i == 1 && x > c.w * 0.78) continue;
            const double y = hillY(c, x, g.base, g.amp, g.phase, g.waves) + 4;
            pineSilhouette(c, x, y, (i == 0 ? 16 : 28) * c.rng.range(0.7, 1.3), darken(g.bottom, 0.35), 0.25);
        }
    }

    void hamlet(const Range& g)
    {
        for (int k = 0; k < 9; ++k) {
            const double x = c.w * 0.16 + k * 13 + c.rng.range(-3, 3);
            const double y = hillY(c, x, g.base, g.amp, g.phase, g.waves) + c.rng.range(6, 16);
            cairo_rectangle(cr, x - 5, y - 6, 10, 8);
            color(cr, hex(0x161c3a));
            cairo_fill(cr);
            cairo_move_to(cr, x - 7, y - 5);
            cairo_line_to(cr, x, y - 11);
            cairo_line_to(cr, x + 7, y - 5);
            color(cr, hex(0xb8c4e0), 0.8);
            cairo_fill(cr);
            if (k % 3 != 1) {
                cairo_rectangle(cr, x - 1.5, y - 3.5, 3, 3);
                color(cr, hex(0xffc66a));
                cairo_fill(cr);
                glow(cr, x, y - 2, 9, hex(0xffa040), 0.35);
            }
        }
    }

    // The exit label's corner sits in the shade of a stand of dark firs.
    void labelCorner()
    {
        glow(cr, 925, 656, 150, hex(0x02030a), 0.55, CAIRO_OPERATOR_OVER);
        for (int k = 0; k < 5; ++k) {
            const double x = 850 + k * 38 + c.rng.range(-8, 8);
            pineSilhouette(c, x, 705 + c.rng.range(0, 10), c.rng.range(70, 110), hex(0x070a18), 0.0);
        }
    }

    // Gentle snow, sparse so that it never looks busy.
    void foreground()
    {
        snowfall(c, 260, 0.6, 2.4, 0.55, 0, seenH);
        blurred(cr, 2, 0.7, CAIRO_OPERATOR_OVER, [&](cairo_t* lc) {
            Canvas layer{lc, c.w, c.h, Rng(c.rng.next())};
            snowfall(layer, 40, 2.5, 4.5, 0.5, 0, seenH);
        });
    }
};

}  // namespace

void drawBackground(Canvas& c) { paint<Background>(c); }

}  // namespace pictures
