#pragma once

#include <cstdint>

// A colour as the editor handles it: 0xRRGGBB, or noColour where a point read
// falls outside a surface. The FS palette holds six greys twice, and a texture
// keeps which of the two entries each pixel is; so a colour as painted also
// says which repeat of its value it stands for, in bits 24 to 30: 0 for the
// palette's first entry of that colour (and every colour outside it), 1 for
// the second. Two repeats show alike and compare different.
using Colour = std::int32_t;

inline constexpr Colour noColour = -1;

// The four colours of the classic 16-colour table that the program uses.
inline constexpr Colour classicBlack = 0x000000;
inline constexpr Colour classicDarkBlue = 0x000080;
inline constexpr Colour classicLightGrey = 0xC0C0C0;
inline constexpr Colour classicWhite = 0xFFFFFF;

inline constexpr int repeatShift = 24;
// The most a repeat can be: bits 24 to 30, below the sign bit noColour uses.
inline constexpr int maxRepeat = 127;

constexpr int repeatOf(Colour colour)
{
    return colour < 0 ? 0 : colour >> repeatShift;
}

constexpr Colour withRepeat(Colour colour, int repeat)
{
    return (colour & 0xFFFFFF) | (repeat << repeatShift);
}

// The value alone, as it is shown.
constexpr Colour plainColour(Colour colour)
{
    return colour < 0 ? colour : colour & 0xFFFFFF;
}

// As an opaque 0xAARRGGBB pixel (Qt's QRgb is this very type).
constexpr std::uint32_t toRgb(Colour colour)
{
    return 0xFF000000u | static_cast<std::uint32_t>(colour & 0xFFFFFF);
}

constexpr Colour fromRgb(std::uint32_t rgb)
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
