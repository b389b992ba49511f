#include "toolkit/win32/IconHandles.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "toolkit/IconFile.h"
#include "toolkit/RuntimeError.h"

namespace toolkit::win32 {

namespace {

// The version of the icon resource format that the images are stored in.
constexpr DWORD iconFormatVersion = 0x00030000;

// The two words of a cursor resource's hot spot.
constexpr std::size_t hotSpotSize = 4;

HICON fromResourceBytes(std::vector<BYTE> bytes, bool isIcon)
{
    HICON handle = CreateIconFromResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), isIcon ? TRUE : FALSE,
                                            iconFormatVersion, 0, 0, LR_DEFAULTCOLOR);
    if (!handle)
        raiseError(ErrorCode::InvalidPicture, isIcon ? "icon" : "cursor");
    return handle;
}

}  // namespace

HICON iconFromFile(Bytes ico, int side)
{
    IconFile file(ico);
    std::size_t best = file.closestTo(side);
    std::span<const std::uint8_t> image = file.imageBytes(best);
    return fromResourceBytes(std::vector<BYTE>(image.begin(), image.end()), true);
}

HCURSOR cursorFromFile(Bytes cur)
{
    IconFile file(cur);
    HotSpot hotSpot = file.hotSpot(0);
    std::span<const std::uint8_t> image = file.imageBytes(0);
    // A cursor resource carries its hot spot as two little-endian words in
    // front of the image; the file keeps it in the directory instead. The
    // buffer is sized once, so no copy has to grow it.
    std::vector<BYTE> resource(hotSpotSize + image.size());
    resource[0] = static_cast<BYTE>(hotSpot.x & 0xFF);
    resource[1] = static_cast<BYTE>((hotSpot.x >> 8) & 0xFF);
    resource[2] = static_cast<BYTE>(hotSpot.y & 0xFF);
    resource[3] = static_cast<BYTE>((hotSpot.y >> 8) & 0xFF);
    std::copy(image.begin(), image.end(), resource.begin() + hotSpotSize);
    return fromResourceBytes(std::move(resource), false);
}

}  // namespace toolkit::win32
