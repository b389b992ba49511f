#pragma once

#include <optional>
#include <string>

#include <SDL.h>

namespace toolkit::sdl {

// The few things SDL leaves undone or does differently from what window
// managers expect. Each does nothing unless the window lives on X11.

// An X error about a window that vanished while SDL was asking where it is
// (a window manager's frame destroyed as it quits) ends the program through
// Xlib's default handler. These requests only read, so their errors are
// dropped; any other error still goes to the handler SDL installed.
void ignoreVanishedWindowErrors();

// Sets WM_NAME in COMPOUND_TEXT, which every window manager decodes; SDL
// types it by the locale's charset name, which some cannot read.
void setLegacyTitle(SDL_Window* window, const std::string& utf8Title);

// Asks the window manager to drop maximised and full-screen states, which
// some apply to a window whose size hints fix its size.
void leaveEnlargedStates(SDL_Window* window);

// When the default screen of the X display SDL uses cannot be drawn on in
// true colour (8-bit pseudo-colour), says why; otherwise nothing.
std::optional<std::string> undrawableScreen();

}  // namespace toolkit::sdl
