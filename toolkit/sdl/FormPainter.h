#pragma once

#include <vector>

#include <SDL.h>

#include "toolkit/Backend.h"
#include "toolkit/Controls.h"
#include "toolkit/sdl/SdlHandles.h"

namespace toolkit {
class Form;
}

namespace toolkit::sdl {

// Draws a form into a window surface one area at a time: the background
// unscaled at the client origin, the visible picture boxes, then the labels
// on top, each clipped to the area.
class FormPainter {
public:
    // Renders every label's caption once. Raises FontNotFound when a
    // label's font cannot be found.
    explicit FormPainter(const Form& form);

    void paint(SDL_Surface* target, const PixelRect& area) const;

    // Drops the pixels of the picture boxes that are not on show; only one
    // picture travels at a time, so this keeps one decoded, not eighteen.
    void releaseHiddenPictures() const;

    // The areas to repaint for a list of changed rectangles: overlapping
    // ones merged, since a picture's old and new places overlap almost
    // entirely, and all of them cut to the client area.
    static std::vector<PixelRect> repaintAreas(std::vector<PixelRect> damage, ClientSize client);

private:
    struct Caption {
        PixelRect box;
        SurfaceHandle text;  // null for an empty caption
    };

    const Form& form_;
    std::vector<Caption> captions_;
};

}  // namespace toolkit::sdl
