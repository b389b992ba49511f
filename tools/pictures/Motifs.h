#pragma once

// What the scenes share: skies, stars, snow and hills (Sky.cpp), and the
// festive things and lamps drawn in several of them (Ornaments.cpp).

#include <cairo.h>

#include <initializer_list>
#include <span>

#include "tools/pictures/Paint.h"

namespace pictures {

void fillSky(Canvas& c, std::initializer_list<Stop> stops, double yEnd);

// Stars thinning out towards the horizon; a few bright ones get a glow.
void starfield(Canvas& c, int count, double yMax, double brightness = 1.0);

// A four-pointed twinkle with a soft core.
void sparkle(cairo_t* cr, double x, double y, double size, Rgb c, double a);

// Soft falling snow; flakes near the viewer are larger and more blurred.
void snowfall(Canvas& c, int count, double rMin, double rMax, double alphaMax, double yMin = 0, double yMax = -1);

// Out-of-focus lights behind a subject.
void bokeh(Canvas& c, int count, std::initializer_list<Rgb> palette, double rMin, double rMax, double alpha,
           double yMin = 0, double yMax = -1);

// A small full moon far off in a night sky, with its halo.
void moon(cairo_t* cr, double x, double y, double r, double halo, Rgb haloColour);

// A soft grey patch on a large moon's face, in pixels.
struct Mare {
    double x, y, r;
};

// The maria on the face of a moon centred on (x, y), kept inside its disk.
void moonMaria(cairo_t* cr, double x, double y, double r, std::span<const Mare> maria, Rgb tint, double alpha);

void vignette(Canvas& c, double strength, double inner = 0.45);

// A thin double gold rule inside the picture's edge, like a printed card.
void cardBorder(Canvas& c, double inset, double alpha = 0.9);

// A rolling line of hills across the picture, filled down to the bottom,
// and the height of that line at x.
void hillPath(Canvas& c, double baseY, double amp, double phase, int waves);
double hillY(Canvas& c, double x, double baseY, double amp, double phase, int waves);

// The ground in front, filled down to the bottom: its edge is one gentle
// curve from the left side at yLeft to the right side at yRight, drawn
// towards y1 and y2 on the way.
void groundPath(Canvas& c, double yLeft, double y1, double y2, double yRight);

// Glints on snow catching the light.
void snowGlints(Canvas& c, int count, double yMin, double yMax, double alpha);

void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points = 5, double rot = -pi / 2);

// A gold star with bevelled facets and a glow behind it.
void goldStar(cairo_t* cr, double cx, double cy, double r, double glowAlpha = 0.8);

void berry(cairo_t* cr, double x, double y, double r);

// A holly leaf from (x, y) along angle: spiky edges and a pale middle vein.
void hollyLeaf(cairo_t* cr, double x, double y, double len, double angle, Rgb base = hex(0x1d6b2e));
void hollySprig(cairo_t* cr, double x, double y, double scale, double angle);

// A fir twig along a curve, with needles on both sides pointing forward.
void firBranch(Canvas& c, double x0, double y0, double x1, double y1, double bend, double needleLen, int density,
               Rgb base = hex(0x1f5a34), double snow = 0.0);

// A glass bauble lit from the upper left, with a metal cap and a hook.
void bauble(Canvas& c, double cx, double cy, double r, Rgb base, int motif, double capAngle = 0);

// A satin bow: two loops, two tails and a knot.
void bow(cairo_t* cr, double cx, double cy, double s, Rgb base, double tilt = 0);

// A fir tree silhouette of stacked tiers, optionally dusted with snow.
void pineSilhouette(Canvas& c, double x, double baseY, double height, Rgb body, double snow);

// A candle flame with its halo, its foot at (x, y), leaning by lean.
void flame(cairo_t* cr, double x, double y, double hgt, double lean);

// How a street lamp looks: its iron post's colour, height and width, and
// its lamp, lit, at head above the foot of the post.
struct Lamp {
    Rgb iron;
    double height, width;
    double head, bulb, halo, haloAlpha;
};

// A street lamp standing at (x, foot).
void streetLamp(cairo_t* cr, double x, double foot, const Lamp& lamp);

// A pine cone of overlapping scales, centred on (x, y) along angle.
void pineCone(cairo_t* cr, double x, double y, double len, double angle);

// A small pine cone lying on its side, seen from afar: a wavering row of
// scales along x, each an ellipse of rx by ry turned by tilt.
struct LyingCone {
    int scales;
    double length, waver, rx, ry, tilt;
};
void lyingCone(cairo_t* cr, double x, double y, const LyingCone& cone);

// The crown of a pomegranate: the calyx's short tube and pointed sepals.
void pomegranateCrown(cairo_t* cr, double cx, double top, double r);

}  // namespace pictures
