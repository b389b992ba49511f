#pragma once

#include <cstdint>

namespace toolkit {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The system colours that stored colours name by default.
constexpr std::uint32_t buttonFace = 0x8000000F;
constexpr std::uint32_t buttonText = 0x80000012;

// A stored colour: 0x00BBGGRR, or with the top bit set the index of a system
// colour in its low byte. System colours are those of the classic Windows
// scheme, the same on every platform, so the card looks the same whatever
// the desktop's theme.
Rgb decodeColour(std::uint32_t stored);

}  // namespace toolkit
