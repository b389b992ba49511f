#pragma once

#include <vector>

#include "toolkit/Backend.h"
#include "toolkit/Colour.h"
#include "toolkit/Geometry.h"

namespace toolkit {

class Form;
class Label;
class Picture;

// One drawing call for a back end, confined to its clip rectangle.
struct PaintStep {
    enum class Kind { Fill, Picture, Label };
    Kind kind;
    PixelRect clip{};
    Rgb colour{};                      // Fill, Label
    const Picture* picture = nullptr;  // Picture, drawn with its top-left corner at x, y
    int x = 0;
    int y = 0;
    const Label* label = nullptr;      // Label
};

// What to draw to repaint the given areas of a form, in order. The form is
// painted in layers: its back colour, its picture from the client origin,
// the visible picture boxes in stored order, and the labels on top, a
// label with BackStyle 1 filling its box with its back colour under its
// caption. Pictures are opaque, so each area is cut into pieces, each of
// which draws only the topmost picture reaching into it (or the back
// colour) and the labels over it: nothing is drawn that a picture then
// covers.
std::vector<PaintStep> planPaint(const Form& form, const std::vector<PixelRect>& areas);

// Hands the steps to the back end and presents the areas.
void paint(Backend& backend, const std::vector<PaintStep>& steps, const std::vector<PixelRect>& areas);

}  // namespace toolkit
