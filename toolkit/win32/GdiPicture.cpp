#include "toolkit/win32/GdiPicture.h"

#include <ole2.h>
#include <olectl.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "toolkit/RuntimeError.h"

namespace toolkit::win32 {

namespace {

template <class T>
struct ComRelease {
    void operator()(T* object) const { object->Release(); }
};

template <class T>
using ComPtr = std::unique_ptr<T, ComRelease<T>>;

// OLE reads the picture from a stream; the stream owns a global memory copy
// of the bytes, so the embedded data is never handed to the platform.
ComPtr<IStream> streamOver(Bytes bytes)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory)
        raiseError(ErrorCode::OutOfMemory);
    void* target = GlobalLock(memory);
    std::memcpy(target, bytes.data(), bytes.size());
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, &stream))) {
        GlobalFree(memory);
        raiseError(ErrorCode::OutOfMemory);
    }
    return ComPtr<IStream>(stream);
}

// Decodes a JPEG with the platform's own picture loader.
HBITMAP decodeJpeg(Bytes jpeg)
{
    ComPtr<IStream> stream = streamOver(jpeg);
    void* loaded = nullptr;
    HRESULT result = OleLoadPicture(stream.get(), static_cast<LONG>(jpeg.size()), FALSE, IID_IPicture, &loaded);
    if (FAILED(result) || !loaded)
        raiseError(ErrorCode::InvalidPicture);
    ComPtr<IPicture> picture(static_cast<IPicture*>(loaded));

    SHORT type = PICTYPE_NONE;
    OLE_HANDLE handle = 0;
    if (FAILED(picture->get_Type(&type)) || type != PICTYPE_BITMAP || FAILED(picture->get_Handle(&handle)))
        raiseError(ErrorCode::InvalidPicture);

    // The picture object owns its bitmap; a copy as a DIB section keeps the
    // exact colours whatever the display's depth.
    HANDLE copy = CopyImage(reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(handle)), IMAGE_BITMAP, 0, 0,
                            LR_CREATEDIBSECTION);
    if (!copy)
        raiseError(ErrorCode::OutOfMemory);
    return static_cast<HBITMAP>(copy);
}

}  // namespace

GdiPicture::GdiPicture(Bytes file) : GdiPicture(file, readJpegSize(file))
{
}

GdiPicture::GdiPicture(Bytes file, JpegSize size) : Picture(size.width, size.height), file_(file)
{
}

GdiPicture::~GdiPicture()
{
    releasePixels();
}

HDC GdiPicture::deviceContext() const
{
    if (dc_)
        return dc_;
    HBITMAP decoded = decodeJpeg(file_);
    BITMAP info{};
    GetObjectW(decoded, sizeof info, &info);
    if (info.bmWidth != width() || std::abs(info.bmHeight) != height()) {
        DeleteObject(decoded);
        raiseError(ErrorCode::InvalidPicture, "decoded size differs from the frame header");
    }
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) {
        DeleteObject(decoded);
        raiseError(ErrorCode::OutOfMemory);
    }
    bitmap_ = decoded;
    dc_ = dc;
    dcDefault_ = SelectObject(dc_, bitmap_);
    return dc_;
}

void GdiPicture::releasePixels() const
{
    if (dc_) {
        SelectObject(dc_, dcDefault_);
        DeleteDC(std::exchange(dc_, nullptr));
    }
    if (bitmap_)
        DeleteObject(std::exchange(bitmap_, nullptr));
}

}  // namespace toolkit::win32

