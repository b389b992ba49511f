#include "toolkit/sdl/SdlPicture.h"

#include <SDL_image.h>

#include "toolkit/RuntimeError.h"

namespace toolkit::sdl {

std::unique_ptr<SdlPicture> SdlPicture::decode(Bytes file)
{
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    SurfaceHandle surface(source ? IMG_Load_RW(source, 1) : nullptr);
    if (!surface)
        raiseError(ErrorCode::InvalidPicture, IMG_GetError());
    return std::unique_ptr<SdlPicture>(new SdlPicture(std::move(surface)));
}

SdlPicture::SdlPicture(SurfaceHandle surface)
    : Picture(surface->w, surface->h), surface_(std::move(surface))
{
}

SDL_Surface* SdlPicture::surfaceFor(const SDL_PixelFormat& format) const
{
    if (surface_->format->format != format.format) {
        SurfaceHandle converted(SDL_ConvertSurface(surface_.get(), &format, 0));
        if (!converted)
            raiseError(ErrorCode::OutOfMemory, SDL_GetError());
        surface_ = std::move(converted);
    }
    return surface_.get();
}

}  // namespace toolkit::sdl
