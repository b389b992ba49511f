#pragma once

#include <optional>
#include <string>

namespace toolkit::sdl {

// Before SDL starts: the video drivers it may try, only those that put a
// window on a desktop.
void chooseVideoDrivers();

// After SDL has started its video: why the driver it took cannot show the
// card (a driver that draws nowhere, a screen without true colour), or
// nothing. Also picks how the window is drawn on that driver.
std::optional<std::string> checkVideoDriver();

}  // namespace toolkit::sdl
