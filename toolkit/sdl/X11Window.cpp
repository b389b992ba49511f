/*
 * Reaches the X11 display and window behind an SDL window through SDL_GetWindowWMInfo and works on
 * them with Xlib. It installs an error handler that drops BadWindow errors from read-only
 * requests, sets WM_NAME in compound text, asks the window manager to remove maximised and
 * full-screen states, and checks the default screen's depth and visual class.
 */
#include "toolkit/sdl/X11Window.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>

namespace toolkit::sdl {

namespace {

struct X11Target {
    Display* display = nullptr;
    Window window = 0;
};

// Yields an empty target with a null display when there is no window, SDL cannot report its system
// info, or the window is not on X11; callers check only the display.
X11Target x11Target(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return {};
    return {info.info.x11.display, info.info.x11.window};
}

// Holds the handler that onXError replaced, and marks that it is installed, so a second call does
// not install onXError over itself.
XErrorHandler previousHandler = nullptr;

int onXError(Display* display, XErrorEvent* error)
{
    switch (error->request_code) {
    case X_GetWindowAttributes:
    case X_GetGeometry:
    case X_QueryTree:
    case X_TranslateCoords:
        if (error->error_code == BadWindow)
            return 0;
        break;
    default:
        break;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

void ignoreVanishedWindowErrors()
{
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "x11") != 0 || previousHandler)
        return;
    previousHandler = XSetErrorHandler(onXError);
}

void setLegacyTitle(SDL_Window* window, const std::string& utf8Title)
{
    X11Target target = x11Target(window);
    if (!target.display)
        return;
    char* list[] = {const_cast<char*>(utf8Title.c_str())};
    XTextProperty property;
    // A negative result means the conversion failed; a positive count of unconvertible characters
    // still sets the title.
    if (Xutf8TextListToTextProperty(target.display, list, 1, XCompoundTextStyle, &property) < Success)
        return;
    XSetWMName(target.display, target.window, &property);
    // The property's value is Xlib memory, freed once the name is sent; the flush pushes the
    // request out now.
    XFree(property.value);
    XFlush(target.display);
}

void leaveEnlargedStates(SDL_Window* window)
{
    X11Target target = x11Target(window);
    if (!target.display)
        return;
    Display* display = target.display;
    Atom stateAtom = XInternAtom(display, "_NET_WM_STATE", False);
    Atom enlarged[] = {XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False),
                       XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False),
                       XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)};

    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Reads at most 64 atoms of the state list; when the read fails, nothing is requested.
    if (XGetWindowProperty(display, target.window, stateAtom, 0, 64, False, XA_ATOM, &type, &format, &count,
                           &remaining, &data) != Success)
        return;
    const Atom* states = reinterpret_cast<const Atom*>(data);
    for (Atom state : enlarged) {
        bool set = false;
        // Format 32 marks a list of atoms; an absent property has count and format zero, so every
        // state stays unset.
        for (unsigned long i = 0; i < count && format == 32; ++i)
            set = set || states[i] == state;
        if (!set)
            continue;
        // The window manager owns these states: only a request to it, not a
        // change of the property, takes them away.
        XEvent request{};
        request.xclient.type = ClientMessage;
        request.xclient.window = target.window;
        request.xclient.message_type = stateAtom;
        request.xclient.format = 32;
        request.xclient.data.l[0] = 0;  // remove
        request.xclient.data.l[1] = static_cast<long>(state);
        request.xclient.data.l[3] = 1;  // from a normal application
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &request);
    }
    if (data)
        XFree(data);
    XFlush(display);
}

std::optional<std::string> undrawableScreen()
{
    // Opens a connection of its own and closes it once the depth and visual are read; no display
    // means nothing to report.
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    int screen = DefaultScreen(display);
    int depth = DefaultDepth(display, screen);
    int visualClass = DefaultVisual(display, screen)->c_class;
    XCloseDisplay(display);
    bool trueColour = visualClass == TrueColor || visualClass == DirectColor;
    // A 24-bit TrueColor screen passes; an 8-bit PseudoColor screen yields the palette colour
    // message.
    if (trueColour && depth >= 15)
        return std::nullopt;
    std::string kind = trueColour ? "colour" : "palette colour";
    return "the screen has " + std::to_string(depth) + "-bit " + kind +
           "; the card needs true colour of 15 bits or more";
}

}  // namespace toolkit::sdl
