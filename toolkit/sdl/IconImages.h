#pragma once

#include "toolkit/FormDescription.h"
#include "toolkit/sdl/SdlHandles.h"

namespace toolkit::sdl {

// The image of an embedded .ico closest to the wanted size, as a surface
// for SDL_SetWindowIcon. Raises InvalidPicture for a malformed file.
SurfaceHandle iconSurface(Bytes icoFile, int wantedSize);

// The first image of an embedded .cur as a colour cursor with the file's
// hot spot, or null where the video driver has no colour cursors. Raises
// InvalidPicture for a malformed file.
CursorHandle colorCursor(Bytes curFile);

}  // namespace toolkit::sdl
