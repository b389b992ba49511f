#pragma once

// The frame every scene is drawn in. A scene is a struct derived from Scene
// whose layers() draws its named layers in order, back to front (sky,
// ground, subject, foreground); it says how its edges are finished and may
// add its lettering, which goes on top of that finish.

#include <cairo.h>

#include "tools/pictures/Motifs.h"
#include "tools/pictures/Paint.h"

namespace pictures {

// What every layer draws with: the canvas (and its random generator), its
// cairo context and its size in pixels.
struct Scene {
    explicit Scene(Canvas& canvas) : c(canvas), cr(canvas.cr), w(canvas.w), h(canvas.h) {}

    Canvas& c;
    cairo_t* const cr;
    const double w, h;
};

// How a picture's edges are finished: it darkens towards them so that it
// sits on the window's background like a print (strength 0 leaves them
// alone), and some pictures add a gold rule inside the edge.
struct Edges {
    double vignette;
    double inner;
    bool goldRule = false;
};

template <class S>
void paint(Canvas& c)
{
    S scene(c);
    scene.layers();
    if (S::edges.vignette > 0) vignette(c, S::edges.vignette, S::edges.inner);
    if (S::edges.goldRule) cardBorder(c, 10, 0.8);
    if constexpr (requires { scene.lettering(); }) scene.lettering();
}

}  // namespace pictures
