#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The one table of the files the card carries in its executable. The build
// embeds every file named here (assets/CMakeLists.txt reads the quoted names
// from this header), Assets.cpp serves them by picball index, the picture
// generator draws each JPEG to its size, density and byte length, and the
// tests check the files against it.
namespace assets {

// A JPEG the card carries. Its byte length is fixed by the card's design
// like its pixel size: the card carries exactly these files, so the
// generator searches each one to its length.
struct Picture {
    int index;              // the picball element, or -1 for the background
    std::string_view file;  // the file under assets/
    int width, height;      // pixels
    int dpi;                // the density the JFIF header declares
    std::size_t bytes;      // the file's length
    int reuses;             // the element whose file this one carries, or -1
};

inline constexpr Picture backgroundPicture{-1, "background.jpg", 1024, 768, 96, 334775, -1};

// The slideshow pictures in picball index order. Element 8 carries element
// 5's file, byte for byte.
inline constexpr std::array<Picture, 18> picballPictures = {{
    {0, "picball00.jpg", 424, 541, 72, 74196, -1},
    {1, "picball01.jpg", 458, 603, 72, 66407, -1},
    {2, "picball02.jpg", 456, 645, 72, 43768, -1},
    {3, "picball03.jpg", 356, 499, 72, 45063, -1},
    {4, "picball04.jpg", 721, 490, 96, 219367, -1},
    {5, "picball05.jpg", 506, 637, 72, 49700, -1},
    {6, "picball06.jpg", 500, 639, 72, 55740, -1},
    {7, "picball07.jpg", 500, 639, 72, 66211, -1},
    {8, "picball05.jpg", 506, 637, 72, 49700, 5},
    {9, "picball09.jpg", 380, 593, 72, 57667, -1},
    {10, "picball10.jpg", 374, 589, 72, 39609, -1},
    {11, "picball11.jpg", 755, 584, 72, 48962, -1},
    {12, "picball12.jpg", 416, 569, 72, 46399, -1},
    {13, "picball13.jpg", 829, 610, 72, 79265, -1},
    {14, "picball14.jpg", 432, 557, 72, 39679, -1},
    {15, "picball15.jpg", 478, 521, 72, 32118, -1},
    {16, "picball16.jpg", 428, 541, 72, 61634, -1},
    {17, "picball17.jpg", 450, 595, 72, 65154, -1},
}};

// The window icon (a 32 x 32 and a 16 x 16 image of 16 colours) and the
// exit label's cursor (32 x 32, hot spot at 12, 1).
inline constexpr std::string_view iconFile = "lumaret.ico";
inline constexpr std::string_view exitCursorFile = "exit.cur";

namespace detail {
constexpr bool rowsAreConsistent()
{
    for (std::size_t i = 0; i < picballPictures.size(); ++i) {
        const Picture& p = picballPictures[i];
        if (p.index != static_cast<int>(i)) return false;
        if (p.reuses < 0) continue;
        // A reusing element has the very file, and so every figure, of the
        // element it names, which itself carries a file of its own.
        const Picture& q = picballPictures[static_cast<std::size_t>(p.reuses)];
        if (q.reuses >= 0 || q.file != p.file || q.width != p.width || q.height != p.height || q.dpi != p.dpi ||
            q.bytes != p.bytes)
            return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::rowsAreConsistent(), "picballPictures: rows out of order or a reused file that differs");

}  // namespace assets
