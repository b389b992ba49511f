#pragma once

#include <windows.h>

#include "toolkit/FormDescription.h"
#include "toolkit/JpegInfo.h"
#include "toolkit/Picture.h"

namespace toolkit::win32 {

// An embedded JPEG, checked and measured when its control is created but
// decoded by the platform's picture loader only when it is first drawn, as
// a bitmap ready to blit: a picture that is not on show holds no pixels.
// While it holds them, the bitmap stays selected into a device context of
// its own: selecting a bitmap resets the context's font, which costs the
// window system a lookup of the user's font settings on every draw.
class GdiPicture : public Picture {
public:
    // Raises InvalidPicture for anything that is not a well-formed JPEG.
    explicit GdiPicture(Bytes file);
    ~GdiPicture() override;

    GdiPicture(const GdiPicture&) = delete;
    GdiPicture& operator=(const GdiPicture&) = delete;

    // The context to copy the pixels from. Raises InvalidPicture when the
    // platform cannot decode the file.
    HDC deviceContext() const;

    // Only one picture travels at a time, so this keeps one decoded, not
    // eighteen.
    void releasePixels() const override;

private:
    GdiPicture(Bytes file, JpegSize size);

    Bytes file_;
    mutable HBITMAP bitmap_ = nullptr;
    mutable HDC dc_ = nullptr;
    mutable HGDIOBJ dcDefault_ = nullptr;
};

}  // namespace toolkit::win32
