// Element 14: glass ornaments hanging from a fir bough.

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

struct Ornaments : Scene {
    using Scene::Scene;

    // The scene's own code does not use the Edges values.
    static constexpr Edges edges{0.45, 0.55};

    void layers()
    {
        backdrop();
        hanging();
    }

    void backdrop()
    {
        source(cr, radial(w * 0.6, h * 0.55, 0, w * 0.6, h * 0.55, h * 0.8, {{0, hex(0x1a4a6a)}, {0.6, hex(0x0a2034)}, {1, hex(0x040a14)}}));
        cairo_paint(cr);
        // Each sparkle takes three draws from c.rng, in the same order as the arguments are
        // written. Changing the count of 30 shifts every later random value in the scene,
        // including the thread jitter.
        bokeh(c, 40, {hex(0xffd080), hex(0xfff0d0), hex(0x90c0ff)}, 10, 34, 0.35);
        for (int i = 0; i < 30; ++i) sparkle(cr, c.rng.uniform() * w, c.rng.uniform() * h, c.rng.range(3, 8), hex(0xfff0d0), 0.6);
    }

    void hanging()
    {
        // Positions are fractions of the picture size, and r is in pixels. The motif number is
        // passed straight to bauble.
        struct Hanging {
            double x, y, r;
            Rgb colour;
            int motif;
        };
        const Hanging balls[] = {
            {0.2, 0.5, 44, hex(0xc8102e), 1}, {0.47, 0.68, 62, hex(0xd4a020), 4}, {0.76, 0.46, 48, hex(0x1e4fb0), 3},
            {0.34, 0.83, 30, hex(0xb8c4d8), 2}, {0.88, 0.76, 34, hex(0x7a1a8a), 1},
        };
        // Threads first, then the bough over them, then the baubles.
        for (const Hanging& b : balls) {
            const double x = b.x * w, y = b.y * h;
            // Each thread starts at 0.1 of the height, with up to 6 of random sideways drift. It
            // ends at r*1.3 above the ball centre; for the first ball, with r 44, that is 57.2
            // above it.
            cairo_move_to(cr, x + c.rng.range(-6, 6), h * 0.1);
            cairo_line_to(cr, x, y - b.r - b.r * 0.3);
            source(cr, linear(0, 0, 0, y, {{0, hex(0xd8b050)}, {1, hex(0xfff0b0)}}));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
        // The two boughs overlap the thread tops at 0.02 to 0.15 of the height. Drawing them after
        // the threads hides where each thread begins.
        firBranch(c, -20, h * 0.06, w + 20, h * 0.1, -26, 26, 900, hex(0x1f5a34), 0.03);
        firBranch(c, w * 0.1, h * 0.02, w * 0.9, h * 0.15, 16, 22, 500, hex(0x1a5030), 0.03);
        pineCone(cr, w * 0.62, h * 0.12, 42, 0.4);
        hollySprig(cr, w * 0.3, h * 0.11, 0.7, 0.1);
        // The baubles come last so they sit over the lower ends of the threads.
        for (const Hanging& b : balls) bauble(c, b.x * w, b.y * h, b.r, b.colour, b.motif);
    }
};

}  // namespace

void drawOrnaments(Canvas& c) { paint<Ornaments>(c); }

}  // namespace pictures
