#include "assets/Assets.h"

#include <array>
#include <cstddef>
#include <stdexcept>

#define LUMARET_ASSET(symbol)                         \
    namespace assets::data {                          \
    extern const std::uint8_t symbol[];               \
    extern const std::size_t symbol##_size;           \
    }                                                 \
    static assets::Bytes symbol##_bytes()             \
    {                                                 \
        return {assets::data::symbol, assets::data::symbol##_size}; \
    }

LUMARET_ASSET(background)
LUMARET_ASSET(icon)
LUMARET_ASSET(exit_cursor)
LUMARET_ASSET(picball00)
LUMARET_ASSET(picball01)
LUMARET_ASSET(picball02)
LUMARET_ASSET(picball03)
LUMARET_ASSET(picball04)
LUMARET_ASSET(picball05)
LUMARET_ASSET(picball06)
LUMARET_ASSET(picball07)
LUMARET_ASSET(picball09)
LUMARET_ASSET(picball10)
LUMARET_ASSET(picball11)
LUMARET_ASSET(picball12)
LUMARET_ASSET(picball13)
LUMARET_ASSET(picball14)
LUMARET_ASSET(picball15)
LUMARET_ASSET(picball16)
LUMARET_ASSET(picball17)

namespace assets {

Bytes background() { return background_bytes(); }
Bytes icon() { return icon_bytes(); }
Bytes exitCursor() { return exit_cursor_bytes(); }

Bytes picture(int index)
{
    // Element 8 carries the very same file as element 5.
    static const std::array<Bytes (*)(), 18> pictures = {
        picball00_bytes, picball01_bytes, picball02_bytes, picball03_bytes, picball04_bytes,
        picball05_bytes, picball06_bytes, picball07_bytes, picball05_bytes, picball09_bytes,
        picball10_bytes, picball11_bytes, picball12_bytes, picball13_bytes, picball14_bytes,
        picball15_bytes, picball16_bytes, picball17_bytes,
    };
    if (index < 0 || index >= static_cast<int>(pictures.size()))
        throw std::out_of_range("no slideshow picture with this index");
    return pictures[static_cast<std::size_t>(index)]();
}

}  // namespace assets
