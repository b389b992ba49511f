#pragma once

// Drawing a planned picture and encoding it as a baseline JFIF file of the
// byte length the table of pictures gives it.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/AssetTable.h"
#include "tools/pictures/Paint.h"

namespace pictures {

// One file of the generator's plan: the table's row for it, the seed of its
// scene's random choices, the film grain it is drawn with before the length
// search, and the scene that draws it.
struct PicturePlan {
    const assets::Picture* picture;
    std::uint64_t seed;
    double grain;
    void (*draw)(Canvas&);
};

// The file closest to the planned length that the search found, and the
// settings that made it.
struct Fitted {
    std::vector<std::uint8_t> bytes;
    int quality = 0;
    double grain = 0, trim = 0;
    int patch = 0;
    int encodes = 0;
};

Fitted drawAndFit(const PicturePlan& plan);

}  // namespace pictures
