#include "toolkit/sdl/IconImages.h"

#include <cstdlib>

#include "toolkit/IconFile.h"
#include "toolkit/RuntimeError.h"

namespace toolkit::sdl {

namespace {

// SDL copies what it needs from the surface, so it may borrow the pixels.
SurfaceHandle borrowRgba(IconPixels& image)
{
    SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                             image.width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        raiseError(ErrorCode::OutOfMemory, SDL_GetError());
    return surface;
}

}  // namespace

SurfaceHandle iconSurface(Bytes icoFile, int wantedSize)
{
    IconFile file(icoFile);
    std::size_t best = file.closestTo(wantedSize);
    IconPixels image = file.decode(best);
    SurfaceHandle surface = borrowRgba(image);
    // The caller keeps the surface after image is gone, so it gets a copy.
    SurfaceHandle copy(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!copy)
        raiseError(ErrorCode::OutOfMemory, SDL_GetError());
    return copy;
}

CursorHandle colorCursor(Bytes curFile)
{
    IconFile file(curFile);
    HotSpot hotSpot = file.hotSpot(0);
    IconPixels image = file.decode(0);
    SurfaceHandle surface = borrowRgba(image);
    return CursorHandle(SDL_CreateColorCursor(surface.get(), hotSpot.x, hotSpot.y));
}

}  // namespace toolkit::sdl
