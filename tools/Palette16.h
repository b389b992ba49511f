#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct Rgb {
    std::uint8_t red, green, blue;
};

// The standard 16-colour palette, in the order every 4-bit icon uses it.
constexpr std::array<Rgb, 16> palette = {{
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0x80, 0x80, 0x80},
    {0xC0, 0xC0, 0xC0}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
}};

// One letter per palette entry, in palette order; '.' is a transparent pixel.
//   k black   m maroon   g green   o olive    n navy   p purple   t teal   d grey
//   s silver  r red      l lime    y yellow   b blue   f fuchsia  a aqua   w white
constexpr std::string_view paletteLetters = "kmgonptdsrlybfaw";

inline std::size_t paletteIndex(char letter)
{
    const std::size_t index = paletteLetters.find(letter);
    if (index == std::string_view::npos)
        throw std::logic_error(std::string("unknown pixel letter ") + letter);
    return index;
}
