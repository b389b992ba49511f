#pragma once

// The greetings lettered on the pictures.

#include <cairo.h>

namespace pictures {

struct Font {
    const char* family;
    cairo_font_slant_t slant;
    cairo_font_weight_t weight;
    double size;
};

void setFont(cairo_t* cr, const Font& f);

enum class Ink { Gold, Snow, Crimson };

// A greeting centred on cx: a soft shadow, a glow, a filled face and a thin
// outline, so that it reads on light and dark parts of a picture alike.
void greeting(cairo_t* cr, const char* text, Font f, double cx, double baseline, Ink ink, double glowAlpha = 0.5);

}  // namespace pictures
