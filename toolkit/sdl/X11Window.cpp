#include "toolkit/sdl/X11Window.h"

#include <X11/Xlib.h>

namespace toolkit::sdl {

std::optional<std::string> undrawableScreen()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    int screen = DefaultScreen(display);
    int depth = DefaultDepth(display, screen);
    int visualClass = DefaultVisual(display, screen)->c_class;
    XCloseDisplay(display);
    if ((visualClass == TrueColor || visualClass == DirectColor) && depth >= 15)
        return std::nullopt;
    std::string kind = visualClass == TrueColor || visualClass == DirectColor ? "colour" : "palette colour";
    return "the screen has " + std::to_string(depth) + "-bit " + kind +
           "; the card needs true colour of 15 bits or more";
}

}  // namespace toolkit::sdl
