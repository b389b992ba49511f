/*
 * Keeps a JPEG's bytes and header size, and on the first draw decodes it with SDL_image, checks
 * the decoded size against the header, and converts it to the window surface's format. Later calls
 * reuse the stored surface until releasePixels drops it.
 */
#include "toolkit/sdl/SdlPicture.h"

#include <SDL_image.h>

#include "toolkit/JpegInfo.h"
#include "toolkit/RuntimeError.h"
#include "toolkit/sdl/SdlError.h"

namespace toolkit::sdl {

SdlPicture::SdlPicture(Bytes file) : SdlPicture(file, readJpegSize(file))
{
}

SdlPicture::SdlPicture(Bytes file, JpegSize size) : Picture(size.width, size.height), file_(file)
{
}

SDL_Surface* SdlPicture::surfaceFor(const SDL_PixelFormat& format) const
{
    if (!surface_) {
        SDL_RWops* source = SDL_RWFromConstMem(file_.data(), static_cast<int>(file_.size()));
        // The second argument 1 makes IMG_Load_RW close the memory stream itself, whether or not
        // decoding succeeds.
        SurfaceHandle decoded(source ? IMG_Load_RW(source, 1) : nullptr);
        if (!decoded)
            raiseSdlError(ErrorCode::InvalidPicture);
        if (decoded->w != width() || decoded->h != height())
            raiseError(ErrorCode::InvalidPicture, "decoded size differs from the frame header");
        surface_ = std::move(decoded);
    }
    // A request in another format converts again and replaces the stored surface.
    if (surface_->format->format != format.format) {
        SurfaceHandle converted(SDL_ConvertSurface(surface_.get(), &format, 0));
        if (!converted)
            raiseSdlError(ErrorCode::OutOfMemory);
        surface_ = std::move(converted);
    }
    return surface_.get();
}

}  // namespace toolkit::sdl
