#pragma once

#include <windows.h>

#include <memory>

#include "toolkit/FormDescription.h"
#include "toolkit/Picture.h"

namespace toolkit::win32 {

// A decoded picture held as a device-dependent bitmap, ready to blit.
class GdiPicture : public Picture {
public:
    GdiPicture(HBITMAP bitmap, int width, int height);
    ~GdiPicture() override;

    GdiPicture(const GdiPicture&) = delete;
    GdiPicture& operator=(const GdiPicture&) = delete;

    HBITMAP bitmap() const { return bitmap_; }

private:
    HBITMAP bitmap_;
};

// Decodes a JPEG with the platform's own picture loader. Bytes it cannot
// decode raise InvalidPicture.
std::unique_ptr<GdiPicture> decodeJpeg(Bytes jpeg);

}  // namespace toolkit::win32
