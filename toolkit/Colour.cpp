#include "toolkit/Colour.h"

#include <array>

namespace toolkit {

namespace {

// The classic scheme, by system colour index: scroll bar, desktop, active
// and inactive caption, menu, window, window frame, menu text, window text,
// caption text, active and inactive border, application workspace,
// highlight, highlight text, button face, button shadow, grey text, button
// text, inactive caption text, button highlight, 3-D dark shadow, 3-D
// light, tooltip text and tooltip background.
constexpr std::array<Rgb, 25> classicScheme = {{
    {212, 208, 200}, {58, 110, 165}, {10, 36, 106}, {128, 128, 128}, {212, 208, 200},
    {255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {255, 255, 255},
    {212, 208, 200}, {212, 208, 200}, {128, 128, 128}, {10, 36, 106}, {255, 255, 255},
    {212, 208, 200}, {128, 128, 128}, {128, 128, 128}, {0, 0, 0}, {212, 208, 200},
    {255, 255, 255}, {64, 64, 64}, {212, 208, 200}, {0, 0, 0}, {255, 255, 225},
}};

}  // namespace

Rgb decodeColour(std::uint32_t stored)
{
    if (stored & 0x80000000u) {
        std::uint32_t index = stored & 0xFFu;
        // An index beyond the scheme names no colour; it draws as black.
        return index < classicScheme.size() ? classicScheme[index] : Rgb{};
    }
    return {static_cast<std::uint8_t>(stored & 0xFF), static_cast<std::uint8_t>((stored >> 8) & 0xFF),
            static_cast<std::uint8_t>((stored >> 16) & 0xFF)};
}

}  // namespace toolkit
