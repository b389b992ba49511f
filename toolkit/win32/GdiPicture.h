#pragma once

#include <windows.h>

#include "toolkit/FormDescription.h"
#include "toolkit/JpegInfo.h"
#include "toolkit/Picture.h"

namespace toolkit::win32 {

// An embedded JPEG, checked and measured when its control is created but
// decoded by the platform's picture loader only when it is first drawn, as
// a bitmap ready to blit: a picture that is not on show holds no pixels.
class GdiPicture : public Picture {
public:
    // Raises InvalidPicture for anything that is not a well-formed JPEG.
    explicit GdiPicture(Bytes file);
    ~GdiPicture() override;

    GdiPicture(const GdiPicture&) = delete;
    GdiPicture& operator=(const GdiPicture&) = delete;

    // Raises InvalidPicture when the platform cannot decode the file.
    HBITMAP bitmap() const;

    // Only one picture travels at a time, so this keeps one decoded, not
    // eighteen.
    void releasePixels() const override;

private:
    GdiPicture(Bytes file, JpegSize size);

    Bytes file_;
    mutable HBITMAP bitmap_ = nullptr;
};

}  // namespace toolkit::win32
