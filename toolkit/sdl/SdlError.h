#pragma once

#include <cstring>
#include <string>

#include <SDL.h>

#include "toolkit/RuntimeError.h"

namespace toolkit::sdl {

// Raises the run-time error for a failed SDL call (SDL_image and SDL_ttf
// report through SDL too). SDL says "Out of memory" for every failed
// allocation, which is the out-of-memory error whatever the call was.
[[noreturn]] inline void raiseSdlError(ErrorCode code, const std::string& context = {})
{
    const char* reason = SDL_GetError();
    if (std::strcmp(reason, "Out of memory") == 0)
        raiseError(ErrorCode::OutOfMemory);
    raiseError(code, context + reason);
}

}  // namespace toolkit::sdl
