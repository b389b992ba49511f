// lumaret-genpictures: draws the card's background and its eighteen slideshow
// pictures with cairo and writes them as baseline JFIF files with libjpeg.
//
//     lumaret-genpictures <outdir> [file ...]
//
// The output is deterministic: every random choice comes from a seeded
// generator of our own, and the JPEG encoder runs with fixed settings. Each
// file is searched to the byte length planned for it in the card's design:
// the quality factor first, then the strength of a faint film grain, and as
// a last resort a fainter grain in one small dark corner of the picture.
// The grain is part of the look (it also keeps the gradients from banding),
// and it never rises above a few levels of 255.

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

// Angles throughout are in radians, with y growing downwards as in cairo, so an angle of pi/2
// points straight down and -pi/2 straight up.
constexpr double pi = std::numbers::pi;

// ---------------------------------------------------------------------------
// Colours, random numbers and the canvas
// ---------------------------------------------------------------------------

struct Rgb {
    // Each channel is a fraction from 0 to 1, the range cairo_set_source_rgba and the gradient
    // stops take.
    double r, g, b;
};

// Splits a 0xRRGGBB literal into three fractions. For example, 0xffb648 gives r = 255/255 = 1.0, g
// = 0xb6 = 182/255 ≈ 0.714 and b = 0x48 = 72/255 ≈ 0.282. Being constexpr, colours built from
// literals can be folded at compile time.
constexpr Rgb hex(std::uint32_t v)
{
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

// Linear interpolation per channel: t = 0 returns a, t = 1 returns b, and t = 0.25 moves a quarter
// of the way, so mixing black with white at 0.25 gives 0.25 in every channel.
Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Moves a colour towards white by the fraction t, so lighten(c, 0.25) keeps three quarters of c
// and adds a quarter of white.
Rgb lighten(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
// Moves a colour towards black by the fraction t, so darken(c, 0.6) keeps 40% of each channel.
Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

// SplitMix64: tiny, fast and the same on every platform, unlike the
// distributions of <random>, whose output the standard leaves open.
class Rng {
public:
    // The seed becomes the state as it is. The same seed always replays the same sequence, and
    // every scene consumes numbers in a fixed order, so adding, removing or reordering any random
    // call in a scene shifts every value drawn after it.
    explicit Rng(std::uint64_t seed) : state(seed) {}

    std::uint64_t next()
    {
        // The state advances by a fixed odd increment on each call, and the two multiply-xorshift
        // rounds below scramble it into the output.
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits and scales them by 2^-53, giving a double in [0, 1) that is exactly
    // representable. It never reaches 1, which the helpers below rely on.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // A value in [a, b). With a > b the interval simply runs backwards, which several callers use
    // harmlessly with symmetric ranges such as range(-8, 8).
    double range(double a, double b) { return a + (b - a) * uniform(); }
    // An integer from 0 to n - 1 for positive n, because uniform() stays below 1; below(2) gives 0
    // or 1 with equal odds.
    int below(int n) { return static_cast<int>(uniform() * n); }
    // True with probability p; chance(0.5) is a fair coin and chance(0.45) is true 45% of the
    // time.
    bool chance(double p) { return uniform() < p; }
    // An approximately normal deviate (Irwin-Hall), free of libm.
    double gauss()
    {
        // Twelve uniforms each have mean 1/2 and variance 1/12, so their sum has mean 6 and
        // variance exactly 1; subtracting 6 gives a deviate with mean 0 and standard deviation 1,
        // never beyond ±6.
        double s = 0;
        for (int i = 0; i < 12; ++i) s += uniform();
        return s - 6.0;
    }

private:
    // The only state; copying an Rng copies the position in the sequence.
    std::uint64_t state;
};

// What every scene function receives: the cairo context it draws into, the picture's width and
// height in pixels, and the picture's own generator. Scenes pass the Canvas by reference, so all
// their helpers advance one shared random stream.
struct Canvas {
    cairo_t* cr;
    double w, h;
    Rng rng;
};

// One output file: its name, pixel size, the density written into the JFIF header, the byte length
// the search aims for, the seed, the starting grain and the scene that draws it.
struct PicturePlan {
    // Also matched against the file names given on the command line to select which pictures to
    // build.
    const char* file;
    int width;
    int height;
    int dpi;
    std::size_t bytes;  // the length the card's design gives the file
    // Seeds the drawing generator directly, the grain field after an xor with a fixed constant,
    // and the trim patches as seed * 31 + attempt.
    std::uint64_t seed;
    double grain;       // the grain the picture is drawn with before the search
    // The scene function, called once per render with a fresh Canvas.
    void (*draw)(Canvas&);
};

// One colour stop; the alpha defaults to opaque, so most stop lists give only an offset and a
// colour.
struct Stop {
    double offset;
    Rgb color;
    double alpha = 1.0;
};

// Sets a solid source colour, opaque unless an alpha is given.
void color(cairo_t* cr, Rgb c, double a = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Adds the stops in list order and returns the same pattern, so creating a gradient and giving it
// stops fits in one expression. The caller still owns the pattern's reference and normally hands
// it to source(), which drops it.
cairo_pattern_t* withStops(cairo_pattern_t* p, std::initializer_list<Stop> stops)
{
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b, s.alpha);
    return p;
}

// A gradient along the line from (x0, y0) to (x1, y1); outside that span the end colours extend,
// cairo's default for linear gradients.
cairo_pattern_t* linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops)
{
    return withStops(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

// A gradient from the circle (x0, y0, r0) to the circle (x1, y1, r1); offsetting the first circle
// from the second gives the off-centre highlights used on spheres.
cairo_pattern_t* radial(double x0, double y0, double r0, double x1, double y1, double r1, std::initializer_list<Stop> stops)
{
    return withStops(cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops);
}

// Sets a pattern as the source and gives up our reference to it.
void source(cairo_t* cr, cairo_pattern_t* p)
{
    // cairo keeps its own reference to a source pattern, so dropping ours at once leaves the
    // pattern alive until the source is replaced. The pattern must not be used after this call.
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Builds a unit circle under a translate, rotate and scale. cairo fixes path points in device
// space as they are added, so the ellipse keeps its shape after the restore while later strokes
// use the restored matrix and their line width is not scaled. The new sub-path keeps the ellipse
// from joining to any previous point.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Four quarter arcs clockwise from the top right; cairo joins consecutive arcs with straight
// segments, which form the four edges. The radius must not exceed half the width or height.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

// A soft round light: a radial fall-off that is close to a Gaussian.
void glow(cairo_t* cr, double x, double y, double r, Rgb c, double a, cairo_operator_t op = CAIRO_OPERATOR_ADD)
{
    // Radial pattern from the centre to the disc's edge; the fill below covers exactly that disc.
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    for (int k = 0; k <= 10; ++k) {
        const double t = k / 10.0;
        // Eleven stops with alpha a·exp(-4.5t²)·(1 - t²). At t = 0 this is a; at t = 0.5 it is
        // a·0.325·0.75 ≈ 0.24a; at t = 1 it is 0, so the disc has no visible rim.
        cairo_pattern_add_color_stop_rgba(p, t, c.r, c.g, c.b, a * std::exp(-4.5 * t * t) * (1 - t * t));
    }
    cairo_save(cr);
    // The default ADD brightens what lies beneath, as light does; callers pass OVER to darken or
    // tint instead. The save and restore keep the operator and source from leaking to later
    // drawing.
    cairo_set_operator(cr, op);
    source(cr, p);
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Blur: three box passes approximate a Gaussian, on premultiplied ARGB.
// ---------------------------------------------------------------------------

void blurLine(std::uint8_t* p, std::ptrdiff_t step, int n, int r, std::vector<int>& buf)
{
    // The line is copied first because the outputs are written back into the same pixels that
    // later windows still have to read.
    buf.resize(static_cast<std::size_t>(n) * 4);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c) buf[static_cast<std::size_t>(i) * 4 + c] = p[i * step + c];
    // The window spans r pixels on each side plus the centre, so r = 2 averages five pixels.
    const int win = 2 * r + 1;
    for (int c = 0; c < 4; ++c) {
        // Indices beyond either end are clamped, so the edge pixel is repeated rather than black
        // being blended in from outside.
        auto at = [&](int i) { return buf[static_cast<std::size_t>(std::clamp(i, 0, n - 1)) * 4 + c]; };
        int sum = 0;
        // The first window, centred on pixel 0, includes r clamped copies of the first pixel.
        for (int i = -r; i <= r; ++i) sum += at(i);
        for (int i = 0; i < n; ++i) {
            // Rounded average: with r = 1 and values 10, 20, 30, the first window sums 10 + 10 +
            // 20 = 40 and (40 + 1) / 3 = 13.
            p[i * step + c] = static_cast<std::uint8_t>((sum + win / 2) / win);
            // Slides the window by one pixel: adds the pixel entering on the right and removes the
            // one leaving on the left, so each line costs O(n) whatever the radius.
            sum += at(i + r + 1) - at(i - r);
        }
    }
}

void boxBlur(cairo_surface_t* s, int r)
{
    // A rounded radius of 0 leaves the surface untouched.
    if (r < 1) return;
    // The surface is flushed before its bytes are read directly and marked dirty afterwards, so
    // cairo sees the direct changes.
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s);
    const int h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::uint8_t* d = cairo_image_surface_get_data(s);
    std::vector<int> buf;
    // Three passes of a box filter approximate a Gaussian. All four premultiplied channels are
    // blurred alike, so colour and alpha stay consistent with each other.
    for (int pass = 0; pass < 3; ++pass) {
        // Rows: neighbouring pixels are 4 bytes apart.
        for (int y = 0; y < h; ++y) blurLine(d + static_cast<std::ptrdiff_t>(y) * stride, 4, w, r, buf);
        // Columns: neighbouring pixels are one stride apart, starting at byte 4·x of the first
        // row.
        for (int x = 0; x < w; ++x) blurLine(d + x * 4, stride, h, r, buf);
    }
    cairo_surface_mark_dirty(s);
}

// Draws into a layer of the canvas' size, blurs it and composites it.
void blurred(cairo_t* cr, double radius, double alpha, cairo_operator_t op, const std::function<void(cairo_t*)>& draw)
{
    cairo_surface_t* target = cairo_get_target(cr);
    // The layer has the target's pixel size, so the target must be an image surface.
    const int w = cairo_image_surface_get_width(target);
    const int h = cairo_image_surface_get_height(target);
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* lc = cairo_create(layer);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The layer gets the caller's current transform, so the draw callback works in the same user
    // coordinates as the code around it.
    cairo_set_matrix(lc, &m);
    draw(lc);
    // Drawing is finished and its context is released before the layer's pixels are blurred.
    cairo_destroy(lc);
    // The blur works in whole pixels, so the radius is rounded: 3.8 becomes 4.
    boxBlur(layer, static_cast<int>(std::lround(radius)));
    cairo_save(cr);
    // With the identity matrix the layer, already in device pixels, lands exactly on the target
    // whatever transform the caller has set.
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, op);
    cairo_set_source_surface(cr, layer, 0, 0);
    // The alpha scales the whole blurred layer; the operator decides whether it lights (ADD) or
    // covers (OVER) the picture.
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    // Safe to drop here: the restore above has replaced the source, so cairo no longer holds the
    // layer.
    cairo_surface_destroy(layer);
}

// A blurred copy of a filled path, used for soft shadows.
void softShadow(cairo_t* cr, double radius, double alpha, const std::function<void(cairo_t*)>& path, Rgb c = {0, 0, 0})
{
    // Fills the caller's path in the shadow colour, black unless given, then blurs and composites
    // it with OVER, so a shadow only darkens.
    blurred(cr, radius, alpha, CAIRO_OPERATOR_OVER, [&](cairo_t* lc) {
        path(lc);
        color(lc, c);
        cairo_fill(lc);
    });
}

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

struct Font {
    // Family name, slant, weight and size in pixels, for cairo's simple font selection.
    const char* family;
    cairo_font_slant_t slant;
    cairo_font_weight_t weight;
    double size;
};

const Font serifTitle{"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 40};

// Font state belongs to each cairo context, so it has to be set again on every layer context that
// draws text.
void setFont(cairo_t* cr, const Font& f)
{
    cairo_select_font_face(cr, f.family, f.slant, f.weight);
    cairo_set_font_size(cr, f.size);
}

// Picks the face gradient, glow colour and outline of a greeting.
enum class Ink { Gold, Snow, Crimson };

// A greeting centred on cx: a soft shadow, a glow, a filled face and a thin
// outline, so that it reads on light and dark parts of a picture alike.
void greeting(cairo_t* cr, const char* text, Font f, double cx, double baseline, Ink ink, double glowAlpha = 0.5)
{
    setFont(cr, f);
    cairo_text_extents_t e;
    // Measures the ink so that the text can be centred and its gradient spanned from the top of
    // the tallest letter to the bottom of the lowest.
    cairo_text_extents(cr, text, &e);
    // Centres the ink box rather than the advance: for a width of 200, an x_bearing of 3 and cx =
    // 100, x = -3, so the ink runs from 0 to 200.
    const double x = cx - e.width / 2 - e.x_bearing;
    // y_bearing is negative, the distance from the baseline up to the top of the ink.
    const double top = baseline + e.y_bearing;
    const double bottom = top + e.height;
    // Sets the font on whichever context it is given, because a blurred layer's fresh context
    // starts with cairo's default font.
    auto path = [&](cairo_t* c, double dx, double dy) {
        setFont(c, f);
        cairo_move_to(c, x + dx, baseline + dy);
        cairo_text_path(c, text);
    };
    // The drop shadow is offset by 3% and 5% of the font size, filled and also stroked to thicken
    // it, then blurred; a size of 40 gives a radius of 40·0.07 + 1 = 3.8, which rounds to 4.
    blurred(cr, f.size * 0.07 + 1, 0.85, CAIRO_OPERATOR_OVER, [&](cairo_t* c) {
        path(c, f.size * 0.03, f.size * 0.05);
        cairo_set_line_width(c, f.size * 0.06);
        color(c, {0.02, 0.01, 0.03});
        cairo_fill_preserve(c);
        cairo_stroke(c);
    });
    // Snow glows blue; Gold and Crimson share a warm glow.
    Rgb glowColor = ink == Ink::Snow ? hex(0x9fc4ff) : hex(0xffb648);
    // A glow alpha of 0 skips the glow layer entirely.
    if (glowAlpha > 0)
        blurred(cr, f.size * 0.22, glowAlpha, CAIRO_OPERATOR_ADD, [&](cairo_t* c) {
            path(c, 0, 0);
            color(c, glowColor);
            cairo_fill(c);
        });
    // The face is drawn on the main context last, over its shadow and glow.
    path(cr, 0, 0);
    switch (ink) {
    case Ink::Gold:
        // Every gradient runs from the top to the bottom of the ink box, so the banding sits at
        // the same height within the letters whatever the font size.
        source(cr, linear(0, top, 0, bottom,
                          {{0, hex(0xfff6c8)}, {0.35, hex(0xf6d36a)}, {0.55, hex(0xc8901c)}, {0.78, hex(0xffe08a)}, {1, hex(0x9a6a12)}}));
        break;
    case Ink::Snow:
        source(cr, linear(0, top, 0, bottom, {{0, hex(0xffffff)}, {0.6, hex(0xeef4ff)}, {1, hex(0xb9cdf0)}}));
        break;
    case Ink::Crimson:
        source(cr, linear(0, top, 0, bottom, {{0, hex(0xe8283c)}, {0.5, hex(0xb40f22)}, {1, hex(0x6e0612)}}));
        break;
    }
    // The fill keeps the path so the same outline can be stroked.
    cairo_fill_preserve(cr);
    // The outline is 2.2% of the size but never thinner than 0.8 px.
    cairo_set_line_width(cr, std::max(0.8, f.size * 0.022));
    // A dark outline for Snow and Gold and a light, more opaque one for Crimson.
    color(cr, ink == Ink::Snow ? hex(0x5a74a8) : ink == Ink::Gold ? hex(0x5c3a06) : hex(0xf2c65a), ink == Ink::Crimson ? 0.9 : 0.6);
    cairo_stroke(cr);
}

// ---------------------------------------------------------------------------
// Shared elements of the scenes
// ---------------------------------------------------------------------------

void fillSky(Canvas& c, std::initializer_list<Stop> stops, double yEnd)
{
    // Paints the whole canvas; below yEnd the last stop's colour continues, so yEnd only sets
    // where the gradient ends.
    source(c.cr, linear(0, 0, 0, yEnd, stops));
    cairo_paint(c.cr);
}

// Stars thinning out towards the horizon; a few bright ones get a glow.
void starfield(Canvas& c, int count, double yMax, double brightness = 1.0)
{
    cairo_t* cr = c.cr;
    for (int i = 0; i < count; ++i) {
        // Each star consumes five random numbers in a fixed order, so changing the count shifts
        // every later draw in the scene.
        const double x = c.rng.uniform() * c.w;
        // Raising a uniform to the power 1.3 pushes stars towards the top, thinning them towards
        // yMax.
        const double y = std::pow(c.rng.uniform(), 1.3) * yMax;
        // The fade falls from 1 at the top to 0.15 at yMax.
        const double fade = 1.0 - 0.85 * (y / yMax);
        // The radius runs from 0.35 to 1.65, and cubing the uniform makes most stars small.
        const double r = 0.35 + std::pow(c.rng.uniform(), 3) * 1.3;
        const double a = brightness * fade * c.rng.range(0.35, 1.0);
        const double tint = c.rng.uniform();
        // About 20% warm, 25% blue and the remaining 55% white.
        Rgb col = tint < 0.2 ? hex(0xffe6c0) : tint < 0.45 ? hex(0xcfe0ff) : hex(0xffffff);
        color(cr, col, a);
        cairo_arc(cr, x, y, r, 0, 2 * pi);
        cairo_fill(cr);
        // A glow needs r > 1.2, i.e. a cubed uniform above 0.654, a uniform above about 0.868, so
        // roughly one star in eight gets a halo.
        if (r > 1.2) glow(cr, x, y, r * 6, col, 0.25 * a);
    }
}

// A four-pointed twinkle with a soft core.
void sparkle(cairo_t* cr, double x, double y, double size, Rgb c, double a)
{
    // A soft core under the rays, at 55% of the given alpha.
    glow(cr, x, y, size * 0.9, c, 0.55 * a);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    // Two passes draw the horizontal and vertical rays of the twinkle.
    for (int k = 0; k < 2; ++k) {
        const double ang = k * pi / 2 + pi / 4 * 0;
        const double dx = std::cos(ang), dy = std::sin(ang);
        const double nx = -dy, ny = dx;
        // A long thin diamond along the ray direction, 7% of the size wide on each side of the
        // centre.
        cairo_move_to(cr, x - dx * size, y - dy * size);
        cairo_line_to(cr, x + nx * size * 0.07, y + ny * size * 0.07);
        cairo_line_to(cr, x + dx * size, y + dy * size);
        cairo_line_to(cr, x - nx * size * 0.07, y - ny * size * 0.07);
        cairo_close_path(cr);
        // Each ray fades from a lightened centre to nothing at its tips.
        source(cr, radial(x, y, 0, x, y, size, {{0, lighten(c, 0.6), a}, {0.4, c, a * 0.6}, {1, c, 0}}));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

// Soft falling snow; flakes near the viewer are larger and more blurred.
void snowfall(Canvas& c, int count, double rMin, double rMax, double alphaMax, double yMin = 0, double yMax = -1)
{
    // A negative yMax stands for the canvas height, so callers can give only a top limit.
    if (yMax < 0) yMax = c.h;
    cairo_t* cr = c.cr;
    for (int i = 0; i < count; ++i) {
        const double x = c.rng.uniform() * c.w;
        const double y = c.rng.range(yMin, yMax);
        // Squaring a uniform biases most flakes towards the small end.
        const double t = std::pow(c.rng.uniform(), 2.2);
        const double r = rMin + (rMax - rMin) * t;
        // Larger flakes are up to 35% fainter, as if nearer and out of focus.
        const double a = alphaMax * c.rng.range(0.45, 1.0) * (1.0 - 0.35 * t);
        // The solid core shrinks from 55% of the radius for the smallest flake to 20% for the
        // largest, so big flakes look softer.
        const double hard = 0.55 - 0.35 * t;
        source(cr, radial(x, y, 0, x, y, r, {{0, {1, 1, 1}, a}, {hard, hex(0xf4f8ff), a * 0.85}, {1, hex(0xe8f0ff), 0}}));
        cairo_arc(cr, x, y, r, 0, 2 * pi);
        cairo_fill(cr);
    }
}

// Out-of-focus lights behind a subject.
void bokeh(Canvas& c, int count, std::initializer_list<Rgb> palette, double rMin, double rMax, double alpha,
           double yMin = 0, double yMax = -1)
{
    // As in snowfall, a negative yMax means the canvas height.
    if (yMax < 0) yMax = c.h;
    // The initializer list is copied into a vector so that a colour can be picked by index.
    std::vector<Rgb> colours(palette);
    cairo_t* cr = c.cr;
    // All discs go into one layer, blurred by 2 px and added, so overlapping lights brighten each
    // other.
    blurred(cr, 2, 1.0, CAIRO_OPERATOR_ADD, [&](cairo_t* lc) {
        for (int i = 0; i < count; ++i) {
            const double x = c.rng.uniform() * c.w;
            const double y = c.rng.range(yMin, yMax);
            const double r = c.rng.range(rMin, rMax);
            // Each colour of the list is equally likely.
            const Rgb col = colours[static_cast<std::size_t>(c.rng.below(static_cast<int>(colours.size())))];
            const double a = alpha * c.rng.range(0.3, 1.0);
            // A dimmer centre and a brighter rim near 93% of the radius, the look of an
            // out-of-focus light, fading to nothing at the edge.
            source(lc, radial(x, y, 0, x, y, r, {{0, col, a * 0.55}, {0.8, col, a * 0.7}, {0.93, lighten(col, 0.2), a}, {1, col, 0}}));
            cairo_arc(lc, x, y, r, 0, 2 * pi);
            cairo_fill(lc);
        }
    });
}

void vignette(Canvas& c, double strength, double inner = 0.45)
{
    // r is half the diagonal, the distance from the centre to a corner.
    const double cx = c.w / 2, cy = c.h / 2;
    const double r = std::hypot(cx, cy);
    // Clear out to inner·r, then darkening to the given strength at 1.05r. For 1024 x 768, r =
    // 640, so the ramp runs from 288 to 672 and a corner at 640 gets (640 - 288) / 384 ≈ 0.92 of
    // the strength.
    source(c.cr, radial(cx, cy, r * inner, cx, cy, r * 1.05, {{0, {0, 0, 0}, 0}, {1, {0, 0, 0}, strength}}));
    cairo_paint(c.cr);
}

// A thin double gold rule inside the picture's edge, like a printed card.
void cardBorder(Canvas& c, double inset, double alpha = 0.9)
{
    cairo_t* cr = c.cr;
    for (int k = 0; k < 2; ++k) {
        // Two rectangles, the second 5 px further in.
        const double d = inset + k * 5;
        cairo_rectangle(cr, d, d, c.w - 2 * d, c.h - 2 * d);
        source(cr, linear(0, 0, c.w, c.h, {{0, hex(0xfbe7a1), alpha}, {0.3, hex(0xc8962a), alpha}, {0.55, hex(0xffefb0), alpha},
                                            {0.8, hex(0xa87818), alpha}, {1, hex(0xf0d27a), alpha}}));
        // The outer rule is 2 px wide and the inner 0.9 px.
        cairo_set_line_width(cr, k == 0 ? 2.0 : 0.9);
        cairo_stroke(cr);
    }
}

void starPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points = 5, double rot = -pi / 2)
{
    // Twice as many vertices as points, alternating outer and inner radii, each pi/points further
    // round; the default rotation of -pi/2 puts the first tip straight up.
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

// A gold star with bevelled facets and a glow behind it.
void goldStar(cairo_t* cr, double cx, double cy, double r, double glowAlpha = 0.8)
{
    // A wide warm halo and a tighter pale one, both at 60% of the glow alpha.
    glow(cr, cx, cy, r * 4.0, hex(0xffc860), glowAlpha * 0.6);
    glow(cr, cx, cy, r * 1.8, hex(0xfff0c0), glowAlpha * 0.6);
    const double ri = r * 0.45;
    // Ten triangular facets, each from the centre to two neighbouring outline vertices.
    for (int i = 0; i < 10; ++i) {
        const double a0 = -pi / 2 + i * pi / 5;
        const double a1 = -pi / 2 + (i + 1) * pi / 5;
        const double r0 = (i % 2 == 0) ? r : ri;
        const double r1 = (i % 2 == 0) ? ri : r;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r0 * std::cos(a0), cy + r0 * std::sin(a0));
        cairo_line_to(cr, cx + r1 * std::cos(a1), cy + r1 * std::sin(a1));
        cairo_close_path(cr);
        // Each facet's shade follows the cosine of its mid-angle, so one side of the star is lit
        // and the opposite side is shaded.
        const double light = 0.5 + 0.5 * std::cos((a0 + a1) / 2 + 2.2);
        // Facets that start at a tip get an extra 0.35 towards the light colour, so each point
        // shows a lighter and a darker half, like a bevel.
        color(cr, mix(hex(0xb87a10), hex(0xfff3b8), (i % 2 == 0 ? 0.35 : 0.0) + 0.65 * light));
        cairo_fill(cr);
    }
}

void berry(cairo_t* cr, double x, double y, double r)
{
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    // The gradient's inner circle sits up and to the left, lighting the berry from there.
    source(cr, radial(x - r * 0.35, y - r * 0.4, r * 0.05, x, y, r,
                      {{0, hex(0xff9a8a)}, {0.25, hex(0xe0202a)}, {0.8, hex(0x9a0812)}, {1, hex(0x4a0208)}}));
    cairo_fill(cr);
    // A white specular dot at the same offset as the gradient's highlight.
    color(cr, {1, 1, 1}, 0.85);
    cairo_arc(cr, x - r * 0.35, y - r * 0.38, r * 0.18, 0, 2 * pi);
    cairo_fill(cr);
}

// A holly leaf from (x, y) along angle: spiky edges and a pale middle vein.
void hollyLeaf(cairo_t* cr, double x, double y, double len, double angle, Rgb base = hex(0x1d6b2e))
{
    // The leaf is drawn in a local frame running from (0, 0) along +x to len; the translate and
    // rotate place it, and the restore at the end undoes them.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The half-width is 24% of the length, and there are three spikes on each side.
    const double wd = len * 0.24;
    const int spikes = 3;
    cairo_move_to(cr, 0, 0);
    // The upper edge: three curves, each ending at a spike point that bulges most near the middle
    // of the leaf.
    for (int i = 1; i <= spikes; ++i) {
        const double x0 = len * (i - 0.5) / (spikes + 0.3), x1 = len * i / (spikes + 0.3);
        const double bulge = wd * std::sin(pi * x1 / len) + wd * 0.25;
        cairo_curve_to(cr, x0, -wd * 0.45, x0 + len * 0.05, -bulge * 0.7, x1, -bulge - wd * 0.25);
    }
    // The tip, closing onto the axis at x = len.
    cairo_curve_to(cr, len * 0.9, -wd * 0.35, len * 0.97, -wd * 0.1, len, 0);
    // The lower edge mirrors the upper one, walked back from the tip to the stem.
    for (int i = spikes; i >= 1; --i) {
        const double x1 = len * i / (spikes + 0.3), x0 = len * (i - 0.5) / (spikes + 0.3);
        const double bulge = wd * std::sin(pi * x1 / len) + wd * 0.25;
        if (i == spikes)
            cairo_curve_to(cr, len * 0.97, wd * 0.1, len * 0.9, wd * 0.35, x1, bulge + wd * 0.25);
        cairo_curve_to(cr, x0 + len * 0.05, bulge * 0.7, x0, wd * 0.45, i > 1 ? len * (i - 1) / (spikes + 0.3) : 0,
                       i > 1 ? wd * std::sin(pi * (len * (i - 1) / (spikes + 0.3)) / len) + wd * 0.5 : 0);
    }
    cairo_close_path(cr);
    // Lighter on the upper half and darker on the lower, so the leaf looks folded along its vein.
    source(cr, linear(0, -wd, 0, wd, {{0, lighten(base, 0.25)}, {0.45, base}, {0.55, darken(base, 0.2)}, {1, darken(base, 0.5)}}));
    cairo_fill_preserve(cr);
    color(cr, darken(base, 0.6), 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The midrib, a slightly curved pale stroke.
    cairo_move_to(cr, len * 0.02, 0);
    cairo_curve_to(cr, len * 0.4, -wd * 0.05, len * 0.7, -wd * 0.02, len * 0.95, 0);
    color(cr, lighten(base, 0.55), 0.7);
    cairo_set_line_width(cr, std::max(0.8, len * 0.018));
    cairo_stroke(cr);
    // A faint white sheen on the upper half.
    source(cr, radial(len * 0.35, -wd * 0.4, 0, len * 0.35, -wd * 0.4, len * 0.35, {{0, {1, 1, 1}, 0.28}, {1, {1, 1, 1}, 0}}));
    cairo_arc(cr, len * 0.35, -wd * 0.4, len * 0.35, 0, 2 * pi);
    cairo_fill(cr);
    cairo_restore(cr);
}

void hollySprig(cairo_t* cr, double x, double y, double scale, double angle)
{
    // Three leaves from one point at different angles and lengths, the third pointing roughly the
    // opposite way.
    hollyLeaf(cr, x, y, 60 * scale, angle - 0.55);
    hollyLeaf(cr, x, y, 58 * scale, angle + 0.6, hex(0x17602a));
    hollyLeaf(cr, x, y, 52 * scale, angle + pi + 0.1, hex(0x206f33));
    // Three berries 7·scale apart, the middle one raised by 6·scale.
    for (int i = 0; i < 3; ++i) berry(cr, x + (i - 1) * 7 * scale, y - (i == 1 ? 6 : 0) * scale, 6.5 * scale);
}

// A fir twig along a curve, with needles on both sides pointing forward.
void firBranch(Canvas& c, double x0, double y0, double x1, double y1, double bend, double needleLen, int density,
               Rgb base = hex(0x1f5a34), double snow = 0.0)
{
    cairo_t* cr = c.cr;
    // The twig is a quadratic Bézier whose control point sits at the midpoint, pushed sideways
    // along the chord's normal by bend pixels.
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::hypot(dx, dy);
    const double nx = -dy / len, ny = dx / len;
    const double cxp = mx + nx * bend, cyp = my + ny * bend;
    // Returns the point and the unit tangent at parameter t, so needles and snow can be placed
    // along the curve.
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
    // A quadratic drawn as a cubic: control points two thirds of the way from each end towards the
    // quadratic control point give exactly the same curve.
    cairo_curve_to(cr, x0 + (cxp - x0) * 2 / 3, y0 + (cyp - y0) * 2 / 3, x1 + (cxp - x1) * 2 / 3, y1 + (cyp - y1) * 2 / 3, x1, y1);
    color(cr, hex(0x4a3320));
    // The stem is at least 1.5 px wide.
    cairo_set_line_width(cr, std::max(1.5, needleLen * 0.16));
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Three layers: dark needles first, then mid-tone, then light ones on top, so the lightest lie
    // in front.
    for (int layer = 0; layer < 3; ++layer) {
        for (int i = 0; i < density; ++i) {
            const double t = c.rng.uniform();
            double px, py, tx, ty;
            point(t, px, py, tx, ty);
            // A needle goes to either side of the twig with equal odds.
            const double side = c.rng.chance(0.5) ? 1.0 : -1.0;
            const double spread = c.rng.range(0.45, 1.1) * side;
            // The needle leaves at the tangent angle plus 0.45 to 1.1 radians to one side, so it
            // points forward along the twig.
            const double ang = std::atan2(ty, tx) + spread;
            // Length tapers at both ends: the factor is about 0.62 at t = 0, reaches 1.0 near t =
            // 0.39, and falls to 0.55 at t = 1.
            const double l = needleLen * c.rng.range(0.7, 1.1) * (0.55 + 0.45 * std::sin(pi * std::min(1.0, t * 1.15 + 0.05)));
            cairo_move_to(cr, px, py);
            cairo_line_to(cr, px + std::cos(ang) * l, py + std::sin(ang) * l);
            const double shade = layer == 0 ? -0.35 : layer == 1 ? 0.0 : 0.3;
            // The back layer is darkened by 0.35, the middle one keeps the base colour, and the
            // front layer is lightened by a random amount up to 0.3.
            Rgb col = shade < 0 ? darken(base, -shade) : lighten(base, shade * c.rng.uniform());
            color(cr, col, 0.95);
            cairo_set_line_width(cr, needleLen * 0.085 + 0.5);
            cairo_stroke(cr);
        }
    }
    // Snow clumps number density·snow, so 260 needles per layer at 0.25 give 65 clumps.
    if (snow > 0) {
        for (int i = 0; i < static_cast<int>(density * snow); ++i) {
            double px, py, tx, ty;
            point(c.rng.uniform(), px, py, tx, ty);
            const double r = needleLen * c.rng.range(0.15, 0.35);
            // Each clump sits 0.4r above its point on the twig, so it rests on top.
            source(cr, radial(px, py - r * 0.4, 0, px, py - r * 0.4, r, {{0, {1, 1, 1}, 0.95}, {0.7, hex(0xe4ecf8), 0.8}, {1, hex(0xe4ecf8), 0}}));
            cairo_arc(cr, px, py - r * 0.4, r, 0, 2 * pi);
            cairo_fill(cr);
        }
    }
}

// A glass bauble lit from the upper left, with a metal cap and a hook.
void bauble(Canvas& c, double cx, double cy, double r, Rgb base, int motif, double capAngle = 0)
{
    cairo_t* cr = c.cr;
    // A blurred shadow offset down and to the right of the sphere.
    softShadow(cr, r * 0.25, 0.45, [&](cairo_t* lc) { cairo_arc(lc, cx + r * 0.12, cy + r * 0.18, r * 0.98, 0, 2 * pi); });
    cairo_save(cr);
    // The sphere is filled and then used as the clip, so every motif and reflection drawn after it
    // stays inside; the restore below removes the clip.
    cairo_arc(cr, cx, cy, r, 0, 2 * pi);
    source(cr, radial(cx - r * 0.35, cy - r * 0.4, r * 0.05, cx, cy, r * 1.02,
                      {{0, lighten(base, 0.65)}, {0.25, lighten(base, 0.2)}, {0.65, base}, {1, darken(base, 0.6)}}));
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    Rgb gold = hex(0xf2c14e);
    // Motifs 1 to 4 are decorated; any other value leaves the glass plain.
    switch (motif) {
    case 1:  // a gold band with a row of dots
        // Two ellipses 0.1r apart filled with the even-odd rule leave only the thin crescent
        // between them, a band seen slightly from above.
        ellipsePath(cr, cx, cy + r * 0.05, r * 1.05, r * 0.32);
        ellipsePath(cr, cx, cy - r * 0.05, r * 1.05, r * 0.32);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        source(cr, linear(cx - r, 0, cx + r, 0, {{0, hex(0x7a5210)}, {0.35, hex(0xffe9a0)}, {0.6, gold}, {1, hex(0x5a3a08)}}));
        cairo_fill(cr);
        // Back to the default winding rule before the dots.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        for (int i = -4; i <= 4; ++i) {
            const double px = cx + i * r * 0.22;
            // Each dot sits on the lower ellipse's edge: y = cy + 0.33r·sqrt(1 - ((px - cx) /
            // 1.05r)²).
            const double py = cy + r * 0.33 * std::sqrt(std::max(0.0, 1 - std::pow((px - cx) / (r * 1.05), 2))) + r * 0.0;
            color(cr, gold, 0.9);
            cairo_arc(cr, px, py - r * 0.02, r * 0.045, 0, 2 * pi);
            cairo_fill(cr);
        }
        break;
    case 2:  // glitter
        // The number of glitter points grows with the area: r = 13 gives 84 points and r = 62
        // gives 1922.
        for (int i = 0; i < static_cast<int>(r * r * 0.5); ++i) {
            // The square root spreads points evenly over the disc's area rather than crowding its
            // centre.
            const double a = c.rng.uniform() * 2 * pi, d = std::sqrt(c.rng.uniform()) * r;
            const double px = cx + std::cos(a) * d, py = cy + std::sin(a) * d;
            // Points near the upper-left highlight are brighter.
            const double lit = 0.3 + 0.7 * std::max(0.0, 1 - std::hypot(px - (cx - r * 0.3), py - (cy - r * 0.35)) / (r * 1.4));
            color(cr, lighten(base, 0.7), lit * c.rng.range(0.2, 0.9));
            cairo_arc(cr, px, py, c.rng.range(0.3, 0.9), 0, 2 * pi);
            cairo_fill(cr);
        }
        break;
    case 3:  // curved stripes, as if painted round the sphere
        // Seven stripes bowed outwards; they thin towards the sides and alternate between a pale
        // tint and gold.
        for (int i = -3; i <= 3; ++i) {
            const double k = i / 3.5;
            cairo_move_to(cr, cx + k * r * 0.6, cy - r);
            cairo_curve_to(cr, cx + k * r * 1.25, cy - r * 0.3, cx + k * r * 1.25, cy + r * 0.3, cx + k * r * 0.6, cy + r);
            cairo_set_line_width(cr, r * 0.09 * (1 - std::fabs(k) * 0.6));
            color(cr, i % 2 == 0 ? lighten(base, 0.75) : gold, 0.75);
            cairo_stroke(cr);
        }
        break;
    case 4: {  // a painted snowflake
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The flake sits just below centre and its vertical reach is squashed to 92%, as if
        // painted on a curved surface.
        const double fx = cx + r * 0.05, fy = cy + r * 0.08, fr = r * 0.48;
        for (int i = 0; i < 6; ++i) {
            const double a = i * pi / 3;
            const double ex = fx + std::cos(a) * fr, ey = fy + std::sin(a) * fr * 0.92;
            cairo_move_to(cr, fx, fy);
            cairo_line_to(cr, ex, ey);
            // Two side ticks at 60% of each arm, 0.8 radians to either side.
            for (int s = -1; s <= 1; s += 2) {
                const double mx = fx + std::cos(a) * fr * 0.6, my = fy + std::sin(a) * fr * 0.6 * 0.92;
                cairo_move_to(cr, mx, my);
                cairo_line_to(cr, mx + std::cos(a + s * 0.8) * fr * 0.3, my + std::sin(a + s * 0.8) * fr * 0.3);
            }
        }
        cairo_set_line_width(cr, r * 0.06);
        color(cr, {1, 1, 1}, 0.85);
        cairo_stroke(cr);
        break;
    }
    default:
        break;
    }
    // Rim light from the room and the window reflection.
    source(cr, radial(cx + r * 0.4, cy + r * 0.5, r * 0.1, cx + r * 0.3, cy + r * 0.4, r * 0.9,
                      {{0, lighten(base, 0.4), 0.35}, {1, lighten(base, 0.4), 0}}));
    cairo_paint(cr);
    // The window reflection: a small tilted ellipse on the upper left with a bright dot in it.
    ellipsePath(cr, cx - r * 0.38, cy - r * 0.42, r * 0.28, r * 0.18, -0.6);
    source(cr, radial(cx - r * 0.38, cy - r * 0.42, 0, cx - r * 0.38, cy - r * 0.42, r * 0.3, {{0, {1, 1, 1}, 0.9}, {1, {1, 1, 1}, 0}}));
    cairo_fill(cr);
    color(cr, {1, 1, 1}, 0.95);
    cairo_arc(cr, cx - r * 0.45, cy - r * 0.48, r * 0.06, 0, 2 * pi);
    cairo_fill(cr);
    cairo_restore(cr);
    // Cap and hook.
    cairo_save(cr);
    // The cap is drawn in a frame centred on the bauble and turned by capAngle, so it stays on top
    // of the sphere when tilted.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, capAngle);
    const double cw = r * 0.32, ch = r * 0.22;
    // The cap overlaps the top of the sphere by a quarter of its height.
    cairo_rectangle(cr, -cw / 2, -r - ch * 0.75, cw, ch);
    source(cr, linear(-cw / 2, 0, cw / 2, 0, {{0, hex(0x6e4c10)}, {0.3, hex(0xfff0b0)}, {0.55, hex(0xd4a53a)}, {1, hex(0x5a3a08)}}));
    cairo_fill(cr);
    // Three grooves across the cap.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -cw / 2, -r - ch * 0.75 + ch * (0.25 + i * 0.25));
        cairo_line_to(cr, cw / 2, -r - ch * 0.75 + ch * (0.25 + i * 0.25));
    }
    color(cr, hex(0x4a3006), 0.5);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // The hook ring sits just above the cap.
    cairo_arc(cr, 0, -r - ch * 0.75 - r * 0.06, r * 0.08, 0, 2 * pi);
    color(cr, hex(0xb8902a));
    cairo_set_line_width(cr, std::max(1.0, r * 0.035));
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A satin bow: two loops, two tails and a knot.
void bow(cairo_t* cr, double cx, double cy, double s, Rgb base, double tilt = 0)
{
    cairo_save(cr);
    // The bow is modelled in units about 100 wide and then scaled by s.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, s, s);
    // A diagonal satin gradient; each part passes its own span so the sheen follows that part.
    auto satin = [&](double x0, double x1) {
        return linear(x0, -20, x1, 20, {{0, darken(base, 0.45)}, {0.3, lighten(base, 0.35)}, {0.5, base}, {0.75, lighten(base, 0.15)}, {1, darken(base, 0.5)}});
    };
    // Tails.
    for (int side = -1; side <= 1; side += 2) {
        // Tails first, so the loops and knot cover their roots.
        cairo_move_to(cr, side * 4, 4);
        cairo_curve_to(cr, side * 14, 22, side * 10, 40, side * 24, 58);
        cairo_line_to(cr, side * 30, 50);
        cairo_line_to(cr, side * 36, 60);
        cairo_curve_to(cr, side * 26, 40, side * 28, 20, side * 10, 2);
        cairo_close_path(cr);
        source(cr, satin(0, side * 34.0));
        cairo_fill_preserve(cr);
        color(cr, darken(base, 0.6), 0.5);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // Loops.
    for (int side = -1; side <= 1; side += 2) {
        // Each loop is a closed teardrop from the knot, outwards and back.
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, side * 18, -34, side * 52, -30, side * 50, -6);
        cairo_curve_to(cr, side * 48, 12, side * 20, 14, 0, 0);
        cairo_close_path(cr);
        source(cr, satin(0, side * 50.0));
        cairo_fill_preserve(cr);
        color(cr, darken(base, 0.6), 0.6);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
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
    // The knot goes last, on top of the loops and tails.
    roundedRect(cr, -8, -8, 16, 15, 4);
    source(cr, satin(-8, 8));
    cairo_fill_preserve(cr);
    color(cr, darken(base, 0.6), 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A fir tree silhouette of stacked tiers, optionally dusted with snow.
void pineSilhouette(Canvas& c, double x, double baseY, double height, Rgb body, double snow)
{
    cairo_t* cr = c.cr;
    // Four or five tiers; this and the width below always consume two random numbers before any
    // drawing.
    const int tiers = 4 + c.rng.below(2);
    const double width = height * c.rng.range(0.42, 0.55);
    // The trunk, 5% of the height wide, partly hidden by the lowest tier.
    cairo_rectangle(cr, x - height * 0.025, baseY - height * 0.12, height * 0.05, height * 0.13);
    color(cr, darken(body, 0.3));
    cairo_fill(cr);
    for (int i = 0; i < tiers; ++i) {
        const double t0 = static_cast<double>(i) / tiers, t1 = static_cast<double>(i + 1) / tiers;
        // Tier tops step down from the crown and each bottom lies below the next tier's top, so
        // the tiers overlap; the last tier ends 6% of the height above baseY.
        const double top = baseY - height + height * 0.9 * t0 * 0.92;
        const double bot = baseY - height * 0.1 - height * 0.9 * (1 - t1) + height * 0.04;
        // Tier half-width grows from 30% to 100% of half the tree's width.
        const double hw = width / 2 * (0.3 + 0.7 * t1);
        cairo_move_to(cr, x, top);
        cairo_curve_to(cr, x + hw * 0.3, top + (bot - top) * 0.4, x + hw * 0.8, bot - (bot - top) * 0.1, x + hw, bot);
        cairo_curve_to(cr, x + hw * 0.5, bot - (bot - top) * 0.12, x - hw * 0.5, bot - (bot - top) * 0.12, x - hw, bot);
        cairo_curve_to(cr, x - hw * 0.8, bot - (bot - top) * 0.1, x - hw * 0.3, top + (bot - top) * 0.4, x, top);
        cairo_close_path(cr);
        color(cr, body);
        cairo_fill(cr);
        // Snow is a crescent along each tier's lower edge and a streak down from its top, both at
        // the given alpha.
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

// A rolling line of hills across the picture, filled down to the bottom.
void hillPath(Canvas& c, double baseY, double amp, double phase, int waves)
{
    cairo_t* cr = c.cr;
    // 65 points across the width, built from three sine waves.
    const int steps = 64;
    // The path starts and ends 2 px outside the bottom corners so the fill leaves no gap at the
    // edges.
    cairo_move_to(cr, -2, c.h + 2);
    for (int i = 0; i <= steps; ++i) {
        const double x = c.w * i / steps;
        const double t = static_cast<double>(i) / steps;
        const double y = baseY + amp * (std::sin(t * pi * waves + phase) * 0.6 + std::sin(t * pi * waves * 2.3 + phase * 1.7) * 0.25 +
                                        std::sin(t * pi * waves * 5.1 + phase * 0.3) * 0.08);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, c.w + 2, c.h + 2);
    cairo_close_path(cr);
}

// The same formula as hillPath, evaluated at one x; the two must stay identical so that things
// placed with hillY stand on the drawn crest.
double hillY(Canvas& c, double x, double baseY, double amp, double phase, int waves)
{
    const double t = x / c.w;
    return baseY + amp * (std::sin(t * pi * waves + phase) * 0.6 + std::sin(t * pi * waves * 2.3 + phase * 1.7) * 0.25 +
                          std::sin(t * pi * waves * 5.1 + phase * 0.3) * 0.08);
}

// Glints on snow catching the light.
void snowGlints(Canvas& c, int count, double yMin, double yMax, double alpha)
{
    // Small white dots scattered between yMin and yMax.
    for (int i = 0; i < count; ++i) {
        const double x = c.rng.uniform() * c.w, y = c.rng.range(yMin, yMax);
        color(c.cr, {1, 1, 1}, alpha * c.rng.range(0.3, 1.0));
        cairo_arc(c.cr, x, y, c.rng.range(0.4, 1.1), 0, 2 * pi);
        cairo_fill(c.cr);
    }
}

// ---------------------------------------------------------------------------
// The window's background: a calm winter night. Pictures travel over it and
// the red exit label stands near its lower right, so it keeps its detail
// small and that corner dark. Only the top-left 1007 x 715 pixels are seen.
// ---------------------------------------------------------------------------

void drawBackground(Canvas& c)
{
    cairo_t* cr = c.cr;
    // Only 715 rows are seen, so heights are laid out against that rather than the canvas height.
    const double seenH = 715;
    // The sky runs down to the full canvas height.
    fillSky(c, {{0, hex(0x02061a)}, {0.3, hex(0x081436)}, {0.58, hex(0x15265a)}, {0.72, hex(0x2a2f66)}, {0.8, hex(0x443a6e)},
                {0.86, hex(0x2a2850)}, {1, hex(0x0e1430)}},
            c.h);
    // A faint warm haze low on the horizon, away from the exit label.
    glow(cr, c.w * 0.3, seenH * 0.9, c.w * 0.55, hex(0x6a3f5e), 0.35, CAIRO_OPERATOR_OVER);

    // Aurora: soft curtains of light, blurred so they never draw the eye.
    blurred(cr, 7, 0.8, CAIRO_OPERATOR_ADD, [&](cairo_t* lc) {
        // Three bands, each a run of short slanted strokes 2 px apart from x = -20 to 78% of the
        // width.
        for (int band = 0; band < 3; ++band) {
            const double base = seenH * (0.30 + band * 0.06);
            const double phase = band * 1.9;
            for (double x = -20; x < c.w * 0.78; x += 2.0) {
                const double t = x / c.w;
                const double y = base + 38 * std::sin(t * 5.0 + phase) + 14 * std::sin(t * 13.0 + phase * 2);
                // The squared and clipped sine leaves gaps between curtains, and the last factor
                // fades them towards the right.
                const double strength = std::pow(std::max(0.0, std::sin(t * 4.2 + phase * 0.7 + 0.6)), 2) *
                                        (0.7 + 0.2 * std::sin(x * 0.021 + band) + 0.1 * std::sin(x * 0.057 + 2 * band)) * (1 - t * 0.9);
                const double len = 90 + 70 * std::sin(t * 7 + band);
                cairo_move_to(lc, x, y);
                // Strokes rise from the band's line, each ending 6 px to the right.
                cairo_line_to(lc, x + 6, y - len);
                source(lc, linear(x, y, x + 6, y - len, {{0, hex(0x3dffb0), 0.22 * strength}, {0.3, hex(0x2ee6c0), 0.14 * strength},
                                                          {1, hex(0x7a5cff), 0}}));
                cairo_set_line_width(lc, 3.0);
                cairo_stroke(lc);
            }
        }
    });

    // 420 stars over the top 80% of the seen area.
    starfield(c, 420, seenH * 0.8, 0.9);

    // The moon, high on the right, with its halo and a few soft maria.
    const double mx = c.w * 0.8, my = seenH * 0.17, mr = 36;
    // A wide blue halo and a tighter warm one.
    glow(cr, mx, my, mr * 7, hex(0x8fa6d8), 0.35);
    glow(cr, mx, my, mr * 2.5, hex(0xfff6dc), 0.35);
    cairo_arc(cr, mx, my, mr, 0, 2 * pi);
    source(cr, radial(mx - mr * 0.3, my - mr * 0.3, mr * 0.1, mx, my, mr, {{0, hex(0xfffdf2)}, {0.7, hex(0xf3ead0)}, {1, hex(0xd8cca8)}}));
    cairo_fill(cr);
    // The maria are clipped to the moon's disc so their soft edges stay inside it.
    cairo_save(cr);
    cairo_arc(cr, mx, my, mr, 0, 2 * pi);
    cairo_clip(cr);
    // Each entry is an x offset, a y offset and a radius, all as fractions of the moon's radius.
    const double maria[][3] = {{-0.3, -0.2, 0.32}, {0.25, -0.35, 0.22}, {0.1, 0.25, 0.3}, {-0.35, 0.35, 0.16}, {0.45, 0.1, 0.14}};
    for (const auto& m : maria) {
        const double x = mx + m[0] * mr, y = my + m[1] * mr, r = m[2] * mr;
        source(cr, radial(x, y, 0, x, y, r, {{0, hex(0xa8a08a), 0.45}, {1, hex(0xa8a08a), 0}}));
        cairo_arc(cr, x, y, r, 0, 2 * pi);
        cairo_fill(cr);
    }
    cairo_restore(cr);

    // Three ranges of snowy hills, the nearest darkest.
    struct Range {
        // A range's base height, wave amplitude, phase and wave count, its top and bottom colours,
        // and the alpha of the moonlight on its crest.
        double base, amp, phase;
        int waves;
        Rgb top, bottom;
        double rim;
    };
    // Farthest first, so each nearer range covers the one behind.
    const Range ranges[] = {
        {seenH * 0.80, 20, 0.4, 3, hex(0x5a6496), hex(0x2c3564), 0.5},
        {seenH * 0.87, 18, 2.1, 2, hex(0x3a4678), hex(0x1a2248), 0.35},
        {seenH * 0.955, 16, 4.0, 2, hex(0x26305a), hex(0x0c1028), 0.22},
    };
    for (int i = 0; i < 3; ++i) {
        const Range& g = ranges[i];
        hillPath(c, g.base, g.amp, g.phase, g.waves);
        // The gradient spans from the highest crest to 90 px below the base.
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
        if (i < 2) {
            const int firs = i == 0 ? 34 : 18;
            for (int k = 0; k < firs; ++k) {
                const double x = c.rng.uniform() * c.w;
                // Keeps the right 22% of the middle range clear; the random x is still drawn, so
                // the sequence is the same either way.
                if (i == 1 && x > c.w * 0.78) continue;
                const double y = hillY(c, x, g.base, g.amp, g.phase, g.waves) + 4;
                pineSilhouette(c, x, y, (i == 0 ? 16 : 28) * c.rng.range(0.7, 1.3), darken(g.bottom, 0.35), 0.25);
            }
        }
        // A hamlet on the middle range: a few warm windows far away.
        if (i == 1) {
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
                // Houses with k % 3 == 1 stay dark, so 6 of the 9 windows are lit.
                if (k % 3 != 1) {
                    cairo_rectangle(cr, x - 1.5, y - 3.5, 3, 3);
                    color(cr, hex(0xffc66a));
                    cairo_fill(cr);
                    glow(cr, x, y - 2, 9, hex(0xffa040), 0.35);
                }
            }
        }
    }

    // The exit label's corner sits in the shade of a stand of dark firs.
    glow(cr, 925, 656, 150, hex(0x02030a), 0.55, CAIRO_OPERATOR_OVER);
    // Five dark firs, 38 px apart from x = 850, standing 705 to 715 px down and without snow.
    for (int k = 0; k < 5; ++k) {
        const double x = 850 + k * 38 + c.rng.range(-8, 8);
        pineSilhouette(c, x, 705 + c.rng.range(0, 10), c.rng.range(70, 110), hex(0x070a18), 0.0);
    }

    // Gentle snow, sparse so that it never looks busy.
    snowfall(c, 260, 0.6, 2.4, 0.55, 0, seenH);
    // The nearer flakes get a Canvas of their own on the blurred layer, seeded from the scene's
    // generator. That advances the scene's stream by one draw, whatever the layer consumes.
    blurred(cr, 2, 0.7, CAIRO_OPERATOR_OVER, [&](cairo_t* lc) {
        Canvas layer{lc, c.w, c.h, Rng(c.rng.next())};
        snowfall(layer, 40, 2.5, 4.5, 0.5, 0, seenH);
    });
}
// ---------------------------------------------------------------------------
// Element 0: a decorated fir in a snowy square, crowned with a star.
// ---------------------------------------------------------------------------

void tierPath(cairo_t* cr, double cx, double apexY, double baseY, double hw, int scallops)
{
    // The left and right sides are curves from the apex to just past the base corners; the
    // scallops run back from right to left across the base.
    const double hgt = baseY - apexY;
    cairo_move_to(cr, cx, apexY);
    cairo_curve_to(cr, cx + hw * 0.22, apexY + hgt * 0.35, cx + hw * 0.72, baseY - hgt * 0.2, cx + hw * 1.02, baseY + hgt * 0.02);
    for (int k = 0; k < scallops; ++k) {
        const double x0 = cx + hw - 2 * hw * k / scallops;
        const double x1 = cx + hw - 2 * hw * (k + 1) / scallops;
        // Base points drop by up to 7% of the tier height at the centre, falling to 0 at the
        // edges.
        const double y1 = baseY + hgt * 0.07 * (1 - std::pow(std::fabs(x1 - cx) / hw, 2));
        const double y0 = baseY + hgt * 0.07 * (1 - std::pow(std::fabs(x0 - cx) / hw, 2));
        // Control points are 12% of the height above the base, so each segment arches up and the
        // points between segments hang down like branch tips.
        cairo_curve_to(cr, x0 - (x0 - x1) * 0.3, y0 - hgt * 0.12, x1 + (x0 - x1) * 0.3, y1 - hgt * 0.12, x1, y1);
    }
    cairo_curve_to(cr, cx - hw * 0.72, baseY - hgt * 0.2, cx - hw * 0.22, apexY + hgt * 0.35, cx, apexY);
    cairo_close_path(cr);
}

void drawTree(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h, cx = w / 2;
    // The sky gradient ends at 75% of the height, just below the horizon.
    fillSky(c, {{0, hex(0x040a1e)}, {0.45, hex(0x0e1f4a)}, {0.72, hex(0x23336a)}, {1, hex(0x3a3a70)}}, h * 0.75);
    starfield(c, 160, h * 0.7);
    // A warm glow behind the tree.
    glow(cr, cx, h * 0.45, w * 0.75, hex(0xffb050), 0.16);

    // Far houses on the edge of the square.
    const double horizon = h * 0.7;
    // Nine houses about w/8 apart from x = -20, each with a snowy roof and two lit windows.
    for (int i = 0; i < 9; ++i) {
        const double x = i * w / 8.0 - 20 + c.rng.range(-10, 10);
        const double hw = c.rng.range(22, 34), hh = c.rng.range(26, 48);
        cairo_rectangle(cr, x - hw, horizon - hh, hw * 2, hh + 4);
        color(cr, hex(0x1a2244));
        cairo_fill(cr);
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
    // The snowy square.
    cairo_move_to(cr, 0, horizon);
    // The edge of the square dips 6 px towards the middle.
    cairo_curve_to(cr, w * 0.3, horizon - 6, w * 0.7, horizon - 6, w, horizon);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    source(cr, linear(0, horizon, 0, h, {{0, hex(0xb8c6e2)}, {0.5, hex(0x8496c4)}, {1, hex(0x3a4678)}}));
    cairo_fill(cr);
    // Warm light on the snow under the tree.
    glow(cr, cx, h * 0.8, w * 0.55, hex(0xffb060), 0.45);
    snowGlints(c, 160, horizon, h, 0.8);

    // The tree.
    const double top = h * 0.11, bottom = h * 0.8, baseHalf = w * 0.39;
    // Five tiers.
    const int tiers = 5;
    // The shadow ellipse is 8 px below the tree and a little wider than its base.
    softShadow(cr, 10, 0.55, [&](cairo_t* lc) { ellipsePath(lc, cx + 10, bottom + 8, baseHalf * 1.05, 16); });
    // The trunk shows 20 px below the lowest tier's base.
    cairo_rectangle(cr, cx - 13, bottom - 20, 26, 40);
    source(cr, linear(cx - 13, 0, cx + 13, 0, {{0, hex(0x2a1408)}, {0.4, hex(0x6a3a1c)}, {1, hex(0x1e0e06)}}));
    cairo_fill(cr);
    struct Tier {
        double apex, base, hw;
    };
    std::vector<Tier> ts;
    // Tier bases fall from 34% to 100% of the tree's height. Each apex after the first lies above
    // the previous tier's base, e.g. tier 1's apex at 19% against tier 0's base at 34%, so the
    // tiers overlap. The half-width goes from 38% of baseHalf for the top tier to 100% for the
    // bottom one.
    for (int i = 0; i < tiers; ++i) {
        const double t1 = static_cast<double>(i + 1) / tiers;
        const double base = top + (bottom - top) * (0.18 + 0.82 * t1);
        const double apex = i == 0 ? top : top + (bottom - top) * (0.1 + 0.82 * (static_cast<double>(i) / tiers)) * 0.72;
        ts.push_back({apex, base, baseHalf * (0.22 + 0.78 * t1)});
    }
    // Bottom tier first, so each upper tier lies over the one below.
    for (int i = tiers - 1; i >= 0; --i) {
        const Tier& t = ts[static_cast<std::size_t>(i)];
        // From 3 scallops on the top tier to 7 on the bottom.
        const int scallops = 3 + i;
        // The tier above throws a soft shadow on this one.
        cairo_save(cr);
        tierPath(cr, cx, t.apex, t.base, t.hw, scallops);
        source(cr, linear(cx - t.hw, 0, cx + t.hw, 0, {{0, hex(0x0b2a18)}, {0.3, hex(0x1e6a3a)}, {0.55, hex(0x175830)}, {1, hex(0x06180e)}}));
        // Filled, then used as the clip for the needles and shading of this tier.
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        // Needles.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The count grows with the tier's area. For picball00 the bottom tier is about 165 px wide
        // and 170 px tall, which gives about 15,500 needles.
        const int needles = static_cast<int>(t.hw * (t.base - t.apex) * 0.55);
        for (int k = 0; k < needles; ++k) {
            // Needles reach 6 px below the base, into the scallops.
            const double y = c.rng.range(t.apex, t.base + 6);
            // The usable half-width grows linearly from the apex down, following the tier's sides.
            const double span = t.hw * (y - t.apex) / (t.base - t.apex) * 1.05;
            const double x = cx + c.rng.range(-span, span);
            const double side = (x - cx) / (t.hw + 1);
            // pi/2 points straight down; needles right of the centre lean to the right and those
            // on the left to the left.
            const double ang = pi / 2 - side * 1.1 + c.rng.range(-0.5, 0.5);
            const double len = c.rng.range(4, 9);
            // Needles on the left are lighter, lit from the left.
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
        // The stroke is clipped to the tier, so only its inner half shows, as frost just inside
        // the edge; the gradient limits it to the last 22 px.
        cairo_clip_preserve(cr);
        source(cr, linear(0, t.base - 14, 0, t.base + 8, {{0, hex(0xdfe8ff), 0}, {0.7, hex(0xdfe8ff), 0.45}, {1, {1, 1, 1}, 0.8}}));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    // Gold bead garlands swinging across the tree.
    for (int g = 0; g < 4; ++g) {
        // Four garlands, between 22% and 79% of the tree's height.
        const double y0 = top + (bottom - top) * (0.22 + g * 0.19);
        // The half-width follows the silhouette at that height, slightly inside it.
        const double half = baseHalf * (0.3 + 0.7 * (y0 - top) / (bottom - top)) * 0.95;
        const double x0 = cx - half, x1 = cx + half * 0.9;
        const double ya = y0 - 10, yb = y0 + 18;
        // A bead every 5.5 px or so.
        const int beads = static_cast<int>((x1 - x0) / 5.5);
        for (int k = 0; k <= beads; ++k) {
            const double t = static_cast<double>(k) / beads;
            const double x = x0 + (x1 - x0) * t;
            // The line falls 28 px from left to right, with a sag of up to 19.8 px in the middle.
            const double y = ya + (yb - ya) * t + 22 * std::sin(pi * t) * 0.9;
            source(cr, radial(x - 0.8, y - 0.8, 0.2, x, y, 2.6, {{0, hex(0xfff4c0)}, {0.5, hex(0xe0a830)}, {1, hex(0x6a4808)}}));
            cairo_arc(cr, x, y, 2.5, 0, 2 * pi);
            cairo_fill(cr);
        }
    }

    // Baubles, placed on a jittered lattice inside the silhouette.
    const Rgb palette[] = {hex(0xc8102e), hex(0xd4a020), hex(0x1e4fb0), hex(0xb8c4d8), hex(0x8a1a8a), hex(0xc8102e)};
    int n = 0;
    // Six rows of 1 to 6 baubles, 21 in all, spread evenly across the width at each height.
    for (int row = 0; row < 6; ++row) {
        const double y = top + (bottom - top) * (0.2 + row * 0.135);
        const double span = baseHalf * (0.3 + 0.7 * (y - top) / (bottom - top)) * 0.78;
        const int count = 1 + row;
        for (int k = 0; k < count; ++k) {
            // A single bauble sits in the middle; otherwise they run evenly from -span to +span.
            const double x = cx - span + (count == 1 ? span : 2 * span * k / (count - 1)) + c.rng.range(-8, 8);
            const double r = c.rng.range(8.5, 13.0) * (0.85 + row * 0.04);
            // (n·7) % 5 gives motifs 0, 2, 4, 1, 3 in turn, so every fifth bauble is plain glass.
            bauble(c, x, y + c.rng.range(-8, 10), r, palette[n % 6], (n * 7) % 5);
            ++n;
        }
    }
    // Fairy lights.
    for (int k = 0; k < 70; ++k) {
        // Lights start 30 px below the top of the tree.
        const double y = c.rng.range(top + 30, bottom - 4);
        // The extra factor (y - top) / (bottom - top) narrows the spread towards the top, keeping
        // the lights within the silhouette.
        const double span = baseHalf * (0.3 + 0.7 * (y - top) / (bottom - top)) * 0.9 * (y - top) / (bottom - top) + 6;
        const double x = cx + c.rng.range(-span, span);
        // The four warm colours cycle with k.
        const Rgb col = k % 4 == 0 ? hex(0xffd080) : k % 4 == 1 ? hex(0xfff0c8) : k % 4 == 2 ? hex(0xffb060) : hex(0xffe0a0);
        glow(cr, x, y, 11, col, 0.55);
        color(cr, lighten(col, 0.6));
        cairo_arc(cr, x, y, 1.6, 0, 2 * pi);
        cairo_fill(cr);
    }

    // The star on top, with long rays.
    const double sx = cx, sy = top - 4;
    // Sixteen rays, 70 and 40 px long in turn, blurred and added behind the star.
    blurred(cr, 2, 0.8, CAIRO_OPERATOR_ADD, [&](cairo_t* lc) {
        for (int k = 0; k < 16; ++k) {
            const double a = k * pi / 8 + 0.1;
            const double len = (k % 2 == 0 ? 70 : 40);
            cairo_move_to(lc, sx, sy);
            cairo_line_to(lc, sx + std::cos(a) * len, sy + std::sin(a) * len);
            source(lc, linear(sx, sy, sx + std::cos(a) * len, sy + std::sin(a) * len, {{0, hex(0xfff0b0), 0.8}, {1, hex(0xffc060), 0}}));
            cairo_set_line_width(lc, 1.6);
            cairo_stroke(lc);
        }
    });
    // The star is drawn last, over its rays.
    goldStar(cr, sx, sy, 25);

    snowfall(c, 140, 0.7, 3.2, 0.85);
    vignette(c, 0.7, 0.5);
    // The greeting sits at the bottom, over the vignette.
    greeting(cr, "Καλά Χριστούγεννα", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 40}, cx, h * 0.945, Ink::Gold);
}
// ---------------------------------------------------------------------------
// Element 1: a snowman on a hill at dusk, firs behind him.
// ---------------------------------------------------------------------------

void snowBall(cairo_t* cr, double x, double y, double r)
{
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    // Lit from the upper left, with blue shadows on the lower right.
    source(cr, radial(x - r * 0.35, y - r * 0.45, r * 0.1, x, y, r * 1.05,
                      {{0, hex(0xffffff)}, {0.45, hex(0xeef2fa)}, {0.8, hex(0xb8c6e2)}, {1, hex(0x8496c0)}}));
    cairo_fill(cr);
    // Warm bounce light from the sunset on the right.
    source(cr, radial(x + r * 0.8, y + r * 0.1, 0, x + r * 0.8, y + r * 0.1, r * 0.8, {{0, hex(0xffb89a), 0.35}, {1, hex(0xffb89a), 0}}));
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    cairo_fill(cr);
}

void coal(cairo_t* cr, double x, double y, double r)
{
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    // The highlight sits off centre towards the upper left.
    source(cr, radial(x - r * 0.3, y - r * 0.3, 0, x, y, r, {{0, hex(0x5a5a66)}, {0.5, hex(0x1c1c22)}, {1, hex(0x060608)}}));
    cairo_fill(cr);
}

void drawSnowman(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // The gradient ends in warm sunset colours at 74% of the height.
    fillSky(c, {{0, hex(0x0b1638)}, {0.3, hex(0x28306a)}, {0.52, hex(0x6a4a86)}, {0.66, hex(0xd87a80)}, {0.74, hex(0xffb48a)}}, h * 0.74);
    starfield(c, 90, h * 0.35, 0.9);
    // A warm glow to the right, where the sun has set.
    glow(cr, w * 0.78, h * 0.66, w * 0.6, hex(0xffc890), 0.35);

    // Hills fading into the dusk.
    hillPath(c, h * 0.62, 14, 0.8, 2);
    // The farther hill; the 22 firs below use hillY with the same parameters so they stand on it.
    source(cr, linear(0, h * 0.58, 0, h * 0.75, {{0, hex(0x9c8cb8)}, {1, hex(0x6a6a9c)}}));
    cairo_fill(cr);
    for (int k = 0; k < 22; ++k) {
        const double x = c.rng.uniform() * w;
        pineSilhouette(c, x, hillY(c, x, h * 0.62, 14, 0.8, 2) + 6, c.rng.range(22, 38), hex(0x4a4878), 0.5);
    }
    // The nearer hill, then nine larger firs.
    hillPath(c, h * 0.7, 18, 2.6, 2);
    source(cr, linear(0, h * 0.66, 0, h * 0.82, {{0, hex(0xb4b4d8)}, {1, hex(0x7c84b4)}}));
    cairo_fill(cr);
    for (int k = 0; k < 9; ++k) {
        // Five firs in the left 30% and four in the right 30%, leaving the middle clear for the
        // snowman.
        const double x = (k < 5 ? c.rng.range(0, w * 0.3) : c.rng.range(w * 0.7, w));
        pineSilhouette(c, x, hillY(c, x, h * 0.7, 18, 2.6, 2) + 10, c.rng.range(60, 110), hex(0x1e2a48), 0.8);
    }
    // The snowman's own hill.
    cairo_move_to(cr, 0, h * 0.8);
    // The snowman's own hill, as a gentle curve.
    cairo_curve_to(cr, w * 0.3, h * 0.74, w * 0.7, h * 0.76, w, h * 0.79);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    source(cr, linear(0, h * 0.74, 0, h, {{0, hex(0xf4f0f8)}, {0.4, hex(0xd0d6ee)}, {1, hex(0x8a98c8)}}));
    cairo_fill(cr);
    // Glints only on the near hill.
    snowGlints(c, 220, h * 0.76, h, 0.9);

    const double cx = w * 0.5;
    const double r1 = 92, r2 = 66, r3 = 47;
    // Each ball's centre sits above the one below it by the lower radius plus about 0.6 of its
    // own, so the balls overlap: with r1 = 92 and r2 = 66, y2 = y1 - 132.9, and y3 = y2 - 94.2.
    const double y1 = h * 0.8, y2 = y1 - r1 - r2 * 0.62, y3 = y2 - r2 - r3 * 0.6;
    // A blue shadow thrown to the left, away from the light.
    softShadow(cr, 8, 0.45, [&](cairo_t* lc) { ellipsePath(lc, cx - 40, y1 + r1 * 0.78, r1 * 1.25, r1 * 0.2); }, hex(0x2a3470));

    // Stick arms, behind the middle ball.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Each stick is one stroke in a dark brown.
    auto stick = [&](double x0, double y0, double x1, double y1, double wd) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        color(cr, hex(0x3a2412));
        cairo_set_line_width(cr, wd);
        cairo_stroke(cr);
    };
    // The arms are drawn before the balls, so the middle ball covers their inner ends.
    stick(cx - r2 * 0.7, y2 - 5, cx - 150, y2 - 70, 5);
    stick(cx - 128, y2 - 56, cx - 150, y2 - 40, 3);
    stick(cx - 140, y2 - 64, cx - 146, y2 - 92, 3);
    stick(cx + r2 * 0.7, y2 - 5, cx + 150, y2 - 40, 5);
    stick(cx + 124, y2 - 31, cx + 140, y2 - 62, 3);
    stick(cx + 140, y2 - 37, cx + 165, y2 - 30, 3);

    snowBall(cr, cx, y1, r1);
    snowBall(cr, cx, y2, r2);
    snowBall(cr, cx, y3, r3);
    // Three buttons 24 px apart down the middle ball.
    for (int i = 0; i < 3; ++i) coal(cr, cx + (i - 1) * 1.5, y2 - 25 + i * 24, 5.5);
    coal(cr, cx - 15, y3 - 10, 5);
    coal(cr, cx + 15, y3 - 10, 5);
    // Five small coals along an arc below the head's centre, from 0.22pi to 0.78pi, forming the
    // mouth.
    for (int i = 0; i < 5; ++i) {
        const double a = pi * (0.22 + 0.14 * i);
        coal(cr, cx + std::cos(a) * 20, y3 + 2 + std::sin(a) * 14, 2.6);
    }
    // Carrot nose.
    cairo_move_to(cr, cx - 3, y3 - 5);
    // The nose, a tapered wedge pointing right.
    cairo_curve_to(cr, cx + 20, y3 - 4, cx + 36, y3 + 1, cx + 44, y3 + 4);
    cairo_curve_to(cr, cx + 30, y3 + 5, cx + 15, y3 + 7, cx - 3, y3 + 5);
    cairo_close_path(cr);
    source(cr, linear(0, y3 - 6, 0, y3 + 7, {{0, hex(0xffa040)}, {0.5, hex(0xe86a10)}, {1, hex(0x9a3a04)}}));
    cairo_fill(cr);
    // Three small creases across the nose.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx + 8 + i * 9, y3 - 3);
        cairo_line_to(cr, cx + 10 + i * 9, y3 + 2);
    }
    color(cr, hex(0x8a3204), 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // Scarf: a band round the neck and a knitted tail.
    const Rgb red = hex(0xc81e30), cream = hex(0xf2e2c0);
    // Hard stops 0.01 apart make crisp cream stripes on red. The gradient runs diagonally over 14
    // px.
    auto knit = [&](double x0, double y0) {
        return linear(x0, y0, x0 + 14, y0 + 14, {{0, red}, {0.49, red}, {0.5, cream}, {0.62, cream}, {0.63, red}, {1, red}});
    };
    // The band round the neck.
    cairo_move_to(cr, cx - r3 * 1.0, y3 + r3 * 0.55);
    cairo_curve_to(cr, cx - 20, y3 + r3 * 0.95, cx + 20, y3 + r3 * 0.95, cx + r3 * 1.0, y3 + r3 * 0.55);
    cairo_line_to(cr, cx + r3 * 1.02, y3 + r3 * 0.9);
    cairo_curve_to(cr, cx + 20, y3 + r3 * 1.3, cx - 20, y3 + r3 * 1.3, cx - r3 * 1.02, y3 + r3 * 0.9);
    cairo_close_path(cr);
    source(cr, linear(cx - r3, 0, cx + r3, 0, {{0, darken(red, 0.4)}, {0.35, lighten(red, 0.2)}, {1, darken(red, 0.5)}}));
    cairo_fill(cr);
    // The tail hanging down on the right.
    cairo_move_to(cr, cx + 18, y3 + r3 * 1.05);
    cairo_curve_to(cr, cx + 30, y3 + 70, cx + 22, y3 + 95, cx + 34, y3 + 118);
    cairo_line_to(cr, cx + 58, y3 + 110);
    cairo_curve_to(cr, cx + 46, y3 + 90, cx + 50, y3 + 66, cx + 40, y3 + r3 * 1.0);
    cairo_close_path(cr);
    cairo_pattern_t* stripes = knit(cx, y3);
    // Repeat extend turns the one stripe into a pattern over the whole tail.
    cairo_pattern_set_extend(stripes, CAIRO_EXTEND_REPEAT);
    cairo_matrix_t m;
    // The pattern matrix maps user space into pattern space, so multiplying y by 0.6 stretches the
    // stripes vertically by about 1.67.
    cairo_matrix_init_scale(&m, 1, 0.6);
    cairo_pattern_set_matrix(stripes, &m);
    source(cr, stripes);
    cairo_fill_preserve(cr);
    // A faint dark wash over the same preserved path, so the stripes look shaded.
    color(cr, hex(0x3a0408), 0.25);
    cairo_fill(cr);
    // Seven fringe strands at the tail's end.
    for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, cx + 35 + i * 3.4, y3 + 117 - i * 1.2);
        cairo_line_to(cr, cx + 36 + i * 3.4, y3 + 128 - i * 1.2);
    }
    color(cr, red);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // Top hat with a holly sprig.
    const double hy = y3 - r3 * 0.72;
    // The brim, tilted slightly.
    ellipsePath(cr, cx + 2, hy, 48, 11, -0.08);
    source(cr, linear(cx - 48, 0, cx + 48, 0, {{0, hex(0x101016)}, {0.4, hex(0x3a3a48)}, {1, hex(0x0a0a0e)}}));
    cairo_fill(cr);
    // The crown of the hat, a little wider at the top.
    cairo_move_to(cr, cx - 30, hy + 1);
    cairo_line_to(cr, cx - 27, hy - 66);
    cairo_curve_to(cr, cx - 10, hy - 72, cx + 14, hy - 72, cx + 31, hy - 68);
    cairo_line_to(cr, cx + 33, hy - 2);
    cairo_curve_to(cr, cx + 12, hy + 5, cx - 10, hy + 5, cx - 30, hy + 1);
    cairo_close_path(cr);
    source(cr, linear(cx - 30, 0, cx + 33, 0, {{0, hex(0x0c0c12)}, {0.3, hex(0x40404e)}, {0.45, hex(0x22222c)}, {1, hex(0x060608)}}));
    cairo_fill(cr);
    // The red band round the base of the crown.
    cairo_move_to(cr, cx - 29.5, hy - 8);
    cairo_curve_to(cr, cx - 10, hy - 3, cx + 12, hy - 3, cx + 32.5, hy - 9);
    cairo_line_to(cr, cx + 32, hy - 22);
    cairo_curve_to(cr, cx + 12, hy - 16, cx - 10, hy - 16, cx - 28.8, hy - 21);
    cairo_close_path(cr);
    source(cr, linear(cx - 30, 0, cx + 33, 0, {{0, hex(0x6a0a14)}, {0.35, hex(0xd8283a)}, {1, hex(0x4a0610)}}));
    cairo_fill(cr);
    // The pale top of the crown.
    ellipsePath(cr, cx + 2, hy - 68, 29, 6, -0.03);
    source(cr, linear(cx - 28, 0, cx + 30, 0, {{0, hex(0xdce4f6)}, {1, hex(0xffffff)}}));
    cairo_fill(cr);
    // A small holly sprig on the hat band.
    hollySprig(cr, cx - 18, hy - 16, 0.42, -0.3);

    snowfall(c, 170, 0.8, 3.4, 0.9);
    vignette(c, 0.45, 0.55);
    // The greeting at the top of the picture.
    greeting(cr, "Χρόνια Πολλά!", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 50}, w / 2, h * 0.13, Ink::Snow, 0.6);
}
// ---------------------------------------------------------------------------
// Element 2: three candles burning among fir and holly.
// ---------------------------------------------------------------------------

void flame(cairo_t* cr, double x, double y, double hgt, double lean)
{
    // Two glows centred at the flame's middle, the wider one orange.
    glow(cr, x, y - hgt * 0.45, hgt * 5.5, hex(0xff8a20), 0.35);
    glow(cr, x, y - hgt * 0.45, hgt * 2.2, hex(0xffc060), 0.45);
    const double wd = hgt * 0.24;
    // A teardrop whose tip leans sideways by lean·hgt·s. Its base stays at y + 2 for any s, so the
    // smaller inner core shares it.
    auto shape = [&](double s) {
        cairo_move_to(cr, x + lean * hgt * s, y - hgt * s);
        cairo_curve_to(cr, x + wd * s * 0.9, y - hgt * 0.45 * s, x + wd * s * 1.1, y - hgt * 0.05, x, y + 2);
        cairo_curve_to(cr, x - wd * s * 1.1, y - hgt * 0.05, x - wd * s * 0.9, y - hgt * 0.45 * s, x + lean * hgt * s, y - hgt * s);
        cairo_close_path(cr);
    };
    // The outer flame.
    shape(1.0);
    source(cr, radial(x, y - hgt * 0.25, 0, x, y - hgt * 0.4, hgt * 0.8,
                      {{0, hex(0xfffef0)}, {0.35, hex(0xffe89a)}, {0.7, hex(0xffa030)}, {1, hex(0xd84a08), 0.6}}));
    cairo_fill(cr);
    // The white core at 55% of the size.
    shape(0.55);
    color(cr, hex(0xffffff), 0.7);
    cairo_fill(cr);
    // The blue at the base of the flame.
    ellipsePath(cr, x, y - hgt * 0.04, wd * 0.5, hgt * 0.1);
    color(cr, hex(0x4a6cff), 0.5);
    cairo_fill(cr);
}

void candle(Canvas& c, double cx, double bottom, double width, double height, Rgb wax, double flameLean)
{
    cairo_t* cr = c.cr;
    // The top and bottom rims are ellipses 16% as tall as the candle is wide.
    const double top = bottom - height, rx = width / 2, ry = width * 0.16;
    // Body, lit from the flame above and the room on the left.
    cairo_new_path(cr);
    // The outline: the left side down, the front half of the bottom rim, the right side up, then
    // the far half of the top rim, so the top ellipse's near half is left for the pool drawn
    // later.
    cairo_move_to(cr, cx - rx, top);
    cairo_line_to(cr, cx - rx, bottom);
    cairo_save(cr);
    cairo_translate(cr, cx, bottom);
    cairo_scale(cr, rx, ry);
    // In the scaled frame, going from pi down to 0 passes through pi/2, which is straight down, so
    // this is the front of the rim.
    cairo_arc_negative(cr, 0, 0, 1, pi, 0);
    cairo_restore(cr);
    cairo_line_to(cr, cx + rx, top);
    cairo_save(cr);
    cairo_translate(cr, cx, top);
    cairo_scale(cr, rx, ry);
    // From 0 down to -pi passes through -pi/2, straight up, so this is the far half of the top
    // rim.
    cairo_arc_negative(cr, 0, 0, 1, 0, -pi);
    cairo_restore(cr);
    cairo_close_path(cr);
    // A horizontal gradient gives the cylinder its roundness.
    source(cr, linear(cx - rx, 0, cx + rx, 0, {{0, darken(wax, 0.55)}, {0.3, lighten(wax, 0.15)}, {0.45, lighten(wax, 0.25)}, {0.8, darken(wax, 0.2)}, {1, darken(wax, 0.6)}}));
    cairo_fill_preserve(cr);
    // Wax glows near the flame and darkens towards the table.
    source(cr, linear(0, top, 0, bottom, {{0, hex(0xffd890), 0.55}, {0.3, hex(0xffb060), 0.1}, {1, {0, 0, 0}, 0.45}}));
    cairo_fill(cr);
    // Drips over the rim.
    for (int i = 0; i < 5; ++i) {
        const double x = cx + c.rng.range(-rx * 0.85, rx * 0.85);
        const double len = c.rng.range(10, height * 0.35);
        const double dw = c.rng.range(4, 7);
        // The front rim at x: top + ry·sqrt(1 - ((x - cx) / rx)²).
        const double yRim = top + ry * std::sqrt(std::max(0.0, 1 - std::pow((x - cx) / rx, 2)));
        cairo_move_to(cr, x - dw / 2, yRim - 2);
        cairo_line_to(cr, x - dw / 2, yRim + len);
        // A half circle from pi down to 0 passes through the bottom, rounding the drip's end.
        cairo_arc_negative(cr, x, yRim + len, dw / 2, pi, 0);
        cairo_line_to(cr, x + dw / 2, yRim - 2);
        cairo_close_path(cr);
        // Drips nearer a point just left of centre are lighter.
        const double lit = 1 - std::fabs(x - (cx - rx * 0.2)) / (rx * 1.3);
        source(cr, linear(x - dw / 2, 0, x + dw / 2, 0, {{0, darken(wax, 0.3)}, {0.4, lighten(wax, 0.2 + 0.3 * lit)}, {1, darken(wax, 0.35)}}));
        cairo_fill(cr);
    }
    // The melted pool on top.
    ellipsePath(cr, cx, top, rx, ry);
    source(cr, radial(cx, top, 0, cx, top, rx, {{0, hex(0xfff2c8)}, {0.7, lighten(wax, 0.35)}, {1, darken(wax, 0.1)}}));
    cairo_fill(cr);
    ellipsePath(cr, cx, top + 1, rx * 0.8, ry * 0.7);
    color(cr, hex(0xffb050), 0.35);
    cairo_fill(cr);
    // The wick, a dark wavy stroke rising 12 px.
    cairo_move_to(cr, cx, top + 1);
    cairo_curve_to(cr, cx + 1, top - 6, cx - 1, top - 9, cx + 1, top - 12);
    color(cr, hex(0x1a0c04));
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // The flame grows a little with the candle's width: 92 px gives 36 + 7.4 = 43.4.
    flame(cr, cx + 1, top - 10, 36 + width * 0.08, flameLean);
}

void drawCandles(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // A dark warm room.
    fillSky(c, {{0, hex(0x0a0604)}, {0.6, hex(0x1e0e06)}, {1, hex(0x120804)}}, h);
    // Out-of-focus lights in the top 60%.
    bokeh(c, 26, {hex(0xffb050), hex(0xff8030), hex(0xffe0a0), hex(0xd04020)}, 10, 30, 0.35, 0, h * 0.6);
    glow(cr, w * 0.5, h * 0.42, w * 0.9, hex(0x7a3a10), 0.5);
    // The table, polished dark wood reflecting the flames.
    const double table = h * 0.8;
    // The table top fills the bottom 20%.
    cairo_rectangle(cr, 0, table, w, h - table);
    source(cr, linear(0, table, 0, h, {{0, hex(0x3a1c0a)}, {1, hex(0x120804)}}));
    cairo_fill(cr);
    // Forty faint grain lines across the wood.
    for (int i = 0; i < 40; ++i) {
        const double y = c.rng.range(table + 3, h);
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, w * 0.3, y + c.rng.range(-3, 3), w * 0.7, y + c.rng.range(-3, 3), w, y + c.rng.range(-2, 2));
        color(cr, c.rng.chance(0.5) ? hex(0x5a2c10) : hex(0x0a0402), 0.25);
        cairo_set_line_width(cr, c.rng.range(0.6, 2.0));
        cairo_stroke(cr);
    }
    // A warm reflection on the table.
    glow(cr, w * 0.5, table + 30, w * 0.7, hex(0xff9040), 0.25);

    // A candle's x position, width, height, wax colour and flame lean.
    struct CandleShape {
        double x, width, height;
        Rgb wax;
        double lean;
    };
    // The tall red candle in the middle, with a shorter cream one on each side.
    const CandleShape candles[] = {{w * 0.5, 92, 290, hex(0xb8142a), 0.04},
                            {w * 0.22, 80, 170, hex(0xf0e2c4), -0.06},
                            {w * 0.78, 84, 215, hex(0xf0e2c4), 0.07}};
    // The candles stand 26 px below the table's edge.
    const double base = table + 26;
    // Reflections first, then the candles.
    for (const CandleShape& s : candles) {
        // A blurred warm patch on the table under each candle, drawn before the candles so they
        // stand on it.
        blurred(cr, 6, 0.35, CAIRO_OPERATOR_ADD, [&](cairo_t* lc) {
            ellipsePath(lc, s.x, base + 30, s.width * 0.45, 30);
            color(lc, hex(0xffa040));
            cairo_fill(lc);
        });
    }
    // Fir and holly along the back of the table.
    for (int i = 0; i < 7; ++i) {
        // Seven branches centred at w·i/6 along the back of the table, each 120 px long.
        const double x = w * (i / 6.0);
        firBranch(c, x - 60, base + c.rng.range(-30, -10), x + 60, base + c.rng.range(-40, -20), c.rng.range(-15, 15), 16, 160,
                  hex(0x1c4e2c));
    }
    // The middle candle, matched by its x, stands 6 px lower than the others.
    for (const CandleShape& s : candles) candle(c, s.x, base + (s.x == candles[0].x ? 6 : 0), s.width, s.height, s.wax, s.lean);
    // Fir and holly in front.
    firBranch(c, -20, h * 0.92, w * 0.45, h * 0.88, -18, 20, 300, hex(0x235e36));
    // The right branch runs from beyond the right edge in towards the middle.
    firBranch(c, w + 20, h * 0.95, w * 0.55, h * 0.9, 20, 20, 300, hex(0x235e36));
    hollySprig(cr, w * 0.36, h * 0.9, 0.8, -0.2);
    hollySprig(cr, w * 0.7, h * 0.92, 0.75, 0.3);
    // Three baubles among the greens, with motifs 3, 1 and 2.
    bauble(c, w * 0.12, h * 0.9, 17, hex(0xd4a020), 3);
    bauble(c, w * 0.88, h * 0.885, 15, hex(0xb81428), 1);
    bauble(c, w * 0.56, h * 0.95, 13, hex(0xd4a020), 2);
    // Pine cones.
    for (int k = 0; k < 2; ++k) {
        // Two pine cones; each is 18 overlapping scales along 34 px, jittered up and down by a
        // sine of i·2.4.
        const double x = k == 0 ? w * 0.27 : w * 0.64, y = h * 0.955;
        for (int i = 0; i < 18; ++i) {
            const double t = i / 17.0;
            const double px = x + (t - 0.5) * 34, py = y + std::sin(i * 2.4) * 6;
            ellipsePath(cr, px, py, 5, 4, 0.3);
            source(cr, radial(px - 1, py - 1, 0, px, py, 5, {{0, hex(0x9a6434)}, {1, hex(0x3a1c0a)}}));
            cairo_fill(cr);
        }
    }
    // The vignette goes over everything, greens included.
    vignette(c, 0.55, 0.5);
}
// ---------------------------------------------------------------------------
// Element 3: the pomegranate of the New Year, whole and broken open.
// ---------------------------------------------------------------------------

void pomegranateBody(cairo_t* cr, double cx, double cy, double r)
{
    // Four cubic curves from the top left round the bottom to the top right; the closing line
    // across the top is hidden under the crown.
    cairo_move_to(cr, cx - r * 0.25, cy - r * 0.92);
    cairo_curve_to(cr, cx - r * 0.8, cy - r * 0.95, cx - r * 1.05, cy - r * 0.4, cx - r * 1.02, cy + r * 0.05);
    cairo_curve_to(cr, cx - r * 1.0, cy + r * 0.6, cx - r * 0.55, cy + r * 0.98, cx, cy + r * 0.98);
    cairo_curve_to(cr, cx + r * 0.55, cy + r * 0.98, cx + r * 1.0, cy + r * 0.6, cx + r * 1.02, cy + r * 0.05);
    cairo_curve_to(cr, cx + r * 1.05, cy - r * 0.4, cx + r * 0.8, cy - r * 0.95, cx + r * 0.25, cy - r * 0.92);
    cairo_close_path(cr);
}

void pomegranateCrown(cairo_t* cr, double cx, double top, double r)
{
    // The calyx: a short tube ending in pointed sepals.
    const double cw = r * 0.22;
    // A short tube rising from the top of the fruit.
    cairo_move_to(cr, cx - cw, top + r * 0.05);
    cairo_line_to(cr, cx - cw * 0.9, top - r * 0.18);
    // Six sepal tips, alternately 0.36r and 0.32r high, with notches at 0.2r only between
    // neighbouring tips.
    for (int i = 0; i < 6; ++i) {
        const double x0 = cx - cw * 1.25 + i * cw * 2.5 / 5.0;
        cairo_line_to(cr, x0 + (i % 2 == 0 ? -2 : 2), top - r * (i % 2 == 0 ? 0.36 : 0.32));
        if (i < 5) cairo_line_to(cr, x0 + cw * 0.25, top - r * 0.2);
    }
    cairo_line_to(cr, cx + cw * 0.9, top - r * 0.18);
    cairo_line_to(cr, cx + cw, top + r * 0.05);
    cairo_close_path(cr);
    // Dark at the edges, lighter in the middle.
    source(cr, linear(cx - cw, 0, cx + cw, 0, {{0, hex(0x5a0a10)}, {0.35, hex(0xc8404a)}, {0.6, hex(0x8a1820)}, {1, hex(0x3a0408)}}));
    cairo_fill(cr);
}

void aril(cairo_t* cr, double x, double y, double r, double a)
{
    // A slightly flattened ellipse turned by a.
    ellipsePath(cr, x, y, r, r * 0.78, a);
    source(cr, radial(x - r * 0.3, y - r * 0.3, 0, x, y, r * 1.05,
                      {{0, hex(0xffb0b8)}, {0.3, hex(0xf0283c)}, {0.8, hex(0xa00818)}, {1, hex(0x500208)}}));
    cairo_fill(cr);
    // A white specular dot.
    color(cr, {1, 1, 1}, 0.85);
    cairo_arc(cr, x - r * 0.35, y - r * 0.3, r * 0.2, 0, 2 * pi);
    cairo_fill(cr);
}

void drawPomegranate(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // A radial background, reddest at the centre.
    source(cr, radial(w * 0.5, h * 0.5, 0, w * 0.5, h * 0.5, h * 0.75, {{0, hex(0x5a0c18)}, {0.55, hex(0x2a040a)}, {1, hex(0x0c0104)}}));
    cairo_paint(cr);
    // Warm lights in the top half.
    bokeh(c, 24, {hex(0xffd070), hex(0xffb040), hex(0xfff0c0)}, 6, 18, 0.35, 0, h * 0.5);
    // Thirty-six sparkles over the top 45%.
    for (int i = 0; i < 36; ++i) sparkle(cr, c.rng.uniform() * w, c.rng.range(0, h * 0.45), c.rng.range(3, 9), hex(0xffe0a0), 0.7);

    // A gold cloth under the fruit.
    const double table = h * 0.8;
    // The cloth's edge rises and falls a few pixels across the width.
    cairo_move_to(cr, 0, table);
    cairo_curve_to(cr, w * 0.3, table - 8, w * 0.7, table + 6, w, table - 4);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    source(cr, linear(0, table, 0, h, {{0, hex(0x8a5a18)}, {0.4, hex(0x4a2c08)}, {1, hex(0x1a0c02)}}));
    cairo_fill(cr);

    // The whole fruit.
    const double cx = w * 0.47, cy = h * 0.56, r = w * 0.33;
    // A flat soft shadow on the cloth beneath the fruit.
    softShadow(cr, 12, 0.7, [&](cairo_t* lc) { ellipsePath(lc, cx + 14, table + 12, r * 1.05, r * 0.16); });
    // The crown is drawn first, so the body covers its base.
    pomegranateCrown(cr, cx + 3, cy - r * 0.88, r);
    pomegranateBody(cr, cx, cy, r);
    source(cr, radial(cx - r * 0.35, cy - r * 0.35, r * 0.05, cx, cy, r * 1.05,
                      {{0, hex(0xff7a6a)}, {0.3, hex(0xd8202e)}, {0.75, hex(0x8a0814)}, {1, hex(0x3a0206)}}));
    // The body is filled and kept as the clip for the skin detail that follows.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The skin: faint speckles, ridges and a yellowish blush.
    source(cr, radial(cx + r * 0.5, cy + r * 0.3, 0, cx + r * 0.5, cy + r * 0.3, r * 0.7, {{0, hex(0xe8a040), 0.35}, {1, hex(0xe8a040), 0}}));
    cairo_paint(cr);
    // 900 speckles spread evenly over a disc of radius r; those outside the body are clipped.
    for (int i = 0; i < 900; ++i) {
        const double a = c.rng.uniform() * 2 * pi, d = std::sqrt(c.rng.uniform()) * r;
        color(cr, c.rng.chance(0.5) ? hex(0xffd0a0) : hex(0x3a0206), c.rng.range(0.05, 0.22));
        cairo_arc(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, c.rng.range(0.4, 1.4), 0, 2 * pi);
        cairo_fill(cr);
    }
    // Five curved ridges, light on the left and dark on the right.
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, cx + i * r * 0.1, cy - r * 0.9);
        cairo_curve_to(cr, cx + i * r * 0.55, cy - r * 0.4, cx + i * r * 0.55, cy + r * 0.4, cx + i * r * 0.12, cy + r * 0.95);
        color(cr, i < 0 ? hex(0xff8a7a) : hex(0x3a0206), 0.12);
        cairo_set_line_width(cr, r * 0.08);
        cairo_stroke(cr);
    }
    // A tilted highlight on the upper left.
    ellipsePath(cr, cx - r * 0.42, cy - r * 0.42, r * 0.22, r * 0.12, -0.7);
    source(cr, radial(cx - r * 0.42, cy - r * 0.42, 0, cx - r * 0.42, cy - r * 0.42, r * 0.24, {{0, {1, 1, 1}, 0.75}, {1, {1, 1, 1}, 0}}));
    cairo_fill(cr);
    cairo_restore(cr);

    // A gold ribbon round the crown, for good luck.
    bow(cr, cx + 3, cy - r * 0.93, 0.55, hex(0xd8a428), 0.1);
    // Leaves.
    for (int side = -1; side <= 1; side += 2) {
        // Two leaves from the top of the fruit, one leaning out to each side.
        cairo_save(cr);
        cairo_translate(cr, cx + side * 14, cy - r * 1.0);
        cairo_rotate(cr, side * 0.9 - pi / 2 + (side < 0 ? -0.3 : 0.2));
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 20, -14, 50, -12, 64, 0);
        cairo_curve_to(cr, 50, 12, 20, 14, 0, 0);
        source(cr, linear(0, -12, 0, 12, {{0, hex(0x5ab04a)}, {0.5, hex(0x2a7a2a)}, {1, hex(0x0e3a12)}}));
        cairo_fill(cr);
        cairo_move_to(cr, 2, 0);
        cairo_line_to(cr, 60, 0);
        color(cr, hex(0xa8e090), 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }

    // An open half in front, full of seeds.
    const double hx = w * 0.73, hy = h * 0.79, hr = w * 0.17;
    // The open half's shadow.
    softShadow(cr, 8, 0.7, [&](cairo_t* lc) { ellipsePath(lc, hx + 6, hy + hr * 0.42, hr * 1.1, hr * 0.25); });
    // The rind, the lower half of a bowl seen from above.
    cairo_move_to(cr, hx - hr, hy);
    cairo_curve_to(cr, hx - hr, hy + hr * 0.7, hx + hr, hy + hr * 0.7, hx + hr, hy);
    cairo_close_path(cr);
    source(cr, linear(hx - hr, 0, hx + hr, 0, {{0, hex(0x6a0610)}, {0.4, hex(0xd02a34)}, {1, hex(0x4a0208)}}));
    cairo_fill(cr);
    // The pale pith.
    ellipsePath(cr, hx, hy, hr, hr * 0.42);
    source(cr, radial(hx, hy, 0, hx, hy, hr, {{0, hex(0xf8e6c8)}, {0.85, hex(0xf0d0a8)}, {1, hex(0xd86048)}}));
    cairo_fill(cr);
    cairo_save(cr);
    // The seeds are clipped to a slightly smaller ellipse, so a rim of pith shows round them.
    ellipsePath(cr, hx, hy, hr * 0.9, hr * 0.36);
    cairo_clip(cr);
    for (int i = 0; i < 140; ++i) {
        // Seeds spread evenly over the ellipse, as the square root of a uniform gives.
        const double a = c.rng.uniform() * 2 * pi, d = std::sqrt(c.rng.uniform());
        const double x = hx + std::cos(a) * d * hr * 0.9, y = hy + std::sin(a) * d * hr * 0.36;
        // cos(3a) is zero at six angles, so skipping near them leaves six thin radial gaps between
        // the seed chambers.
        if (std::fabs(std::cos(a * 3)) < 0.08) continue;  // the pale membranes
        aril(cr, x, y, c.rng.range(3.5, 5.2), c.rng.range(0, pi));
    }
    cairo_restore(cr);
    // Loose seeds on the cloth.
    for (int i = 0; i < 9; ++i) aril(cr, c.rng.range(w * 0.1, w * 0.55), c.rng.range(h * 0.86, h * 0.93), 4.5, c.rng.range(0, pi));

    vignette(c, 0.5, 0.55);
    cardBorder(c, 10, 0.8);
    // Two greetings at the top in gold; the second is smaller with a fainter glow.
    greeting(cr, "Καλή Χρονιά", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 44}, w / 2, h * 0.11, Ink::Gold);
    greeting(cr, "2027", {"Liberation Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD, 34}, w / 2, h * 0.19, Ink::Gold, 0.4);
}
// ---------------------------------------------------------------------------
// Element 4: a karavaki, the Greek fishing boat, strung with lights in an
// island harbour at night.
// ---------------------------------------------------------------------------

// Draws the boat with its keel line at waterY; used for the boat and, upside
// down and rippled, for its reflection.
void caique(cairo_t* cr, double x, double waterY, double len, bool lights)
{
    // Every size on the boat is a multiple of its hull height, 16% of its length.
    const double hh = len * 0.16;  // hull height amidships
    // The hull outline runs from the stern top along the sheer to the high bow, down the stem to
    // the keel, along the bottom and back up the stern. It is drawn after the wheelhouse and mast,
    // so it covers their feet.
    auto hull = [&]() {
        cairo_move_to(cr, x, waterY - hh * 1.05);  // stern top
        cairo_curve_to(cr, x + len * 0.3, waterY - hh * 0.85, x + len * 0.7, waterY - hh * 0.95, x + len, waterY - hh * 1.7);  // sheer to high bow
        cairo_curve_to(cr, x + len * 0.97, waterY - hh * 0.9, x + len * 0.9, waterY, x + len * 0.78, waterY + hh * 0.18);
        cairo_curve_to(cr, x + len * 0.5, waterY + hh * 0.3, x + len * 0.15, waterY + hh * 0.25, x + len * 0.04, waterY + hh * 0.05);
        cairo_curve_to(cr, x - len * 0.01, waterY - hh * 0.3, x - len * 0.01, waterY - hh * 0.7, x, waterY - hh * 1.05);
        cairo_close_path(cr);
    };
    // Wheelhouse and mast.
    const double wx = x + len * 0.22, wy = waterY - hh * 0.9;
    // The wheelhouse sits a quarter of the way along.
    cairo_rectangle(cr, wx, wy - hh * 0.9, len * 0.17, hh * 0.95);
    source(cr, linear(wx, 0, wx + len * 0.17, 0, {{0, hex(0xd8dcea)}, {1, hex(0x9aa0bc)}}));
    cairo_fill(cr);
    // The blue roof band.
    cairo_rectangle(cr, wx - len * 0.01, wy - hh * 1.02, len * 0.19, hh * 0.14);
    color(cr, hex(0x1e56b0));
    cairo_fill(cr);
    // Three windows, warm and glowing when lights is set and dark otherwise.
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, wx + len * (0.02 + i * 0.05), wy - hh * 0.7, len * 0.035, hh * 0.32);
        color(cr, lights ? hex(0xffd488) : hex(0x3a4a6a));
        cairo_fill(cr);
        if (lights) glow(cr, wx + len * (0.037 + i * 0.05), wy - hh * 0.55, 18, hex(0xffa040), 0.4);
    }
    // The mast rises 5.2 hull heights above the water.
    const double mastX = x + len * 0.55, mastTop = waterY - hh * 5.2;
    cairo_move_to(cr, mastX, waterY - hh * 0.9);
    cairo_line_to(cr, mastX, mastTop);
    color(cr, hex(0x5a3a20));
    cairo_set_line_width(cr, len * 0.012);
    cairo_stroke(cr);
    // A thinner spar across the mast.
    cairo_move_to(cr, mastX - len * 0.13, waterY - hh * 3.0);
    cairo_line_to(cr, mastX + len * 0.05, waterY - hh * 3.4);
    cairo_set_line_width(cr, len * 0.007);
    cairo_stroke(cr);

    // Fills the hull and then clips to it.
    hull();
    source(cr, linear(0, waterY - hh * 1.7, 0, waterY + hh * 0.3, {{0, hex(0xf4f4f8)}, {0.55, hex(0xd8dce8)}, {1, hex(0x8a90a8)}}));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip trims the stripes and bands drawn below to the hull's shape.
    cairo_clip(cr);
    // The blue and red stripes of the hull, following the sheer.
    for (int k = 0; k < 2; ++k) {
        // Each stripe follows the sheer curve, shifted down by off hull heights and th hull
        // heights thick.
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
    // The dark band below the waterline.
    cairo_rectangle(cr, x - 10, waterY - hh * 0.05, len + 20, hh);
    color(cr, hex(0x6a1a14));
    cairo_fill(cr);
    // Planking.
    for (int i = 1; i < 4; ++i) {
        // Three faint plank lines parallel to the sheer.
        cairo_move_to(cr, x, waterY - hh * (1.05 - i * 0.25));
        cairo_curve_to(cr, x + len * 0.3, waterY - hh * (0.85 - i * 0.25), x + len * 0.7, waterY - hh * (0.95 - i * 0.25), x + len, waterY - hh * (1.7 - i * 0.3));
        color(cr, hex(0x20242e), 0.18);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // Darkens towards the bow end.
    source(cr, linear(x, 0, x + len, 0, {{0, {0, 0, 0}, 0.1}, {0.5, {0, 0, 0}, 0}, {1, {0, 0, 0}, 0.25}}));
    cairo_paint(cr);
    cairo_restore(cr);
    // Gunwale.
    cairo_move_to(cr, x, waterY - hh * 1.05);
    // The gunwale retraces the sheer line.
    cairo_curve_to(cr, x + len * 0.3, waterY - hh * 0.85, x + len * 0.7, waterY - hh * 0.95, x + len, waterY - hh * 1.7);
    color(cr, hex(0x7a4a24));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // A small flag at the stern.
    cairo_move_to(cr, x + 6, waterY - hh * 1.0);
    // The flagpole at the stern.
    cairo_line_to(cr, x + 6, waterY - hh * 2.3);
    color(cr, hex(0x3a2a1a));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Five horizontal stripes alternating blue and white.
    for (int i = 0; i < 5; ++i) {
        cairo_rectangle(cr, x + 6 - len * 0.07, waterY - hh * 2.3 + i * hh * 0.12, len * 0.07, hh * 0.12);
        color(cr, i % 2 == 0 ? hex(0x1f5fc0) : hex(0xf4f4f8));
        cairo_fill(cr);
    }
    // The blue canton.
    cairo_rectangle(cr, x + 6 - len * 0.07, waterY - hh * 2.3, len * 0.03, hh * 0.36);
    color(cr, hex(0x1f5fc0));
    cairo_fill(cr);

    // Strings of lights: bow to masthead to stern.
    const Rgb bulbs[] = {hex(0xff4a3a), hex(0xffd040), hex(0x40d060), hex(0x5aa0ff), hex(0xfff0d0)};
    // The wire is a cubic whose two control points lie at the thirds of the chord, pushed down by
    // sag.
    auto string = [&](double x0, double y0, double x1, double y1, double sag, int n) {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + (x1 - x0) / 3, y0 + (y1 - y0) / 3 + sag, x0 + 2 * (x1 - x0) / 3, y0 + 2 * (y1 - y0) / 3 + sag, x1, y1);
        color(cr, hex(0x1a1a20), 0.8);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // Bulbs sit at t = i/n for i from 1 to n - 1, computed from the same cubic so they lie on
        // the wire; the ends carry none. Colours cycle through the five bulbs with i.
        for (int i = 1; i < n; ++i) {
            const double t = static_cast<double>(i) / n, u = 1 - t;
            const double bx = u * u * u * x0 + 3 * u * u * t * (x0 + (x1 - x0) / 3) + 3 * u * t * t * (x0 + 2 * (x1 - x0) / 3) + t * t * t * x1;
            const double by = u * u * u * y0 + 3 * u * u * t * (y0 + (y1 - y0) / 3 + sag) + 3 * u * t * t * (y0 + 2 * (y1 - y0) / 3 + sag) + t * t * t * y1;
            const Rgb col = bulbs[static_cast<std::size_t>(i) % 5];
            // Lit bulbs get a glow and a lightened core; unlit ones are drawn dimmer.
            if (lights) {
                glow(cr, bx, by, 16, col, 0.55);
                color(cr, lighten(col, 0.6));
            } else {
                color(cr, col, 0.7);
            }
            cairo_arc(cr, bx, by, 2.2, 0, 2 * pi);
            cairo_fill(cr);
        }
    };
    // Three strings: from the bow to the masthead, from the masthead to the flagpole, and one
    // along the deck.
    string(x + len, waterY - hh * 1.7, mastX, mastTop, 14, 16);
    string(mastX, mastTop, x + 6, waterY - hh * 2.3, 18, 18);
    string(x + len * 0.3, waterY - hh * 0.95, x + len * 0.85, waterY - hh * 1.2, 16, 12);
}

void drawKaravaki(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // The waterline lies at 60% of the height.
    const double water = h * 0.6;
    // The sky gradient ends at the waterline.
    fillSky(c, {{0, hex(0x040a22)}, {0.5, hex(0x12204e)}, {0.85, hex(0x2c3470)}, {1, hex(0x4a3a78)}}, water);
    starfield(c, 260, water * 0.8);
    const double mx = w * 0.16, my = h * 0.16;
    // The moon sits high on the left; its x is reused for the lit houses and the moon lane on the
    // water.
    glow(cr, mx, my, 150, hex(0x9ab0e8), 0.4);
    cairo_arc(cr, mx, my, 24, 0, 2 * pi);
    source(cr, radial(mx - 8, my - 8, 2, mx, my, 24, {{0, hex(0xfffdf0)}, {1, hex(0xe4dcc0)}}));
    cairo_fill(cr);

    // The island: a hill with its white houses, churches and lit windows.
    cairo_move_to(cr, 0, water);
    // The island, a hill rising highest a little right of centre.
    cairo_line_to(cr, 0, water - 50);
    cairo_curve_to(cr, w * 0.15, water - 80, w * 0.35, water - 150, w * 0.55, water - 140);
    cairo_curve_to(cr, w * 0.75, water - 130, w * 0.85, water - 70, w, water - 60);
    cairo_line_to(cr, w, water);
    cairo_close_path(cr);
    source(cr, linear(0, water - 150, 0, water, {{0, hex(0x1a1a34)}, {1, hex(0x0c0c1c)}}));
    cairo_fill(cr);
    // An approximation of the drawn ridge: about water - 50 at the left edge, around 145 to 150
    // above the water near 55% of the width, and about water - 60 at the right edge.
    auto hillTop = [&](double x) {
        const double t = x / w;
        return water - 50 - (t < 0.55 ? 90 * std::sin(t / 0.55 * pi / 2) + 10 * t : 100 * (1 - (t - 0.55) / 0.45) + (t - 0.55) * 22);
    };
    // Houses in terraces, upper rows first so that lower ones stand in front.
    cairo_save(cr);
    // Clips to 4 px below the ridge, so no house pokes out above the hill.
    cairo_move_to(cr, 0, water);
    for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, hillTop(x) + 4);
    cairo_line_to(cr, w, water);
    cairo_close_path(cr);
    cairo_clip(cr);
    // Nine rows of 44 tries, 396 in all, spread from the ridge down to the water.
    for (int row = 0; row < 9; ++row) {
        for (int i = 0; i < 44; ++i) {
            const double x = c.rng.uniform() * w;
            const double top = hillTop(x);
            const double y = top + 10 + row * (water - top - 12) / 9.0 + c.rng.range(-2, 2);
            // Houses that would come within 10 px of the water are skipped.
            if (y > water - 10) continue;
            const double bw = c.rng.range(7, 13), bh = c.rng.range(5, 9);
            // Houses nearer the moon's x are lighter.
            const double moon = 1.0 - std::min(1.0, std::fabs(x - mx) / w);
            cairo_rectangle(cr, x, y - bh, bw, bh);
            color(cr, mix(hex(0x5a5e84), hex(0xa8acc8), moon * c.rng.range(0.5, 1.0)));
            cairo_fill(cr);
            // The darker right third is the shaded side of each house.
            cairo_rectangle(cr, x + bw * 0.65, y - bh, bw * 0.35, bh);
            color(cr, hex(0x0a0a1a), 0.3);
            cairo_fill(cr);
            // A thin white roof line.
            cairo_rectangle(cr, x - 0.5, y - bh - 1, bw + 1, 1.2);
            color(cr, hex(0xd8dcec), 0.6);
            cairo_fill(cr);
            // 45% of the houses get a lit window.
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
    // Two small churches with blue domes.
    for (int k = 0; k < 2; ++k) {
        // Two churches, at 50% and 78% of the width, set 18 px below the ridge.
        const double x = k == 0 ? w * 0.5 : w * 0.78, y = hillTop(x) + 18;
        cairo_rectangle(cr, x - 9, y - 10, 18, 12);
        color(cr, hex(0xc8cce0));
        cairo_fill(cr);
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
    // The quay with its lamps.
    cairo_rectangle(cr, 0, water - 10, w, 10);
    // The quay is a 10 px band along the waterline.
    source(cr, linear(0, water - 10, 0, water, {{0, hex(0x6a6078)}, {1, hex(0x2a2438)}}));
    cairo_fill(cr);
    // Twelve lamps evenly from x = 20 to w - 20; the reflections below use the same spacing.
    for (int i = 0; i < 12; ++i) {
        const double x = 20 + i * (w - 40) / 11.0;
        cairo_move_to(cr, x, water - 10);
        cairo_line_to(cr, x, water - 34);
        color(cr, hex(0x101018));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        glow(cr, x, water - 36, 28, hex(0xffb050), 0.7);
        color(cr, hex(0xfff0c0));
        cairo_arc(cr, x, water - 36, 2.4, 0, 2 * pi);
        cairo_fill(cr);
    }

    // The sea, with the lights of the quay drawn out into long reflections.
    cairo_rectangle(cr, 0, water, w, h - water);
    // The sea fills everything below the waterline.
    source(cr, linear(0, water, 0, h, {{0, hex(0x1a2250)}, {0.4, hex(0x0e1636)}, {1, hex(0x050a1c)}}));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, water, w, h - water);
    // The reflections and ripples are clipped to the sea.
    cairo_clip(cr);
    // Each lamp's reflection is a column of short dashes 2.5 to 5 px apart. They fade with the
    // square of depth and wander further from the lamp's x the deeper they go.
    for (int i = 0; i < 12; ++i) {
        const double x = 20 + i * (w - 40) / 11.0;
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
    // Ripples catching the moon and the sky.
    for (int i = 0; i < 1200; ++i) {
        // 1200 ripples, crowded towards the horizon by the power 1.4 and longer nearer the viewer.
        const double y = water + std::pow(c.rng.uniform(), 1.4) * (h - water);
        const double x = c.rng.uniform() * w;
        const double len = c.rng.range(4, 18) * (0.4 + (y - water) / (h - water));
        cairo_move_to(cr, x - len / 2, y);
        cairo_curve_to(cr, x - len / 4, y - 1.2, x + len / 4, y - 1.2, x + len / 2, y);
        // The moon lane widens with depth: its half-width is 50 px plus 0.3 px per pixel below the
        // waterline.
        const bool moonLane = std::fabs(x - mx) < 50 + (y - water) * 0.3;
        color(cr, moonLane ? hex(0xc8d4ff) : hex(0x5a6aa8), moonLane ? 0.45 : c.rng.range(0.08, 0.3));
        cairo_set_line_width(cr, c.rng.range(0.7, 1.5));
        cairo_stroke(cr);
    }
    // The sea's clip ends here.
    cairo_restore(cr);

    // The boat's reflection: the boat upside down, in slices that wobble.
    const double bx = w * 0.3, bl = w * 0.5, keel = h * 0.8;
    // The reflection is drawn on a surface of its own. Translating by 2·keel and flipping y maps a
    // point y to 2·keel - y, so the keel stays put and the boat hangs below it: with keel = 392, y
    // = 300 lands at 484.
    cairo_surface_t* refl = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
    cairo_t* rc = cairo_create(refl);
    cairo_translate(rc, 0, 2 * keel);
    cairo_scale(rc, 1, -1);
    caique(rc, bx, keel, bl, true);
    cairo_destroy(rc);
    // Softens the reflection by 2 px.
    boxBlur(refl, 2);
    cairo_save(cr);
    // Slices 3 px high, each shifted sideways by sin(0.35y) times an amplitude that grows with
    // depth. Their alpha falls from 0.45 at the keel to 0.135 at the bottom.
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
    // The boat itself, drawn over its reflection.
    caique(cr, bx, keel, bl, true);
    // A little wash along the waterline.
    for (int i = 0; i < 40; ++i) {
        // Forty short pale strokes along the waterline.
        const double x = bx + c.rng.range(0.02, 0.85) * bl;
        cairo_move_to(cr, x - 8, keel + c.rng.range(2, 6));
        cairo_line_to(cr, x + 8, keel + c.rng.range(2, 6));
        color(cr, hex(0xaab8e8), 0.3);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }

    vignette(c, 0.45, 0.55);
    // The greeting sits in the sky right of centre, clear of the moon.
    greeting(cr, "Καλά Χριστούγεννα", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 42}, w * 0.66, h * 0.14, Ink::Gold);
}
// ---------------------------------------------------------------------------
// Elements 5 and 8: the vasilopita, the New Year's cake, with its year in
// sugar and the lucky coin beside it.
// ---------------------------------------------------------------------------

void goldCoin(cairo_t* cr, double x, double y, double r, double squash)
{
    // squash is the coin's height-to-width ratio as it lies tilted; a dark ellipse 0.12r lower
    // shows the coin's edge.
    ellipsePath(cr, x, y + r * 0.12 * squash, r, r * squash);
    color(cr, hex(0x6a4a10));
    cairo_fill(cr);
    // The face.
    ellipsePath(cr, x, y, r, r * squash);
    source(cr, linear(x - r, y - r, x + r, y + r, {{0, hex(0xfff0b0)}, {0.4, hex(0xe8b840)}, {0.7, hex(0xb8861a)}, {1, hex(0xffe490)}}));
    cairo_fill(cr);
    // An embossed inner ring.
    ellipsePath(cr, x, y, r * 0.8, r * 0.8 * squash);
    color(cr, hex(0x8a6010), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The star path is built under a vertical squash and keeps that shape after the restore.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, squash);
    starPath(cr, 0, 0, r * 0.5, r * 0.22);
    cairo_restore(cr);
    color(cr, hex(0x8a6010), 0.55);
    cairo_fill(cr);
    // A highlight on the upper left.
    glow(cr, x - r * 0.3, y - r * 0.3 * squash, r * 0.8, hex(0xffffff), 0.5);
}

void drawVasilopita(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // A dark red room.
    fillSky(c, {{0, hex(0x1a0608)}, {0.5, hex(0x3a0c12)}, {1, hex(0x200608)}}, h * 0.6);
    // Warm lights in the top half.
    bokeh(c, 30, {hex(0xffc860), hex(0xffe8b0), hex(0xff9040)}, 8, 26, 0.4, 0, h * 0.5);
    // Two tall candles far behind, out of focus.
    blurred(cr, 6, 1.0, CAIRO_OPERATOR_OVER, [&](cairo_t* lc) {
        // Two tall red candles near the edges, blurred by 6 px.
        for (int k = 0; k < 2; ++k) {
            const double x = k == 0 ? w * 0.12 : w * 0.9;
            cairo_rectangle(lc, x - 14, h * 0.2, 28, h * 0.4);
            source(lc, linear(x - 14, 0, x + 14, 0, {{0, hex(0x5a1010)}, {0.4, hex(0xc83040)}, {1, hex(0x3a0808)}}));
            cairo_fill(lc);
        }
    });
    // Their flames are plain glows above them.
    glow(cr, w * 0.12, h * 0.17, 60, hex(0xffb050), 0.8);
    glow(cr, w * 0.9, h * 0.17, 60, hex(0xffb050), 0.8);

    // A white cloth with a red and gold runner.
    const double table = h * 0.55;
    // The white cloth covers everything below 55% of the height.
    cairo_rectangle(cr, 0, table, w, h - table);
    source(cr, linear(0, table, 0, h, {{0, hex(0xd8ccc0)}, {1, hex(0x8a7a70)}}));
    cairo_fill(cr);
    // The runner is a trapezoid widening towards the viewer.
    cairo_move_to(cr, w * 0.3, table);
    cairo_line_to(cr, w * 0.7, table);
    cairo_line_to(cr, w * 0.88, h);
    cairo_line_to(cr, w * 0.12, h);
    cairo_close_path(cr);
    source(cr, linear(0, table, 0, h, {{0, hex(0x7a0c18)}, {1, hex(0x4a0408)}}));
    cairo_fill(cr);
    // A gold line just inside each edge of the runner.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, w * 0.5 + side * w * 0.19, table);
        cairo_line_to(cr, w * 0.5 + side * w * 0.36, h);
        color(cr, hex(0xd8a838), 0.9);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }

    // The plate.
    const double cx = w * 0.5, cy = h * 0.66;
    // The plate's shadow is offset down and to the right.
    softShadow(cr, 10, 0.6, [&](cairo_t* lc) { ellipsePath(lc, cx + 8, cy + 30, w * 0.46, w * 0.14); });
    // The plate, with a gold ring inside its rim.
    ellipsePath(cr, cx, cy + 18, w * 0.45, w * 0.135);
    source(cr, radial(cx - 40, cy, 10, cx, cy + 18, w * 0.45, {{0, hex(0xffffff)}, {0.8, hex(0xe8e4ee)}, {1, hex(0xa8a0b8)}}));
    cairo_fill(cr);
    ellipsePath(cr, cx, cy + 18, w * 0.43, w * 0.125);
    color(cr, hex(0xc8982a));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);

    // The cake: its side, then its sugared top.
    const double rx = w * 0.36, ry = w * 0.105, height = 62;
    // The top of the cake lies 54 px above the plate's centre line.
    const double topY = cy - height + 8;
    // The side: left edge down, the front half of the bottom ellipse, right edge up, then closed
    // straight across, hidden later under the top.
    cairo_move_to(cr, cx - rx, topY);
    cairo_line_to(cr, cx - rx, topY + height);
    cairo_save(cr);
    cairo_translate(cr, cx, topY + height);
    cairo_scale(cr, rx, ry);
    // In the scaled frame, going from pi down to 0 passes through straight down, the front of the
    // base.
    cairo_arc_negative(cr, 0, 0, 1, pi, 0);
    cairo_restore(cr);
    cairo_line_to(cr, cx + rx, topY);
    cairo_close_path(cr);
    source(cr, linear(cx - rx, 0, cx + rx, 0, {{0, hex(0x5a2c08)}, {0.25, hex(0xc87a28)}, {0.45, hex(0xe8a048)}, {0.8, hex(0xa05a18)}, {1, hex(0x3a1a04)}}));
    cairo_fill_preserve(cr);
    // 500 crumbs clipped to the side.
    cairo_save(cr);
    cairo_clip(cr);
    for (int i = 0; i < 500; ++i) {
        color(cr, c.rng.chance(0.5) ? hex(0x3a1804) : hex(0xffd080), c.rng.range(0.05, 0.25));
        cairo_arc(cr, c.rng.range(cx - rx, cx + rx), c.rng.range(topY, topY + height + ry), c.rng.range(0.5, 1.8), 0, 2 * pi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Golden crust bulging over the rim.
    ellipsePath(cr, cx, topY + 4, rx * 1.01, ry * 1.05);
    source(cr, linear(0, topY - ry, 0, topY + ry + 6, {{0, hex(0xd89038)}, {1, hex(0x8a4a10)}}));
    cairo_fill(cr);
    // The sugared top.
    ellipsePath(cr, cx, topY, rx * 0.97, ry * 0.95);
    source(cr, radial(cx - rx * 0.3, topY - ry * 0.4, 5, cx, topY, rx, {{0, hex(0xffffff)}, {0.7, hex(0xf4f0f0)}, {1, hex(0xd8d0d8)}}));
    cairo_fill(cr);
    // Everything up to the matching restore below is clipped to the top, sugar grains, numbers and
    // almonds alike.
    cairo_save(cr);
    ellipsePath(cr, cx, topY, rx * 0.97, ry * 0.95);
    cairo_clip(cr);
    // 1400 grains spread evenly over the top's ellipse.
    for (int i = 0; i < 1400; ++i) {
        const double a = c.rng.uniform() * 2 * pi, d = std::sqrt(c.rng.uniform());
        color(cr, c.rng.chance(0.6) ? hex(0xffffff) : hex(0xc8bcc8), c.rng.range(0.3, 0.8));
        cairo_arc(cr, cx + std::cos(a) * d * rx, topY + std::sin(a) * d * ry, c.rng.range(0.4, 1.2), 0, 2 * pi);
        cairo_fill(cr);
    }
    // The year in cinnamon, foreshortened with the top of the cake.
    cairo_save(cr);
    // The text is drawn in a frame squashed to 36% of its height, so the numbers lie flat on the
    // cake.
    cairo_translate(cr, cx, topY + 4);
    cairo_scale(cr, 1, 0.36);
    setFont(cr, {"Liberation Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD, 120});
    cairo_text_extents_t e;
    cairo_text_extents(cr, "2027", &e);
    // Centred horizontally by its ink box; moving the baseline down by half the text height
    // roughly centres it on the origin.
    cairo_move_to(cr, -e.width / 2 - e.x_bearing, e.height / 2);
    cairo_text_path(cr, "2027");
    // The path keeps its squashed shape after the restore.
    cairo_restore(cr);
    color(cr, hex(0x8a4a18), 0.85);
    cairo_fill(cr);
    // Blanched almonds round the edge.
    for (int i = 0; i < 16; ++i) {
        // Sixteen almonds round an ellipse just inside the rim, each turned along the rim.
        const double a = i * 2 * pi / 16;
        const double ax = cx + std::cos(a) * rx * 0.86, ay = topY + std::sin(a) * ry * 0.82;
        ellipsePath(cr, ax, ay, 7, 3.2, a + pi / 2);
        source(cr, radial(ax - 2, ay - 1, 0, ax, ay, 7, {{0, hex(0xfff4e0)}, {1, hex(0xd8b890)}}));
        cairo_fill(cr);
    }
    // Ends the clip to the top.
    cairo_restore(cr);

    // The coin lies on the plate to the right of the cake.
    goldCoin(cr, cx + rx * 0.62, cy + 52, 30, 0.45);
    // A sprig of fir and a pomegranate, for luck.
    firBranch(c, w * 0.02, h * 0.95, w * 0.3, h * 0.86, -10, 14, 200, hex(0x235e36));
    // A small pomegranate on the left, a plain disc with the same crown as element 3.
    cairo_arc(cr, w * 0.14, h * 0.86, 34, 0, 2 * pi);
    source(cr, radial(w * 0.14 - 12, h * 0.86 - 12, 2, w * 0.14, h * 0.86, 34, {{0, hex(0xff7a6a)}, {0.35, hex(0xd0202e)}, {1, hex(0x4a0408)}}));
    cairo_fill(cr);
    pomegranateCrown(cr, w * 0.14, h * 0.86 - 30, 34);

    vignette(c, 0.55, 0.5);
    greeting(cr, "Καλή Χρονιά", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 58}, w / 2, h * 0.14, Ink::Gold);
    // The second greeting is smaller, in Snow ink with a faint glow.
    greeting(cr, "Χρόνια Πολλά", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL, 30}, w / 2, h * 0.22, Ink::Snow, 0.3);
}
// ---------------------------------------------------------------------------
// Element 6: wrapped gifts with satin ribbons under the fairy lights.
// ---------------------------------------------------------------------------

// A box seen slightly from above and to the right: front, side and top.
void giftBox(Canvas& c, double x, double y, double bw, double bh, double depth, Rgb paper, int pattern, Rgb ribbon)
{
    cairo_t* cr = c.cr;
    // The receding edges run up and to the right, 0.55 and 0.45 of the depth.
    const double dx = depth * 0.55, dy = depth * 0.45;
    // The shadow spreads to the right along the floor.
    softShadow(cr, 8, 0.6, [&](cairo_t* lc) {
        cairo_move_to(lc, x - 6, y + bh);
        cairo_line_to(lc, x + bw + dx + 12, y + bh);
        cairo_line_to(lc, x + bw + dx + 12, y + bh - dy + 6);
        cairo_line_to(lc, x - 6, y + bh + 8);
        cairo_close_path(lc);
    });
    // Face 0 is the front, face 1 the right side and face 2 the top.
    auto face = [&](int which) {
        cairo_new_path(cr);
        if (which == 0) {
            cairo_rectangle(cr, x, y, bw, bh);
        } else if (which == 1) {
            cairo_move_to(cr, x + bw, y);
            cairo_line_to(cr, x + bw + dx, y - dy);
            cairo_line_to(cr, x + bw + dx, y + bh - dy);
            cairo_line_to(cr, x + bw, y + bh);
            cairo_close_path(cr);
        } else {
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + dx, y - dy);
            cairo_line_to(cr, x + bw + dx, y - dy);
            cairo_line_to(cr, x + bw, y);
            cairo_close_path(cr);
        }
    };
    // The side is darkened by 0.38 and the top lightened by 0.22.
    const double shade[] = {0.0, 0.38, -0.22};
    // Each face is filled and clipped in its own save, so its print and ribbon stay on it.
    for (int f = 0; f < 3; ++f) {
        cairo_save(cr);
        face(f);
        Rgb base = shade[f] >= 0 ? darken(paper, shade[f]) : lighten(paper, -shade[f]);
        source(cr, linear(x, y - dy, x + bw, y + bh, {{0, lighten(base, 0.12)}, {1, darken(base, 0.15)}}));
        cairo_fill_preserve(cr);
        cairo_clip(cr);
        // The paper's print, drawn on the front plane and sheared for the others.
        cairo_matrix_t m;
        // The matrix maps a flat plane onto the face. On the side, x runs along the receding edge,
        // so the pattern point (depth, 0) lands on the back top corner (x + bw + dx, y - dy); on
        // the top, the y axis recedes instead.
        if (f == 1)
            cairo_matrix_init(&m, dx / depth, -dy / depth, 0, 1, x + bw, y);
        else if (f == 2)
            cairo_matrix_init(&m, 1, 0, dx / depth, -dy / depth, x, y);
        else
            cairo_matrix_init(&m, 1, 0, 0, 1, x, y);
        cairo_save(cr);
        cairo_transform(cr, &m);
        // The print covers the largest face with some margin.
        const double ext = std::max(bw, std::max(bh, depth)) + 20;
        Rgb ink = pattern == 2 ? hex(0xf4e4b0) : lighten(base, 0.5);
        // A 22 px grid with alternate rows offset by 11 px; pattern 0 gives dots, 1 gold stars and
        // 2 diagonal stripes.
        for (double py = -10; py < ext; py += 22) {
            for (double px = -10; px < ext; px += 22) {
                const double ox = (static_cast<int>(py / 22) % 2) * 11;
                if (pattern == 0) {
                    cairo_arc(cr, px + ox, py, 4, 0, 2 * pi);
                    color(cr, ink, 0.85);
                    cairo_fill(cr);
                } else if (pattern == 1) {
                    starPath(cr, px + ox, py, 6, 2.6);
                    color(cr, hex(0xf2d070), 0.9);
                    cairo_fill(cr);
                } else {
                    cairo_move_to(cr, px - 12, py - 12);
                    cairo_line_to(cr, px + 12, py + 12);
                    color(cr, ink, 0.5);
                    cairo_set_line_width(cr, 4);
                    cairo_stroke(cr);
                }
            }
        }
        cairo_restore(cr);
        // The ribbon crossing this face.
        const double rw = std::min(bw, depth) * 0.16;
        cairo_save(cr);
        cairo_transform(cr, &m);
        Rgb rb = shade[f] >= 0 ? darken(ribbon, shade[f]) : lighten(ribbon, -shade[f]);
        // A band runs down the middle of each face. On the top a second band crosses it, making
        // the cross under the bow.
        const double along = f == 1 ? depth : bw;
        const double across = f == 2 ? depth : bh;
        cairo_rectangle(cr, along / 2 - rw / 2, -5, rw, across + 10);
        if (f == 2) cairo_rectangle(cr, -5, across / 2 - rw / 2, along + 10, rw);
        source(cr, linear(along / 2 - rw / 2, 0, along / 2 + rw / 2, 0, {{0, darken(rb, 0.35)}, {0.35, lighten(rb, 0.45)}, {0.6, rb}, {1, darken(rb, 0.4)}}));
        cairo_fill(cr);
        cairo_restore(cr);
        // Undoes the face transform and then the face clip.
        cairo_restore(cr);
    }
    // Edges.
    cairo_move_to(cr, x + bw, y);
    // A pale highlight on the front-right edge.
    cairo_line_to(cr, x + bw, y + bh);
    color(cr, lighten(paper, 0.4), 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The bow sits at the centre of the top face, scaled by the width over 120 with the width
    // capped at 150, so at most 1.25.
    bow(cr, x + bw / 2 + dx / 2, y - dy / 2 - 2, std::min(bw, 150.0) / 120.0, ribbon);
}

void drawGifts(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // A green radial background.
    source(cr, radial(w * 0.5, h * 0.4, 0, w * 0.5, h * 0.4, h * 0.8, {{0, hex(0x1e5a3e)}, {0.6, hex(0x0c2a1c)}, {1, hex(0x040e08)}}));
    cairo_paint(cr);
    // Warm and red lights over the top 60%.
    bokeh(c, 34, {hex(0xffd070), hex(0xfff0c0), hex(0xff9040), hex(0xff5050)}, 8, 24, 0.35, 0, h * 0.6);
    // Fairy lights draped across the top.
    for (int s = 0; s < 2; ++s) {
        // Two strings of lights, 50 px apart.
        const double y0 = 30 + s * 50;
        cairo_move_to(cr, -10, y0);
        cairo_curve_to(cr, w * 0.3, y0 + 70, w * 0.7, y0 + 70, w + 10, y0 - 10);
        color(cr, hex(0x0a1a10), 0.9);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        for (int i = 0; i <= 14; ++i) {
            const double t = i / 14.0, u = 1 - t;
            // The bulbs use the same cubic as the wire above. Fifteen of them run from t = 0 to t
            // = 1 inclusive, the ends falling just off the canvas.
            const double x = u * u * u * -10 + 3 * u * u * t * w * 0.3 + 3 * u * t * t * w * 0.7 + t * t * t * (w + 10);
            const double y = u * u * u * y0 + 3 * u * u * t * (y0 + 70) + 3 * u * t * t * (y0 + 70) + t * t * t * (y0 - 10);
            // Three colours cycle, offset by one on the second string.
            const Rgb col = (i + s) % 3 == 0 ? hex(0xffd060) : (i + s) % 3 == 1 ? hex(0xff6050) : hex(0xfff0d0);
            glow(cr, x, y + 4, 22, col, 0.6);
            ellipsePath(cr, x, y + 4, 2.6, 4);
            color(cr, lighten(col, 0.5));
            cairo_fill(cr);
        }
    }
    // The floor.
    const double floor = h * 0.83;
    // The floor covers the bottom 17%.
    cairo_rectangle(cr, 0, floor, w, h - floor);
    source(cr, linear(0, floor, 0, h, {{0, hex(0x5a3418)}, {1, hex(0x24120a)}}));
    cairo_fill(cr);
    // Six board lines fanning out towards the viewer.
    for (int i = 0; i < 6; ++i) {
        cairo_move_to(cr, w * (0.5 + (i - 2.5) * 0.12), floor);
        cairo_line_to(cr, w * (0.5 + (i - 2.5) * 0.5), h);
        color(cr, hex(0x1a0c04), 0.5);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    glow(cr, w * 0.5, floor + 20, w * 0.6, hex(0xffb060), 0.18);

    // Later boxes cover earlier ones where they meet, so the order of these calls sets which box
    // stands in front.
    giftBox(c, w * 0.5, h * 0.55, 150, 150, 70, hex(0x1a6a3c), 0, hex(0xd8202e));
    giftBox(c, w * 0.08, h * 0.47, 190, 200, 80, hex(0xb8142a), 1, hex(0xe8b838));
    giftBox(c, w * 0.2, h * 0.3, 120, 76, 60, hex(0x1e4aa0), 2, hex(0xe8e8f0));
    giftBox(c, w * 0.62, h * 0.76, 110, 70, 50, hex(0xd8a828), 0, hex(0xb8142a));
    // Curled ribbon ends and confetti on the floor.
    for (int i = 0; i < 50; ++i) {
        const double x = c.rng.uniform() * w, y = c.rng.range(floor + 10, h);
        ellipsePath(cr, x, y, c.rng.range(2, 4), c.rng.range(1, 2), c.rng.range(0, pi));
        color(cr, i % 3 == 0 ? hex(0xffd060) : i % 3 == 1 ? hex(0xe83040) : hex(0xf0f0f8), 0.8);
        cairo_fill(cr);
    }
    // A holly sprig in the bottom right corner.
    hollySprig(cr, w * 0.9, h * 0.93, 0.8, -0.4);
    vignette(c, 0.5, 0.5);
}
// ---------------------------------------------------------------------------
// Element 7: two golden bells tied with a red velvet bow and holly.
// ---------------------------------------------------------------------------

void bell(cairo_t* cr, double x, double y, double s, double angle)
{
    cairo_save(cr);
    // The bell is modelled with its top at the origin and its mouth about 100 units down, then
    // turned and scaled.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, s, s);
    // Clapper first, showing below the mouth.
    cairo_arc(cr, 4, 118, 13, 0, 2 * pi);
    // The clapper is drawn first, so the mouth and body cover its upper part.
    source(cr, radial(0, 113, 1, 4, 118, 13, {{0, hex(0xfff0b0)}, {0.5, hex(0xc8962a)}, {1, hex(0x4a3008)}}));
    cairo_fill(cr);
    // The mouth, dark inside.
    ellipsePath(cr, 0, 100, 78, 17);
    // The mouth's rim and dark inside.
    source(cr, radial(0, 104, 5, 0, 100, 78, {{0, hex(0x2a1a04)}, {0.7, hex(0x5a3c0c)}, {1, hex(0xc89430)}}));
    cairo_fill(cr);
    // The body.
    cairo_move_to(cr, -20, -8);
    // The bell's outline flares from the narrow top to the wide lip.
    cairo_curve_to(cr, -48, -8, -50, 30, -52, 56);
    cairo_curve_to(cr, -54, 82, -70, 92, -80, 100);
    cairo_curve_to(cr, -40, 116, 40, 116, 80, 100);
    cairo_curve_to(cr, 70, 92, 54, 82, 52, 56);
    cairo_curve_to(cr, 50, 30, 48, -8, 20, -8);
    cairo_close_path(cr);
    // Vertical bands of light and dark give the metal its sheen.
    source(cr, linear(-80, 0, 80, 0, {{0, hex(0x5a3a08)}, {0.12, hex(0xb8861a)}, {0.3, hex(0xfff2b8)}, {0.42, hex(0xe8b840)},
                                       {0.62, hex(0x9a6a12)}, {0.8, hex(0xf0cc60)}, {1, hex(0x4a3006)}}));
    cairo_fill_preserve(cr);
    // A vertical wash on the same path: lighter at the top, darker towards the lip.
    source(cr, linear(0, -10, 0, 110, {{0, {1, 1, 1}, 0.15}, {0.5, {1, 1, 1}, 0}, {1, {0, 0, 0}, 0.25}}));
    cairo_fill(cr);
    // Engraved rings.
    for (int k = 0; k < 2; ++k) {
        // Two engraved rings near the lip, each a dark line with a light line just below it.
        const double yy = k == 0 ? 70 : 84, hw = k == 0 ? 56 : 68;
        cairo_move_to(cr, -hw, yy);
        cairo_curve_to(cr, -hw * 0.5, yy + 10, hw * 0.5, yy + 10, hw, yy);
        color(cr, hex(0x5a3a08), 0.55);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_move_to(cr, -hw, yy + 2.5);
        cairo_curve_to(cr, -hw * 0.5, yy + 12.5, hw * 0.5, yy + 12.5, hw, yy + 2.5);
        color(cr, hex(0xfff0b0), 0.45);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The crown loop.
    cairo_arc(cr, 0, -14, 10, 0, 2 * pi);
    // The loop at the top.
    color(cr, hex(0xb8861a));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The glint is placed by hand outside the turned frame, at an offset scaled by s.
    glow(cr, x - 20 * s, y + 30 * s, 40 * s, hex(0xffffff), 0.35);
}

void drawBells(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // Deep red velvet, lightest at the centre.
    source(cr, radial(w * 0.5, h * 0.42, 0, w * 0.5, h * 0.42, h * 0.75, {{0, hex(0x8a1424)}, {0.5, hex(0x4a0810)}, {1, hex(0x1a0206)}}));
    cairo_paint(cr);
    // A faint damask of the velvet.
    for (int i = 0; i < 70; ++i) {
        // 70 motifs on 7 columns and 10 rows; odd columns are shifted down half a row. Each motif
        // is four petals, each turned a further quarter turn.
        const double x = (i % 7) * w / 6.0, y = (i / 7) * h / 9.0 + ((i % 7) % 2) * h / 18.0;
        cairo_save(cr);
        cairo_translate(cr, x, y);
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
    // Lights over the whole height.
    bokeh(c, 20, {hex(0xffd070), hex(0xfff0c0)}, 6, 16, 0.3);

    // The ribbons the bells hang from.
    const double knotX = w * 0.5, knotY = h * 0.2;
    // The two bells hang below and to either side of the knot.
    const double b1x = w * 0.33, b1y = h * 0.44, b2x = w * 0.66, b2y = h * 0.47;
    // Each ribbon is stroked wide and dark, then narrower and red along the same path, leaving
    // dark edges.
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
    // The right bell first, so the left one overlaps it.
    bell(cr, b2x - 8, b2y, 1.12, -0.28);
    bell(cr, b1x + 8, b1y, 1.12, 0.3);
    // Holly and the bow on top.
    hollyLeaf(cr, knotX, knotY, 90, -pi + 0.35);
    hollyLeaf(cr, knotX, knotY, 90, -0.35, hex(0x17602a));
    hollyLeaf(cr, knotX, knotY, 70, -pi / 2 - 0.5, hex(0x206f33));
    hollyLeaf(cr, knotX, knotY, 70, -pi / 2 + 0.5);
    // The bow over the leaves.
    bow(cr, knotX, knotY, 1.35, hex(0xc81a2c));
    // Two clusters of three berries, one on each side of the bow.
    for (int i = 0; i < 3; ++i) berry(cr, knotX - 36 + i * 9, knotY - 22 - (i == 1 ? 6 : 0), 7);
    for (int i = 0; i < 3; ++i) berry(cr, knotX + 28 + i * 9, knotY - 20 - (i == 1 ? 6 : 0), 7);
    // Sparkles round the bells, as if they were ringing.
    for (int i = 0; i < 24; ++i) {
        // Sparkles on a ring 120 to 200 px from the centre, squashed vertically to 80%.
        const double a = c.rng.uniform() * 2 * pi, d = c.rng.range(120, 200);
        sparkle(cr, w * 0.5 + std::cos(a) * d, h * 0.5 + std::sin(a) * d * 0.8, c.rng.range(4, 12), hex(0xffe8a0), 0.9);
    }
    vignette(c, 0.55, 0.5);
    // The greeting near the bottom.
    greeting(cr, "Καλά Χριστούγεννα", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 46}, w / 2, h * 0.9, Ink::Gold);
}
// ---------------------------------------------------------------------------
// Element 9: a lantern with a candle, set in the snow on a winter night.
// ---------------------------------------------------------------------------

void drawLantern(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // A night sky down to 75%.
    fillSky(c, {{0, hex(0x060c22)}, {0.5, hex(0x12214a)}, {1, hex(0x22305e)}}, h * 0.75);
    // Cool lights with a few warm ones.
    bokeh(c, 26, {hex(0x7aa0ff), hex(0xc8d8ff), hex(0xffd080)}, 8, 22, 0.3, 0, h * 0.7);
    // Snowy firs far behind, soft.
    blurred(cr, 3, 1.0, CAIRO_OPERATOR_OVER, [&](cairo_t* lc) {
        // A separate Canvas seeded from the scene's generator, as for the background's near snow.
        Canvas layer{lc, w, h, Rng(c.rng.next())};
        // Eight firs on the skyline, blurred by 3 px.
        for (int k = 0; k < 8; ++k) pineSilhouette(layer, layer.rng.uniform() * w, h * 0.72, layer.rng.range(90, 170), hex(0x142444), 0.6);
    });
    // The snow bank.
    const double ground = h * 0.74;
    // The snow bank's edge undulates across the width.
    cairo_move_to(cr, 0, ground + 10);
    cairo_curve_to(cr, w * 0.25, ground - 14, w * 0.6, ground + 12, w, ground - 6);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    source(cr, linear(0, ground - 14, 0, h, {{0, hex(0xdce6f8)}, {0.5, hex(0xa8b8dc)}, {1, hex(0x5a6a9c)}}));
    cairo_fill(cr);

    // The lantern stands on a base line at 80% of the height.
    const double cx = w * 0.52, base = h * 0.8;
    // The body is 118 px wide and 150 px tall.
    const double lw = 118, bodyH = 150;
    const double top = base - bodyH;
    // The warm pool of light on the snow.
    glow(cr, cx, base + 8, 190, hex(0xffa040), 0.55);
    // A blue shadow to the right.
    softShadow(cr, 6, 0.6, [&](cairo_t* lc) { ellipsePath(lc, cx + 30, base + 6, lw * 0.9, 14); }, hex(0x1a2040));

    // Glass chamber and candle, then the frame over them.
    cairo_rectangle(cr, cx - lw / 2, top, lw, bodyH);
    // The glass chamber glows from a centre near the candle.
    source(cr, radial(cx, top + bodyH * 0.55, 5, cx, top + bodyH * 0.5, bodyH * 0.8, {{0, hex(0xffd890)}, {0.3, hex(0xe88a2a)}, {0.7, hex(0x8a3a0c)}, {1, hex(0x3a1404)}}));
    cairo_fill(cr);
    // The candle is 30 by 58 px and stands 12 px above the base.
    const double cw = 30, ch = 58, ctop = base - 12 - ch;
    cairo_rectangle(cr, cx - cw / 2, ctop, cw, ch);
    source(cr, linear(cx - cw / 2, 0, cx + cw / 2, 0, {{0, hex(0xb89870)}, {0.4, hex(0xfff4d8)}, {1, hex(0xa08060)}}));
    cairo_fill(cr);
    // The candle's top.
    ellipsePath(cr, cx, ctop, cw / 2, 4);
    color(cr, hex(0xfff8e0));
    cairo_fill(cr);
    // The flame, centred 6 px above the candle.
    flame(cr, cx, ctop - 6, 34, 0.03);
    // The wick, drawn over the flame's base.
    cairo_move_to(cr, cx, ctop);
    cairo_line_to(cr, cx, ctop - 7);
    color(cr, hex(0x1a0c04));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Reflections in the panes.
    for (int k = 0; k < 2; ++k) {
        // Two faint reflections on the panes, 10 px inside the left post and 20 px inside the
        // right one.
        const double x = cx - lw / 2 + 10 + k * (lw - 30);
        cairo_move_to(cr, x, top + 10);
        cairo_line_to(cr, x + 10, top + 10);
        cairo_line_to(cr, x + 2, base - 20);
        cairo_line_to(cr, x - 8 + 8, base - 20);
        cairo_close_path(cr);
        color(cr, {1, 1, 1}, 0.12);
        cairo_fill(cr);
    }
    // A dark gradient with a sheen, used for every metal part.
    auto metal = [&](double x0, double x1) {
        return linear(x0, 0, x1, 0, {{0, hex(0x0c0c10)}, {0.35, hex(0x4a4a56)}, {0.55, hex(0x22222a)}, {1, hex(0x08080a)}});
    };
    // k takes 0 and 2, giving the left and right posts centred on the chamber's edges.
    for (int k = 0; k < 3; k += 2) {
        const double x = cx - lw / 2 + k * lw / 2 - 5;
        cairo_rectangle(cr, x, top, 10, bodyH);
        source(cr, metal(x, x + 10));
        cairo_fill(cr);
        // The warm glow on the inner edges of the posts.
        cairo_rectangle(cr, x + (k == 0 ? 8 : 0), top, 2, bodyH);
        color(cr, hex(0xffa040), k == 1 ? 0.0 : 0.5);
        cairo_fill(cr);
    }
    // The top bar.
    cairo_rectangle(cr, cx - lw / 2 - 4, top - 2, lw + 8, 7);
    source(cr, metal(cx - lw / 2, cx + lw / 2));
    cairo_fill(cr);
    // Base.
    cairo_move_to(cr, cx - lw / 2 - 12, base - 4);
    // The base, a trapezoid narrowing downwards.
    cairo_line_to(cr, cx + lw / 2 + 12, base - 4);
    cairo_line_to(cr, cx + lw / 2 + 6, base + 10);
    cairo_line_to(cr, cx - lw / 2 - 6, base + 10);
    cairo_close_path(cr);
    source(cr, metal(cx - lw / 2, cx + lw / 2));
    cairo_fill(cr);
    // Roof: a stepped pyramid with a chimney cap and a ring.
    cairo_move_to(cr, cx - lw / 2 - 16, top + 2);
    // The roof rises 46 px to a flat top 32 px wide.
    cairo_line_to(cr, cx + lw / 2 + 16, top + 2);
    cairo_line_to(cr, cx + 16, top - 46);
    cairo_line_to(cr, cx - 16, top - 46);
    cairo_close_path(cr);
    source(cr, metal(cx - lw / 2 - 16, cx + lw / 2 + 16));
    cairo_fill(cr);
    // Twelve amber dots in a row just above the top bar.
    for (int k = 0; k < 12; ++k) {
        const double x = cx - lw / 2 - 10 + k * (lw + 20) / 11.0;
        cairo_arc(cr, x, top - 4, 2.2, 0, 2 * pi);
        color(cr, hex(0xffb050), 0.7);
        cairo_fill(cr);
    }
    // The cap and the carrying ring above the roof.
    cairo_rectangle(cr, cx - 20, top - 56, 40, 12);
    source(cr, metal(cx - 20, cx + 20));
    cairo_fill(cr);
    cairo_arc(cr, cx, top - 74, 17, 0, 2 * pi);
    color(cr, hex(0x1a1a20));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // Snow on the roof and at the foot of the lantern.
    cairo_move_to(cr, cx - lw / 2 - 18, top + 2);
    // Snow on the roof, heaped towards its top.
    cairo_curve_to(cr, cx - lw / 2, top - 14, cx - 20, top - 42, cx - 14, top - 50);
    cairo_curve_to(cr, cx, top - 48, cx + 10, top - 52, cx + 16, top - 46);
    cairo_curve_to(cr, cx + 30, top - 30, cx + lw / 2, top - 8, cx + lw / 2 + 20, top + 4);
    cairo_curve_to(cr, cx + lw / 2, top - 2, cx + 20, top - 18, cx, top - 20);
    cairo_curve_to(cr, cx - 30, top - 16, cx - lw / 2, top - 4, cx - lw / 2 - 18, top + 2);
    cairo_close_path(cr);
    source(cr, linear(0, top - 52, 0, top + 4, {{0, {1, 1, 1}}, {1, hex(0xc0cce8)}}));
    cairo_fill(cr);
    // A drift round the lantern's foot, lit warm by the flame.
    cairo_move_to(cr, cx - lw / 2 - 30, base + 12);
    cairo_curve_to(cr, cx - lw / 2, base - 6, cx + lw / 2, base - 2, cx + lw / 2 + 36, base + 12);
    cairo_line_to(cr, cx + lw / 2 + 36, base + 20);
    cairo_line_to(cr, cx - lw / 2 - 30, base + 20);
    cairo_close_path(cr);
    source(cr, linear(0, base - 6, 0, base + 20, {{0, hex(0xfff0d8)}, {1, hex(0xd8c0a8)}}));
    cairo_fill(cr);

    // A fir branch and berries lying in the snow.
    firBranch(c, -10, h * 0.88, w * 0.42, h * 0.84, -12, 16, 260, hex(0x235e36), 0.25);
    // A holly sprig beside the branch.
    hollySprig(cr, w * 0.3, h * 0.86, 0.6, -0.2);
    // Two pine cones, one on each side.
    for (int k = 0; k < 2; ++k) {
        const double x = k == 0 ? w * 0.82 : w * 0.12, y = k == 0 ? h * 0.9 : h * 0.93;
        for (int i = 0; i < 16; ++i) {
            const double t = i / 15.0;
            const double px = x + (t - 0.5) * 30, py = y + std::sin(i * 2.4) * 5;
            ellipsePath(cr, px, py, 4.5, 3.5, 0.4);
            source(cr, radial(px - 1, py - 1, 0, px, py, 4.5, {{0, hex(0x9a6434)}, {1, hex(0x3a1c0a)}}));
            cairo_fill(cr);
        }
    }
    // Glints, falling snow and the vignette, over everything.
    snowGlints(c, 200, ground, h, 0.9);
    snowfall(c, 150, 0.7, 3.2, 0.85);
    vignette(c, 0.5, 0.5);
}
// ---------------------------------------------------------------------------
// Element 10: an angel with golden wings holding a star.
// ---------------------------------------------------------------------------

void feather(cairo_t* cr, double x, double y, double len, double width, double angle, double light)
{
    // The feather is drawn in a local frame from its quill at the origin along +x.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -width, len * 0.85, -width * 0.8, len, 0);
    cairo_curve_to(cr, len * 0.85, width * 0.6, len * 0.3, width * 0.7, 0, 0);
    // light mixes the two upper stops towards brighter colours; the lower stop stays the same.
    source(cr, linear(0, -width, 0, width, {{0, mix(hex(0xfffaf0), hex(0xffffff), light)}, {0.6, mix(hex(0xe8d8b0), hex(0xf8f0e0), light)}, {1, hex(0xb89860)}}));
    cairo_fill_preserve(cr);
    color(cr, hex(0xa8803a), 0.55);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // The shaft, a line along the middle.
    cairo_move_to(cr, len * 0.05, 0);
    cairo_line_to(cr, len * 0.92, -width * 0.05);
    color(cr, hex(0xc8a050), 0.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void wing(cairo_t* cr, double sx, double sy, double side, double scale)
{
    // Rows from the long outer feathers to the small coverts at the shoulder.
    const int rows = 4;
    // Four rows of 9, 8, 7 and 6 feathers, 30 per wing; row lengths are 150, 118, 86 and 54 units,
    // so the long outer feathers are drawn first and shorter rows lie over their roots.
    for (int r = 0; r < rows; ++r) {
        const int n = 9 - r;
        const double len = scale * (150 - r * 32);
        for (int i = 0; i < n; ++i) {
            // t runs from 0 for the top feather of a row to 1 for the bottom one.
            const double t = static_cast<double>(i) / (n - 1);
            const double baseAng = -1.25 + t * 1.5;  // from up-and-out to down-and-out
            const double ox = sx + side * scale * (10 + r * 4 + t * (60 - r * 12)) * std::cos(baseAng * 0.4);
            const double oy = sy + scale * (-40 + t * (70 - r * 10) + r * 6);
            // The left wing mirrors the angle as pi minus the right wing's.
            const double a = side > 0 ? baseAng * 0.55 - 0.1 : pi - baseAng * 0.55 + 0.1;
            // Feathers near the middle of a row are longest, and inner rows are lighter.
            feather(cr, ox, oy, len * (0.75 + 0.25 * std::sin(pi * (0.3 + 0.7 * t))), scale * (19 - r * 2), a, r * 0.25);
        }
    }
}

void drawAngel(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h, cx = w / 2;
    // The sky covers the whole picture.
    fillSky(c, {{0, hex(0x050a26)}, {0.5, hex(0x122060)}, {1, hex(0x1a1850)}}, h);
    starfield(c, 220, h, 1.0);
    glow(cr, cx, h * 0.42, w * 0.9, hex(0xffd890), 0.35);
    glow(cr, cx, h * 0.3, w * 0.4, hex(0xfff0c0), 0.3);

    const double shoulderY = h * 0.36;
    // Wings before the robe, so the robe covers their roots.
    wing(cr, cx + 8, shoulderY, 1, 1.0);
    wing(cr, cx - 8, shoulderY, -1, 1.0);

    // The robe, flaring to a wavy hem.
    const double hemY = h * 0.88;
    // The robe flares from the shoulders down to a wavy hem.
    cairo_move_to(cr, cx - 30, shoulderY - 6);
    cairo_curve_to(cr, cx - 44, h * 0.55, cx - 80, h * 0.75, cx - 104, hemY);
    // Six scallops across the 208 px hem, each about 34.7 px wide.
    for (int i = 0; i < 6; ++i) {
        const double x0 = cx - 104 + i * 208 / 6.0, x1 = x0 + 208 / 6.0;
        cairo_curve_to(cr, x0 + 10, hemY + 12, x1 - 10, hemY + 12, x1, hemY);
    }
    cairo_curve_to(cr, cx + 80, h * 0.75, cx + 44, h * 0.55, cx + 30, shoulderY - 6);
    cairo_close_path(cr);
    // Lit from the left.
    source(cr, linear(cx - 104, 0, cx + 104, 0, {{0, hex(0xb0a8d0)}, {0.35, hex(0xfffcf4)}, {0.6, hex(0xf0eaf4)}, {1, hex(0x9a90c0)}}));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // Folds clipped to the robe: light on the left and shaded on the right.
    cairo_clip(cr);
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, cx + i * 4, h * 0.5);
        cairo_curve_to(cr, cx + i * 10, h * 0.62, cx + i * 22, h * 0.75, cx + i * 30, hemY + 10);
        color(cr, i < 0 ? hex(0xfffdf8) : hex(0x8a80b0), 0.35);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Gold trim along the hem and a sash.
    cairo_move_to(cr, cx - 104, hemY);
    // The gold trim retraces the hem's scallops.
    for (int i = 0; i < 6; ++i) {
        const double x0 = cx - 104 + i * 208 / 6.0, x1 = x0 + 208 / 6.0;
        cairo_curve_to(cr, x0 + 10, hemY + 12, x1 - 10, hemY + 12, x1, hemY);
    }
    color(cr, hex(0xe8b840));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // The sash, a gentle curve at half height.
    cairo_move_to(cr, cx - 36, h * 0.5);
    cairo_curve_to(cr, cx - 10, h * 0.515, cx + 10, h * 0.515, cx + 36, h * 0.5);
    color(cr, hex(0xd8a830));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);

    // Sleeves meeting in front, the hands holding a star.
    for (int side = -1; side <= 1; side += 2) {
        // A sleeve on each side, reaching in to the hands.
        cairo_move_to(cr, cx + side * 28, shoulderY);
        cairo_curve_to(cr, cx + side * 56, shoulderY + 30, cx + side * 50, h * 0.47, cx + side * 34, h * 0.48);
        cairo_line_to(cr, cx + side * 4, h * 0.45);
        cairo_curve_to(cr, cx + side * 20, h * 0.43, cx + side * 24, shoulderY + 24, cx + side * 14, shoulderY + 6);
        cairo_close_path(cr);
        source(cr, linear(cx + side * 56, 0, cx, 0, {{0, hex(0xb8b0d8)}, {0.5, hex(0xfffaf0)}, {1, hex(0xe0d8ec)}}));
        cairo_fill_preserve(cr);
        color(cr, hex(0x9a90c0), 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (int side = -1; side <= 1; side += 2) {
        // Two hands meeting in front.
        ellipsePath(cr, cx + side * 9, h * 0.445, 9, 7);
        source(cr, radial(cx + side * 9 - 2, h * 0.44, 1, cx + side * 9, h * 0.445, 9, {{0, hex(0xffe4cc)}, {1, hex(0xd8a080)}}));
        cairo_fill(cr);
    }
    // The star held between the hands.
    goldStar(cr, cx, h * 0.415, 22, 1.0);

    // Head: hair in golden curls, a calm face with closed eyes.
    const double hx = cx, hy = h * 0.27, hr = 27;
    // 26 curls along the arc from 0.95pi to 2.05pi round the back of the head; curls in the lower
    // half are pushed 8 px down.
    for (int i = 0; i < 26; ++i) {
        const double a = pi * (0.95 + 1.1 * i / 25.0);
        const double d = hr * c.rng.range(0.85, 1.05);
        const double px = hx + std::cos(a) * d, py = hy + std::sin(a) * d * 0.95 + (std::sin(a) > 0.3 ? 8 : 0);
        const double r = c.rng.range(7, 10);
        cairo_arc(cr, px, py, r, 0, 2 * pi);
        source(cr, radial(px - 2, py - 3, 1, px, py, r, {{0, hex(0xffe9a0)}, {0.6, hex(0xe0a838)}, {1, hex(0x8a5a14)}}));
        cairo_fill(cr);
    }
    // Five ringlets down each side, each smaller than the one above.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 5; ++i) {
            const double px = hx + side * (hr * 0.95 - i), py = hy + 6 + i * 8;
            cairo_arc(cr, px, py, 7.5 - i * 0.6, 0, 2 * pi);
            source(cr, radial(px - 2, py - 2, 1, px, py, 8, {{0, hex(0xffe9a0)}, {0.6, hex(0xdca030)}, {1, hex(0x8a5a14)}}));
            cairo_fill(cr);
        }
    // The face, over the back hair.
    ellipsePath(cr, hx, hy + 2, hr * 0.8, hr * 0.92);
    source(cr, radial(hx - 6, hy - 4, 2, hx, hy + 2, hr, {{0, hex(0xfff0e0)}, {0.7, hex(0xf4d0b4)}, {1, hex(0xd8a888)}}));
    cairo_fill(cr);
    // Nine curls across the forehead.
    for (int i = 0; i < 9; ++i) {
        const double a = pi * (1.1 + 0.8 * i / 8.0);
        const double px = hx + std::cos(a) * hr * 0.7, py = hy - 6 + std::sin(a) * hr * 0.55;
        cairo_arc(cr, px, py, 7, 0, 2 * pi);
        source(cr, radial(px - 2, py - 2, 1, px, py, 7, {{0, hex(0xffeeb0)}, {0.6, hex(0xe8b040)}, {1, hex(0x9a6a1c)}}));
        cairo_fill(cr);
    }
    // Closed eyes as arcs through the lower half of small circles, each with a rosy cheek below.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, hx + side * 9, hy + 4, 5, pi * 0.15, pi * 0.85);
        color(cr, hex(0x6a3a20), 0.9);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        glow(cr, hx + side * 13, hy + 12, 8, hex(0xff8080), 0.35, CAIRO_OPERATOR_OVER);
    }
    // A small smile.
    cairo_arc(cr, hx, hy + 14, 4, pi * 0.2, pi * 0.8);
    color(cr, hex(0xb05a50), 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Halo.
    ellipsePath(cr, hx, hy - hr - 8, 30, 8);
    // The halo's glow is drawn on the layer's own context, so the ellipse path built on the main
    // context just before survives and is stroked after it.
    blurred(cr, 4, 1.0, CAIRO_OPERATOR_ADD, [&](cairo_t* lc) {
        ellipsePath(lc, hx, hy - hr - 8, 30, 8);
        color(lc, hex(0xffd060));
        cairo_set_line_width(lc, 7);
        cairo_stroke(lc);
    });
    color(cr, hex(0xffe890));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);

    // Sparks of light drifting down from the star.
    for (int i = 0; i < 40; ++i) {
        // Sparks fall from the star; with t they move down, swing wider, shrink and fade.
        const double t = c.rng.uniform();
        const double x = cx + std::sin(t * 9 + c.rng.uniform()) * (20 + t * 110), y = h * 0.44 + t * h * 0.5;
        sparkle(cr, x, y, c.rng.range(2, 7) * (1 - t * 0.5), hex(0xffe0a0), 0.9 * (1 - t * 0.6));
    }
    vignette(c, 0.5, 0.55);
    // A gold border like a printed card.
    cardBorder(c, 10, 0.8);
}
// ---------------------------------------------------------------------------
// Element 11: a snowy mountain village at night, its windows lit.
// ---------------------------------------------------------------------------

void house(Canvas& c, double x, double ground, double hw, double wallH, Rgb wall, bool lit)
{
    cairo_t* cr = c.cr;
    // The roof is 75% as tall as the house is half-wide.
    const double roofH = hw * 0.75;
    const double top = ground - wallH;
    // Chimney with smoke.
    const double chx = x + hw * 0.45;
    // The chimney stands on the right half of the roof, with a cap of snow.
    cairo_rectangle(cr, chx - 5, top - roofH * 0.85, 10, roofH * 0.6);
    color(cr, darken(wall, 0.35));
    cairo_fill(cr);
    ellipsePath(cr, chx, top - roofH * 0.86, 7, 3);
    color(cr, hex(0xeef2fa));
    cairo_fill(cr);
    // Only lit houses smoke: nine puffs drifting up and to the right, growing as they go.
    if (lit) {
        blurred(cr, 5, 0.45, CAIRO_OPERATOR_OVER, [&](cairo_t* lc) {
            double sx = chx, sy = top - roofH * 0.9;
            for (int i = 0; i < 9; ++i) {
                sx += 4 + i * 1.5;
                sy -= 9;
                cairo_arc(lc, sx + std::sin(i * 1.3) * 5, sy, 5 + i * 1.2, 0, 2 * pi);
            }
            color(lc, hex(0x8a94b8));
            cairo_fill(lc);
        });
    }
    // The wall darkens towards the right.
    cairo_rectangle(cr, x - hw, top, hw * 2, wallH);
    source(cr, linear(x - hw, 0, x + hw, 0, {{0, darken(wall, 0.15)}, {1, darken(wall, 0.45)}}));
    cairo_fill(cr);
    // Timber beams.
    for (int i = 0; i < 3; ++i) {
        // Three dark beams at the left edge, the centre and the right edge.
        cairo_rectangle(cr, x - hw + i * hw - (i == 2 ? 3 : 0), top, 3, wallH);
        color(cr, hex(0x1a0e08), 0.6);
        cairo_fill(cr);
    }
    // Windows and a door.
    const int nw = hw > 34 ? 2 : 1;
    // Houses wider than 34 px half-width get two windows, the others one.
    for (int i = 0; i < nw; ++i) {
        const double wx = nw == 1 ? x - hw * 0.55 : x - hw * 0.7 + i * hw * 0.95, wy = top + wallH * 0.25;
        const double ww = hw * 0.32, wh = wallH * 0.32;
        cairo_rectangle(cr, wx, wy, ww, wh);
        // Lit windows get a warm radial fill and unlit ones a dark blue.
        if (lit) {
            source(cr, radial(wx + ww / 2, wy + wh / 2, 1, wx + ww / 2, wy + wh / 2, ww, {{0, hex(0xfff0b0)}, {1, hex(0xffa040)}}));
        } else {
            color(cr, hex(0x1a2040));
        }
        cairo_fill(cr);
        // The cross of the window frame.
        cairo_move_to(cr, wx + ww / 2, wy);
        cairo_line_to(cr, wx + ww / 2, wy + wh);
        cairo_move_to(cr, wx, wy + wh / 2);
        cairo_line_to(cr, wx + ww, wy + wh / 2);
        color(cr, hex(0x3a200c));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // A white sill of snow.
        cairo_rectangle(cr, wx - 1, wy + wh, ww + 2, 3);
        color(cr, hex(0xf0f4fc));
        cairo_fill(cr);
        // Lit windows glow and throw a warm patch on the snow below the wall.
        if (lit) {
            glow(cr, wx + ww / 2, wy + wh / 2, ww * 2.6, hex(0xffa040), 0.45);
            // Light falling on the snow below.
            source(cr, radial(wx + ww / 2, ground + 6, 0, wx + ww / 2, ground + 6, ww * 2, {{0, hex(0xffc070), 0.35}, {1, hex(0xffc070), 0}}));
            ellipsePath(cr, wx + ww / 2, ground + 6, ww * 2, 8);
            cairo_fill(cr);
        }
    }
    // The door on the right side of the wall.
    const double dx = x + hw * 0.35, dw = hw * 0.36, dh = wallH * 0.55;
    cairo_rectangle(cr, dx, ground - dh, dw, dh);
    color(cr, hex(0x3a1a0c));
    cairo_fill(cr);
    // Snowy roof with a heavy overhang.
    cairo_move_to(cr, x - hw - 10, top + 4);
    // The dark roof.
    cairo_line_to(cr, x, top - roofH);
    cairo_line_to(cr, x + hw + 10, top + 4);
    cairo_close_path(cr);
    color(cr, hex(0x2a1a14));
    cairo_fill(cr);
    // The snowy roof, a little larger than the dark one, returning along the eave in eight
    // scallops that hang down like drifts.
    cairo_move_to(cr, x - hw - 12, top + 2);
    cairo_line_to(cr, x, top - roofH - 4);
    cairo_line_to(cr, x + hw + 12, top + 2);
    for (int i = 0; i < 8; ++i) {
        const double px = x + hw + 12 - (i + 1) * (2 * hw + 24) / 8.0;
        cairo_curve_to(cr, px + 6, top + 6 + (i % 2) * 3, px + 4, top + 8, px, top + 3);
    }
    cairo_close_path(cr);
    source(cr, linear(x - hw, top - roofH, x + hw, top, {{0, hex(0xffffff)}, {0.5, hex(0xe0e8f8)}, {1, hex(0x9aa8d0)}}));
    cairo_fill(cr);
}

void drawVillage(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // Night sky down to 60%.
    fillSky(c, {{0, hex(0x040a20)}, {0.4, hex(0x0e1c48)}, {0.75, hex(0x26306a)}, {1, hex(0x3a3a78)}}, h * 0.6);
    starfield(c, 260, h * 0.55);
    // The moon high on the right.
    const double mx = w * 0.82, my = h * 0.14;
    glow(cr, mx, my, 140, hex(0xa0b4e8), 0.4);
    cairo_arc(cr, mx, my, 26, 0, 2 * pi);
    source(cr, radial(mx - 8, my - 8, 2, mx, my, 26, {{0, hex(0xfffdf0)}, {1, hex(0xe4dcc0)}}));
    cairo_fill(cr);

    // Mountains behind the village.
    cairo_move_to(cr, 0, h * 0.5);
    // Ridge points as fractions of the width and height, from left to right.
    const double peaks[][2] = {{0.08, 0.32}, {0.2, 0.4}, {0.34, 0.22}, {0.5, 0.38}, {0.62, 0.3}, {0.78, 0.42}, {0.92, 0.33}, {1.0, 0.4}};
    for (const auto& p : peaks) cairo_line_to(cr, p[0] * w, p[1] * h);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    source(cr, linear(0, h * 0.22, 0, h * 0.6, {{0, hex(0x8a9ac8)}, {0.4, hex(0x4a5688)}, {1, hex(0x262e5a)}}));
    cairo_fill(cr);
    // Moonlight on the slopes that face it.
    for (std::size_t i = 0; i + 1 < std::size(peaks); ++i) {
        // Keeps only the segments where the ridge drops towards the right, the slopes that face
        // the moon.
        if (peaks[i + 1][1] < peaks[i][1]) continue;
        // Each lit slope is a band from the ridge down to 62% of the height.
        cairo_move_to(cr, peaks[i][0] * w, peaks[i][1] * h);
        cairo_line_to(cr, peaks[i + 1][0] * w, peaks[i + 1][1] * h);
        cairo_line_to(cr, peaks[i + 1][0] * w, h * 0.62);
        cairo_line_to(cr, peaks[i][0] * w + 20, h * 0.62);
        cairo_close_path(cr);
        source(cr, linear(0, peaks[i][1] * h, 0, h * 0.6, {{0, hex(0xe8eefc), 0.35}, {1, hex(0xe8eefc), 0}}));
        cairo_fill(cr);
    }
    // Forest band.
    for (int k = 0; k < 60; ++k) {
        // Sixty small firs along the foot of the mountains.
        const double x = c.rng.uniform() * w;
        pineSilhouette(c, x, h * 0.6 + c.rng.range(-6, 6), c.rng.range(26, 44), hex(0x16203e), 0.45);
    }
    // The village slope.
    cairo_move_to(cr, 0, h * 0.62);
    // The slope the village stands on.
    cairo_curve_to(cr, w * 0.3, h * 0.56, w * 0.7, h * 0.62, w, h * 0.6);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    source(cr, linear(0, h * 0.56, 0, h, {{0, hex(0xc8d2ec)}, {0.5, hex(0x9aa8d4)}, {1, hex(0x5a6aa0)}}));
    cairo_fill(cr);

    // The church on the rise, then the houses from back to front.
    const double chx = w * 0.48, chg = h * 0.6;
    // The church tower, 120 px tall, with a spire, a cross and a lit arched window.
    cairo_rectangle(cr, chx - 14, chg - 120, 28, 120);
    source(cr, linear(chx - 14, 0, chx + 14, 0, {{0, hex(0x9a8a80)}, {1, hex(0x5a4c48)}}));
    cairo_fill(cr);
    cairo_move_to(cr, chx - 18, chg - 118);
    cairo_line_to(cr, chx, chg - 170);
    cairo_line_to(cr, chx + 18, chg - 118);
    cairo_close_path(cr);
    color(cr, hex(0xe8eef8));
    cairo_fill(cr);
    cairo_move_to(cr, chx, chg - 170);
    cairo_line_to(cr, chx, chg - 186);
    cairo_move_to(cr, chx - 5, chg - 180);
    cairo_line_to(cr, chx + 5, chg - 180);
    color(cr, hex(0xf0d890));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, chx, chg - 95, 6, pi, 2 * pi);
    cairo_line_to(cr, chx + 6, chg - 82);
    cairo_line_to(cr, chx - 6, chg - 82);
    cairo_close_path(cr);
    color(cr, hex(0xffd070));
    cairo_fill(cr);
    glow(cr, chx, chg - 88, 30, hex(0xffa040), 0.5);
    // A house beside the church.
    house(c, chx + 50, chg + 4, 46, 50, hex(0x9a8070), true);

    // A house's x and ground line as fractions of the picture, its half-width, its wall height,
    // its wall colour and whether it is lit.
    struct H {
        double x, g, hw, wh;
        Rgb wall;
        bool lit;
    };
    // Farther houses, with their ground lines higher up, come first, so nearer ones cover them.
    const H houses[] = {
        {0.12, 0.64, 40, 44, hex(0xb08a6a), true}, {0.3, 0.62, 34, 38, hex(0x8a6a5a), true},  {0.7, 0.63, 38, 42, hex(0xa07860), false},
        {0.88, 0.62, 44, 46, hex(0xb89878), true}, {0.22, 0.76, 52, 56, hex(0xa87a5a), true}, {0.58, 0.78, 48, 52, hex(0x9a7060), true},
        {0.86, 0.8, 56, 60, hex(0xb08a6a), true},  {0.4, 0.9, 60, 64, hex(0x8a6250), true},
    };
    // Each entry is scaled to the picture before drawing.
    for (const H& hs : houses) house(c, hs.x * w, hs.g * h, hs.hw, hs.wh, hs.wall, hs.lit);
    // Snowy firs between the houses and a lamp by the path.
    const double firs[][3] = {{0.04, 0.8, 110}, {0.72, 0.86, 90}, {0.98, 0.95, 130}, {0.62, 0.68, 60}};
    // Four snowy firs among the houses, given as x, ground line and height.
    for (const auto& f : firs) pineSilhouette(c, f[0] * w, f[1] * h, f[2], hex(0x12321e), 0.85);
    // A lamp post by the path.
    const double lx = w * 0.67, lg = h * 0.93;
    cairo_move_to(cr, lx, lg);
    cairo_line_to(cr, lx, lg - 90);
    color(cr, hex(0x14141c));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    glow(cr, lx, lg - 94, 70, hex(0xffb050), 0.6);
    color(cr, hex(0xfff0c0));
    cairo_arc(cr, lx, lg - 94, 5, 0, 2 * pi);
    cairo_fill(cr);
    // Footprints along a path.
    for (int i = 0; i < 16; ++i) {
        // Sixteen footprints alternating 5 px to either side of a winding path, growing smaller
        // towards the top of the picture.
        const double t = i / 15.0;
        const double px = w * (0.5 + 0.25 * std::sin(t * 3)) + (i % 2 ? 5 : -5), py = h * (0.98 - t * 0.28);
        ellipsePath(cr, px, py, 4 - t * 2, 2 - t);
        color(cr, hex(0x5a6aa0), 0.45);
        cairo_fill(cr);
    }
    // Glints, snow and vignette last.
    snowGlints(c, 260, h * 0.6, h, 0.8);
    snowfall(c, 240, 0.6, 3.0, 0.85);
    vignette(c, 0.45, 0.55);
}
// ---------------------------------------------------------------------------
// Element 12: a wreath of fir, berries and cones on a painted front door.
// ---------------------------------------------------------------------------

void pineCone(cairo_t* cr, double x, double y, double len, double angle)
{
    // Seven rows of three scales in the cone's own frame, turned by angle.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    for (int row = 0; row < 7; ++row) {
        const double t = row / 6.0;
        const double py = len * (t - 0.5);
        // Rows are narrow at both ends and widest just below the middle.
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

void drawWreath(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // Stone wall on either side, the white door frame, the door.
    cairo_rectangle(cr, 0, 0, w, h);
    // The mortar colour, left showing in the gaps between stones.
    color(cr, hex(0x5a5048));
    cairo_fill(cr);
    // Stones 45 by 23 px on a 48 by 26 grid, every other row shifted by 24 px; each stone's
    // brightness varies by up to 12%.
    for (double y = 0; y < h; y += 26) {
        for (double x = -(static_cast<int>(y / 26) % 2) * 24; x < w; x += 48) {
            roundedRect(cr, x + 1.5, y + 1.5, 45, 23, 5);
            const double v = c.rng.range(-0.12, 0.12);
            color(cr, v > 0 ? lighten(hex(0x8a7a6a), v) : darken(hex(0x8a7a6a), -v));
            cairo_fill(cr);
        }
    }
    // The door takes the middle 72% of the width and starts 5% down.
    const double dx = w * 0.14, dw = w * 0.72, dy = h * 0.05;
    // The white frame, 18 px wider than the door on each side.
    cairo_rectangle(cr, dx - 18, dy - 18, dw + 36, h);
    source(cr, linear(dx - 18, 0, dx + dw + 18, 0, {{0, hex(0xc8c0b4)}, {0.1, hex(0xfffaf0)}, {0.9, hex(0xe8e0d4)}, {1, hex(0x9a9084)}}));
    cairo_fill(cr);
    cairo_rectangle(cr, dx, dy, dw, h);
    source(cr, linear(dx, 0, dx + dw, 0, {{0, hex(0x0c3a28)}, {0.3, hex(0x1a5a3e)}, {1, hex(0x082a1c)}}));
    cairo_fill(cr);
    // Raised panels with bevels.
    auto panel = [&](double x, double y, double pw, double ph) {
        // A dark recess, a lit bevel along the top and left, then the panel face.
        cairo_rectangle(cr, x, y, pw, ph);
        color(cr, hex(0x06200f), 0.6);
        cairo_fill(cr);
        cairo_move_to(cr, x, y + ph);
        cairo_line_to(cr, x, y);
        cairo_line_to(cr, x + pw, y);
        cairo_line_to(cr, x + pw - 8, y + 8);
        cairo_line_to(cr, x + 8, y + 8);
        cairo_line_to(cr, x + 8, y + ph - 8);
        cairo_close_path(cr);
        color(cr, hex(0x3a8a64), 0.55);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 8, y + 8, pw - 16, ph - 16);
        source(cr, linear(x, y, x + pw, y + ph, {{0, hex(0x1e6446)}, {1, hex(0x0e3a26)}}));
        cairo_fill(cr);
    };
    const double pw = dw * 0.36;
    // Four panels: two short ones above and two tall ones below.
    panel(dx + dw * 0.09, dy + h * 0.06, pw, h * 0.28);
    panel(dx + dw * 0.55, dy + h * 0.06, pw, h * 0.28);
    panel(dx + dw * 0.09, dy + h * 0.42, pw, h * 0.42);
    panel(dx + dw * 0.55, dy + h * 0.42, pw, h * 0.42);
    // Brass knob.
    const double kx = dx + dw * 0.86, ky = h * 0.62;
    // The brass knob on the right.
    cairo_arc(cr, kx, ky, 11, 0, 2 * pi);
    source(cr, radial(kx - 4, ky - 4, 1, kx, ky, 11, {{0, hex(0xfff0b0)}, {0.5, hex(0xc8962a)}, {1, hex(0x4a3008)}}));
    cairo_fill(cr);
    // Porch light from the upper left.
    source(cr, radial(w * 0.05, h * 0.02, 10, w * 0.1, h * 0.1, h * 0.9, {{0, hex(0xffd090), 0.45}, {0.5, hex(0xffb060), 0.12}, {1, {0, 0, 0}, 0.35}}));
    // Paints over everything drawn so far: warm light from the upper left and a darkening of up to
    // 0.35 towards the far side.
    cairo_paint(cr);

    // The wreath.
    const double cx = w * 0.5, cy = h * 0.33, ro = w * 0.3, ri = w * 0.16;
    // Hanging ribbon from the top of the door.
    cairo_rectangle(cr, cx - 9, 0, 18, cy - ro + 20);
    // The ribbon runs from the top edge to 20 px inside the wreath's outer edge, so its end is
    // hidden under the needles.
    source(cr, linear(cx - 9, 0, cx + 9, 0, {{0, hex(0x6a0810)}, {0.4, hex(0xe0283a)}, {1, hex(0x5a0610)}}));
    cairo_fill(cr);
    // The inner circle is traced the opposite way round, so under the default winding rule the
    // hole stays empty and the shadow is a ring.
    softShadow(cr, 8, 0.7, [&](cairo_t* lc) {
        cairo_arc(lc, cx + 8, cy + 12, ro, 0, 2 * pi);
        cairo_arc_negative(lc, cx + 8, cy + 12, ri, 2 * pi, 0);
    });
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Four layers of 1500 needles, 6000 in all, set in the ring between ri + 6 and ro - 6.
    for (int layer = 0; layer < 4; ++layer) {
        const int n = 1500;
        for (int i = 0; i < n; ++i) {
            const double a = c.rng.uniform() * 2 * pi;
            const double rr = c.rng.range(ri + 6, ro - 6);
            const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
            // Needles run roughly along the ring, with alternate layers tilted 0.4 radians each
            // way.
            const double ang = a + pi / 2 + c.rng.range(-0.9, 0.9) + (layer % 2 ? 0.4 : -0.4);
            const double len = c.rng.range(8, 16);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + std::cos(ang) * len, y + std::sin(ang) * len);
            // lit runs from 0.1 to 0.9 round the ring, following the angle.
            const double lit = 0.5 - 0.5 * std::cos(a + pi / 4) * 0.8;
            // The first layer is a flat dark base; later layers are lighter and vary more.
            const Rgb base = layer == 0 ? hex(0x0a2a16) : mix(hex(0x164a28), hex(0x4a9a5a), lit * (0.3 + layer * 0.2) * c.rng.uniform());
            color(cr, base);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
    }
    // Cones, berries and small baubles round the ring.
    for (int i = 0; i < 8; ++i) {
        // Eight cones at the middle of the ring, each turned to lie along it.
        const double a = i * 2 * pi / 8 + 0.2;
        const double rr = (ro + ri) / 2;
        pineCone(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr, 30, a + pi / 2);
    }
    // Ten clusters of three berries, nudged in or out by up to 12 px.
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * pi / 10 + 0.55;
        const double rr = (ro + ri) / 2 + c.rng.range(-12, 12);
        const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        for (int k = 0; k < 3; ++k) berry(cr, x + (k - 1) * 7, y + (k == 1 ? -6 : 0), 5.5);
    }
    // Gold, red, gold.
    const Rgb golds[] = {hex(0xd4a020), hex(0xb81428), hex(0xd4a020)};
    for (int i = 0; i < 6; ++i) {
        const double a = i * 2 * pi / 6 + 0.9;
        const double rr = (ro + ri) / 2 + 10;
        // Even baubles get glitter and odd ones are plain glass.
        bauble(c, cx + std::cos(a) * rr, cy + std::sin(a) * rr, 10, golds[i % 3], i % 2 == 0 ? 2 : 0);
    }
    // The bow sits at the bottom of the ring.
    bow(cr, cx, cy + ro - 14, 1.15, hex(0xc81a2c));

    // Snow on the doorstep.
    cairo_move_to(cr, 0, h * 0.94);
    // Snow on the doorstep along the bottom.
    cairo_curve_to(cr, w * 0.3, h * 0.9, w * 0.7, h * 0.93, w, h * 0.91);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    source(cr, linear(0, h * 0.9, 0, h, {{0, hex(0xffffff)}, {1, hex(0xb8c4e0)}}));
    cairo_fill(cr);
    snowfall(c, 70, 0.7, 2.6, 0.8);
    vignette(c, 0.5, 0.5);
}
// ---------------------------------------------------------------------------
// Element 13: New Year's fireworks over Athens and the lit Acropolis.
// ---------------------------------------------------------------------------

void firework(Canvas& c, double x, double y, double radius, Rgb col, Rgb tip, int rays)
{
    cairo_t* cr = c.cr;
    // A faint glow over the whole burst.
    glow(cr, x, y, radius * 1.3, col, 0.25);
    cairo_save(cr);
    // Sparks are added, so where they overlap they brighten.
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < rays; ++i) {
        // Rays are evenly spaced, each jittered by up to 0.05 radians.
        const double a = i * 2 * pi / rays + c.rng.range(-0.05, 0.05);
        const double len = radius * c.rng.range(0.8, 1.05);
        // Each spark falls a little as it flies out.
        const int dots = 12;
        // Twelve dots per ray. Each drops by t²·0.18·radius, so the ray bends down as it flies
        // out, and each grows, brightens and shifts towards the tip colour.
        for (int k = 1; k <= dots; ++k) {
            const double t = static_cast<double>(k) / dots;
            const double px = x + std::cos(a) * len * t;
            const double py = y + std::sin(a) * len * t + t * t * radius * 0.18;
            const double r = 0.6 + 1.3 * t;
            color(cr, mix(col, tip, t), 0.25 + 0.6 * t);
            cairo_arc(cr, px, py, r, 0, 2 * pi);
            cairo_fill(cr);
        }
        // The glowing tip is placed with t = 1 in the same formula.
        const double ex = x + std::cos(a) * len, ey = y + std::sin(a) * len + radius * 0.18;
        glow(cr, ex, ey, 7, tip, 0.6);
    }
    cairo_restore(cr);
    // A white flash at the centre.
    glow(cr, x, y, radius * 0.25, {1, 1, 1}, 0.5);
}

void drawFireworks(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // The sky is nearly black at the top.
    fillSky(c, {{0, hex(0x02040e)}, {0.5, hex(0x0a1030)}, {0.8, hex(0x221a44)}, {1, hex(0x3a2440)}}, h * 0.75);
    starfield(c, 160, h * 0.6, 0.7);
    // Smoke haze lit from within.
    blurred(cr, 20, 0.35, CAIRO_OPERATOR_ADD, [&](cairo_t* lc) {
        // Eight blurred ellipses of smoke, added so they glow.
        for (int i = 0; i < 8; ++i) {
            ellipsePath(lc, c.rng.uniform() * w, c.rng.range(h * 0.2, h * 0.5), c.rng.range(60, 140), c.rng.range(20, 40));
            color(lc, hex(0x5a4a7a), 0.5);
            cairo_fill(lc);
        }
    });
    // Six bursts of different sizes and colours across the sky.
    firework(c, w * 0.2, h * 0.22, 110, hex(0xffd060), hex(0xfff4c0), 64);
    firework(c, w * 0.52, h * 0.15, 95, hex(0xff3a4a), hex(0xffb0a0), 56);
    firework(c, w * 0.8, h * 0.25, 120, hex(0x4ad0ff), hex(0xe0f8ff), 72);
    firework(c, w * 0.38, h * 0.36, 60, hex(0x60ff80), hex(0xe0ffe0), 40);
    firework(c, w * 0.66, h * 0.42, 55, hex(0xd070ff), hex(0xf8e0ff), 40);
    firework(c, w * 0.92, h * 0.08, 50, hex(0xffa030), hex(0xfff0c0), 36);
    // Rising trails.
    for (int i = 0; i < 3; ++i) {
        // Three rising trails, fading to nothing at their bottoms.
        const double x = w * (0.3 + i * 0.22);
        cairo_move_to(cr, x, h * 0.7);
        cairo_curve_to(cr, x + 4, h * 0.6, x - 3, h * 0.55, x + 2, h * 0.5 - i * 20);
        source(cr, linear(0, h * 0.7, 0, h * 0.5, {{0, hex(0xffc060), 0}, {1, hex(0xfff0c0), 0.8}}));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }

    // The rock of the Acropolis with the Parthenon, floodlit gold.
    const double ax = w * 0.3, ay = h * 0.6;
    // An irregular outline: steep cliffs, a flat summit for the temple.
    cairo_move_to(cr, ax - 200, h * 0.8);
    // x offsets from the rock's centre and y as fractions of the height. The points from -96 to
    // 130 are near 0.6h, the flat summit.
    const double outline[][2] = {{-170, 0.75}, {-150, 0.7}, {-138, 0.66}, {-126, 0.655}, {-118, 0.63}, {-104, 0.61}, {-96, 0.602},
                                 {130, 0.6},   {138, 0.615}, {150, 0.62}, {158, 0.645}, {172, 0.66}, {186, 0.7},  {206, 0.73}, {236, 0.8}};
    // Each point is jittered by up to 3 px sideways and 2 px up or down.
    for (const auto& p : outline) cairo_line_to(cr, ax + p[0] + c.rng.range(-3, 3), h * p[1] + c.rng.range(-2, 2));
    cairo_close_path(cr);
    // The rock is lit at the top and darkens downwards.
    source(cr, linear(0, ay, 0, h * 0.78, {{0, hex(0x6a4220)}, {0.15, hex(0x3a2212)}, {1, hex(0x0e0806)}}));
    cairo_fill(cr);
    // Ledges and fissures of the rock, faintly lit from below.
    for (int i = 0; i < 40; ++i) {
        // Forty short strokes as ledges and fissures.
        const double x = ax + c.rng.range(-150, 170), y = c.rng.range(ay + 10, h * 0.76);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + c.rng.range(-20, 20), y + c.rng.range(4, 14));
        color(cr, c.rng.chance(0.5) ? hex(0x8a5a30) : hex(0x050302), 0.35);
        cairo_set_line_width(cr, c.rng.range(0.8, 2));
        cairo_stroke(cr);
    }
    // The summit's lit strip.
    cairo_rectangle(cr, ax - 110, ay - 6, 240, 8);
    color(cr, hex(0xb88a4a));
    cairo_fill(cr);
    // The floodlight's glow round the temple.
    glow(cr, ax + 10, ay - 40, 180, hex(0xffb050), 0.35);
    // The temple is 150 px wide with 42 px columns, standing on the summit.
    const double px = ax - 70, pw = 150, colH = 42, base = ay - 6;
    // The platform under the columns.
    cairo_rectangle(cr, px - 6, base - 6, pw + 12, 6);
    color(cr, hex(0xf0c070));
    cairo_fill(cr);
    // Eight columns spread evenly; the seven gaps between them are filled with shadow.
    for (int i = 0; i < 8; ++i) {
        const double cxl = px + 6 + i * (pw - 12) / 7.0;
        cairo_rectangle(cr, cxl - 4, base - 6 - colH, 8, colH);
        source(cr, linear(cxl - 4, 0, cxl + 4, 0, {{0, hex(0xa06a28)}, {0.4, hex(0xffe0a0)}, {1, hex(0xb07a30)}}));
        cairo_fill(cr);
        if (i < 7) {
            cairo_rectangle(cr, cxl + 4, base - 6 - colH, (pw - 12) / 7.0 - 8, colH);
            color(cr, hex(0x5a3010), 0.7);
            cairo_fill(cr);
        }
    }
    // The band above the columns.
    cairo_rectangle(cr, px - 4, base - 6 - colH - 12, pw + 8, 12);
    color(cr, hex(0xf4cc80));
    cairo_fill(cr);
    // The low triangular gable on top.
    cairo_move_to(cr, px - 4, base - 6 - colH - 12);
    cairo_line_to(cr, px + pw / 2, base - 6 - colH - 26);
    cairo_line_to(cr, px + pw + 4, base - 6 - colH - 12);
    cairo_close_path(cr);
    color(cr, hex(0xe0b060));
    cairo_fill(cr);

    // The city, its blocks stepping down to the bottom, every window lit.
    for (int row = 0; row < 4; ++row) {
        // Four rows of blocks, each row lower. The step of 20 to 46 px and the width of 18 to 44
        // px are drawn apart, so blocks can overlap or leave gaps.
        for (double x = -10; x < w; x += c.rng.range(20, 46)) {
            const double bw = c.rng.range(18, 44), bh = c.rng.range(18, 50) + row * 8;
            const double g = h * (0.78 + row * 0.07);
            // Each block reaches 20% of the height below its ground line, so no gap shows towards
            // the bottom.
            cairo_rectangle(cr, x, g - bh, bw, bh + h * 0.2);
            color(cr, mix(hex(0x120c1c), hex(0x2a1e30), row * 0.2 + c.rng.uniform() * 0.2));
            cairo_fill(cr);
            // Window slots on a 6 by 7 px grid, 30% of them lit, mostly warm.
            for (double wy = g - bh + 5; wy < g - 3; wy += 7)
                for (double wx = x + 3; wx < x + bw - 4; wx += 6)
                    if (c.rng.chance(0.3)) {
                        cairo_rectangle(cr, wx, wy, 2.5, 3);
                        color(cr, c.rng.chance(0.8) ? hex(0xffc870) : hex(0xd0e0ff), c.rng.range(0.5, 1.0));
                        cairo_fill(cr);
                    }
        }
    }
    // The city's glow along the bottom edge.
    glow(cr, w * 0.5, h, w * 0.6, hex(0xff9a40), 0.25);
    vignette(c, 0.35, 0.6);
    greeting(cr, "Καλή Χρονιά 2027!", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 56}, w * 0.68, h * 0.64, Ink::Gold);
    // The second greeting sits just below the first, smaller and in Snow ink.
    greeting(cr, "Happy New Year", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_NORMAL, 30}, w * 0.68, h * 0.71, Ink::Snow, 0.3);
}
// ---------------------------------------------------------------------------
// Element 14: glass ornaments hanging from a fir bough.
// ---------------------------------------------------------------------------

void drawOrnaments(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // A blue radial background, lightest right of centre.
    source(cr, radial(w * 0.6, h * 0.55, 0, w * 0.6, h * 0.55, h * 0.8, {{0, hex(0x1a4a6a)}, {0.6, hex(0x0a2034)}, {1, hex(0x040a14)}}));
    cairo_paint(cr);
    bokeh(c, 40, {hex(0xffd080), hex(0xfff0d0), hex(0x90c0ff)}, 10, 34, 0.35);
    // Thirty sparkles anywhere in the picture.
    for (int i = 0; i < 30; ++i) sparkle(cr, c.rng.uniform() * w, c.rng.uniform() * h, c.rng.range(3, 8), hex(0xfff0d0), 0.6);

    // A bauble's position as fractions of the picture, its radius in pixels, its colour and its
    // motif.
    struct Hanging {
        double x, y, r;
        Rgb colour;
        int motif;
    };
    // Five baubles of different sizes and motifs.
    const Hanging balls[] = {
        {0.2, 0.5, 44, hex(0xc8102e), 1}, {0.47, 0.68, 62, hex(0xd4a020), 4}, {0.76, 0.46, 48, hex(0x1e4fb0), 3},
        {0.34, 0.83, 30, hex(0xb8c4d8), 2}, {0.88, 0.76, 34, hex(0x7a1a8a), 1},
    };
    // Threads first, then the bough over them, then the baubles.
    for (const Hanging& b : balls) {
        // Each thread runs from near the top to 1.3r above the bauble's centre. The cap rises to
        // about 1.165r and the hook ring's top to about 1.305r, so the thread ends at the hook.
        const double x = b.x * w, y = b.y * h;
        cairo_move_to(cr, x + c.rng.range(-6, 6), h * 0.1);
        cairo_line_to(cr, x, y - b.r - b.r * 0.3);
        source(cr, linear(0, 0, 0, y, {{0, hex(0xd8b050)}, {1, hex(0xfff0b0)}}));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // Two boughs across the top cover the tops of the threads; at 0.03 they get 27 and 15 snow
    // clumps.
    firBranch(c, -20, h * 0.06, w + 20, h * 0.1, -26, 26, 900, hex(0x1f5a34), 0.03);
    firBranch(c, w * 0.1, h * 0.02, w * 0.9, h * 0.15, 16, 22, 500, hex(0x1a5030), 0.03);
    // A cone and a sprig on the boughs.
    pineCone(cr, w * 0.62, h * 0.12, 42, 0.4);
    hollySprig(cr, w * 0.3, h * 0.11, 0.7, 0.1);
    // The baubles last, over the ends of their threads.
    for (const Hanging& b : balls) bauble(c, b.x * w, b.y * h, b.r, b.colour, b.motif);
    vignette(c, 0.45, 0.55);
}
// ---------------------------------------------------------------------------
// Element 15: the sleigh and its reindeer crossing the full moon.
// ---------------------------------------------------------------------------

// A reindeer in flight, facing right, as a silhouette.
void reindeer(cairo_t* cr, double x, double y, double s, double stride)
{
    // The reindeer sets no colour of its own; it fills and strokes with whatever source the caller
    // has set.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    // The body.
    ellipsePath(cr, 0, 0, 26, 10, -0.08);
    cairo_fill(cr);
    // Neck and head.
    cairo_move_to(cr, 16, -6);
    // Neck and head, ending in the muzzle near (46, -24).
    cairo_curve_to(cr, 24, -14, 28, -24, 32, -30);
    cairo_line_to(cr, 44, -28);
    cairo_line_to(cr, 46, -24);
    cairo_line_to(cr, 36, -20);
    cairo_curve_to(cr, 32, -12, 28, -2, 20, 6);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Antlers and legs as strokes.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Two antlers with tines, drawn as one stroke.
    cairo_set_line_width(cr, 2.2);
    cairo_move_to(cr, 32, -30);
    cairo_curve_to(cr, 28, -40, 22, -46, 18, -52);
    cairo_move_to(cr, 27, -41);
    cairo_line_to(cr, 32, -48);
    cairo_move_to(cr, 22, -47);
    cairo_line_to(cr, 22, -54);
    cairo_move_to(cr, 34, -30);
    cairo_curve_to(cr, 34, -40, 30, -46, 28, -52);
    cairo_move_to(cr, 32, -41);
    cairo_line_to(cr, 38, -46);
    cairo_stroke(cr);
    // Four legs; stride swings the front and back pairs.
    cairo_set_line_width(cr, 3.6);
    cairo_move_to(cr, 18, 5);
    cairo_line_to(cr, 30 + stride * 4, 10);
    cairo_line_to(cr, 38 + stride * 6, 6);
    cairo_move_to(cr, 12, 6);
    cairo_line_to(cr, 24, 16 - stride * 3);
    cairo_line_to(cr, 30, 14 - stride * 3);
    cairo_move_to(cr, -18, 5);
    cairo_line_to(cr, -34 - stride * 4, 12);
    cairo_line_to(cr, -44 - stride * 4, 10);
    cairo_move_to(cr, -22, 3);
    cairo_line_to(cr, -34, 16 + stride * 2);
    cairo_line_to(cr, -42, 20 + stride * 2);
    cairo_stroke(cr);
    // The tail.
    ellipsePath(cr, -26, -4, 5, 3, -0.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

void sleigh(cairo_t* cr, double x, double y, double s)
{
    // Like the reindeer, the sleigh uses the caller's colour.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    // Runners.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The runner, curling up at the front.
    cairo_move_to(cr, -44, 22);
    cairo_line_to(cr, 40, 22);
    cairo_curve_to(cr, 56, 22, 60, 10, 50, 6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Three struts from the runner to the body.
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, -30 + i * 30, 22);
        cairo_line_to(cr, -30 + i * 30, 12);
    }
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Body, a scroll at the back rising high.
    cairo_move_to(cr, -46, -24);
    // The body, with a scroll rising at the back.
    cairo_curve_to(cr, -52, -10, -48, 10, -36, 14);
    cairo_line_to(cr, 30, 14);
    cairo_curve_to(cr, 44, 12, 46, 0, 40, -6);
    cairo_line_to(cr, 8, -6);
    cairo_line_to(cr, 0, -14);
    cairo_line_to(cr, -30, -14);
    cairo_curve_to(cr, -34, -22, -40, -30, -46, -24);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Santa with his cap, and the sack behind him.
    cairo_arc(cr, -30, -26, 15, 0, 2 * pi);
    // The figure and the sack behind him.
    cairo_fill(cr);
    ellipsePath(cr, -8, -22, 12, 14);
    cairo_fill(cr);
    cairo_arc(cr, -4, -40, 7, 0, 2 * pi);
    cairo_fill(cr);
    // The cap's tip, bent back, with a bobble.
    cairo_move_to(cr, -10, -44);
    cairo_curve_to(cr, -8, -54, -16, -58, -22, -54);
    cairo_line_to(cr, 0, -44);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, -23, -54, 3, 0, 2 * pi);
    cairo_fill(cr);
    cairo_move_to(cr, -2, -24);
    // A short thick stroke forward from the figure.
    cairo_line_to(cr, 16, -18);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawSleigh(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // Night sky down to 80%.
    fillSky(c, {{0, hex(0x030820)}, {0.45, hex(0x0c1a48)}, {0.8, hex(0x1e2c66)}, {1, hex(0x2a3470)}}, h * 0.8);
    starfield(c, 200, h * 0.7);
    // A large moon whose radius is 30% of the width.
    const double mx = w * 0.52, my = h * 0.4, mr = w * 0.3;
    glow(cr, mx, my, mr * 2.4, hex(0x9ab4f0), 0.4);
    cairo_arc(cr, mx, my, mr, 0, 2 * pi);
    source(cr, radial(mx - mr * 0.25, my - mr * 0.25, mr * 0.1, mx, my, mr, {{0, hex(0xfffcee)}, {0.75, hex(0xf4ecd4)}, {1, hex(0xe0d4b4)}}));
    cairo_fill(cr);
    // Fourteen soft craters, clipped to the moon.
    cairo_save(cr);
    cairo_arc(cr, mx, my, mr, 0, 2 * pi);
    cairo_clip(cr);
    for (int i = 0; i < 14; ++i) {
        const double a = c.rng.uniform() * 2 * pi, d = std::sqrt(c.rng.uniform()) * mr * 0.85;
        const double x = mx + std::cos(a) * d, y = my + std::sin(a) * d, r = c.rng.range(8, 34);
        source(cr, radial(x, y, 0, x, y, r, {{0, hex(0xb0a890), 0.5}, {1, hex(0xb0a890), 0}}));
        cairo_arc(cr, x, y, r, 0, 2 * pi);
        cairo_fill(cr);
    }
    cairo_restore(cr);

    // Snowy hills, firs and a cottage below.
    hillPath(c, h * 0.8, 16, 1.2, 2);
    // The far hill, then sixteen firs on it placed with hillY.
    source(cr, linear(0, h * 0.76, 0, h, {{0, hex(0x6a78b0)}, {1, hex(0x2a3464)}}));
    cairo_fill(cr);
    for (int k = 0; k < 16; ++k) {
        const double x = c.rng.uniform() * w;
        pineSilhouette(c, x, hillY(c, x, h * 0.8, 16, 1.2, 2) + 8, c.rng.range(30, 60), hex(0x141c3a), 0.5);
    }
    // A cottage with two lit windows.
    const double hx = w * 0.75, hy = h * 0.88;
    cairo_rectangle(cr, hx - 26, hy - 26, 52, 28);
    color(cr, hex(0x1a1420));
    cairo_fill(cr);
    cairo_move_to(cr, hx - 34, hy - 24);
    cairo_line_to(cr, hx, hy - 48);
    cairo_line_to(cr, hx + 34, hy - 24);
    cairo_close_path(cr);
    color(cr, hex(0xe0e8f8));
    cairo_fill(cr);
    cairo_rectangle(cr, hx - 14, hy - 18, 10, 10);
    cairo_rectangle(cr, hx + 6, hy - 18, 10, 10);
    color(cr, hex(0xffc870));
    cairo_fill(cr);
    glow(cr, hx, hy - 12, 50, hex(0xffa040), 0.5);
    // The nearer hill covers the foot of the cottage and the firs.
    hillPath(c, h * 0.9, 12, 3.0, 2);
    source(cr, linear(0, h * 0.86, 0, h, {{0, hex(0xc8d2f0)}, {1, hex(0x7a88c0)}}));
    cairo_fill(cr);
    snowGlints(c, 120, h * 0.88, h, 0.9);

    // The team across the moon, with a trail of golden dust.
    for (int i = 0; i < 90; ++i) {
        // Ninety specks of dust behind the sleigh. Size and brightness grow with t, so the trail
        // fades away to the left.
        const double t = c.rng.uniform();
        const double x = w * 0.05 + t * w * 0.3, y = my + 60 - t * 30 + std::sin(t * 9) * 8 + c.rng.range(-6, 6);
        sparkle(cr, x, y, c.rng.range(1.5, 5) * t, hex(0xffe0a0), 0.9 * t);
    }
    // One dark colour serves for the sleigh, the traces and the reindeer.
    color(cr, hex(0x0a0e20));
    sleigh(cr, w * 0.38, my + 22, 0.8);
    // The traces, from the sleigh to the lead reindeer.
    cairo_move_to(cr, w * 0.38 + 14, my + 6);
    cairo_curve_to(cr, w * 0.5, my + 4, w * 0.6, my - 10, w * 0.82, my - 38);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Four reindeer climbing towards the upper right, every other one shifted 6 px and in the
    // opposite stride.
    for (int i = 0; i < 4; ++i) {
        const double t = i / 3.0;
        color(cr, hex(0x0a0e20));
        reindeer(cr, w * (0.54 + t * 0.27) + (i % 2) * 6, my - 4 - t * 36 + (i % 2) * 6, 0.72, (i % 2) ? 1.0 : -0.6);
    }
    // The lead reindeer (i = 3) stands at (0.81w + 6, my - 34). Its muzzle near (46, -25), scaled
    // by 0.72, puts the red glow at its nose.
    glow(cr, w * 0.81 + 6 + 46 * 0.72, my - 34 - 25 * 0.72, 7, hex(0xff3020), 0.95);

    snowfall(c, 80, 0.6, 2.4, 0.7);
    vignette(c, 0.45, 0.55);
}
// ---------------------------------------------------------------------------
// Element 16: a gingerbread house with icing snow and sweets.
// ---------------------------------------------------------------------------

void icingLine(cairo_t* cr, double width)
{
    // Strokes the current path twice, grey and wider first, then white and narrower on top,
    // keeping the path between the two. The round caps and joins stay set on the context
    // afterwards.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    color(cr, hex(0xc8ccd8));
    cairo_set_line_width(cr, width + 1.5);
    cairo_stroke_preserve(cr);
    color(cr, hex(0xffffff));
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void gumdrop(cairo_t* cr, double x, double y, double r, Rgb col)
{
    // A dome with a flat base, lit from the upper left.
    cairo_move_to(cr, x - r, y);
    cairo_curve_to(cr, x - r, y - r * 1.5, x + r, y - r * 1.5, x + r, y);
    cairo_close_path(cr);
    source(cr, radial(x - r * 0.3, y - r * 0.8, 0, x, y - r * 0.4, r * 1.2, {{0, lighten(col, 0.6)}, {0.5, col}, {1, darken(col, 0.45)}}));
    cairo_fill(cr);
    // Six sugar dots at fixed spots on the dome.
    for (int i = 0; i < 6; ++i) {
        color(cr, {1, 1, 1}, 0.7);
        cairo_arc(cr, x + std::cos(i * 1.7) * r * 0.6, y - r * 0.5 + std::sin(i * 2.3) * r * 0.3, 0.8, 0, 2 * pi);
        cairo_fill(cr);
    }
}

void peppermint(cairo_t* cr, double x, double y, double r)
{
    // A white disc with six red wedges, each pi/6 wide and pi/3 apart.
    cairo_arc(cr, x, y, r, 0, 2 * pi);
    color(cr, hex(0xfafafa));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        const double a = i * pi / 3;
        cairo_move_to(cr, x, y);
        cairo_arc(cr, x, y, r, a, a + pi / 6);
        cairo_close_path(cr);
        color(cr, hex(0xd8182a));
        cairo_fill(cr);
    }
    glow(cr, x - r * 0.3, y - r * 0.3, r * 0.7, {1, 1, 1}, 0.5);
}

void gingerbreadMan(cairo_t* cr, double x, double y, double s)
{
    // The head and body outline form one path, filled and then stroked thick in the same brown to
    // round the shape.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, s, s);
    cairo_arc(cr, 0, -34, 13, 0, 2 * pi);
    cairo_move_to(cr, -12, -22);
    cairo_line_to(cr, -34, -16);
    cairo_line_to(cr, -32, -6);
    cairo_line_to(cr, -14, -8);
    cairo_line_to(cr, -18, 26);
    cairo_line_to(cr, -8, 30);
    cairo_line_to(cr, 0, 10);
    cairo_line_to(cr, 8, 30);
    cairo_line_to(cr, 18, 26);
    cairo_line_to(cr, 14, -8);
    cairo_line_to(cr, 32, -6);
    cairo_line_to(cr, 34, -16);
    cairo_line_to(cr, 12, -22);
    cairo_close_path(cr);
    source(cr, radial(-6, -20, 2, 0, -6, 40, {{0, hex(0xd89048)}, {1, hex(0x7a3e14)}}));
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    color(cr, hex(0x7a3e14));
    cairo_stroke(cr);
    // The eyes.
    cairo_arc(cr, -4, -37, 1.8, 0, 2 * pi);
    cairo_arc(cr, 4, -37, 1.8, 0, 2 * pi);
    color(cr, hex(0x2a1004));
    cairo_fill(cr);
    // An icing smile.
    cairo_arc(cr, 0, -32, 5, pi * 0.2, pi * 0.8);
    icingLine(cr, 1.5);
    // Three buttons: red, green, red.
    for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, 0, -14 + i * 8, 2.2, 0, 2 * pi);
        color(cr, i == 1 ? hex(0x2a9a4a) : hex(0xd8182a));
        cairo_fill(cr);
    }
    // Short icing lines on the arms and legs.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 26, -17);
        cairo_line_to(cr, side * 26, -7);
        cairo_move_to(cr, side * 10, 20);
        cairo_line_to(cr, side * 16, 22);
    }
    icingLine(cr, 1.8);
    cairo_restore(cr);
}

