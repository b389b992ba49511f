#pragma once

#include "toolkit/FontRecord.h"
#include "toolkit/sdl/SdlHandles.h"

namespace toolkit::sdl {

// Opens the font a label's record asks for: found through fontconfig by
// face name, weight, style and character set, at the record's pixel size.
// Fonts covering the character set are preferred, but the best match is
// taken even without it. Raises FontNotFound only when fontconfig finds no
// usable font at all.
FontHandle openLabelFont(const FontRecord& record);

}  // namespace toolkit::sdl
