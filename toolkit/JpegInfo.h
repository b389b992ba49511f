#pragma once

#include "toolkit/FormDescription.h"

namespace toolkit {

struct JpegSize {
    int width = 0;
    int height = 0;
};

// Reads a JPEG's pixel size from its frame header without decoding the
// image. Raises InvalidPicture for anything that is not a well-formed JPEG
// up to its frame header and ending in an end-of-image marker.
JpegSize readJpegSize(Bytes jpeg);

}  // namespace toolkit
