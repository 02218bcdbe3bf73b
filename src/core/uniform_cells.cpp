#include "core/uniform_cells.h"

// Written by the build: the table's bytes as they are, in the program's
// read-only data.
extern "C" const char pelmoraFsUniformCells[];

const QByteArray& fsUniformCells()
{
    static const QByteArray cells = QByteArray::fromRawData(pelmoraFsUniformCells, uniformCellCount);
    return cells;
}
