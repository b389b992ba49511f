#pragma once

#include <optional>
#include <string>

#include <SDL.h>

namespace toolkit::sdl {

// The few things SDL leaves undone on X11.

// When the default screen of the X display SDL uses cannot be drawn on in
// true colour (8-bit pseudo-colour), says why; otherwise nothing.
std::optional<std::string> undrawableScreen();

}  // namespace toolkit::sdl
