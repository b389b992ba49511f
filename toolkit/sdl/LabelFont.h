#pragma once

#include "toolkit/FontRecord.h"
#include "toolkit/sdl/SdlHandles.h"

namespace toolkit::sdl {

// Opens the font a label's record asks for: found through fontconfig by
// face name, weight, style and character set, at the record's pixel size.
// Raises FontNotFound when nothing installed covers the character set.
FontHandle openLabelFont(const FontRecord& record);

}  // namespace toolkit::sdl
