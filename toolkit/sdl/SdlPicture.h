#pragma once

#include <SDL.h>

#include "toolkit/FormDescription.h"
#include "toolkit/JpegInfo.h"
#include "toolkit/Picture.h"
#include "toolkit/sdl/SdlHandles.h"

namespace toolkit::sdl {

// An embedded JPEG, checked and measured when its control is created but
// decoded by SDL_image only when it is first drawn: the first frame then
// waits for the background and the first picture alone, and a picture
// that is not on show holds no pixels. Decoded, it is converted once to
// the window surface's format, so that each blit is a plain copy.
class SdlPicture : public Picture {
public:
    // Raises InvalidPicture for anything that is not a well-formed JPEG.
    explicit SdlPicture(Bytes file);

    // Raises InvalidPicture when SDL_image cannot decode the file.
    SDL_Surface* surfaceFor(const SDL_PixelFormat& format) const;

    // Only one picture travels at a time, so this keeps one decoded, not
    // eighteen.
    void releasePixels() const override { surface_.reset(); }

private:
    SdlPicture(Bytes file, JpegSize size);

    Bytes file_;
    mutable SurfaceHandle surface_;
};

}  // namespace toolkit::sdl
