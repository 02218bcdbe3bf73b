#pragma once

#include "core/colour.h"

// Colours the tests paint with, shared so that test files compiled together agree on them.
inline constexpr Colour red = 0xFF0000;
inline constexpr Colour blue = 0x0000C0;

// A colour of its own for every canvas pixel, none of them white: a picture
// painted with it names each pixel by its colour.
inline constexpr Colour ownColour(int x, int y)
{
    return 0x400000 | y << 8 | x;
}
