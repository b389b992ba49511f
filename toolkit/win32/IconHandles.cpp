#include "toolkit/win32/IconHandles.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "toolkit/IconFile.h"
#include "toolkit/RuntimeError.h"

namespace toolkit::win32 {

namespace {

// The version of the icon resource format that the images are stored in.
constexpr DWORD iconFormatVersion = 0x00030000;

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
    // A cursor resource carries its hot spot as two words in front of the
    // image; the file keeps it in the directory instead.
    std::vector<BYTE> resource;
    for (int value : {hotSpot.x, hotSpot.y}) {
        resource.push_back(static_cast<BYTE>(value & 0xFF));
        resource.push_back(static_cast<BYTE>((value >> 8) & 0xFF));
    }
    std::span<const std::uint8_t> image = file.imageBytes(0);
    resource.insert(resource.end(), image.begin(), image.end());
    return fromResourceBytes(std::move(resource), false);
}

}  // namespace toolkit::win32
