#pragma once

#include <cstdint>
#include <span>

// The files the card carries inside its executable (AssetTable.h lists
// them).
namespace assets {

using Bytes = std::span<const std::uint8_t>;

// The window's background, a 1024 x 768 baseline JPEG.
Bytes background();

// The slideshow picture of picball element index (0 to 17); elements 5 and
// 8 share one file. Any other index raises the subscript error.
Bytes picture(int index);

// The window icon: a 16-colour .ico with a 32 x 32 and a 16 x 16 image.
Bytes icon();

// The exit label's hand cursor: a 32 x 32 .cur with its hot spot at 12, 1.
Bytes exitCursor();

}  // namespace assets
