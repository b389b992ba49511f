#pragma once

#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace toolkit::sdl {

// Owning handles for the SDL objects the back end keeps, so that an error
// or program end thrown through the loop releases them on the way out.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using CursorHandle = std::unique_ptr<SDL_Cursor, SdlDeleter>;
using FontHandle = std::unique_ptr<TTF_Font, SdlDeleter>;

}  // namespace toolkit::sdl