void drawGingerbread(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // A purple radial background.
    source(cr, radial(w * 0.5, h * 0.35, 0, w * 0.5, h * 0.35, h * 0.8, {{0, hex(0x3a2a5a)}, {0.6, hex(0x1a1230)}, {1, hex(0x0a0614)}}));
    cairo_paint(cr);
    bokeh(c, 36, {hex(0xffd080), hex(0xff9a50), hex(0xfff0d0)}, 8, 26, 0.4, 0, h * 0.6);
    // Snow only above the board.
    snowfall(c, 60, 0.8, 2.6, 0.7, 0, h * 0.6);

    // The ground line lies at 82% of the height.
    const double ground = h * 0.82;
    // The cake board with its icing snow.
    cairo_move_to(cr, 0, ground - 6);
    cairo_curve_to(cr, w * 0.3, ground - 16, w * 0.7, ground - 2, w, ground - 12);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    source(cr, linear(0, ground - 16, 0, h, {{0, hex(0xffffff)}, {0.6, hex(0xe0e4f0)}, {1, hex(0xa8b0cc)}}));
    cairo_fill(cr);

    // The front wall is 170 px wide and 130 px tall; the side recedes 70 px right and 36 px up.
    const double hx = w * 0.44, fw = 170, wallH = 130, sdx = 70, sdy = 36;
    const double left = hx - fw / 2, right = hx + fw / 2, top = ground - wallH;
    // The gable's apex is 96 px above the walls.
    const double apexY = top - 96;
    // A purple shadow to the right.
    softShadow(cr, 10, 0.5, [&](cairo_t* lc) { ellipsePath(lc, hx + 60, ground + 4, 170, 22); }, hex(0x3a3050));
    const Rgb dough = hex(0xb8692a);
    // Only sets the source; each caller fills its own path.
    auto gingerFill = [&](double x0, double x1, Rgb base) {
        source(cr, linear(x0, 0, x1, 0, {{0, lighten(base, 0.12)}, {1, darken(base, 0.2)}}));
    };
    // Side wall (in perspective, to the right).
    cairo_move_to(cr, right, top);
    // The side wall. Its back edge reaches down to only 0.6 of the rise below the ground line,
    // foreshortening the bottom.
    cairo_line_to(cr, right + sdx, top - sdy);
    cairo_line_to(cr, right + sdx, ground - sdy * 0.6);
    cairo_line_to(cr, right, ground);
    cairo_close_path(cr);
    gingerFill(right, right + sdx, darken(dough, 0.3));
    cairo_fill(cr);
    // Two windows on the side, skewed to the wall's slant.
    for (int k = 0; k < 2; ++k) {
        const double wx = right + 14 + k * 30, wy = top + 34 - k * 15;
        cairo_move_to(cr, wx, wy);
        cairo_line_to(cr, wx + 18, wy - 9);
        cairo_line_to(cr, wx + 18, wy + 19);
        cairo_line_to(cr, wx, wy + 28);
        cairo_close_path(cr);
        color(cr, hex(0xffc858));
        cairo_fill_preserve(cr);
        icingLine(cr, 2.5);
        glow(cr, wx + 9, wy + 10, 26, hex(0xffa040), 0.4);
    }
    // Front gable wall.
    cairo_move_to(cr, left, ground);
    // The front gable, a pentagon.
    cairo_line_to(cr, left, top);
    cairo_line_to(cr, hx, apexY);
    cairo_line_to(cr, right, top);
    cairo_line_to(cr, right, ground);
    cairo_close_path(cr);
    gingerFill(left, right, dough);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // 600 specks of texture clipped to the gable.
    for (int i = 0; i < 600; ++i) {
        color(cr, c.rng.chance(0.5) ? hex(0x6a3410) : hex(0xe8a060), c.rng.range(0.1, 0.35));
        cairo_arc(cr, c.rng.range(left, right), c.rng.range(apexY, ground), c.rng.range(0.4, 1.3), 0, 2 * pi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Roof: the near slope seen from the front-right, tiled with icing scallops.
    cairo_move_to(cr, hx, apexY - 6);
    // The near slope of the roof, a parallelogram from the ridge back and down past the right
    // wall.
    cairo_line_to(cr, hx + sdx + 6, apexY - sdy - 6);
    cairo_line_to(cr, right + sdx + 22, top - sdy + 6);
    cairo_line_to(cr, right + 22, top + 10);
    cairo_close_path(cr);
    source(cr, linear(hx, apexY, right + 22, top + 10, {{0, hex(0xa85a22)}, {1, hex(0x6a3410)}}));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Six rows of eight icing scallops, each the lower half of a circle laid along the roof.
    for (int row = 0; row < 6; ++row) {
        const double t = (row + 0.5) / 6.0;
        const double x0 = hx + (right + 22 - hx) * t, y0 = apexY - 6 + (top + 10 - apexY + 6) * t;
        for (int k = 0; k < 8; ++k) {
            const double u = k / 7.0;
            const double px = x0 + (sdx + 10) * u, py = y0 - (sdy + 4) * u;
            cairo_arc(cr, px, py, 9, 0, pi);
            color(cr, (row + k) % 3 == 0 ? hex(0xf4c8d8) : hex(0xfafafa), 0.9);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // Snow along the ridge, with drips down the gable.
    cairo_move_to(cr, hx - 4, apexY - 8);
    // A thick white stroke along the ridge.
    cairo_line_to(cr, hx + sdx + 6, apexY - sdy - 8);
    color(cr, hex(0xffffff));
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Icing along both gable edges.
    cairo_move_to(cr, left - 16, top + 12);
    cairo_line_to(cr, hx, apexY - 8);
    cairo_line_to(cr, right + 22, top + 12);
    icingLine(cr, 8);
    // Twelve drips spread evenly along the two gable edges: the first six on the left slope, the
    // last six on the right.
    for (int i = 0; i < 12; ++i) {
        const double t = (i + 0.5) / 12.0;
        const double px = t < 0.5 ? left - 16 + (hx - left + 16) * t * 2 : hx + (right + 22 - hx) * (t - 0.5) * 2;
        const double py = t < 0.5 ? top + 12 + (apexY - 8 - top - 12) * t * 2 : apexY - 8 + (top + 12 - apexY + 8) * (t - 0.5) * 2;
        const double len = c.rng.range(6, 16);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px, py + len);
        color(cr, hex(0xffffff));
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
    }
    // Chimney.
    const double chx = hx + sdx * 0.7 + 20, chy = apexY - sdy * 0.6 + 8;
    // The chimney, with a cap of icing.
    cairo_rectangle(cr, chx, chy - 34, 22, 40);
    gingerFill(chx, chx + 22, darken(dough, 0.1));
    cairo_fill(cr);
    ellipsePath(cr, chx + 11, chy - 35, 14, 5);
    color(cr, hex(0xffffff));
    cairo_fill(cr);
    // Door, window and sweets on the front.
    const double dx = hx - 22, dw = 44, dh = 64;
    // An arched door outlined in icing.
    cairo_move_to(cr, dx, ground);
    cairo_line_to(cr, dx, ground - dh + dw / 2);
    cairo_arc(cr, dx + dw / 2, ground - dh + dw / 2, dw / 2, pi, 2 * pi);
    cairo_line_to(cr, dx + dw, ground);
    cairo_close_path(cr);
    source(cr, linear(dx, 0, dx + dw, 0, {{0, hex(0x5a2a0c)}, {1, hex(0x3a1804)}}));
    cairo_fill_preserve(cr);
    icingLine(cr, 3);
    // The door knob.
    cairo_arc(cr, dx + dw - 9, ground - 28, 3, 0, 2 * pi);
    color(cr, hex(0xffd040));
    cairo_fill(cr);
    // Two square windows with icing frames and crosses.
    for (int k = 0; k < 2; ++k) {
        const double wx = k == 0 ? left + 16 : right - 50, wy = top + 18;
        cairo_rectangle(cr, wx, wy, 34, 34);
        source(cr, radial(wx + 17, wy + 17, 2, wx + 17, wy + 17, 30, {{0, hex(0xfff0b0)}, {1, hex(0xffa840)}}));
        cairo_fill_preserve(cr);
        icingLine(cr, 3);
        cairo_move_to(cr, wx + 17, wy);
        cairo_line_to(cr, wx + 17, wy + 34);
        cairo_move_to(cr, wx, wy + 17);
        cairo_line_to(cr, wx + 34, wy + 17);
        icingLine(cr, 2.5);
        glow(cr, wx + 17, wy + 17, 40, hex(0xffa040), 0.35);
    }
    // A round window high in the gable.
    cairo_arc(cr, hx, apexY + 40, 14, 0, 2 * pi);
    color(cr, hex(0xffc858));
    cairo_fill_preserve(cr);
    icingLine(cr, 3);
    glow(cr, hx, apexY + 40, 30, hex(0xffa040), 0.4);
    // Scalloped icing under the eaves and along the base.
    cairo_move_to(cr, left, ground - 6);
    // Ten scallops of icing along the base.
    for (int i = 0; i < 10; ++i) {
        const double x0 = left + i * fw / 10.0;
        cairo_curve_to(cr, x0 + 2, ground + 2, x0 + fw / 10.0 - 2, ground + 2, x0 + fw / 10.0, ground - 6);
    }
    icingLine(cr, 3);
    // Four sweet colours, reused for the trees' decorations.
    const Rgb drops[] = {hex(0xd8182a), hex(0x2a9a4a), hex(0xf0c020), hex(0x3a6ad8)};
    // Six gumdrops along the base, 30 px apart.
    for (int i = 0; i < 6; ++i) gumdrop(cr, left + 10 + i * 30, ground - 2, 8, drops[i % 4]);
    // Peppermints at both top corners and under the apex.
    peppermint(cr, left + 6, top + 4, 12);
    peppermint(cr, right - 4, top + 6, 12);
    peppermint(cr, hx, apexY + 8, 10);
    // Candy canes beside the door.
    for (int side = -1; side <= 1; side += 2) {
        // Each cane ends in a hook curling away from the door. For the right cane, the arc about x
        // + 8 from pi to 2pi goes over the top to the right. For the left one the path is rebuilt
        // with a reversed arc about x - 8 from 0 to pi, which starts on the cane and curls left.
        const double x = hx + side * 40;
        cairo_move_to(cr, x, ground + 4);
        cairo_line_to(cr, x, ground - 52);
        cairo_arc(cr, x + side * 8, ground - 52, 8, pi, 2 * pi);
        if (side < 0) {
            cairo_new_path(cr);
            cairo_move_to(cr, x, ground + 4);
            cairo_line_to(cr, x, ground - 52);
            cairo_arc_negative(cr, x - 8, ground - 52, 8, 0, pi);
        }
        cairo_set_line_width(cr, 6);
        color(cr, hex(0xfafafa));
        cairo_stroke_preserve(cr);
        // A red 5-on, 5-off dash over the white stroke gives the stripes; the dash is cleared
        // afterwards so later strokes are solid.
        const double dashes[] = {5, 5};
        cairo_set_dash(cr, dashes, 2, 0);
        color(cr, hex(0xd8182a));
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    // Little icing trees and a gingerbread man in front.
    for (int k = 0; k < 2; ++k) {
        // Two small iced trees, one at each side.
        const double tx = k == 0 ? w * 0.08 : w * 0.9, tg = ground + (k == 0 ? 14 : 4), th = k == 0 ? 90 : 70;
        pineSilhouette(c, tx, tg, th, hex(0x2a7a44), 0.9);
        for (int i = 0; i < 6; ++i) {
            // Six sweets on each tree.
            cairo_arc(cr, tx + c.rng.range(-th * 0.18, th * 0.18), tg - c.rng.range(th * 0.2, th * 0.8), 2.5, 0, 2 * pi);
            color(cr, drops[static_cast<std::size_t>(i) % 4]);
            cairo_fill(cr);
        }
    }
    // The gingerbread man stands in front on the right.
    gingerbreadMan(cr, w * 0.78, h * 0.9, 0.95);
    snowGlints(c, 100, ground, h, 0.7);
    vignette(c, 0.45, 0.55);
}
// ---------------------------------------------------------------------------
// Element 17: a plate of melomakarona and kourabiedes, the Greek Christmas
// sweets, with cinnamon and cloves.
// ---------------------------------------------------------------------------

void melomakarono(Canvas& c, double x, double y, double rx, double ry, double angle)
{
    cairo_t* cr = c.cr;
    // A small soft shadow down and to the right.
    softShadow(cr, 3, 0.5, [&](cairo_t* lc) { ellipsePath(lc, x + 3, y + 5, rx, ry * 0.9, angle); });
    ellipsePath(cr, x, y, rx, ry, angle);
    // The cookie, lit from the upper left.
    source(cr, radial(x - rx * 0.3, y - ry * 0.4, 1, x, y, rx, {{0, hex(0xd88a3a)}, {0.5, hex(0x9a4a14)}, {1, hex(0x4a1e06)}}));
    cairo_fill(cr);
    // Glossy syrup and chopped walnuts on top.
    ellipsePath(cr, x - rx * 0.2, y - ry * 0.35, rx * 0.5, ry * 0.25, angle);
    color(cr, hex(0xffe0a0), 0.35);
    cairo_fill(cr);
    // Twenty-two walnut bits within 70% of the ellipse, shifted up a little. Each is built under
    // its own rotation and then filled; the path keeps the rotated shape.
    for (int i = 0; i < 22; ++i) {
        const double a = c.rng.uniform() * 2 * pi, d = std::sqrt(c.rng.uniform()) * 0.7;
        const double px = x + std::cos(a) * d * rx, py = y + std::sin(a) * d * ry - ry * 0.1;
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

void kourabies(Canvas& c, double x, double y, double r)
{
    cairo_t* cr = c.cr;
    // A small soft shadow.
    softShadow(cr, 3, 0.4, [&](cairo_t* lc) { ellipsePath(lc, x + 3, y + r * 0.5, r, r * 0.45); });
    // A dome with a slightly curved base.
    cairo_move_to(cr, x - r, y + r * 0.3);
    cairo_curve_to(cr, x - r * 1.05, y - r * 0.7, x + r * 1.05, y - r * 0.7, x + r, y + r * 0.3);
    cairo_curve_to(cr, x + r * 0.6, y + r * 0.6, x - r * 0.6, y + r * 0.6, x - r, y + r * 0.3);
    cairo_close_path(cr);
    source(cr, radial(x - r * 0.3, y - r * 0.3, 1, x, y, r * 1.1, {{0, hex(0xffffff)}, {0.6, hex(0xf4f2ee)}, {1, hex(0xc8c0b8)}}));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // The sugar count grows with the area: r = 22 gives 290 grains and r = 23 gives 317.
    for (int i = 0; i < static_cast<int>(r * r * 0.6); ++i) {
        color(cr, c.rng.chance(0.7) ? hex(0xffffff) : hex(0xb8b0a8), c.rng.range(0.3, 0.9));
        cairo_arc(cr, x + c.rng.range(-r, r), y + c.rng.range(-r * 0.6, r * 0.6), c.rng.range(0.4, 1.1), 0, 2 * pi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void drawCookies(Canvas& c)
{
    cairo_t* cr = c.cr;
    const double w = c.w, h = c.h;
    // Wooden table seen from above at a slant.
    cairo_rectangle(cr, 0, 0, w, h);
    // The table's base colour.
    source(cr, linear(0, 0, 0, h, {{0, hex(0x2a140a)}, {0.4, hex(0x5a3018)}, {1, hex(0x3a1c0c)}}));
    cairo_fill(cr);
    // Seventy grain lines.
    for (int i = 0; i < 70; ++i) {
        const double y = c.rng.uniform() * h;
        cairo_move_to(cr, 0, y);
        cairo_curve_to(cr, w * 0.3, y + c.rng.range(-4, 4), w * 0.7, y + c.rng.range(-4, 4), w, y + c.rng.range(-3, 3));
        color(cr, c.rng.chance(0.5) ? hex(0x7a4a28) : hex(0x1a0a04), 0.25);
        cairo_set_line_width(cr, c.rng.range(0.5, 2.5));
        cairo_stroke(cr);
    }
    // Three seams between planks, each dropping 6 px across the width.
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, 0, h * i / 4.0 + 20);
        cairo_line_to(cr, w, h * i / 4.0 + 14);
        color(cr, hex(0x0a0402), 0.6);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    glow(cr, w * 0.45, h * 0.5, w * 0.8, hex(0xffb060), 0.25);
    // A linen runner with a blue meander border.
    const double ry0 = h * 0.3, ry1 = h * 0.93;
    // A linen runner.
    cairo_rectangle(cr, w * 0.06, ry0, w * 0.88, ry1 - ry0);
    source(cr, linear(0, ry0, 0, ry1, {{0, hex(0xe8e0d0)}, {1, hex(0xc8bca8)}}));
    cairo_fill(cr);
    // A meander down each side. Each 14 px step draws one hook and then moves to the start of the
    // next.
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? w * 0.09 : w * 0.91 - 14;
        cairo_move_to(cr, x0, ry0);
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

    // The plate.
    const double cx = w * 0.5, cy = h * 0.62, pr = w * 0.4;
    // The plate's shadow is offset down and to the right.
    softShadow(cr, 10, 0.55, [&](cairo_t* lc) { ellipsePath(lc, cx + 8, cy + 14, pr, pr * 0.62); });
    ellipsePath(cr, cx, cy, pr, pr * 0.6);
    source(cr, radial(cx - pr * 0.3, cy - pr * 0.2, 5, cx, cy, pr, {{0, hex(0xffffff)}, {0.8, hex(0xeef0f6)}, {1, hex(0xb8bccc)}}));
    cairo_fill(cr);
    // A blue ring and a gold ring inside the rim.
    ellipsePath(cr, cx, cy, pr * 0.9, pr * 0.54);
    color(cr, hex(0x1e4a9a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipsePath(cr, cx, cy, pr * 0.86, pr * 0.515);
    color(cr, hex(0xc8982a));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);

    // A pile: melomakarona on the left, kourabiedes on the right, back to front.
    struct Piece {
        double x, y;
        bool honey;
    };
    std::vector<Piece> pieces;
    // Four rows, four pieces in the first and five in the others, 19 slots in all, each jittered.
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 5 - (row == 0 ? 1 : 0); ++k) {
            const double x = cx - pr * 0.62 + k * pr * 0.31 + (row % 2) * pr * 0.12 + c.rng.range(-5, 5);
            const double y = cy - pr * 0.3 + row * pr * 0.19 + c.rng.range(-4, 4);
            // Slots outside an ellipse 0.78pr by 0.46pr are dropped, so the pile stays on the
            // plate.
            if (std::pow((x - cx) / (pr * 0.78), 2) + std::pow((y - cy) / (pr * 0.46), 2) > 1) continue;
            // The boundary between the two kinds wavers by up to 20 px each side of the centre.
            pieces.push_back({x, y, x < cx + c.rng.range(-20, 20)});
        }
    // Back rows are drawn first, so nearer pieces cover them.
    for (const Piece& p : pieces) {
        if (p.honey)
            melomakarono(c, p.x, p.y, 26, 16, c.rng.range(-0.3, 0.3));
        else
            kourabies(c, p.x, p.y, 22);
    }
    // One piece of each kind on top of the pile.
    melomakarono(c, cx - 30, cy - pr * 0.2, 27, 17, 0.2);
    kourabies(c, cx + 36, cy - pr * 0.22, 23);

    // Cinnamon sticks, star anise and a little spilled sugar.
    for (int k = 0; k < 2; ++k) {
        // Two cinnamon sticks, slanted and slightly offset.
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
    // A star anise of eight pods, each turned a further eighth of a turn.
    cairo_save(cr);
    cairo_translate(cr, w * 0.84, h * 0.94);
    for (int i = 0; i < 8; ++i) {
        cairo_rotate(cr, pi / 4);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 6, -3, 14, -2, 18, 0);
        cairo_curve_to(cr, 14, 2, 6, 3, 0, 0);
        source(cr, linear(0, -3, 0, 3, {{0, hex(0x9a5a2a)}, {1, hex(0x3a1808)}}));
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // 260 grains of spilled sugar, spread by Gaussian offsets of about 22 px across and 7 px down.
    for (int i = 0; i < 260; ++i) {
        const double x = w * 0.62 + c.rng.gauss() * 22, y = h * 0.885 + c.rng.gauss() * 7;
        color(cr, {1, 1, 1}, c.rng.range(0.4, 0.9));
        cairo_arc(cr, x, y, c.rng.range(0.4, 1.1), 0, 2 * pi);
        cairo_fill(cr);
    }
    // A fir branch entering from the right edge.
    firBranch(c, w * 0.7, h * 0.28, w * 1.05, h * 0.36, 10, 16, 260, hex(0x235e36));
    vignette(c, 0.55, 0.5);
    // The greeting at the top.
    greeting(cr, "Καλές Γιορτές", {"Liberation Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD, 54}, w / 2, h * 0.16, Ink::Gold);
}
// ---------------------------------------------------------------------------
// Encoding and the search for each file's byte length
// ---------------------------------------------------------------------------


// Every file has the same structure: JFIF 1.01 with the density in dots per
// inch, baseline Huffman coding, Y/Cb/Cr at 4:2:0 with two quantisation
// tables, no restart interval and no other marker segment.
std::vector<std::uint8_t> encodeJpeg(const std::vector<std::uint8_t>& rgb, int width, int height, int dpi, int quality)
{
    // libjpeg's standard error manager prints a message and exits the process on a fatal error.
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    // Null and zero let jpeg_mem_dest allocate the output buffer; it is copied and then released
    // with free below.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so it has to be set first, and everything customised
    // below has to come after.
    jpeg_set_defaults(&cinfo);
    // Setting the colour space rewrites the component table, so the component settings below have
    // to follow it.
    jpeg_set_colorspace(&cinfo, JCS_YCbCr);
    // Forcing baseline limits every table entry to 255, so the file stays baseline at any quality.
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.write_JFIF_header = TRUE;
    cinfo.JFIF_major_version = 1;
    cinfo.JFIF_minor_version = 1;
    // A density unit of 1 means dots per inch.
    cinfo.density_unit = 1;
    cinfo.X_density = static_cast<UINT16>(dpi);
    cinfo.Y_density = static_cast<UINT16>(dpi);
    cinfo.write_Adobe_marker = FALSE;
    // Without optimised coding the standard Huffman tables are used, so the header is the same for
    // every file and the length varies only with the coded picture.
    cinfo.optimize_coding = FALSE;
    cinfo.arith_code = FALSE;
    cinfo.restart_interval = 0;
    cinfo.restart_in_rows = 0;
    // The integer DCT gives the same coefficients on any platform.
    cinfo.dct_method = JDCT_ISLOW;
    // Luma is sampled 2 x 2 and both chroma components 1 x 1, which is 4:2:0.
    cinfo.comp_info[0].component_id = 1;
    cinfo.comp_info[0].h_samp_factor = 2;
    cinfo.comp_info[0].v_samp_factor = 2;
    cinfo.comp_info[0].quant_tbl_no = 0;
    for (int i = 1; i < 3; ++i) {
        cinfo.comp_info[i].component_id = i + 1;
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
        cinfo.comp_info[i].quant_tbl_no = 1;
    }
    // TRUE writes every table into the file.
    jpeg_start_compress(&cinfo, TRUE);
    // One scanline at a time, pointing straight into the packed RGB rows.
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(rgb.data() + static_cast<std::size_t>(cinfo.next_scanline) * width * 3);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    // The bytes are copied out before the compressor is destroyed and the buffer freed.
    std::vector<std::uint8_t> bytes(out, out + outSize);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}

// The drawn picture as 8-bit RGB plus two fixed noise fields: the film grain
// over the whole picture and the trim grain in one small corner.
struct Rendered {
    // The size of the picture, copied from its plan.
    int width = 0, height = 0;
    // 0 to 255 per channel, kept as doubles so grain can be added before rounding.
    std::vector<double> rgb;
    // One standard normal deviate per pixel.
    std::vector<float> grain;
    // Zero everywhere except the 48 x 48 corner patch. withGrain reads it for every pixel, so
    // drawTrim has to run before the first encoding.
    std::vector<float> trim;
};

void drawTrim(Rendered& r, std::uint64_t seed);

Rendered render(const PicturePlan& plan)
{
    // RGB24 stores each pixel as a 32-bit word with an unused top byte. Reading whole words and
    // shifting gives the same channels on any byte order.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, plan.width, plan.height);
    cairo_t* cr = cairo_create(surface);
    // Each render starts a new generator from the plan's seed, so the same plan always draws the
    // same picture.
    Canvas canvas{cr, static_cast<double>(plan.width), static_cast<double>(plan.height), Rng(plan.seed)};
    plan.draw(canvas);
    // The drawing context is released and the surface flushed before its bytes are read.
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Rendered r;
    r.width = plan.width;
    r.height = plan.height;
    const std::size_t n = static_cast<std::size_t>(plan.width) * plan.height;
    r.rgb.resize(n * 3);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < plan.height; ++y) {
        // Rows are one stride apart, which can be more than four bytes per pixel.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < plan.width; ++x) {
            const std::uint32_t p = row[x];
            const std::size_t i = (static_cast<std::size_t>(y) * plan.width + x) * 3;
            r.rgb[i] = (p >> 16) & 255;
            r.rgb[i + 1] = (p >> 8) & 255;
            r.rgb[i + 2] = p & 255;
        }
    }
    cairo_surface_destroy(surface);
    // The grain has its own generator, seeded from the plan's seed with an xor, so it never shares
    // a stream with the drawing.
    Rng rng(plan.seed ^ 0x6A09E667F3BCC909ull);
    r.grain.resize(n);
    // Stored as float to halve the memory; the background alone has 786,432 pixels.
    for (float& g : r.grain) g = static_cast<float>(rng.gauss());
    return r;
}

// The trim field lives in a 48 x 48 patch at the bottom-left corner, where
// every picture is at its darkest under the vignette. Each attempt of the
// search draws a fresh one.
void drawTrim(Rendered& r, std::uint64_t seed)
{
    // A fresh generator per patch, so each seed gives one fixed patch.
    Rng rng(seed);
    // Clears the whole field, so an earlier patch never lingers.
    r.trim.assign(r.grain.size(), 0.0f);
    // The bottom 48 rows and left 48 columns; every plan is at least that large.
    for (int y = r.height - 48; y < r.height; ++y)
        for (int x = 0; x < 48; ++x) r.trim[static_cast<std::size_t>(y) * r.width + x] = static_cast<float>(rng.gauss());
}

std::vector<std::uint8_t> withGrain(const Rendered& r, double grain, double trim)
{
    // The output has the same layout as rgb: three bytes per pixel, top row first.
    std::vector<std::uint8_t> out(r.rgb.size());
    for (std::size_t p = 0; p < r.grain.size(); ++p) {
        // Grain is a little weaker in the deepest shadows and the highlights,
        // as in film, so black stays black and snow stays white.
        const double lum = (r.rgb[p * 3] * 0.3 + r.rgb[p * 3 + 1] * 0.59 + r.rgb[p * 3 + 2] * 0.11) / 255.0;
        // The weight is 1.0 at mid-grey. At black, clamp(0.05) gives sin(0.05pi) ≈ 0.156 and a
        // weight of about 0.45, and white gets the same 0.45 from sin(0.95pi).
        const double weight = 0.35 + 0.65 * std::sin(pi * std::clamp(lum * 0.9 + 0.05, 0.0, 1.0));
        // One offset for all three channels, so the grain changes brightness, not colour.
        const double d = grain * r.grain[p] * weight + trim * r.trim[p];
        for (int c = 0; c < 3; ++c) {
            // Rounds halves up and clamps to 0 to 255.
            const double v = std::floor(r.rgb[p * 3 + c] + d + 0.5);
            out[p * 3 + c] = static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
        }
    }
    return out;
}

// The closest file found, with the settings that gave it: quality, grain strength, trim strength
// and trim patch, and how many encodings the search made.
struct Result {
    std::vector<std::uint8_t> bytes;
    int quality = 0;
    double grain = 0, trim = 0;
    int patch = 0;
    int encodes = 0;
};

Result search(const PicturePlan& plan, Rendered& r)
{
    // The best file so far; consider() updates it on every encoding.
    Result best;
    // The target length from the plan.
    const long target = static_cast<long>(plan.bytes);
    // The trim patch in use, captured by consider() so the best result records it.
    int patch = 0;
    // Keeps a file when it is strictly closer to the target than the best so far, so ties keep the
    // earlier one. Returns the new file's length to drive the searches.
    auto consider = [&](std::vector<std::uint8_t> bytes, int q, double g, double t) {
        ++best.encodes;
        const long size = static_cast<long>(bytes.size());
        // The first file is always kept.
        if (best.bytes.empty() || std::labs(size - target) < std::labs(static_cast<long>(best.bytes.size()) - target)) {
            best.bytes = std::move(bytes);
            best.quality = q;
            best.grain = g;
            best.trim = t;
            best.patch = patch;
        }
        return size;
    };
    // Each call adds grain, encodes the whole picture and offers the result; every step of the
    // search below costs one full encode.
    auto sizeAt = [&](int q, double g, double t) { return consider(encodeJpeg(withGrain(r, g, t), r.width, r.height, plan.dpi, q), q, g, t); };

    // Quality first: the highest factor whose file, with the picture's own
    // grain, is not longer than the target.
    const double g0 = plan.grain;
    // Assumes the length grows with quality. If even 100 fits, 100 is taken; if even 40 is too
    // long, 40 is taken. Otherwise bisection keeps length(lo) ≤ target < length(hi) until they are
    // adjacent. If the target lies between the lengths at 82 and 83, the midpoints are 70, 85, 77,
    // 81, 83 and 82, ending at q = 82.
    int lo = 40, hi = 100;
    if (sizeAt(hi, g0, 0) <= target) {
        lo = hi;
    } else if (sizeAt(lo, g0, 0) > target) {
        hi = lo;
    } else {
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (sizeAt(mid, g0, 0) <= target ? lo : hi) = mid;
        }
    }
    // The highest quality whose file fits, or one of the bounds.
    const int q = lo;
    // An exact length at this stage ends the search.
    if (static_cast<long>(best.bytes.size()) == target) return best;

    // Then the grain: bisect between a strength that is too short and one
    // that is too long. The file's length is a step function of the grain.
    auto bisect = [&](double a, double b, long sa, auto&& f) -> double {
        // f(x) gives the length at x; sa = f(a) <= target < f(b) (or reversed).
        const bool rising = sa <= target;
        for (int i = 0; i < 48 && static_cast<long>(best.bytes.size()) != target; ++i) {
            const double m = (a + b) / 2;
            const long s = f(m);
            if ((s <= target) == rising)
                a = m;
            else
                b = m;
        }
        return a;
    };
    // Brackets the grain for bisection.
    double gLow = 0, gHigh = g0;
    long sLow = 0;
    // The length at this quality with the picture's own grain.
    const long s0 = sizeAt(q, g0, 0);
    // If that fits, the grain is raised by ×1.25 + 0.25 and then ×1.4 + 0.25 until a file is too
    // long or the grain reaches 12. From 1.4 the steps are 2.0, 3.05, 4.52 and so on, and the last
    // fitting strength becomes the low end.
    if (s0 <= target) {
        gLow = g0;
        sLow = s0;
        gHigh = g0 * 1.25 + 0.25;
        while (sizeAt(q, gHigh, 0) <= target && gHigh < 12) {
            gLow = gHigh;
            gHigh = gHigh * 1.4 + 0.25;
        }
    } else {
        // Otherwise the bracket is from no grain to the picture's own.
        gLow = 0;
        sLow = sizeAt(q, 0, 0);
        gHigh = g0;
    }
    // The edge of the bracket on the fitting side.
    const double g = bisect(gLow, gHigh, sLow, [&](double x) { return sizeAt(q, x, 0); });
    // An exact length from the grain alone ends the search.
    if (static_cast<long>(best.bytes.size()) == target) return best;

    // Last, the trim grain in the dark corner, from nothing upwards; a step
    // of the length can still jump over the target, so a few fresh patches
    // are tried in turn.
    const long sg = sizeAt(q, g, 0);
    // Up to twelve patches, each searched from nothing upwards, until one hits the target exactly.
    // Attempt 0 uses the same seed main used, so it redraws the same patch.
    for (int attempt = 0; attempt < 12 && sg <= target && static_cast<long>(best.bytes.size()) != target; ++attempt) {
        // Set before any encoding with this patch, so consider() records it.
        patch = attempt;
        drawTrim(r, plan.seed * 31 + static_cast<std::uint64_t>(attempt));
        // The upper bound grows ×1.6 from 0.5 (0.5, 0.8, 1.28, …) until a file is too long or the
        // bound reaches 16.
        double tHigh = 0.5;
        while (sizeAt(q, g, tHigh) <= target && tHigh < 16) tHigh *= 1.6;
        bisect(0.0, tHigh, sg, [&](double x) { return sizeAt(q, g, x); });
    }
    // The closest file found, whether or not it hit the target.
    return best;
}

// The pictures in index order. Element 8 uses
// element 5's file, so picball08.jpg is never written.
const PicturePlan pictures[] = {
    {"background.jpg", 1024, 768, 96, 334775, 0x5EED0001, 1.6, drawBackground},
    {"picball00.jpg", 424, 541, 72, 74196, 0x5EED0100, 1.4, drawTree},
    {"picball01.jpg", 458, 603, 72, 66407, 0x5EED0101, 1.4, drawSnowman},
    {"picball02.jpg", 456, 645, 72, 43768, 0x5EED0102, 1.2, drawCandles},
    {"picball03.jpg", 356, 499, 72, 45063, 0x5EED0103, 1.4, drawPomegranate},
    {"picball04.jpg", 721, 490, 96, 219367, 0x5EED0104, 1.6, drawKaravaki},
    {"picball05.jpg", 506, 637, 72, 49700, 0x5EED0105, 1.2, drawVasilopita},
    {"picball06.jpg", 500, 639, 72, 55740, 0x5EED0106, 1.2, drawGifts},
    {"picball07.jpg", 500, 639, 72, 66211, 0x5EED0107, 1.4, drawBells},
    {"picball09.jpg", 380, 593, 72, 57667, 0x5EED0109, 1.4, drawLantern},
    {"picball10.jpg", 374, 589, 72, 39609, 0x5EED0110, 1.2, drawAngel},
    {"picball11.jpg", 755, 584, 72, 48962, 0x5EED0111, 1.0, drawVillage},
    {"picball12.jpg", 416, 569, 72, 46399, 0x5EED0112, 1.2, drawWreath},
    {"picball13.jpg", 829, 610, 72, 79265, 0x5EED0113, 1.2, drawFireworks},
    {"picball14.jpg", 432, 557, 72, 39679, 0x5EED0114, 1.2, drawOrnaments},
    {"picball15.jpg", 478, 521, 72, 32118, 0x5EED0115, 1.0, drawSleigh},
    {"picball16.jpg", 428, 541, 72, 61634, 0x5EED0116, 1.4, drawGingerbread},
    {"picball17.jpg", 450, 595, 72, 65154, 0x5EED0117, 1.4, drawCookies},
};
}  // namespace

int main(int argc, char** argv)
{
    // At least an output directory is needed.
    if (argc < 2) {
        std::cerr << "usage: lumaret-genpictures <outdir> [file ...]\n";
        return 2;
    }
    const std::filesystem::path outdir = argv[1];
    // Any further arguments are file names to build; none means build them all.
    const std::set<std::string> only(argv + 2, argv + argc);
    // Creates the directory and any missing parents.
    std::filesystem::create_directories(outdir);
    int misses = 0;
    for (const PicturePlan& plan : pictures) {
        // Skips plans not named on the command line.
        if (!only.empty() && only.count(plan.file) == 0) continue;
        Rendered r = render(plan);
        // Draws the first trim patch before the search, because withGrain reads the trim field for
        // every pixel.
        drawTrim(r, plan.seed * 31);
        const Result best = search(plan, r);
        // Writes the closest file found, even if its length missed the target.
        std::ofstream(outdir / plan.file, std::ios::binary)
            .write(reinterpret_cast<const char*>(best.bytes.data()), static_cast<std::streamsize>(best.bytes.size()));
        // Positive when the file is longer than planned.
        const long diff = static_cast<long>(best.bytes.size()) - static_cast<long>(plan.bytes);
        if (diff != 0) ++misses;
        // One line per file with its size, the target and the difference, and the quality, grain,
        // trim, patch and number of encodings that gave it.
        std::printf("%-16s %4dx%-4d %3d dpi  %7zu bytes (target %7zu, %+ld)  quality %3d  grain %.4f  trim %.4f (patch %d)  %d encodes\n",
                    plan.file, plan.width, plan.height, plan.dpi, best.bytes.size(), plan.bytes, diff, best.quality, best.grain,
                    best.trim, best.patch, best.encodes);
    }
    // Misses are only reported; the exit status stays 0.
    if (misses != 0) std::printf("%d file(s) missed their byte length\n", misses);
    return 0;
}
