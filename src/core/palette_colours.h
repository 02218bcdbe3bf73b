#pragma once

// A palette's colours in index order, as the code that works without Qt
// (snapping, its search and its table) takes them. Palette (palette.h) holds
// the same array with its lookups.

#include "core/colour.h"
#include "core/fs_palette_colours.h"

#include <array>
#include <type_traits>

inline constexpr int paletteSize = fsPaletteSize;

using PaletteColours = std::array<Colour, paletteSize>;

static_assert(std::is_same_v<PaletteColours::value_type, decltype(fsPaletteColours)::value_type>,
              "the FS palette's numbers are colours as the program handles them");
