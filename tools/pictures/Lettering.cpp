/*
 * Letters a greeting in four layers on one cairo context: a blurred dark shadow offset down and
 * right, an optional additive glow, a face filled with the ink's vertical gradient, and a thin
 * outline. All four are built from the same text path.
 */
#include "tools/pictures/Lettering.h"

#include <algorithm>

#include "tools/pictures/Blur.h"
#include "tools/pictures/Paint.h"

namespace pictures {

void setFont(cairo_t* cr, const Font& f)
{
    cairo_select_font_face(cr, f.family, f.slant, f.weight);
    cairo_set_font_size(cr, f.size);
}


void greeting(cairo_t* cr, const char* text, Font f, double cx, double baseline, Ink ink, double glowAlpha)
{
    setFont(cr, f);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Centres the inked glyphs rather than the advance box: with cx = 400, width 200 and x_bearing
    // 5, x is 295 and the ink starts at 300.
    const double x = cx - e.width / 2 - e.x_bearing;
    const double top = baseline + e.y_bearing;
    const double bottom = top + e.height;
    // blurred draws into its own context, so the font is set again there before the path is laid
    // down.
    auto path = [&](cairo_t* c, double dx, double dy) {
        setFont(c, f);
        cairo_move_to(c, x + dx, baseline + dy);
        cairo_text_path(c, text);
    };
    blurred(cr, f.size * 0.07 + 1, 0.85, CAIRO_OPERATOR_OVER, [&](cairo_t* c) {
        path(c, f.size * 0.03, f.size * 0.05);
        cairo_set_line_width(c, f.size * 0.06);
        color(c, {0.02, 0.01, 0.03});
        cairo_fill_preserve(c);
        cairo_stroke(c);
    });
    Rgb glowColor = ink == Ink::Snow ? hex(0x9fc4ff) : hex(0xffb648);
    if (glowAlpha > 0)
        blurred(cr, f.size * 0.22, glowAlpha, CAIRO_OPERATOR_ADD, [&](cairo_t* c) {
            path(c, 0, 0);
            color(c, glowColor);
            cairo_fill(c);
        });
    path(cr, 0, 0);
    switch (ink) {
    case Ink::Gold:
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
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, std::max(0.8, f.size * 0.022));
    // Crimson's outline is drawn at 0.9 opacity and the other inks' at 0.6.
    color(cr, ink == Ink::Snow ? hex(0x5a74a8) : ink == Ink::Gold ? hex(0x5c3a06) : hex(0xf2c65a), ink == Ink::Crimson ? 0.9 : 0.6);
    cairo_stroke(cr);
}

}  // namespace pictures
