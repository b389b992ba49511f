#pragma once

#include <string>

#include <SDL.h>

namespace toolkit::sdl {

// Shows a run-time error in a message box over the window (or alone) and
// waits until the person acknowledges it. SDL shows the box from a child
// process on X11; the box goes with the card when a signal ends the card
// first, instead of staying behind on its own.
void showMessageBox(const std::string& message, SDL_Window* parent);

}  // namespace toolkit::sdl
