#pragma once

#include <QRgb>
#include <cstdint>

// A colour as the editor handles it: 0xRRGGBB, or noColour where a point read
// falls outside a surface.
using Colour = std::int32_t;

inline constexpr Colour noColour = -1;

// The four colours of the classic 16-colour table that the program uses.
inline constexpr Colour classicBlack = 0x000000;
inline constexpr Colour classicDarkBlue = 0x000080;
inline constexpr Colour classicLightGrey = 0xC0C0C0;
inline constexpr Colour classicWhite = 0xFFFFFF;

constexpr QRgb toRgb(Colour colour)
{
    return 0xFF000000u | static_cast<QRgb>(colour & 0xFFFFFF);
}

constexpr Colour fromRgb(QRgb rgb)
{
    return static_cast<Colour>(rgb & 0xFFFFFFu);
}

// The number people see for a colour: red + 256 * green + 65536 * blue.
constexpr std::int32_t colourValue(Colour colour)
{
    if (colour < 0)
        return colour;
    const int red = (colour >> 16) & 0xFF;
    const int green = (colour >> 8) & 0xFF;
    const int blue = colour & 0xFF;
    return red + 256 * green + 65536 * blue;
}
