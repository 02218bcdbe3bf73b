#include "core/uniform_cells.h"

// Written by the build: the table's bytes as they are, in the program's
// read-only data.
extern "C" const std::uint8_t pelmoraFsUniformCells[];

const std::uint8_t* fsUniformCells()
{
    return pelmoraFsUniformCells;
}
