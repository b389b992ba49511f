#pragma once

#include <windows.h>

#include "toolkit/FormDescription.h"

namespace toolkit::win32 {

// Makes an icon from the image of an embedded .ico whose width is closest
// to side pixels. A file that cannot be read raises InvalidPicture.
HICON iconFromFile(Bytes ico, int side);

// Makes a cursor from the first image of an embedded .cur, with its hot
// spot. A file that cannot be read raises InvalidPicture.
HCURSOR cursorFromFile(Bytes cur);

}  // namespace toolkit::win32
