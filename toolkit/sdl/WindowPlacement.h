#pragma once

#include <algorithm>

#include "toolkit/Geometry.h"

namespace toolkit::sdl {

// Where a new window of the given client size goes: centred on the screen,
// but never left of or above the part of it that panels leave free. Window
// managers put the frame's top-left corner at the place asked for, so on a
// screen smaller than the window the title bar and its buttons stay in
// reach, as Windows keeps them.
constexpr PixelRect placeWindow(const PixelRect& screen, const PixelRect& usable, ClientSize size)
{
    return {std::max(usable.x, screen.x + (screen.width - size.width) / 2),
            std::max(usable.y, screen.y + (screen.height - size.height) / 2), size.width, size.height};
}

}  // namespace toolkit::sdl
