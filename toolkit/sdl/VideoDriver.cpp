#include "toolkit/sdl/VideoDriver.h"

#include <cstdlib>

#include <SDL.h>

#include "toolkit/sdl/X11Window.h"

namespace toolkit::sdl {

namespace {

bool isAbsolute(const char* path)
{
    return path && path[0] == '/';
}

// The Wayland client library finds its socket the same way, and complains
// on stderr when it has nowhere to look.
bool waylandReachable()
{
    return std::getenv("WAYLAND_SOCKET") || isAbsolute(std::getenv("WAYLAND_DISPLAY")) ||
           isAbsolute(std::getenv("XDG_RUNTIME_DIR"));
}

bool drawableFormat(Uint32 format)
{
    return format != SDL_PIXELFORMAT_UNKNOWN && !SDL_ISPIXELFORMAT_INDEXED(format);
}

}  // namespace

void chooseVideoDrivers()
{
    // Without this list SDL would fall back to drivers that draw nowhere or
    // take over the console.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, waylandReachable() ? "x11,wayland" : "x11");
}

std::optional<std::string> checkVideoDriver()
{
    // SDL_VIDEODRIVER in the environment outranks the list above.
    std::string driver = SDL_GetCurrentVideoDriver();
    if (driver == "wayland") {
        // Wayland has no plain software surface: SDL draws the window
        // through a renderer instead.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
        return std::nullopt;
    }
    if (driver != "x11")
        return "the video driver \"" + driver + "\" (SDL_VIDEODRIVER) puts no window on a desktop; use x11 or wayland";

    SDL_DisplayMode mode;
    bool known = SDL_GetDesktopDisplayMode(0, &mode) == 0 && drawableFormat(mode.format);
    if (!known) {
        if (std::optional<std::string> why = undrawableScreen())
            return why;
    }
    // Plain X images cost a few percent of a core; through OpenGL under a
    // software renderer the window costs half a core and about 120 MB. So
    // OpenGL only where SDL cannot make X images (30-bit colour).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, known ? "0" : "1");
    return std::nullopt;
}

}  // namespace toolkit::sdl
