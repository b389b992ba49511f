#pragma once

#include <SDL.h>

#include "toolkit/FormDescription.h"
#include "toolkit/Picture.h"
#include "toolkit/sdl/SdlHandles.h"

namespace toolkit::sdl {

// A picture decoded by SDL_image. It is converted to the window surface's
// pixel format the first time it is drawn, so that decoding never needs a
// window and each later blit is a plain copy.
class SdlPicture : public Picture {
public:
    // Raises InvalidPicture when the bytes cannot be decoded.
    static std::unique_ptr<SdlPicture> decode(Bytes file);

    SDL_Surface* surfaceFor(const SDL_PixelFormat& format) const;

private:
    explicit SdlPicture(SurfaceHandle surface);

    mutable SurfaceHandle surface_;
};

}  // namespace toolkit::sdl
