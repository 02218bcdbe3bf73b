#pragma once

#include "core/colour.h"

// Colours the tests paint with, shared so that test files compiled together agree on them.
inline constexpr Colour red = 0xFF0000;
inline constexpr Colour blue = 0x0000C0;
