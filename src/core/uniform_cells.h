#pragma once

#include "core/colour.h"

#include <cstdint>

// Most colours share their nearest FS palette entry with every colour that
// differs from them only in the lowest bit of each channel. The table holds,
// for each such cell of 2 x 2 x 2 colours, that shared entry, or
// `mixedCell` where the cell straddles the border between two entries and
// each colour needs its own search. It is made when the program is built
// (codegen/make_uniform_cells.cpp), by the same search snapping uses, so
// an answer from it is the answer the search gives.
inline constexpr int uniformCellCount = 1 << 21;
inline constexpr std::uint8_t mixedCell = 0xFF;

inline int uniformCellOf(Colour colour)
{
    return (colour >> 17 & 0x7F) << 14 | (colour >> 9 & 0x7F) << 7 | (colour >> 1 & 0x7F);
}

// The first colour of a cell; the others add 1 to any of its channels.
inline Colour firstColourOfCell(int cell)
{
    return (cell >> 14 & 0x7F) << 17 | (cell >> 7 & 0x7F) << 9 | (cell & 0x7F) << 1;
}

// The FS palette's table, `uniformCellCount` bytes, read where the program
// holds it: no copy is made.
const std::uint8_t* fsUniformCells();
